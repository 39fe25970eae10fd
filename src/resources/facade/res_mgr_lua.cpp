/*
 * Registers the core of the resource facade with the script module: the pool class, the guarded
 * load handle, the shared state, and the functions for loading, retention, removal, icons, fonts
 * and downloads. `BindResMgr` is the entry point. It registers the enum and the two classes
 * through the module itself, then hands a builder for the `ResMgr` namespace to each of the other
 * binders. Most functions are bound directly. Where one name has two C++ overloads, `Pick` selects
 * each by its parameter types, and the pool's lookup goes through a small adapter.
 */
#include "platform/engine/render/atlas.h"
#include "platform/engine/render/font.h"
#include "platform/script/live.h"
#include "platform/script/module.h"
#include "resources/facade/pool_table.h"
#include "resources/facade/res_mgr.h"
#include "resources/facade/res_mgr_downloads.h"
#include "resources/facade/res_mgr_fonts.h"
#include "resources/facade/res_mgr_icons.h"
#include "resources/facade/res_mgr_safe_load.h"
#include "resources/pools/object_pool_pro.h"
#include "resources/register.h"

namespace kavo {
namespace {

using namespace ResMgr;
using script::NamespaceBuilder;
using script::Pick;

/// Scripts get whether it was found, and then the object.
bool GetPooledObject(ObjectPoolPro& pool, const std::string& obj_path, Ref<engine::Object>& object) {
    // The out parameter is written before the test and on a miss too, so it never keeps an earlier
    // object; an empty reference gives false.
    object = pool.GetObject(obj_path);
    return static_cast<bool>(object);
}

void BindPool(script::Module& lua) {
    // The key and package name are read-only to scripts, while the size limit, the removal flag
    // and the update rate can be assigned. `GetObject` is bound to the adapter above instead of
    // the member, which is why a script gets two results from it where C++ gets one.
    lua.Class<ObjectPoolPro>("ObjectPoolPro")
        .ReadOnlyField("m_pool_key", &ObjectPoolPro::m_pool_key)
        .ReadOnlyField("m_pkg_name", &ObjectPoolPro::m_pkg_name)
        .Field("m_max_size", &ObjectPoolPro::m_max_size)
        .Field("m_can_remove", &ObjectPoolPro::m_can_remove)
        .Field("m_update_rate", &ObjectPoolPro::m_update_rate)
        .Event("OnObjectDeleted", &ObjectPoolPro::OnObjectDeleted)
        .KeepsScriptValues<&ObjectPoolPro::m_script_values>()
        .Method("SetCanRemove", &ObjectPoolPro::SetCanRemove)
        .Method("AddWhiteList", &ObjectPoolPro::AddWhiteList)
        .Method("RemoveWhiteList", &ObjectPoolPro::RemoveWhiteList)
        .Method("UpdateAbObjHash", &ObjectPoolPro::UpdateAbObjHash)
        .Method("GetObject", &GetPooledObject)
        .Method("ContainsObj", &ObjectPoolPro::ContainsObj)
        .Method("GetUsedSize", &ObjectPoolPro::GetUsedSize)
        .Method("GetObjectHash", &ObjectPoolPro::GetObjectHash)
        .Method("AddTrans", &ObjectPoolPro::AddTrans)
        .Method("RemoveTrans", &ObjectPoolPro::RemoveTrans)
        .Method("DeleteObj", &ObjectPoolPro::DeleteObj)
        .Method("ClearObj", &ObjectPoolPro::ClearObj)
        .Method("HasAssetBundle", &ObjectPoolPro::HasAssetBundle);
}

void BindSafeLoad(script::Module& lua) {
    // The dotted names place the enum and the handle's class under `ResMgr`, beside the functions,
    // while `ObjectPoolPro` and `RESOURCE_LEVEL` are registered under bare names.
    lua.Enum<SafeLoadStatus>("ResMgr.SafeLoadStatus");
    // `isDone` is a method in C++ but a property for scripts, read without a call. It is true only
    // for `Finished`, so an interrupted load never counts as done.
    lua.Class<SafeLoadParam>("ResMgr.SafeLoadParam")
        .Property("isDone", &SafeLoadParam::isDone)
        .Method("Finish", &SafeLoadParam::Finish)
        .Method("Cancel", &SafeLoadParam::Cancel)
        .Method("SetStatus", &SafeLoadParam::SetStatus)
        .KeepsScriptValues<&SafeLoadParam::m_script_values>();
    // The two values are `asset_name` and `last`. `is_syn` comes before them and has no default,
    // so a script has to choose it.
    lua.Namespace("ResMgr").Static("SafeLoad", &SafeLoad, "", nullptr).Static("SafeUnload", &SafeUnload);
}

void BindState(NamespaceBuilder facade) {
    // The fields are given as functions that return an address, so this code does not itself call
    // `State()` while binding. `pool_dic` is wrapped in `Live` around a function for the table
    // instead of handing over a copy of it. A new field should follow the same pattern.
    facade.StaticField("TEXTURE_PATH", [] { return &State().TEXTURE_PATH; })
        .StaticField("m_max_load_num", [] { return &State().m_max_load_num; })
        .StaticField("IS_LOADING_DOWNLOAD", [] { return &State().IS_LOADING_DOWNLOAD; })
        .StaticField("m_has_init", [] { return &State().m_has_init; })
        .StaticField("resource_level", [] { return &State().resource_level; })
        .StaticProperty("pool_dic", [] { return script::Live<Pools>{[] { return &pool_dic(); }}; })
        .StaticProperty("pool_keys", &pool_keys)
        .Static("Init", &Init)
        .Static("UnInit", &UnInit)
        .Static("StaticInit", &StaticInit)
        .Static("InitResourceLevel", &InitResourceLevel)
        .Static("SwitchQualitySetting", &SwitchQualitySetting)
        .Static("GetResourceLevel", &GetResourceLevel)
        .Static("GetResourceLevelPath", &GetResourceLevelPath)
        .Static("IsLowProfileDevice", &IsLowProfileDevice)
        .Static("IsMediumProfileDevice", &IsMediumProfileDevice)
        .Static("IsHighProfileDevice", &IsHighProfileDevice);
}

void BindCore(NamespaceBuilder facade) {
    // The empty string after `Load` is its last parameter, the asset name. The synchronous flag
    // before it has no default.
    facade.Static("StringToLower", &StringToLower)
        .Static("ReplaceString", &ReplaceString)
        .Static("Load", &Load, "")
        .Static("UpdateObjPool", &UpdateObjPool)
        .Static("UnLoad", &UnLoad)
        .Static("LoadText", &LoadText)
        .Static("LoadSpriteAtlas", &LoadSpriteAtlas, "");
}

void BindSwitches(NamespaceBuilder facade) {
    // None of these has a default, so a parameter added to one of them in C++ becomes one more
    // that scripts must pass, unless a value is added here.
    facade.Static("SetWhiteList", &SetWhiteList)
        .Static("SetPrefabWhiteList", &SetPrefabWhiteList)
        .Static("SetWalkPeopleWhiteList", &SetWalkPeopleWhiteList)
        .Static("SetEffectWhiteList", &SetEffectWhiteList)
        .Static("SetCharacterWhiteList", &SetCharacterWhiteList)
        .Static("SetObjCanRemove", &SetObjCanRemove)
        .Static("SetEffectCanRemove", &SetEffectCanRemove)
        .Static("SetCharactorCanRemove", &SetCharactorCanRemove)
        .Static("SetBattleSceneCanRemove", &SetBattleSceneCanRemove)
        .Static("SetSLGBattleCharactorCanRemove", &SetSLGBattleCharactorCanRemove)
        .Static("ClearObjList", &ClearObjList)
        .Static("ClearCharactorObjList", &ClearCharactorObjList)
        .Static("ClearEffectObjList", &ClearEffectObjList)
        .Static("ClearBattleSceneObjList", &ClearBattleSceneObjList)
        .Static("AddDeleteCallback", &AddDeleteCallback)
        .Static("RemoveDeleteCallback", &RemoveDeleteCallback);
}

void BindRemoval(NamespaceBuilder facade) {
    facade.Static("CheckSpriteCanRemove", &CheckSpriteCanRemove)
        .Static("CheckPoolTransCanRemove", &CheckPoolTransCanRemove)
        .Static("CheckMapPoolTransCanRemove", &CheckMapPoolTransCanRemove)
        .Static("CheckIconCanRemove", &CheckIconCanRemove)
        .Static("RemoveIcon", &RemoveIcon)
        .Static("RemoveCityCommander", &RemoveCityCommander)
        .Static("RemoveCommander", &RemoveCommander)
        .Static("RemoveHero", &RemoveHero);
}

void BindIconsAndFonts(NamespaceBuilder facade) {
    // `&LoadIcon` alone would be ambiguous, so each overload is chosen by its exact parameter
    // list; changing one in C++ means changing it here. Both share one script name and differ from
    // the first argument on: a node first for the five-parameter form, a string first for the
    // four-parameter form.
    facade
        .Static("LoadIcon",
                Pick<Ref<Node>, const std::string&, std::string_view, bool, const TextureCallback&, bool>(&LoadIcon))
        .Static("LoadIcon", Pick<const std::string&, Ref<Node>, const TextureCallback&, bool>(&LoadIcon))
        .Static("LoadUGUIIcon", &LoadUGUIIcon)
        .Static("LoadCityBubbleIcon", &LoadCityBubbleIcon)
        .Static("PreLoadTextureAsync", &PreLoadTextureAsync, nullptr, nullptr)
        .Static("UnLoadIcon", &UnLoadIcon)
        .Static("AsynUnloadIcon", &AsynUnloadIcon)
        .Static("GetDynTextureName", &GetDynTextureName)
        .Static("GetPreDownloadDynIconList", &GetPreDownloadDynIconList)
        .Static("ProcessAssetAltas", &ProcessAssetAltas)
        .Static("InitFont", &InitFont)
        .Static("GetFont", &GetFont)
        .Static("ProcessLabelFont", &ProcessLabelFont)
        .Static("ProcessUGUITextFont", &ProcessUGUITextFont)
        .Static("ProcessTransFont", &ProcessTransFont)
        .Static("ProcessHudTextLabel", &ProcessHudTextLabel);
}

void BindDownloads(NamespaceBuilder facade) {
    // Both overloads begin with the same two strings, so only the number of arguments tells them
    // apart: two for the first, four for the second, with an integer and a flag added. Defaults
    // for those last two would let a call with two arguments fit both.
    facade.Static("PreDownLoadAsset", Pick<std::string_view, std::string_view>(&PreDownLoadAsset))
        .Static("PreDownLoadAsset", Pick<std::string_view, std::string_view, int32_t, bool>(&PreDownLoadAsset))
        .Static("PreDownLoadAssetList", &PreDownLoadAssetList)
        .Static("PreDownLoadCharacterList", &PreDownLoadCharacterList)
        .Static("BeginDownLoadAsset", &BeginDownLoadAsset)
        .Static("BeginDownLoadAssetBundle", &BeginDownLoadAssetBundle)
        .Static("BeginDownLoadAssetList", &BeginDownLoadAssetList)
        .Static("BeginDownLoadMultiPkgAssetList", &BeginDownLoadMultiPkgAssetList)
        .Static("BeginDownLoadCharacterList", &BeginDownLoadCharacterList)
        .Static("GetDownLoadSize", &GetDownLoadSize)
        .Static("GetPreDownLoadProgress", &GetPreDownLoadProgress);
}

}  // namespace

void BindResMgr(script::Module& lua) {
    // The enum, the pool and the guarded load need the module itself, so they stay outside the
    // loop below, whose binders all take a namespace builder.
    lua.Enum<RESOURCE_LEVEL>("RESOURCE_LEVEL");
    BindPool(lua);
    BindSafeLoad(lua);
    for (const auto bind : {BindState, BindCore, BindSwitches, BindRemoval, BindIconsAndFonts, BindDownloads})
        bind(lua.Namespace("ResMgr"));
}

}  // namespace kavo
