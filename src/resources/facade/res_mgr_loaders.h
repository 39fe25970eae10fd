#pragma once

#include <string>
#include <string_view>

#include "resources/facade/res_mgr.h"
#include "resources/facade/res_mgr_safe_load.h"

namespace kavo::engine {
class VideoClip;
}

/// The loaders by kind of resource. Each knows its pool and its folder; docs/resources.md has the table. They are
/// synchronous unless their name or comment says otherwise, but a bundle that must be downloaded first always makes
/// them answer in a later frame. `low` chooses the folder "low" over "high".
///
/// The dragons and the RPG scenes share a bundle by their name up to its last "_", and raise when it has none.
namespace kavo::ResMgr {

// An instance is placed under `parent`, and the callback gets it with `param`. Without a parent they only load.

void LoadAsset(const std::string& type, std::string_view path, const PlacedCallback& call_back, const Value& param,
               Ref<Node> parent, std::string_view name = {});
void LoadPrefab(std::string_view path, const PlacedCallback& call_back, const Value& param, Ref<Node> parent,
                std::string_view name = {});
void LoadGuideCharacter(std::string_view path, const PlacedCallback& call_back, const Value& param, Ref<Node> parent,
                        std::string_view name = {});
void LoadMapAsset(std::string_view path, const PlacedCallback& call_back, const Value& param, Ref<Node> parent,
                  std::string_view name = {});
void LoadWalkSoldier(std::string_view path, const PlacedCallback& call_back, const Value& param, Ref<Node> parent);
/// On a low-end device the instance loses its particles and animators, as the battle scenes do.
void LoadDungeonBasePrefab(std::string_view path, const PlacedCallback& call_back, const Value& param,
                           Ref<Node> parent);
void LoadPrefabAsyn(std::string_view path, const PlacedCallback& call_back, const Value& param, Ref<Node> parent);
void LoadModel(std::string_view name, const PlacedCallback& call_back, const Value& param, Ref<Node> parent);
void LoadSLGBattleModel(std::string_view name, const PlacedCallback& call_back, const Value& param, Ref<Node> parent);
void LoadLordNpc(std::string_view name, const PlacedCallback& call_back, const Value& param, Ref<Node> parent,
                 bool low = false);
void LoadLordNpcAsyn(std::string_view name, const PlacedCallback& call_back, const Value& param, Ref<Node> parent,
                     bool low = false);
void LoadDragon(std::string_view name, const PlacedCallback& call_back, const Value& param, Ref<Node> parent,
                bool low = false);
void LoadDragonAsyn(std::string_view name, const PlacedCallback& call_back, const Value& param, Ref<Node> parent);
/// These two scale the particles to the UI root.
void LoadEffect(std::string_view effect_name, const PlacedCallback& call_back, const Value& param, Ref<Node> parent);
void LoadEffectAsyn(std::string_view effect_name, const PlacedCallback& call_back, const Value& param,
                    Ref<Node> parent);
/// A window's view, with its real atlases, its fonts and a `ViewBaseLua`. It needs no parent.
void LoadView(std::string_view path, const PlacedCallback& call_back, const Value& param, Ref<Node> parent);

// The same, cancelling `last`. Those for the map and for prefabs are asynchronous.

SafeLoadPtr SafeLoadAsset(const std::string& type, std::string_view path, const PlacedCallback& call_back,
                          const Value& param, Ref<Node> parent, const SafeLoadPtr& last, std::string_view name,
                          bool is_syn);
SafeLoadPtr SafeLoadMapAsset(std::string_view path, const PlacedCallback& call_back, const Value& param,
                             Ref<Node> parent, const SafeLoadPtr& last, std::string_view name = {});
SafeLoadPtr SafeLoadPrefab(std::string_view path, const PlacedCallback& call_back, const Value& param, Ref<Node> parent,
                           const SafeLoadPtr& last, std::string_view name = {});
/// From the pool and package of the strategy battle, unlike `LoadLordNpc`.
SafeLoadPtr SafeLoadLordNpc(std::string_view name, const PlacedCallback& call_back, const Value& param,
                            Ref<Node> parent, bool low, const SafeLoadPtr& last);

// These only fill the pool, asynchronously.

void PreLoadAsset(const std::string& type, std::string_view path, const PreLoadCallback& call_back, const Value& param);
void PreLoadMapAsset(std::string_view path, const PreLoadCallback& call_back, const Value& param);
void PreLoadViewAsyn(std::string_view path, const PreLoadCallback& call_back, const Value& param);
void PreLoadBattleSceneAsync(std::string_view name, const PreLoadCallback& call_back, const Value& param,
                             bool low = false);
void PreLoadRPGBattleSceneAsync(std::string_view name, const PreLoadCallback& call_back, const Value& param,
                                bool low = false);
void PreLoadEffectAsync(std::string_view effect_name, const PreLoadCallback& call_back, const Value& param);
void PreLoadSLGBattleModelAsyn(std::string_view name, const PreLoadCallback& call_back, const Value& param);
void PreLoadLordNpcAsyn(std::string_view name, const PreLoadCallback& call_back, const Value& param, bool low = false);
/// The bundle of the whole name, unlike `LoadDragon`.
void PreLoadDragonAsyn(std::string_view name, const PreLoadCallback& call_back, const Value& param, bool low = false);

// An instance at once or never.

void LoadScene(std::string_view path, const PlacedCallback& call_back, const Value& param);
Ref<Node> GetBattleScene(std::string_view name, const PlacedCallback& call_back, const Value& param, bool low = false);
Ref<Node> GetRPGBattleScene(std::string_view name, const PlacedCallback& call_back, const Value& param,
                            bool low = false);
Ref<Node> GetDragon(std::string_view name, const PlacedCallback& call_back, const Value& param, bool low = false);
Ref<Node> GetEffect(std::string_view effect_name, const PlacedCallback& call_back, const Value& param,
                    Ref<Node> parent);

// The pooled object itself.

void LoadObject(std::string_view path, const ObjectCallback& call_back, std::string_view asset_name = {});
void LoadObjectAsyn(std::string_view path, const ObjectCallback& call_back);
void LoadMapData(std::string_view path, const ObjectCallback& call_back, std::string_view asset_name = {});
/// Hands over a copy, which the pool does not track.
void LoadObjectInstantiate(std::string_view path, const ObjectCallback& call_back, std::string_view asset_name = {});
/// These two call back at once, with nothing when there is nothing yet.
void LoadWalkPeople(std::string_view path, const ObjectCallback& call_back);
Ref<engine::VideoClip> LoadVideo(std::string_view path, const Delegate<void(Ref<engine::VideoClip>)>& call_back,
                                 const std::string& name = {});
/// Calls back only a script function.
Ref<engine::Object> GetPrefab(std::string_view path, const TemplateCallback& call_back = {},
                              const std::string& asset_name = {});
Ref<engine::Object> GetAtlas(std::string_view name);
Ref<engine::Object> GetMusic(std::string_view name);
Ref<engine::Object> GetMaterial(std::string_view name);
Ref<engine::Object> GetController(std::string_view path, Ref<Node> unused = {}, const std::string& asset_name = {});

/// A copy of a pooled template under `parent`, which keeps its bundle loaded while it is in use.
Ref<Node> AddChild(std::string_view type, std::string_view path, Ref<Node> parent, Ref<Node> prefab);

// Releases. What is in use or white-listed stays.

void UnLoadObject(std::string_view path);
void UnLoadView(std::string_view path);
void UnLoadMapAsset(std::string_view path);
void UnLoadMusic(std::string_view name);
/// Takes the whole path, with its folder.
void UnLoadMaterial(std::string_view path);
void UnLoadEffect(std::string_view effect_name);
void UnLoadLordNpc(std::string_view name, bool low = false);
void UnLoadDragon(std::string_view name, bool low = false);
void UnLoadBattleScene(std::string_view name, bool low = false);
void UnLoadRPGBattleScene(std::string_view name, bool low = false);
void UnloadSLGCharator(std::string_view name);

// Names.

std::string GetRPGBattleSceneModelNameBySceneName(std::string_view scene_name);
std::string GetCardModelNameByCharacterName(std::string_view character_name);
bool HasAssetKey(std::string_view pkg_name, std::string_view asset_name);
/// The file of a downloaded video.
std::string GetVideoLoadPath(std::string_view full_name);

}  // namespace kavo::ResMgr
