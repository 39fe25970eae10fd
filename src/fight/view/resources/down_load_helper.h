#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "fight/view/resources/resource.h"
#include "platform/engine/component.h"
#include "platform/engine/web/web_request.h"

namespace kavo::KavoGame {

/// Fetches one fight bundle at a time: it waits until the asset update has the bundle on the device, loads the
/// bundle's dependency bundles, opens it and attaches it to the resource. A fetch always ends and runs its
/// completion: a bundle that the engine cannot open leaves the resource loaded with nothing attached, and one whose
/// open cannot even start (the group does not list it) ends it as `eRS_NoFile`. With `FightSettings::UseLocalAB` on,
/// each bundle is fetched from its full location instead.
class DownLoadHelper final : public engine::Component {
public:
    static constexpr std::string_view PKG_NAME = "fightgame";

    /// "fightgame%" and the url with "%" for every "/", then ".assetbundle".
    static std::string BundleName(std::string_view url);

    void InitNewDownLoad(ResourcePtr res, ResourceCallback callback);
    void OnUpdate() override;
    void Clear() { m_www.reset(); }

    bool IsFetching() const { return m_bStart; }

private:
    Routine DownloadAssetBundle(ResourcePtr res, ResourceCallback callback);
    Routine LoadLocalAssetBundle(ResourcePtr res, ResourceCallback callback);
    Routine LoadDependencies(ResInfoPtr entry);
    /// False when the open could not even start.
    bool LoadAsset(const ResInfo& entry);
    void Finish(const ResourcePtr& res, const ResourceCallback& callback, bool started);

    bool m_bStart = false;
    ResourcePtr m_res;
    std::shared_ptr<engine::WebRequest> m_www;
    bool _loadOver = false;
    std::shared_ptr<engine::BundleRequest> _abRequest;
    Ref<engine::Bundle> _ab;
};

}  // namespace kavo::KavoGame
