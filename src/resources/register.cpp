#include "resources/register.h"

#include "game.h"
#include "platform/engine/class_registry.h"
#include "resources/packs/google_asset_mgr.h"
#include "resources/update/asset_completion.h"
#include "resources/update/asset_download_manager.h"

namespace kavo {

void RegisterResources(script::Module& lua) {
    engine::RegisterClass<AssetDownloadHelper>("AssetDownloadHelper");
    engine::RegisterClass<AssetUpdateHelper>("AssetUpdateHelper");
    engine::RegisterClass<GoogleAssetMgr>("GoogleAssetMgr");

    BindFiles(lua);
    BindAssetUpdate(lua);
}

}  // namespace kavo
