#pragma once

#include <deque>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/ordered_map.h"
#include "base/singleton.h"
#include "fight/view/resources/resource.h"

namespace kavo {
namespace KavoGame {
class DownLoadHelper;
class AssetBundleManifest;
}  // namespace KavoGame

/// A completion that waits for the next update, for a resource that is already there.
struct AsynResLoaded {
    KavoGame::ResourceCallback call;
    KavoGame::ResourcePtr res;
};

/// Loads fight assets, shares them by name and reference count and completes their loads on later frames. It fetches
/// one bundle at a time, completes one fetched resource per frame and destroys a released one a frame later, so that
/// a resource released and requested again in one frame is revived instead of fetched again.
class NewResourceMgr final : public ServerSingleton<NewResourceMgr> {
public:
    using ResourcePtr = KavoGame::ResourcePtr;
    using ResourceCallback = KavoGame::ResourceCallback;

    /// The manifest that names the bundles a bundle depends on; without one a bundle has no dependencies.
    static inline std::shared_ptr<KavoGame::AssetBundleManifest> ABManifest;

    /// Makes the fetcher once; a further start-up keeps it.
    void Init() override;
    void Update(float fTime, float fDTime) override;
    /// Forgets the queues and destroys every resource, live or released.
    void Destroy() override;

    /// The resource at once, in whatever state; `callback` runs in a later update once the fetch has ended. A type
    /// without a resource class raises `Error`.
    ResourcePtr LoadResource(const KavoGame::ResInfoPtr& entry, ResourceCallback callback);
    /// The live or released resource of the name with one more reference; a released one is live again.
    ResourcePtr GetResource(const std::string& name);
    /// Whether a resource of the name is live or released; adds no reference.
    bool HasResource(std::string_view name) const;
    /// A new resource of the class that the entry's type names, or null.
    static ResourcePtr NewResource(const KavoGame::ResInfoPtr& entry);
    /// Takes one reference off; at 0 the resource is destroyed at once or released for a later update. A resource
    /// without references is left alone. Always false.
    bool UnLoadResource(const ResourcePtr& res, bool atOnce);
    /// The fetcher's completion.
    void OnDownLoadend(const ResourcePtr& res);

    /// A fetch through the store's asset packs. False when there is no fight pack.
    bool DownloadGoogleResource(const ResourcePtr& res, ResourceCallback callback);

    /// Debug texts of the live and the released resources.
    std::string GetLoadResource() const;
    std::string GetUnLoadResource() const;

    std::deque<ResourcePtr> m_DelayQuestDownLoader;
    std::deque<ResourcePtr> m_DelayNotifyDownLoaded;
    OrderedMap<std::string, ResourcePtr> m_mapResource;
    OrderedMap<std::string, ResourcePtr> m_mapUnLoad;
    std::vector<AsynResLoaded> m_listResLoaded;

private:
    Ref<KavoGame::DownLoadHelper> m_downLoadHelper;
};

}  // namespace kavo
