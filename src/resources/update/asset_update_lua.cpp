/*
 * Registers the asset update functions, records and constants with a script module, so that
 * scripts reach them under the name AssetUpdateManager. BindAssetUpdate binds the record types and
 * then fills one namespace in three steps: names and paths, start-up, downloads. Fields of the
 * update state are bound through functions that call State(), so that no pointer is kept here into
 * a state that UnInit resets.
 */
#include "platform/script/live.h"
#include "platform/script/module.h"
#include "resources/register.h"
#include "resources/update/asset_completion.h"
#include "resources/update/asset_update_manager.h"
#include "resources/update/manifest_store.h"
#include "resources/update/update_state.h"

namespace kavo {
namespace {

using namespace AssetUpdateManager;
using script::Pick;

void BindRecords(script::Module& lua) {
    // ASSET_TYPE and AssetType are two separate enums whose names differ only in their spelling.
    // GetAssetType returns the second.
    lua.Enum<ASSET_TYPE>("ASSET_TYPE");
    lua.Enum<AssetType>("AssetType");
    lua.Enum<PRE_DOWNLOAD_ORDER>("PRE_DOWNLOAD_ORDER");
    // The strings are the names that scripts use. When a C++ member is renamed, its string must
    // stay as it is, or scripts lose the field.
    lua.Class<AssetInfo>("AssetInfo")
        .Field("m_asset_key", &AssetInfo::m_asset_key)
        .Field("m_asset_name", &AssetInfo::m_asset_name)
        .Field("m_asset_type", &AssetInfo::m_asset_type)
        .Field("m_is_local", &AssetInfo::m_is_local)
        .Field("m_md5", &AssetInfo::m_md5)
        .Field("m_param", &AssetInfo::m_param)
        .Field("m_pkg_name", &AssetInfo::m_pkg_name)
        .Field("m_priority", &AssetInfo::m_priority)
        .Field("m_retry_times", &AssetInfo::m_retry_times)
        .Field("m_size", &AssetInfo::m_size)
        .Field("m_time_out", &AssetInfo::m_time_out)
        .Field("m_timestamp", &AssetInfo::m_timestamp);
    // Here scripts see "size" and "md5" without the "m_" that the fields of AssetInfo keep.
    lua.Class<LocalFileItem>("LocalFileItem")
        .ByValue()
        .Field("size", &LocalFileItem::m_size)
        .Field("md5", &LocalFileItem::m_md5);
}

void BindNames(script::NamespaceBuilder manager) {
    // GetAssetFullName is overloaded, so its bare address would be ambiguous. Pick selects each
    // overload by its parameter types, and both go under one script name. ASSETS_RELEASE_PATH is
    // bound as a property because it is a function that builds its text on each call.
    manager.Constant("FEATURE_FORCE", FEATURE_FORCE)
        .Constant("FEATURE_OPTION", FEATURE_OPTION)
        .Constant("SPLIT", SPLIT)
        .Constant("PERSIST_EXP", PERSIST_EXP)
        .Constant("ASSET_PKG_NAME", ASSET_PKG_NAME)
        .Constant("ASSET_FILE_NAME", ASSET_FILE_NAME)
        .Constant("UPDATE_FILE_NAME", UPDATE_FILE_NAME)
        .Constant("SVR_FILE_LIST_UTILITY_NAME", SVR_FILE_LIST_UTILITY_NAME)
        .Constant("SVR_FILE_LIST_NAME", SVR_FILE_LIST_NAME)
        .Constant("FILE_LIST_NAME", FILE_LIST_NAME)
        .Constant("FORCE_ZIP_NAME", FORCE_ZIP_NAME)
        .StaticProperty("ASSETS_RELEASE_PATH", &ASSETS_RELEASE_PATH)
        .StaticField("PACKAGE_GEN_PATH", [] { return &State().PACKAGE_GEN_PATH; })
        .StaticField("PACKAGE_PLATFORM_PUBLISH_PATH", [] { return &State().PACKAGE_PLATFORM_PUBLISH_PATH; })
        .Static("GetAssetPath", &GetAssetPath)
        .Static("GetAssetFullName", Pick<std::string_view, std::string_view>(&GetAssetFullName))
        .Static("GetAssetFullName", Pick<const AssetInfo&>(&GetAssetFullName));
}

void BindStartUp(script::NamespaceBuilder manager) {
    // m_disk_full is atomic, so it goes through a getter and a setter instead of a plain field
    // address; a script that sets it to true also ends the loop of the save thread.
    // ReadRawAssetsInfo accepts a first argument and ignores it, so the path must be passed
    // second. GetSvrFileList hands over a function that yields the table's address, not a copy of
    // the table.
    manager.StaticField("UpdateInterval", &UpdateInterval)
        .StaticField("NeedReloadBase", [] { return &State().NeedReloadBase; })
        .StaticProperty(
            "m_disk_full", [] { return m_disk_full.load(); }, [](bool full) { m_disk_full = full; })
        .Static("Init", &Init)
        .Static("UnInit", &UnInit)
        .Static("LoadMeta", &LoadMeta)
        .Static("UpdatePkgVersion", &UpdatePkgVersion)
        .Static("InitDownLoadSize", &InitDownLoadSize)
        .Static("CheckBaseFile", &CheckBaseFile)
        .Static("IsFinishedBaseUpdate", &IsFinishedBaseUpdate)
        .Static("GetUpdateProgress", &GetUpdateProgress)
        .Static("NeedLoadData", &NeedLoadData)
        .Static("NeedUpdatePkgAsset", &NeedUpdatePkgAsset)
        .Static("ReadRawAssetsInfo", [](Value /*in_out*/, const std::string& path) { return ReadRawAssetsInfo(path); })
        .Static("SetDiskFull", &SetDiskFull)
        .Static("GetSvrFileList", [] { return script::Live<AssetTable>{[] { return &GetSvrFileList(); }}; })
        .Static("AssetInfoToJson", &AssetInfoToJson)
        .Static("AssetInfoToLocalItem", &AssetInfoToLocalItem)
        .Static("UpdateStreamJson", [] { UpdateStreamJson(); });
}

void BindDownloads(script::NamespaceBuilder manager) {
    // Default arguments are not part of a function's address, so those of a function bound
    // directly do not reach the binding. GetAssetType writes to two of its parameters, which its
    // C++ callers see as changed strings. MovePreAssetToDisk reports only success or failure,
    // without the reason that PlaceDownloaded gives.
    manager.Static("GetAssetInfo", &GetAssetInfo)
        .Static("HasAssetKey", &HasAssetKey)
        .Static("IsAssetDownloaded", &IsAssetDownloaded)
        .Static("TryDownLoadAsset",
                [](std::optional<AssetInfoPtr> asset, int32_t priority, bool try_take_over, bool add_size) {
                    // A script may leave the asset out: it becomes a null pointer, on which
                    // TryDownLoadAsset returns at once.
                    TryDownLoadAsset(asset.value_or(nullptr), priority, try_take_over, add_size);
                })
        .Static("AssetReDownload", &AssetReDownload)
        .Static("GetAssetType", &GetAssetType)
        .Static("GetAssetLoadFullPath", &GetAssetLoadFullPath)
        .Static("GetRealUrl", &GetRealUrl)
        .Static("DownloadedCallback", &DownloadedCallback)
        .Static("HandleDownloadList", &HandleDownloadList)
        .Static("ProcessAssetsFileInfoUpdate", &ProcessAssetsFileInfoUpdate)
        .Static("SaveLocalAssetsInfo", &SaveLocalAssetsInfo)
        .Static("ProcessAssetsWaitReDownload", &ProcessAssetsWaitReDownload)
        .Static("AddDownloadedInfoList", &AddDownloadedInfoList)
        .Static("AddReDownLoadedList", &AddReDownLoadedList)
        .Static("MovePreAssetToDisk", &MovePreAssetToDisk)
        .Static("SaveAssetFromRaw", &SaveAssetFromRaw);
}

}  // namespace

void BindAssetUpdate(script::Module& lua) {
    BindRecords(lua);
    // The builder is made once and passed by value, so the three functions add to the same
    // namespace.
    const script::NamespaceBuilder manager = lua.Namespace("AssetUpdateManager");
    BindNames(manager);
    BindStartUp(manager);
    BindDownloads(manager);
}

}  // namespace kavo
