/*
 * Registers the resource loaders with the script module as functions of its `ResMgr` namespace.
 * `BindResMgrLoaders` is the one entry point. It runs four binders in turn, and each gets a
 * builder for that namespace and chains its functions onto it. The values after a function pointer
 * stand for its last parameters when a script leaves them out. No loading happens here; a script's
 * call goes straight to the bound C++ function.
 */
#include "platform/engine/video/video_clip.h"
#include "platform/script/module.h"
#include "resources/facade/res_mgr_loaders.h"
#include "resources/register.h"

namespace kavo {
namespace {

using namespace ResMgr;
using script::NamespaceBuilder;

void BindPlaced(NamespaceBuilder facade) {
    // Default arguments are not part of a function pointer's type, so those in the header are lost
    // here and must be repeated. They fill parameters from the right: the three of `SafeLoadAsset`
    // are `last`, `name` and `is_syn`, so a script that stops after `parent` cancels nothing and
    // loads asynchronously. A parameter added at the end of a loader needs its value here too.
    facade.Static("LoadAsset", &LoadAsset, "")
        .Static("LoadPrefab", &LoadPrefab, "")
        .Static("LoadGuideCharacter", &LoadGuideCharacter, "")
        .Static("LoadMapAsset", &LoadMapAsset, "")
        .Static("LoadWalkSoldier", &LoadWalkSoldier)
        .Static("LoadDungeonBasePrefab", &LoadDungeonBasePrefab)
        .Static("LoadPrefabAsyn", &LoadPrefabAsyn)
        .Static("LoadModel", &LoadModel)
        .Static("LoadSLGBattleModel", &LoadSLGBattleModel)
        .Static("LoadLordNpc", &LoadLordNpc, false)
        .Static("LoadLordNpcAsyn", &LoadLordNpcAsyn, false)
        .Static("LoadDragon", &LoadDragon, false)
        .Static("LoadDragonAsyn", &LoadDragonAsyn)
        .Static("LoadEffect", &LoadEffect)
        .Static("LoadEffectAsyn", &LoadEffectAsyn)
        .Static("LoadView", &LoadView)
        .Static("SafeLoadAsset", &SafeLoadAsset, nullptr, "", false)
        .Static("SafeLoadMapAsset", &SafeLoadMapAsset, nullptr, "")
        .Static("SafeLoadPrefab", &SafeLoadPrefab, nullptr, "")
        .Static("SafeLoadLordNpc", &SafeLoadLordNpc, false, nullptr);
}

void BindPreLoads(NamespaceBuilder facade) {
    // Here the callback and its `param` may be left out as well, though C++ callers must pass
    // both. `PreLoadDragonAsyn("a_b")` thus runs with a null callback, a null `param` and `low`
    // false.
    facade.Static("PreLoadAsset", &PreLoadAsset, nullptr, nullptr)
        .Static("PreLoadMapAsset", &PreLoadMapAsset, nullptr, nullptr)
        .Static("PreLoadViewAsyn", &PreLoadViewAsyn, nullptr, nullptr)
        .Static("PreLoadBattleSceneAsync", &PreLoadBattleSceneAsync, nullptr, nullptr, false)
        .Static("PreLoadRPGBattleSceneAsync", &PreLoadRPGBattleSceneAsync, nullptr, nullptr, false)
        .Static("PreLoadEffectAsync", &PreLoadEffectAsync, nullptr, nullptr)
        .Static("PreLoadSLGBattleModelAsyn", &PreLoadSLGBattleModelAsyn, nullptr, nullptr)
        .Static("PreLoadLordNpcAsyn", &PreLoadLordNpcAsyn, nullptr, nullptr, false)
        .Static("PreLoadDragonAsyn", &PreLoadDragonAsyn, nullptr, nullptr, false);
}

void BindImmediate(NamespaceBuilder facade) {
    // For `GetEffect` the three nulls are `call_back`, `param` and `parent`, so the name alone is
    // enough and the caller takes the instance from the return value.
    facade.Static("LoadScene", &LoadScene, nullptr, nullptr)
        .Static("GetBattleScene", &GetBattleScene, nullptr, nullptr, false)
        .Static("GetRPGBattleScene", &GetRPGBattleScene, nullptr, nullptr, false)
        .Static("GetDragon", &GetDragon, nullptr, nullptr, false)
        .Static("GetEffect", &GetEffect, nullptr, nullptr, nullptr)
        .Static("LoadObject", &LoadObject, "")
        .Static("LoadObjectAsyn", &LoadObjectAsyn)
        .Static("LoadMapData", &LoadMapData, "")
        .Static("LoadObjectInstantiate", &LoadObjectInstantiate, "")
        .Static("LoadWalkPeople", &LoadWalkPeople)
        .Static("LoadVideo", &LoadVideo, nullptr, "")
        .Static("GetPrefab", &GetPrefab, nullptr, "")
        .Static("GetAtlas", &GetAtlas)
        .Static("GetMusic", &GetMusic)
        .Static("GetMaterial", &GetMaterial)
        .Static("GetController", &GetController, nullptr, "")
        .Static("AddChild", &AddChild);
}

void BindReleasesAndNames(NamespaceBuilder facade) {
    // `low` is false when left out, as for the loaders, so a load and a release that both omit it
    // mean the same folder. What was loaded with `low` true must be released with true.
    facade.Static("UnLoadObject", &UnLoadObject)
        .Static("UnLoadView", &UnLoadView)
        .Static("UnLoadMapAsset", &UnLoadMapAsset)
        .Static("UnLoadMusic", &UnLoadMusic)
        .Static("UnLoadMaterial", &UnLoadMaterial)
        .Static("UnLoadEffect", &UnLoadEffect)
        .Static("UnLoadLordNpc", &UnLoadLordNpc, false)
        .Static("UnLoadDragon", &UnLoadDragon, false)
        .Static("UnLoadBattleScene", &UnLoadBattleScene, false)
        .Static("UnLoadRPGBattleScene", &UnLoadRPGBattleScene, false)
        .Static("UnloadSLGCharator", &UnloadSLGCharator)
        .Static("GetRPGBattleSceneModelNameBySceneName", &GetRPGBattleSceneModelNameBySceneName)
        .Static("GetCardModelNameByCharacterName", &GetCardModelNameByCharacterName)
        .Static("HasAssetKey", &HasAssetKey)
        .Static("GetVideoLoadPath", &GetVideoLoadPath);
}

}  // namespace

void BindResMgrLoaders(script::Module& lua) {
    // The braced list compiles only while the binders share one signature.
    for (const auto bind : {BindPlaced, BindPreLoads, BindImmediate, BindReleasesAndNames})
        bind(lua.Namespace("ResMgr"));
}

}  // namespace kavo
