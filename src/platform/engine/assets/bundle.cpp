/*
 * Opens a zip archive as a library of assets: each file entry becomes a library file whose reader
 * unpacks it on demand. The async forms wrap the same opening in a request, which does the work
 * when its result is first asked for, on the asking thread.
 */
#include "platform/engine/assets/bundle.h"

#include "base/console.h"
#include "base/files.h"
#include "base/zip.h"

namespace kavo::engine {
namespace {

// An error ends in Guarded and leaves the reference empty. The lambda is mutable because `open`
// may move its archive out, which works since a request runs its load once.
template <class Open>
std::shared_ptr<BundleRequest> OpenLater(Open open) {
    return std::make_shared<BundleRequest>([open = std::move(open)]() mutable {
        Ref<Bundle> bundle;
        console::Guarded([&] { bundle = open(); });
        return bundle;
    });
}

}  // namespace

// Held in memory because an update may replace or delete the file while its bundle is open.
Ref<Bundle> Bundle::LoadFromFile(const std::filesystem::path& file) {
    return LoadFromMemory(files::Read(file), file.filename());
}

Ref<Bundle> Bundle::LoadFromMemory(Bytes archive, std::string name) {
    const auto shared = std::make_shared<zip::Archive>(zip::Archive::FromBytes(std::move(archive)));
    const Ref<Bundle> bundle = Create<Bundle>();
    for (const zip::Entry& entry : shared->Entries()) {
        if (entry.IsFolder())
            continue;
        // The reader shares ownership of the archive, which therefore lives as long as the library
        // can still read from it.
        bundle->m_library.AddFile(entry.m_name, name + "/" + entry.m_name,
                                  [shared, &entry] { return shared->Read(entry); });
        bundle->m_entries.push_back(entry.m_name);
    }
    // Moved only now, because the loop builds each origin from the name.
    bundle->SetName(std::move(name));
    return bundle;
}

std::shared_ptr<BundleRequest> Bundle::LoadFromFileAsync(std::filesystem::path file) {
    return OpenLater([file = std::move(file)] { return LoadFromFile(file); });
}

std::shared_ptr<BundleRequest> Bundle::LoadFromMemoryAsync(Bytes archive) {
    return OpenLater([archive = std::move(archive)]() mutable { return LoadFromMemory(std::move(archive)); });
}

void Bundle::Unload(bool with_loaded_assets) {
    if (with_loaded_assets)
        m_library.DestroyLoaded();
    DestroyNow(this);
}

std::vector<std::string> Bundle::PathsOf(std::string_view name) const {
    // The "" folder lets a full path match and sorts first. With "hero.png" and "ui/hero.png", the
    // name "hero" gives "hero", then "ui/hero".
    std::set<std::string> folders{""};
    for (const std::string& path : AssetNames())
        folders.insert(path.substr(0, path.rfind('/') + 1));
    std::vector<std::string> paths;
    for (std::string path : folders)
        if (m_library.Contains(path.append(name)))
            paths.push_back(std::move(path));
    return paths;
}

}  // namespace kavo::engine
