#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_set>
#include <vector>

#include "base/bytes.h"
#include "base/ordered_map.h"
#include "platform/engine/object.h"
#include "platform/engine/record.h"

namespace kavo::engine {

class AssetLibrary;
class RefResolver;

/// Any file, as it is.
class TextAsset final : public Object {
public:
    explicit TextAsset(Bytes bytes) : m_bytes(std::move(bytes)) {}

    const Bytes& GetBytes() const { return m_bytes; }
    /// Without a byte-order mark.
    std::string Text() const;

private:
    Bytes m_bytes;
};

/// A file on its way to becoming an asset.
struct AssetFile {
    /// The file's name without folder and extensions, which the asset gets.
    std::string m_name;
    /// The path by which its library knows it.
    std::string m_path;
    Bytes m_bytes;
    /// Finds the assets that the file names: in its own library first, then among the built-in resources.
    RefResolver& m_resolver;
};

using AssetLoader = std::function<Ref<Object>(const AssetFile&)>;
/// Visits the objects that a loaded asset refers to.
using AssetRefs = std::function<void(const Object&, const RefVisitor&)>;
void RegisterAssetKind(std::string suffix, const std::type_info& type, AssetLoader load, AssetRefs refs = {});

/// Files ending in `suffix` (".png", ".atlas.json") load as a `T`. When kinds share a suffix, an untyped load takes
/// the one registered first. `load` raises on a broken file; the library adds the file's name to the message.
template <class T>
void RegisterAssetKind(std::string suffix, AssetLoader load) {
    AssetRefs refs;
    // A record's fields may be set after loading (a sprite takes its atlas's texture), so they are read when asked.
    if constexpr (Record<T>)
        refs = [](const Object& asset, const RefVisitor& visit) {
            detail::VisitRefs(static_cast<const T&>(asset), visit);
        };
    RegisterAssetKind(std::move(suffix), typeid(T), std::move(load), std::move(refs));
}

/// A set of files and the assets loaded from them: the built-in resources, or one bundle. A path is matched without
/// regard to case, first as a whole file name and then with any extension. Loading twice gives the same object.
class AssetLibrary {
public:
    /// Adds a file, hiding an earlier one of the same path. `origin` names it in error messages.
    void AddFile(std::string_view path, std::string origin, std::function<Bytes()> read);

    bool Contains(std::string_view path) const { return !Candidates(path).empty(); }
    /// The paths of the files in a folder and below it; "" gives all.
    std::vector<std::string> List(std::string_view folder) const;

    /// Empty when there is no such file of that kind; `Object` takes any kind. A broken file raises `ContentError`.
    Ref<Object> Load(std::string_view path, const std::type_info& type);
    template <class T>
    Ref<T> Load(std::string_view path) {
        return Load(path, typeid(T)).template As<T>();
    }

    /// Destroys everything that was loaded.
    void DestroyLoaded();
    /// Destroys what was loaded, except the objects in `kept`, those that `keep` accepts, and all that these need.
    void DestroyLoadedExcept(std::unordered_set<uint64_t> kept, const std::function<bool(const Object&)>& keep);

private:
    struct File {
        std::string m_path;
        std::string m_origin;
        std::function<Bytes()> m_read;
        std::map<std::type_index, Ref<Object>> m_loaded;
        /// What each loaded asset's file named, which lives as long as the asset does.
        std::map<std::type_index, std::vector<Ref<Object>>> m_needs;
        std::set<std::type_index> m_loading;
    };

    std::vector<std::string> Candidates(std::string_view path) const;
    Ref<Object> LoadFile(File& file, std::string_view suffix, std::type_index type, const AssetLoader& load);
    /// Adds to `kept` what its members need, until nothing more is added.
    void AddNeeded(std::unordered_set<uint64_t>& kept) const;

    /// By lower-case path.
    std::map<std::string, File, std::less<>> m_files;
};

}  // namespace kavo::engine
