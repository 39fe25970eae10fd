/*
 * Turns named files into shared objects and decides which of them may go again. A load finds
 * matching files by lower-case path, picks a kind by suffix and type, and runs that kind's loader
 * once, keeping the result in the file's entry. While a loader runs, a resolver notes the assets
 * it asks for; the clean-up follows these notes and the assets' own references, so that whatever a
 * kept asset needs is kept too. Kinds are shared by all libraries and should be registered before
 * the loads that need them.
 */
#include "platform/engine/assets/asset_library.h"

#include <fmt/format.h>

#include "base/immortal.h"
#include "base/scope_exit.h"
#include "base/text.h"
#include "platform/engine/assets/template_reader.h"

namespace kavo::engine {
namespace {

struct AssetKind {
    std::string m_suffix;
    const std::type_info* m_type;
    AssetLoader m_load;
    AssetRefs m_refs;
};

std::vector<AssetKind>& Kinds() {
    static Immortal<std::vector<AssetKind>> kinds;
    return *kinds;
}

// Registered kinds go before the two built-in ones. "a.node.json" asked for as a Node or Object
// gives the template kind, but as a TextAsset it falls through to text, whose empty suffix fits
// any path. A type that nothing fits gives null.
const AssetKind* KindOf(std::string_view path, const std::type_info& type) {
    static const AssetKind kTemplate{".node.json", &typeid(Node), LoadTemplate};
    static const AssetKind kText{"", &typeid(TextAsset),
                                 [](const AssetFile& file) { return Create<TextAsset>(file.m_bytes); }};
    const auto fits = [&](const AssetKind& kind) {
        return path.ends_with(kind.m_suffix) && (type == typeid(Object) || type == *kind.m_type);
    };
    if (const auto found = std::ranges::find_if(Kinds(), fits); found != Kinds().end())
        return &*found;
    return fits(kTemplate) ? &kTemplate : fits(kText) ? &kText : nullptr;
}

// With ".atlas.json", "ui/hero.atlas.json" gives "hero"; with an empty suffix only the last
// extension goes, so "read.me.txt" gives "read.me". Without a "/", rfind gives npos, and npos + 1
// wraps to 0, which removes nothing.
std::string AssetName(std::string_view path, std::string_view suffix) {
    path.remove_prefix(path.rfind('/') + 1);
    return std::string(suffix.empty() ? path.substr(0, path.rfind('.')) : path.substr(0, path.size() - suffix.size()));
}

}  // namespace

std::string TextAsset::Text() const {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    return m_bytes.substr(m_bytes.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0);
}

static const AssetKind* KindOfType(std::type_index type) {
    const auto found = std::ranges::find_if(Kinds(), [&](const AssetKind& kind) { return type == *kind.m_type; });
    return found == Kinds().end() ? nullptr : &*found;
}

void RegisterAssetKind(std::string suffix, const std::type_info& type, AssetLoader load, AssetRefs refs) {
    Kinds().push_back({std::move(suffix), &type, std::move(load), std::move(refs)});
}

// Replacing an entry also drops its record of loaded assets, so the next load reads the new file.
void AssetLibrary::AddFile(std::string_view path, std::string origin, std::function<Bytes()> read) {
    m_files.insert_or_assign(ToLower(path), File{std::string(path), std::move(origin), std::move(read)});
}

std::vector<std::string> AssetLibrary::Candidates(std::string_view path) const {
    const std::string whole = ToLower(path);
    const std::string stem = whole + ".";
    std::vector<std::string> keys;
    if (m_files.contains(whole))
        keys.push_back(whole);
    // Keys with a common prefix are neighbours in the sorted map. For "ui/hero" this takes
    // "ui/hero.atlas.json" and "ui/hero.png", while the search for "/" leaves out
    // "ui/hero.d/x.png".
    for (auto file = m_files.lower_bound(stem); file != m_files.end() && file->first.starts_with(stem); ++file)
        if (file->first.find('/', stem.size()) == std::string::npos)
            keys.push_back(file->first);
    return keys;
}

std::vector<std::string> AssetLibrary::List(std::string_view folder) const {
    // The closing "/" keeps "ui" from matching "uix/a.png".
    const std::string prefix = ToLower(folder) + (folder.empty() || folder.ends_with('/') ? "" : "/");
    std::vector<std::string> paths;
    for (auto file = m_files.lower_bound(prefix); file != m_files.end() && file->first.starts_with(prefix); ++file)
        paths.push_back(file->second.m_path);
    return paths;
}

Ref<Object> AssetLibrary::Load(std::string_view path, const std::type_info& type) {
    for (const std::string& key : Candidates(path)) {
        const AssetKind* kind = KindOf(key, type);
        if (!kind)
            continue;
        File& file = m_files.at(key);
        // Stored under the kind's type, not the requested one, so an Object load and a typed load
        // share one object. The entry stays empty if the loader raises.
        Ref<Object>& asset = file.m_loaded[*kind->m_type];
        if (!asset)
            asset = LoadFile(file, kind->m_suffix, *kind->m_type, kind->m_load);
        return asset;
    }
    return {};
}

Ref<Object> AssetLibrary::LoadFile(File& file, std::string_view suffix, std::type_index type, const AssetLoader& load) {
    // The mark stays set while the loader runs, so a template that leads back to itself is caught
    // here instead of recursing without end. The ScopeExit comes after this check, so the failing
    // inner load does not clear the outer load's mark.
    if (!file.m_loading.insert(type).second)
        throw ContentError(fmt::format("{}: the file needs itself", file.m_origin));
    const ScopeExit done([&] { file.m_loading.erase(type); });
    try {
        AssetResolver resolver(*this);
        const AssetFile source{AssetName(file.m_path, suffix), file.m_path, file.m_read(), resolver};
        const Ref<Object> asset = load(source);
        file.m_needs[type] = resolver.Resolved();
        if (asset->Name().empty())
            asset->SetName(source.m_name);
        return asset;
    } catch (const Error& error) {
        throw ContentError(fmt::format("{}: {}", file.m_origin, error.Message()));
    }
}

void AssetLibrary::DestroyLoaded() {
    // The map is emptied before its assets are destroyed, so the loop walks a detached copy.
    for (auto& [key, file] : m_files)
        for (const auto& [type, asset] : std::exchange(file.m_loaded, {}))
            DestroyNow(asset);
    for (auto& [key, file] : m_files)
        file.m_needs.clear();
}

void AssetLibrary::AddNeeded(std::unordered_set<uint64_t>& kept) const {
    // Repeats until a pass adds nothing, because files are visited in path order, not in order of
    // need. If A needs B, B needs C and the walk goes C, B, A, the first pass adds B, the second
    // C, and the third ends it.
    for (size_t before = 0; before != kept.size();) {
        before = kept.size();
        for (const auto& [key, file] : m_files)
            for (const auto& [type, asset] : file.m_loaded) {
                if (!asset || !kept.contains(asset.Id()))
                    continue;
                const auto keep = [&](const Ref<Object>& needed) { kept.insert(needed.Id()); };
                if (const auto needs = file.m_needs.find(type); needs != file.m_needs.end())
                    std::ranges::for_each(needs->second, keep);
                if (const AssetKind* kind = KindOfType(type); kind && kind->m_refs)
                    kind->m_refs(*asset, keep);
            }
    }
}

void AssetLibrary::DestroyLoadedExcept(std::unordered_set<uint64_t> kept,
                                       const std::function<bool(const Object&)>& keep) {
    for (const auto& [key, file] : m_files)
        for (const auto& [type, asset] : file.m_loaded)
            if (asset && keep(*asset))
                kept.insert(asset.Id());
    // Must run after the `keep` test and before any destruction, so that the needs of accepted
    // assets survive as well.
    AddNeeded(kept);
    for (auto& [key, file] : m_files)
        std::erase_if(file.m_loaded, [&](const auto& entry) {
            if (kept.contains(entry.second.Id()))
                return false;
            DestroyNow(entry.second);
            file.m_needs.erase(entry.first);
            return true;
        });
}

}  // namespace kavo::engine
