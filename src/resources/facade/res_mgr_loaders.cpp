/*
 * Gives each kind of resource its own entry point, which builds an address from a pool and a path,
 * wraps the callback where the kind needs it and chooses between synchronous and asynchronous
 * loading. Placed loads go to `LoadObj`, except for views, guarded ones to `SafeLoadObj`,
 * instances wanted at once to `GetObj` and pooled objects to `LoadAt`. Nothing is kept here
 * between calls, so a release has to be given the same name and `low` as its load.
 */
#include "resources/facade/res_mgr_loaders.h"

#include "base/text.h"
#include "platform/engine/node.h"
#include "platform/engine/render/material.h"
#include "platform/engine/video/video_clip.h"
#include "resources/facade/interface_hooks.h"
#include "resources/facade/placement.h"
#include "resources/facade/script_check.h"
#include "resources/pools/pool_keys.h"
#include "resources/update/asset_update_manager.h"

namespace kavo::ResMgr {
namespace {

using namespace kind;
using namespace pool_key;
using engine::Object;
using engine::VideoClip;

// Puts off `CheckCallback` until the object arrives; if the check refuses then, the call is
// dropped silently.
ObjectCallback HandOver(const ObjectCallback& call_back) {
    return [call_back](Ref<Object> object) {
        if (CheckCallback(call_back))
            call_back(object);
    };
}

// Needs an object, not an empty reference, since the error reads its name. Nodes are instantiated
// and materials copied; another kind, such as a texture, raises instead of being handed out as if
// it were a copy.
Ref<Object> CopyOf(Ref<Object> object) {
    if (const Ref<Node> prefab = object.As<Node>())
        return Instantiate(prefab);
    if (const auto material = object.As<engine::Material>())
        return material->Copy();
    throw TypeError("'" + object->Name() + "' is neither a template nor a material, and cannot be copied");
}

}  // namespace

// Placed instances.

void LoadAsset(const std::string& type, std::string_view path, const PlacedCallback& call_back, const Value& param,
               Ref<Node> parent, std::string_view name) {
    // Synchronous, and so are the forms below that only fill in the pool.
    LoadObj(Plain(type, path, name), {call_back, param, parent}, kSync);
}

void LoadPrefab(std::string_view path, const PlacedCallback& call_back, const Value& param, Ref<Node> parent,
                std::string_view name) {
    LoadAsset(kPrefab, path, call_back, param, parent, name);
}

void LoadGuideCharacter(std::string_view path, const PlacedCallback& call_back, const Value& param, Ref<Node> parent,
                        std::string_view name) {
    LoadAsset(kGuideCharacter, path, call_back, param, parent, name);
}

void LoadMapAsset(std::string_view path, const PlacedCallback& call_back, const Value& param, Ref<Node> parent,
                  std::string_view name) {
    LoadAsset(kMap, path, call_back, param, parent, name);
}

void LoadWalkSoldier(std::string_view path, const PlacedCallback& call_back, const Value& param, Ref<Node> parent) {
    LoadAsset(kWalkPeople, path, call_back, param, parent);
}

void LoadDungeonBasePrefab(std::string_view path, const PlacedCallback& call_back, const Value& param,
                           Ref<Node> parent) {
    // The script check is the inner wrapper, so it is reached only through the low-profile one.
    LoadPrefab(path, WithLowProfile(WithScriptCheck(call_back)), param, parent);
}

void LoadPrefabAsyn(std::string_view path, const PlacedCallback& call_back, const Value& param, Ref<Node> parent) {
    LoadObj(Plain(kPrefab, path), {call_back, param, parent}, kAsync);
}

void LoadModel(std::string_view name, const PlacedCallback& call_back, const Value& param, Ref<Node> parent) {
    // There is no `low` here: the folder is always `resource_path`, which is "high".
    LoadObj(Character(name, resource_path), {call_back, param, parent}, kSync);
}

void LoadSLGBattleModel(std::string_view name, const PlacedCallback& call_back, const Value& param, Ref<Node> parent) {
    LoadObj(SlgModel(name), {call_back, param, parent}, kSync);
}

void LoadLordNpc(std::string_view name, const PlacedCallback& call_back, const Value& param, Ref<Node> parent,
                 bool low) {
    LoadObj(Character(name, GetResPathByResLevel(low)), {call_back, param, parent}, kSync);
}

void LoadLordNpcAsyn(std::string_view name, const PlacedCallback& call_back, const Value& param, Ref<Node> parent,
                     bool low) {
    LoadObj(Character(name, GetResPathByResLevel(low)), {call_back, param, parent}, kAsync);
}

void LoadDragon(std::string_view name, const PlacedCallback& call_back, const Value& param, Ref<Node> parent,
                bool low) {
    LoadObj(Dragon(name, GetResPathByResLevel(low)), {call_back, param, parent}, kSync);
}

void LoadDragonAsyn(std::string_view name, const PlacedCallback& call_back, const Value& param, Ref<Node> parent) {
    // Fixed to "high", whereas `LoadDragon` lets `low` choose. The two share a pooled dragon only
    // when that choice gives the same folder.
    LoadObj(Dragon(name, resource_path), {call_back, param, parent}, kAsync);
}

void LoadEffect(std::string_view effect_name, const PlacedCallback& call_back, const Value& param, Ref<Node> parent) {
    // `LoadAdaptEffect` wraps the callback here and in the asynchronous form; `GetEffect` passes
    // it on as it is.
    LoadObj(Effect(effect_name), {LoadAdaptEffect(call_back), param, parent}, kSync);
    // Runs once the synchronous load has returned, and gets the parent, not the effect. Without a
    // parent there is nothing to update. The asynchronous form makes no such call.
    if (parent)
        console::Guarded([&] { InterfaceHooks::Need(InterfaceHooks::s_update_clip)(parent); });
}

void LoadEffectAsyn(std::string_view effect_name, const PlacedCallback& call_back, const Value& param,
                    Ref<Node> parent) {
    LoadObj(Effect(effect_name), {LoadAdaptEffect(call_back), param, parent}, kAsync);
}

void LoadView(std::string_view path, const PlacedCallback& call_back, const Value& param, Ref<Node> parent) {
    const Address address = Plain(kView, path);
    // One address serves both the load and the view's callback, so the two cannot disagree about
    // which view is meant.
    LoadAt(address, AddViewCallBack(address, {call_back, param, parent}), kSync);
}

// Guarded loads.

SafeLoadPtr SafeLoadAsset(const std::string& type, std::string_view path, const PlacedCallback& call_back,
                          const Value& param, Ref<Node> parent, const SafeLoadPtr& last, std::string_view name,
                          bool is_syn) {
    // The caller chooses `is_syn` here. The map and prefab forms below fix it to asynchronous,
    // although `LoadMapAsset` and `LoadPrefab` are synchronous.
    return SafeLoadObj(Plain(type, path, name), {call_back, param, parent}, is_syn, last);
}

SafeLoadPtr SafeLoadMapAsset(std::string_view path, const PlacedCallback& call_back, const Value& param,
                             Ref<Node> parent, const SafeLoadPtr& last, std::string_view name) {
    return SafeLoadAsset(kMap, path, call_back, param, parent, last, name, kAsync);
}

SafeLoadPtr SafeLoadPrefab(std::string_view path, const PlacedCallback& call_back, const Value& param, Ref<Node> parent,
                           const SafeLoadPtr& last, std::string_view name) {
    return SafeLoadAsset(kPrefab, path, call_back, param, parent, last, name, kAsync);
}

SafeLoadPtr SafeLoadLordNpc(std::string_view name, const PlacedCallback& call_back, const Value& param,
                            Ref<Node> parent, bool low, const SafeLoadPtr& last) {
    // Synchronous, and addressed by `SlgLord` where `LoadLordNpc` uses `Character`, so do not
    // count on a pre-load or release of the latter to reach this one.
    return SafeLoadObj(SlgLord(name, GetResPathByResLevel(low)), {call_back, param, parent}, kSync, last);
}

// Pre-loads.

void PreLoadAsset(const std::string& type, std::string_view path, const PreLoadCallback& call_back,
                  const Value& param) {
    // A pre-load helps only when the later load builds the same address. `PreLoadMapAsset` and
    // `LoadMapAsset`, for example, both use `Plain(kMap, path)` when no name is given.
    PreLoadObj(Plain(type, path), call_back, param);
}

void PreLoadMapAsset(std::string_view path, const PreLoadCallback& call_back, const Value& param) {
    PreLoadObj(Plain(kMap, path), call_back, param);
}

void PreLoadViewAsyn(std::string_view path, const PreLoadCallback& call_back, const Value& param) {
    PreLoadObj(Plain(kView, path), call_back, param);
}

void PreLoadBattleSceneAsync(std::string_view name, const PreLoadCallback& call_back, const Value& param, bool low) {
    // The later `GetBattleScene` needs the same `low`, or it may look in another folder and miss
    // what was loaded here.
    PreLoadObj(BattleScene(name, GetResPathByResLevel(low)), call_back, param);
}

void PreLoadRPGBattleSceneAsync(std::string_view name, const PreLoadCallback& call_back, const Value& param, bool low) {
    PreLoadObj(RpgBattleScene(name, GetResPathByResLevel(low)), call_back, param);
}

void PreLoadEffectAsync(std::string_view effect_name, const PreLoadCallback& call_back, const Value& param) {
    PreLoadObj(Effect(effect_name), call_back, param);
}

void PreLoadSLGBattleModelAsyn(std::string_view name, const PreLoadCallback& call_back, const Value& param) {
    PreLoadObj(SlgModel(name), call_back, param);
}

void PreLoadLordNpcAsyn(std::string_view name, const PreLoadCallback& call_back, const Value& param, bool low) {
    PreLoadObj(Character(name, GetResPathByResLevel(low)), call_back, param);
}

void PreLoadDragonAsyn(std::string_view name, const PreLoadCallback& call_back, const Value& param, bool low) {
    PreLoadLordNpcAsyn(name, call_back, param, low);
}

// Instances at once.

void LoadScene(std::string_view path, const PlacedCallback& call_back, const Value& param) {
    // The result of `GetObj` is dropped, so the callback is the caller's only way to the scene.
    GetObj(Plain(kScene, path), {WithoutShaderTime(call_back), param});
}

Ref<Node> GetBattleScene(std::string_view name, const PlacedCallback& call_back, const Value& param, bool low) {
    // Wrapped for low profile like `LoadDungeonBasePrefab`, but without its script check, and no
    // parent is passed.
    return GetObj(BattleScene(name, GetResPathByResLevel(low)), {WithLowProfile(call_back), param});
}

Ref<Node> GetRPGBattleScene(std::string_view name, const PlacedCallback& call_back, const Value& param, bool low) {
    return GetObj(RpgBattleScene(name, GetResPathByResLevel(low)), {WithLowProfile(call_back), param});
}

Ref<Node> GetDragon(std::string_view name, const PlacedCallback& call_back, const Value& param, bool low) {
    return GetObj(Dragon(name, GetResPathByResLevel(low)), {call_back, param});
}

Ref<Node> GetEffect(std::string_view effect_name, const PlacedCallback& call_back, const Value& param,
                    Ref<Node> parent) {
    return GetObj(Effect(effect_name), {call_back, param, parent});
}

// Pooled objects.

void LoadObject(std::string_view path, const ObjectCallback& call_back, std::string_view asset_name) {
    // Hands out the pooled object itself, so a change to it shows for its other users.
    // `LoadObjectInstantiate` gives a copy instead.
    LoadAt(Plain(kPrefab, path, asset_name), HandOver(call_back), kSync);
}

void LoadObjectAsyn(std::string_view path, const ObjectCallback& call_back) {
    // The callback goes in bare, without the check that the synchronous form applies on arrival.
    LoadAt(Plain(kPrefab, path), call_back, kAsync);
}

void LoadMapData(std::string_view path, const ObjectCallback& call_back, std::string_view asset_name) {
    LoadAt(Plain(kMapData, path, asset_name), HandOver(call_back), kSync);
}

void LoadObjectInstantiate(std::string_view path, const ObjectCallback& call_back, std::string_view asset_name) {
    const auto hand_over_copy = [call_back](Ref<Object> object) {
        // Checked before copying, so that a refused callback leaves no stray instance behind.
        if (CheckCallback(call_back))
            call_back(CopyOf(object));
    };
    LoadAt(Plain(kPrefab, path, asset_name), hand_over_copy, kSync);
}

void LoadWalkPeople(std::string_view path, const ObjectCallback& call_back) {
    // Calls back directly with the result, so `call_back` also runs, with an empty reference, when
    // the object cannot be loaded. A callback given to `Load` would not run then.
    call_back(LoadAt(Plain(kWalkPeople, path), nullptr, kSync));
}

Ref<VideoClip> LoadVideo(std::string_view path, const Delegate<void(Ref<VideoClip>)>& call_back,
                         const std::string& name) {
    // Only the path is lower-cased; `name` goes on in the case given.
    const auto clip = LoadAt({kVideo, ToLower(path), name}, nullptr, kSync).As<VideoClip>();
    // Runs after a failed load too, or for an object of another kind, and then gets an empty clip.
    call_back(clip);
    return clip;
}

Ref<Object> GetPrefab(std::string_view path, const TemplateCallback& call_back, const std::string& asset_name) {
    const auto tell_script = [call_back](Ref<Object> object) {
        // Only a script's callback is told; a native caller has to use the returned object. An
        // object that is not a node is still returned, while the script gets an empty reference.
        if (ScriptFunctionOf(call_back))
            call_back(object.As<Node>());
    };
    return LoadAt({kPrefab, ToLower(path), asset_name}, tell_script, kSync);
}

Ref<Object> GetAtlas(std::string_view name) {
    // The name keeps its case here, unlike those of materials, so it must be spelled as the atlas
    // is.
    return LoadAt({kAtlas, DIR_PATH_ATLAS + std::string(name)}, nullptr, kSync);
}

Ref<Object> GetMusic(std::string_view name) {
    return LoadAt(Music(name), nullptr, kSync);
}

Ref<Object> GetMaterial(std::string_view name) {
    return LoadAt({kMaterials, DIR_PATH_MATERIALS + ToLower(name)}, nullptr, kSync);
}

Ref<Object> GetController(std::string_view path, Ref<Node>, const std::string& asset_name) {
    // Lower-cased after joining, so the folders are covered as well as `path`. The node has no
    // part in the load.
    const std::string full_path = ToLower(ModelPath(kController, resource_path, "controller/", path));
    return LoadAt({kController, full_path, asset_name}, nullptr, kSync);
}

// Releases.

void UnLoadObject(std::string_view path) {
    // The releases by path use `UnLoad`, which lower-cases it; those by name build their address
    // as the loads do.
    UnLoad(kPrefab, path);
}

void UnLoadView(std::string_view path) {
    UnLoad(kView, path);
}

void UnLoadMapAsset(std::string_view path) {
    UnLoad(kMap, path);
}

void UnLoadMaterial(std::string_view path) {
    // Wants the whole path, such as "materials/gold", where `GetMaterial` takes just "Gold" and
    // adds the folder itself.
    UnLoad(kMaterials, path);
}

void UnLoadMusic(std::string_view name) {
    UnLoadAt(Music(name));
}

void UnLoadEffect(std::string_view effect_name) {
    UnLoadAt(Effect(effect_name));
}

void UnLoadLordNpc(std::string_view name, bool low) {
    // With another `low` than the load had, this can address a different folder and leave the
    // loaded model in the pool. For one from `LoadModel`, `low` must lead to "high".
    UnLoadAt(Character(name, GetResPathByResLevel(low)));
}

void UnLoadDragon(std::string_view name, bool low) {
    UnLoadAt(Dragon(name, GetResPathByResLevel(low)));
}

void UnLoadBattleScene(std::string_view name, bool low) {
    UnLoadAt(BattleScene(name, GetResPathByResLevel(low)));
}

void UnLoadRPGBattleScene(std::string_view name, bool low) {
    UnLoadAt(RpgBattleScene(name, GetResPathByResLevel(low)));
}

void UnloadSLGCharator(std::string_view name) {
    UnLoadAt(SlgModel(name));
}

// Names.

std::string GetRPGBattleSceneModelNameBySceneName(std::string_view scene_name) {
    return std::string(FamilyOf(scene_name));
}

std::string GetCardModelNameByCharacterName(std::string_view character_name) {
    return std::string(character_name);
}

bool HasAssetKey(std::string_view pkg_name, std::string_view asset_name) {
    // The qualified name is needed: without it the call would find this function itself and
    // recurse without end.
    return AssetUpdateManager::HasAssetKey(pkg_name, asset_name);
}

std::string GetVideoLoadPath(std::string_view full_name) {
    // The package is always "video", so `full_name` is looked up there and nowhere else.
    return AssetUpdateManager::GetAssetFullName("video", full_name);
}

}  // namespace kavo::ResMgr
