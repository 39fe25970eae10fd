#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/bytes.h"
#include "base/delegate.h"
#include "base/ordered_map.h"
#include "platform/engine/assets/bundle.h"
#include "platform/engine/component.h"

namespace kavo {

/// Reads assets and bundles out of the install-time asset packs. A failure is logged and gives nothing; only a
/// damaged configuration raises, and a damaged bundle in the synchronous load.
class GoogleAssetMgr : public engine::Component {
public:
    using ProgressCallback = Delegate<void(float)>;
    using FinishCallback = Delegate<void(Ref<engine::Bundle>)>;

    /// Made on first use, on the node "GoogleAssetMgr".
    static Ref<GoogleAssetMgr> self();

    /// Ask this first: the other operations do not look at the feature's switch.
    static bool HasPackage(std::string_view tag, std::string_view pkg_name);
    static std::optional<Bytes> ReadAssetBytes(std::string_view tag, std::string_view pkg_name, std::string_view path);
    static std::string GetAssetMD5(std::string_view tag, std::string_view pkg_name, std::string_view path);
    /// `save_path` is relative to the data folder.
    static void UnpackFileToPersistentPath(std::string_view tag, std::string_view pkg_name, std::string_view path,
                                           std::string_view save_path, bool replace);

    static Ref<engine::Bundle> LoadAssetBundle(std::string_view tag, std::string_view pkg_name, std::string_view path);
    static std::shared_ptr<engine::BundleRequest> LoadAssetBundleAsync(std::string_view tag, std::string_view pkg_name,
                                                                       std::string_view path);
    /// Equal requests that overlap share one read and one bundle.
    static void LoadAssetBundle(std::string_view tag, std::string_view pkg_name, std::string_view path,
                                const ProgressCallback& on_progress, const FinishCallback& on_finish);

private:
    struct AssetPkg {
        ProgressCallback m_on_progress;
        FinishCallback m_on_finish;
    };

    Routine CoLoadAssetPack(std::string key, std::optional<Bytes> bytes);

    TextMap<AssetPkg> m_loading_task;
};

}  // namespace kavo
