#include "resources/loading/bundle_paths.h"

#include "base/text.h"
#include "net/tables/bin_database.h"
#include "platform/engine/assets/bundle.h"
#include "platform/engine/clock.h"
#include "resources/update/asset_update_manager.h"

namespace kavo {
namespace {

constexpr int32_t kOnDemand = PriorityOf(PRE_DOWNLOAD_ORDER::NORMAL_DOWNLOAD);
constexpr int32_t kDownloadPollFrames = 5;

}  // namespace

std::string BundleNameOf(std::string_view path) {
    return ReplaceAll(path, "/", "%");
}

std::string BundleFileOf(std::string_view path) {
    return BundleNameOf(path) + AssetUpdateManager::FEATURE_ASSETBUNDLE;
}

std::string BundleNameOfFile(std::string_view file_name) {
    return ReplaceAll(BeforeLast(file_name, AssetUpdateManager::FEATURE_ASSETBUNDLE), "@", "%");
}

Ref<engine::Object> ReadMainAsset(Ref<engine::Bundle> bundle) {
    return bundle->LoadAsset(AfterLast(BundleNameOfFile(bundle->Name()), "%"));
}

bool IsBundleListed(std::string_view pkg_name, std::string_view path) {
    return AssetUpdateManager::HasAssetKey(pkg_name, BundleFileOf(path));
}

bool IsBundleOnDevice(std::string_view pkg_name, std::string_view path) {
    return AssetUpdateManager::IsAssetDownloaded(pkg_name, BundleFileOf(path), /*start_download=*/false, kOnDemand);
}

bool FetchBundle(std::string_view pkg_name, std::string_view path) {
    return AssetUpdateManager::IsAssetDownloaded(pkg_name, BundleFileOf(path), /*start_download=*/true, kOnDemand);
}

bool IsDownloadPollFrame(bool after_login) {
    return (BinDatabase::State().s_login_over || !after_login) && engine::Time::FrameCount() % kDownloadPollFrames == 0;
}

}  // namespace kavo
