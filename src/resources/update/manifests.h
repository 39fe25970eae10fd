#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/containers/serialization.h"
#include "core/json/json_object.h"
#include "resources/update/asset_info.h"

/// The records that say which assets the server offers and which are on the device. In each `FromJson` a missing
/// member keeps its default and one of the wrong type raises.
namespace kavo {

struct LocalFileItem {
    static LocalFileItem FromJson(const JSONObject& json);
    JSONObject ToJson() const;

    int32_t m_size = 0;
    std::string m_md5;
};

/// By asset key.
using LocalFileDict = Serialization<std::string, LocalFileItem>;
/// By package: the shape of the local and the shipped file manifest, and of the update journal.
using LocalPkgDict = Serialization<std::string, LocalFileDict>;

struct SvrFileItem {
    static SvrFileItem FromJson(const JSONObject& json);
    JSONObject ToJson() const;

    int32_t m_size = 0;
    int64_t m_ts = 0;
    std::string m_md5;
};

/// By asset key.
using SvrFilePkg = Serialization<std::string, SvrFileItem>;
/// By package.
using SvrFilePkgDict = Serialization<std::string, SvrFilePkg>;

/// The server file list.
struct SvrFileDict {
    static SvrFileDict FromJson(const JSONObject& json);
    JSONObject ToJson() const;

    /// The base addresses of single files.
    std::string m_url;
    std::string m_url_bak;
    SvrFilePkgDict m_pkg;
};

/// What a package archive says about its package.
struct ArchiveFileList {
    static ArchiveFileList FromJson(const JSONObject& json, std::string pkg_name);
    JSONObject ToJson() const;

    std::string m_pkg_name;
    std::string m_url;
    std::string m_url_bak;
    SvrFilePkg m_files;
};

namespace AssetUpdateManager {

/// The record of a listed asset. Null, with an error logged, when the key is malformed or a name is unsafe.
AssetInfoPtr ParseAssetInfo(const SvrFileItem& entry, std::string_view pkg_name, std::string_view asset_key);
/// The record of a package's archive, from the package's entry in the server metadata. Null, with an error logged,
/// when the entry is JSON null, a member has the wrong kind or a name is unsafe.
AssetInfoPtr ParseAssetPkgInfo(const JSONObject& entry, std::string_view pkg_name, std::string_view base_version);

JSONObject AssetInfoToJson(const AssetInfo& asset);
LocalFileItem AssetInfoToLocalItem(const AssetInfo& asset);

}  // namespace AssetUpdateManager
}  // namespace kavo
