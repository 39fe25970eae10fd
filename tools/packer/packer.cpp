#include "tools/packer/packer.h"

#include <algorithm>
#include <ranges>
#include <unordered_set>

#include <fmt/format.h>

#include "base/arithmetic.h"
#include "base/digest.h"
#include "base/files.h"
#include "base/text.h"
#include "base/zip.h"
#include "core/config/c_file_util.h"
#include "core/config/file_access.h"
#include "platform/engine/record.h"
#include "resources/update/asset_layout.h"
#include "resources/update/manifests.h"

namespace kavo::packer {
namespace {

namespace fs = std::filesystem;
using namespace AssetUpdateManager;

/// How the assets whose source path begins with `m_prefix` are delivered.
struct Rule {
    void Fields(auto&& field) {
        field("prefix", m_prefix);
        field("tags", m_tags);
        field("in_archive", m_in_archive);
        field("shipped", m_shipped);
    }

    std::string m_prefix;
    std::string m_tags = FEATURE_FORCE;
    bool m_in_archive = true;
    bool m_shipped = false;
};

/// "pack.json".
struct Recipe {
    void Fields(auto&& field) {
        field("version", m_version);
        field("base_version", m_base_version);
        field("reload_flag", m_reload_flag);
        field("rules", m_rules);
    }

    Rule RuleFor(std::string_view path) const {
        for (const Rule& rule : std::views::reverse(m_rules))
            if (path.starts_with(rule.m_prefix))
                return rule;
        return {};
    }

    std::string m_version = "1.0.0";
    std::string m_base_version = "1";
    int32_t m_reload_flag = 0;
    std::vector<Rule> m_rules;
};

Recipe ReadRecipe(const fs::path& file) {
    try {
        return fs::exists(file) ? engine::FromJson<Recipe>(files::Read(file)) : Recipe();
    } catch (const Error& error) {
        throw ContentError(fmt::format("{}: {}", file.string(), error.Message()));
    }
}

/// Sorted, and without hidden ones.
std::vector<fs::path> EntriesOf(const fs::path& folder) {
    std::vector<fs::path> entries;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        if (!entry.path().filename().native().starts_with('.'))
            entries.push_back(entry);
    std::ranges::sort(entries);
    return entries;
}

/// Files, and the folders that are to become bundles.
void CollectSources(const fs::path& folder, std::vector<fs::path>& sources) {
    for (const fs::path& entry : EntriesOf(folder)) {
        if (fs::is_directory(entry) && entry.extension() != FEATURE_ASSETBUNDLE)
            CollectSources(entry, sources);
        else
            sources.push_back(entry);
    }
}

/// The file as the client keeps it.
Bytes BuildAsset(const fs::path& source, const std::string& asset_name) {
    if (fs::is_directory(source))
        return MakeBundle(source);
    if (asset_name.ends_with(FEATURE_LUA))
        return CFileUtil::CompressBytes(CFileUtil::EncryptLua(files::Read(source), asset_name));
    return files::Read(source);
}

/// The client uses a time stamp only to tell versions apart in an address. Deriving it from the contents means that
/// publishing again changes nothing for a package that has not changed.
SvrFileItem ItemFor(BytesView published) {
    return {CheckedCast<int32_t>(published.size()), Crc32(published), Md5Hex(published)};
}

void SetText(JSONObject& json, std::string_view name, std::string_view text) {
    json.SetField(name, JSONObject::StringJson(text));
}

class Publisher {
public:
    explicit Publisher(const Options& options)
        : m_options(options), m_recipe(ReadRecipe(options.m_source / "pack.json")) {
        const std::string root = "res_" + (options.m_environment == "num" ? "op" : options.m_environment);
        m_archive_folder = root + "/pkg";
        m_file_folder = root + "/file";
        m_server_list.m_url = Url(m_file_folder);
        m_server_list.m_url_bak = BackupUrl(m_file_folder);
    }

    std::string Run() {
        for (const fs::path& entry : EntriesOf(m_options.m_source))
            if (fs::is_directory(entry))
                PublishPackage(entry);
        ShipManifests();
        const std::string meta = Meta().ToString();
        files::Replace(m_options.m_output / "op_new_meta.json", meta + "\n");
        return meta;
    }

private:
    void PublishPackage(const fs::path& folder) {
        ArchiveFileList list{ToLower(folder.filename().native()), m_server_list.m_url, m_server_list.m_url_bak};
        std::vector<fs::path> sources;
        CollectSources(folder, sources);

        std::vector<zip::File> entries;
        for (const fs::path& source : sources) {
            const Rule rule = m_recipe.RuleFor(source.lexically_relative(m_options.m_source).native());
            zip::File published =
                PublishAsset(source, AssetNameOf(source.lexically_relative(folder).native()), rule, list);
            if (rule.m_in_archive)
                entries.push_back(std::move(published));
        }
        entries.push_back({FileListEntryName(list.m_pkg_name), list.ToJson().ToString()});
        PublishArchive(list.m_pkg_name, zip::Pack(entries));
        m_server_list.m_pkg.Dict().Add(list.m_pkg_name, list.m_files);
    }

