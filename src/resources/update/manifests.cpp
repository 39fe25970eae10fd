#include "resources/update/manifests.h"

#include <fmt/format.h>

#include "base/console.h"
#include "base/parse.h"
#include "resources/update/asset_layout.h"

namespace kavo {
namespace {

constexpr int32_t kArchivePriority = 1;

std::string TextOf(const JSONObject& member) {
    return JSONObject::IsValid(member) ? member.AsString() : "";
}

int32_t IntOf(const JSONObject& member) {
    return JSONObject::IsValid(member) ? member.AsInt() : 0;
}

JSONObject ObjectOf(std::initializer_list<JSONObject::Member> members) {
    JSONObject json = JSONObject::Object();
    for (const auto& [name, value] : members)
        json.SetField(name, value);
    return json;
}

constexpr auto Text = JSONObject::StringJson;

}  // namespace

LocalFileItem LocalFileItem::FromJson(const JSONObject& json) {
    return {IntOf(json["size"]), TextOf(json["md5"])};
}

JSONObject LocalFileItem::ToJson() const {
    return ObjectOf({{"size", JSONObject(m_size)}, {"md5", Text(m_md5)}});
}

SvrFileItem SvrFileItem::FromJson(const JSONObject& json) {
    const JSONObject ts = json["ts"];
    return {IntOf(json["size"]), JSONObject::IsValid(ts) ? ts.AsLong() : 0, TextOf(json["md5"])};
}

JSONObject SvrFileItem::ToJson() const {
    return ObjectOf({{"size", JSONObject(m_size)}, {"ts", JSONObject(m_ts)}, {"md5", Text(m_md5)}});
}

SvrFileDict SvrFileDict::FromJson(const JSONObject& json) {
    return {TextOf(json["url"]), TextOf(json["url_bak"]), SvrFilePkgDict::FromJson(json["pkg"])};
}

JSONObject SvrFileDict::ToJson() const {
    return ObjectOf({{"url", Text(m_url)}, {"url_bak", Text(m_url_bak)}, {"pkg", m_pkg.ToJson()}});
}

ArchiveFileList ArchiveFileList::FromJson(const JSONObject& json, std::string pkg_name) {
    ArchiveFileList list{std::move(pkg_name), TextOf(json["url"]), TextOf(json["url_bak"])};
    for (const auto& [key, entry] : json["file_list"].AsTable())
        list.m_files.Dict().Set(key, SvrFileItem::FromJson(entry));
    return list;
}

JSONObject ArchiveFileList::ToJson() const {
    JSONObject file_list = JSONObject::Object();
    for (const auto& [key, item] : m_files.Dict())
        file_list.SetField(key, item.ToJson());
    return ObjectOf({{"url", Text(m_url)}, {"url_bak", Text(m_url_bak)}, {"file_list", file_list}});
}

namespace AssetUpdateManager {

AssetInfoPtr ParseAssetInfo(const SvrFileItem& entry, std::string_view pkg_name, std::string_view asset_key) {
    std::optional<AssetKeyParts> parts = SplitAssetKey(asset_key);
    if (!parts)
        console::LogError(fmt::format("[Download]asset key without feature tags: {}/{}", pkg_name, asset_key));
    if (!parts || !CheckName(pkg_name) || !CheckName(asset_key) || !CheckName(parts->m_name))
        return nullptr;
    const bool forced = HasFeature(parts->m_param, FEATURE_FORCE);
    return std::make_shared<AssetInfo>(AssetInfo{
        .m_asset_key = std::string(asset_key),
        .m_asset_name = std::move(parts->m_name),
        .m_md5 = entry.m_md5,
        .m_param = std::move(parts->m_param),
        .m_pkg_name = std::string(pkg_name),
        .m_priority = forced ? PriorityOf(PRE_DOWNLOAD_ORDER::NORMAL_DOWNLOAD) : 0,
        .m_size = entry.m_size,
        .m_timestamp = entry.m_ts,
    });
}

AssetInfoPtr ParseAssetPkgInfo(const JSONObject& entry, std::string_view pkg_name, std::string_view base_version) {
    std::string archive_name = ArchiveName(pkg_name, base_version);
    if (!JSONObject::IsValid(entry))
        console::LogError(fmt::format("[Download]package without metadata: {}", pkg_name));
    if (!JSONObject::IsValid(entry) || !CheckName(pkg_name) || !CheckName(archive_name) ||
        !CheckName(FileListEntryName(pkg_name)))
        return nullptr;
    // One package with a member of the wrong kind is left out, so that the others are still checked and fetched.
    try {
        return std::make_shared<AssetInfo>(AssetInfo{
            .m_asset_name = std::move(archive_name),
            .m_asset_type = ASSET_TYPE::PKG,
            .m_md5 = entry["md5"].AsString(),
            .m_param = FEATURE_ZIP,
            .m_pkg_name = std::string(pkg_name),
            .m_priority = kArchivePriority,
            .m_size = entry["size"].AsInt(),
            .m_timestamp = ParseLong(entry["ts"].AsString()),
        });
    } catch (const Error& error) {
        console::LogError(fmt::format("[Download]package with unreadable metadata: {}: {}", pkg_name, error.Message()));
        return nullptr;
    }
}

JSONObject AssetInfoToJson(const AssetInfo& asset) {
    return ObjectOf({{"key", Text(asset.m_asset_name + SPLIT + asset.m_param)},
                     {"md5", Text(asset.m_md5)},
                     {"size", JSONObject(asset.m_size)},
                     {"ts", JSONObject(asset.m_timestamp)}});
}

LocalFileItem AssetInfoToLocalItem(const AssetInfo& asset) {
    return {asset.m_size, asset.m_md5};
}

}  // namespace AssetUpdateManager
}  // namespace kavo
