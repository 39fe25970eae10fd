#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "resources/update/asset_info.h"

/// How downloadable assets are named and where their files lie. Any thread may use these.
namespace kavo::AssetUpdateManager {

inline const std::string SPLIT = "---";
inline const std::string PERSIST_EXP = ".cdel";
inline const std::string FORCE_ZIP_NAME = ".zip";

inline const std::string FEATURE_FORCE = ".force";
inline const std::string FEATURE_ZIP = ".zip";
inline const std::string FEATURE_COMPRESS = ".compress";
inline const std::string FEATURE_OPTION = ".option";

inline const std::string FEATURE_ASSETBUNDLE = ".assetbundle";
inline const std::string FEATURE_PNG = ".png";
inline const std::string FEATURE_TEXT = ".txt";
inline const std::string FEATURE_BYTES = ".bytes";
inline const std::string FEATURE_LUA = ".lua";

inline const std::string ASSET_PKG_NAME = "asset_info_pkg.json";
inline const std::string ASSET_FILE_NAME = "asset_info_file_utility.json";
inline const std::string UPDATE_FILE_NAME = "update_info_file_utility.json";
inline const std::string SVR_FILE_LIST_UTILITY_NAME = "svr_file_list_utility.json";
inline const std::string SVR_FILE_LIST_NAME = "svr_file_list.json";
inline const std::string FILE_LIST_NAME = "file_list.json";

/// The shipped assets lie here within the streaming folder.
inline const std::string kShippedSubFolder = "AssetSvr/Android/";

struct AssetKeyParts {
    std::string m_name;
    std::string m_param;
};

/// Nothing unless the key has both a name and tags.
std::optional<AssetKeyParts> SplitAssetKey(std::string_view key);
bool HasFeature(std::string_view param, std::string_view feature);

/// "ui/Login.png" is the asset "ui%login.png".
std::string AssetNameOf(std::string_view resource_path);
/// Shipped files carry "@" for "%".
std::string ShippedName(std::string_view asset_name);
std::string ArchiveName(std::string_view pkg_name, std::string_view base_version);
/// The entry of a package archive that lists the package's assets.
std::string FileListEntryName(std::string_view pkg_name);

/// Whether a name from outside can stand as one element of a path. Logs an error the first time that one cannot.
bool CheckName(std::string_view name);

/// The save folder, ending with "/". Set at start-up.
std::string GetAssetPath();
void SetAssetPath(std::string folder);

/// The downloaded file; empty when a name would lead out of the save folder.
std::string GetAssetFullName(std::string_view pkg_name, std::string_view asset_name);
std::string GetAssetFullName(const AssetInfo& asset);
/// The downloaded file while it is fetched or unpacked, with the suffix `PERSIST_EXP`; empty as above.
std::string GetTempFullName(std::string_view pkg_name, std::string_view asset_name);
/// Where an entry of a package archive is unpacked: the temp file of the asset that its key names.
std::string GetEntryTempFullName(std::string_view pkg_name, std::string_view entry_name);

}  // namespace kavo::AssetUpdateManager