    /// Every asset is also served by itself, so that a broken one can be fetched again.
    zip::File PublishAsset(const fs::path& source, const std::string& name, const Rule& rule, ArchiveFileList& list) {
        const std::string& pkg_name = list.m_pkg_name;
        const std::string key = name + SPLIT + rule.m_tags;
        const Bytes asset = BuildAsset(source, name);
        Bytes published = HasFeature(rule.m_tags, FEATURE_ZIP) ? CFileUtil::CompressBytes(asset) : asset;
        const SvrFileItem item = ItemFor(published);

        const AssetInfoPtr read_back = ParseAssetInfo(item, pkg_name, key);
        if (!read_back || read_back->m_asset_name != name || !m_asset_ids.insert(read_back->Id()).second)
            throw ContentError(fmt::format("{}: \"{}\" is no usable, unique asset key", source.string(), key));
        list.m_files.Dict().Add(key, item);
        Serve(m_file_folder, pkg_name, key, item, published);
        if (rule.m_shipped) {
            Ship(fs::path(pkg_name) / ShippedName(name), asset);
            m_shipped_files.Dict()[pkg_name].Dict().Add(key, {item.m_size, item.m_md5});
        }
        return {key, std::move(published)};
    }

    void PublishArchive(const std::string& pkg_name, BytesView archive) {
        const SvrFileItem item = ItemFor(archive);
        Serve(m_archive_folder, pkg_name, ArchiveName(pkg_name, m_recipe.m_base_version), item, archive);
        JSONObject entry = JSONObject::Object();
        SetText(entry, "md5", item.m_md5);
        entry.AddField("size", item.m_size);
        SetText(entry, "ts", std::to_string(item.m_ts));
        SetText(entry, "op_md5", item.m_md5);
        m_packages.SetField(pkg_name, entry);
    }

    JSONObject Meta() const {
        JSONObject meta = PackageManifest();
        SetText(meta, "url", Url(m_archive_folder));
        SetText(meta, "url_bak", BackupUrl(m_archive_folder));
        SetText(meta, "version", m_recipe.m_version);
        SetText(meta, "base_version", m_recipe.m_base_version);
        meta.AddField("reload_flag", m_recipe.m_reload_flag);
        return meta;
    }

    JSONObject PackageManifest() const {
        JSONObject manifest = JSONObject::Object();
        manifest.SetField("pkg", m_packages);
        return manifest;
    }

    void ShipManifests() const {
        Ship(ASSET_PKG_NAME, PackageManifest().ToString() + "\n");
        Ship(SVR_FILE_LIST_UTILITY_NAME, m_server_list.ToJson().ToString() + "\n");
        Ship(ASSET_FILE_NAME, m_shipped_files.ToJson().ToString() + "\n");
    }

    void Ship(const fs::path& name, BytesView bytes) const {
        if (!m_options.m_streaming.empty())
            files::Replace(m_options.m_streaming / kShippedSubFolder / name, bytes);
    }

    void Serve(const std::string& folder, const std::string& pkg_name, const std::string& name, const SvrFileItem& item,
               BytesView bytes) const {
        files::Replace(m_options.m_output / folder / pkg_name / fmt::format("{}.{}", name, item.m_ts), bytes);
    }

    std::string Url(const std::string& folder) const { return TrimEnd(m_options.m_url, "/") + "/" + folder; }

    std::string BackupUrl(const std::string& folder) const {
        return m_options.m_backup_url.empty() ? Url(folder) : TrimEnd(m_options.m_backup_url, "/") + "/" + folder;
    }

    const Options& m_options;
    const Recipe m_recipe;
    std::string m_archive_folder;
    std::string m_file_folder;

    JSONObject m_packages = JSONObject::Object();
    SvrFileDict m_server_list;
    LocalPkgDict m_shipped_files;
    std::unordered_set<std::string> m_asset_ids;
};

}  // namespace

Bytes MakeBundle(const fs::path& folder) {
    std::vector<zip::File> contents;
    for (const fs::path& file : file_access::FilesBelow(folder))
        contents.push_back({file.lexically_relative(folder), files::Read(file)});
    return zip::Pack(contents);
}

std::string Publish(const Options& options) {
    return Publisher(options).Run();
}

}  // namespace kavo::packer
