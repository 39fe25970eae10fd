/*
 * Turns package names, asset keys and archive entries into file names and into paths below one
 * save folder. Both names of a path pass CheckName before they are joined, and a refused name
 * travels on as an empty path, which GetTempFullName keeps empty. The folder and the set of
 * refused names have a mutex each, and no function holds both at once.
 */
#include "resources/update/asset_layout.h"

#include <mutex>
#include <set>
#include <vector>

#include <fmt/format.h>

#include "base/console.h"
#include "base/immortal.h"
#include "base/text.h"

namespace kavo::AssetUpdateManager {
namespace {

/// What the file system takes as one name. A file being fetched or unpacked carries the suffix `PERSIST_EXP`, and
/// must fit too: a name that cannot be created would be fetched again for ever.
constexpr size_t kLongestFileName = 255;

struct SaveFolder {
    std::mutex m_mutex;
    std::string m_asset_save_path;
};
Immortal<SaveFolder> s_folder;

/// The names refused so far: the lists are read again at several steps of an update, and each is told once.
struct Refusals {
    std::mutex m_mutex;
    std::set<std::string, std::less<>> m_names;
};
Immortal<Refusals> s_refusals;

}  // namespace

std::optional<AssetKeyParts> SplitAssetKey(std::string_view key) {
    std::vector<std::string> parts = Split(key, SPLIT);
    // Empty pieces go first: "---a.png---.zip" gives the name "a.png" and the tags ".zip", while
    // "a.png---" has one piece left and is refused. Pieces after the second are ignored.
    std::erase(parts, "");
    if (parts.size() < 2)
        return std::nullopt;
    return AssetKeyParts{std::move(parts[0]), std::move(parts[1])};
}

bool HasFeature(std::string_view param, std::string_view feature) {
    return Contains(param, feature);
}

std::string AssetNameOf(std::string_view resource_path) {
    return ToLower(ReplaceAll(resource_path, "/", "%"));
}

std::string ShippedName(std::string_view asset_name) {
    return ReplaceAll(asset_name, "%", "@");
}

std::string ArchiveName(std::string_view pkg_name, std::string_view base_version) {
    return fmt::format("{}.{}{}", pkg_name, base_version, FORCE_ZIP_NAME);
}

std::string FileListEntryName(std::string_view pkg_name) {
    return fmt::format("op_{}.json", pkg_name);
}

bool CheckName(std::string_view name) {
    using namespace std::string_view_literals;
    // The suffix ".cdel" takes 5 of the 255 bytes, so a name of 250 passes and one of 251 does
    // not. The literal needs its "sv": read as a C string it would end at the null character, and
    // a name containing one would pass.
    if (!name.empty() && name.size() + PERSIST_EXP.size() <= kLongestFileName && name != "." && name != ".." &&
        name.find_first_of("/\\\0"sv) == std::string_view::npos)
        return true;
    const std::lock_guard lock(s_refusals->m_mutex);
    if (s_refusals->m_names.emplace(name).second)
        console::LogError(fmt::format("[Download]unsafe name: {:?}", name));
    return false;
}

std::string GetAssetPath() {
    const std::lock_guard lock(s_folder->m_mutex);
    // The copy is made under the lock, so a later SetAssetPath cannot change the string that a
    // caller is reading.
    return s_folder->m_asset_save_path;
}

void SetAssetPath(std::string folder) {
    const std::lock_guard lock(s_folder->m_mutex);
    s_folder->m_asset_save_path = std::move(folder);
}

std::string GetAssetFullName(std::string_view pkg_name, std::string_view asset_name) {
    if (!CheckName(pkg_name) || !CheckName(asset_name))
        return {};
    return fmt::format("{}/{}/{}", GetAssetPath(), pkg_name, asset_name);
}

std::string GetAssetFullName(const AssetInfo& asset) {
    return GetAssetFullName(asset.m_pkg_name, asset.m_asset_name);
}

std::string GetTempFullName(std::string_view pkg_name, std::string_view asset_name) {
    std::string path = GetAssetFullName(pkg_name, asset_name);
    return path.empty() ? path : path + PERSIST_EXP;
}

std::string GetEntryTempFullName(std::string_view pkg_name, std::string_view entry_name) {
    const std::optional<AssetKeyParts> key = SplitAssetKey(entry_name);
    // An entry without tags, such as the file list "op_base.json", keeps its whole name, and
    // ReadFileList looks for it at that same path.
    return GetTempFullName(pkg_name, key ? std::string_view(key->m_name) : entry_name);
}

}  // namespace kavo::AssetUpdateManager
