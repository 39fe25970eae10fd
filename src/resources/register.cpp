/*
 * Ties the resource code to the engine and the script module in one call. Two hooks are set first,
 * through which SvrMetaManager and BinDatabase reach the asset update and the script host; then
 * the component classes are registered under string names, and last the Bind functions receive the
 * same module. The strings are separate from the C++ identifiers, so renaming a member leaves its
 * registered name as it was.
 */
#include "resources/register.h"

#include "net/tables/bin_database.h"
#include "net/tables/svr_meta_manager.h"
#include "platform/engine/class_registry.h"
#include "platform/script/module.h"
#include "resources/components/attach_prefab.h"
#include "resources/components/content_components.h"
#include "resources/components/weak_load_controller.h"
#include "resources/facade/dynamic_load_help.h"
#include "resources/legacy/dynamic_load_prefab.h"
#include "resources/packs/google_asset_mgr.h"
#include "resources/script/lua_manager.h"
#include "resources/update/asset_completion.h"
#include "resources/update/asset_download_manager.h"
#include "resources/update/asset_update_manager.h"

namespace kavo {
namespace {

void RegisterContentComponents(script::Module& lua) {
    engine::RegisterClass<AttachPrefab>("AttachPrefab")
        .Field("prefab", &AttachPrefab::prefab)
        .Field("delaytime", &AttachPrefab::delaytime)
        .Field("lifetime", &AttachPrefab::lifetime)
        .Field("isStartKey", &AttachPrefab::isStartKey);
    engine::RegisterClass<LeveledAsset>("LeveledAsset");
    engine::RegisterClass<LoadMaterial>("LoadMaterial").Field("materialName", &LoadMaterial::materialName);
    engine::RegisterClass<MapObjDataManager>("MapObjDataManager")
        .Field("MapName", &MapObjDataManager::MapName)
        .Field("CellCount", &MapObjDataManager::CellCount);
    engine::RegisterClass<WeakLoadController>("WeakLoadController");

    // Of these components only this one is also given to the scripts here. They read button
    // straight from the field, but a write goes through SetButton.
    lua.Class<WeakLoadController, engine::Component>("WeakLoadController")
        .Property("button", &WeakLoadController::button, &WeakLoadController::SetButton)
        .Method("FindReplacedButton", &WeakLoadController::FindReplacedButton);
}

}  // namespace

void RegisterResources(script::Module& lua) {
    SvrMetaManager::s_reload = AssetUpdateManager::LoadMeta;
    // Asks for the host on each call, so the answer follows the host as it is created and
    // destroyed; a value taken here would stay as it was at registration.
    BinDatabase::s_script_host_running = [] { return static_cast<bool>(LuaClient::Instance()); };
    engine::RegisterClass<AssetDownloadHelper>("AssetDownloadHelper");
    engine::RegisterClass<AssetUpdateHelper>("AssetUpdateHelper");
    engine::RegisterClass<DynamicLoadHelp>("DynamicLoadHelp");
    engine::RegisterClass<DynamicLoadPrefab>("DynamicLoadPrefab");
    engine::RegisterClass<DynamicLoadPrefabHelp>("DynamicLoadPrefabHelp");
    engine::RegisterClass<GoogleAssetMgr>("GoogleAssetMgr");
    engine::RegisterClass<LuaManager>("LuaManager");
    engine::RegisterClass<TestLuaClient>("TestLuaClient");
    RegisterContentComponents(lua);

    BindFiles(lua);
    BindAssetUpdate(lua);
    BindLoad(lua);
    BindResMgr(lua);
    BindResMgrLoaders(lua);
}

}  // namespace kavo
