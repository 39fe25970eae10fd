/*
 * Gives native code one spelling for each pool key it uses. `ObjectPoolPro` compares its own key
 * with some of these to choose the asset type or the error report, so a changed text changes how
 * that pool loads. Compare them with a `std::string`, as two of these pointers would be compared
 * by address.
 */
#pragma once

/// The keys of the pools that native code names. Scripts use the same texts, misspellings included.
namespace kavo::pool_key {

// A failed synchronous read in this pool also goes to `on_view_load_failed`.
inline constexpr const char* kView = "View";
inline constexpr const char* kPrefab = "Prefab";
inline constexpr const char* kEffect = "Effect";
inline constexpr const char* kController = "Controller";
inline constexpr const char* kCharactor = "Charactor";
inline constexpr const char* kGuideCharacter = "GuideCharacter";
inline constexpr const char* kScene = "Scene";
inline constexpr const char* kBattleScene = "BattleScene";
inline constexpr const char* kTexture = "Texture";
inline constexpr const char* kSLGCharactor = "SLGCharactor";
// Distinct from `kSpriteAtlas`: this key gets the untyped load.
inline constexpr const char* kAtlas = "Atlas";
inline constexpr const char* kMusic = "Music";
inline constexpr const char* kMaterials = "Materials";
inline constexpr const char* kWalkPeople = "WalkPeople";
inline constexpr const char* kMap = "Map";
inline constexpr const char* kMapData = "MapData";
// Synchronous bundle reads ask for a sprite.
inline constexpr const char* kCityBubble = "CityBubble";
inline constexpr const char* kSpriteAtlas = "SpriteAtlas";
// Synchronous reads ask for a video clip, from a bundle and from the built-in resources alike.
inline constexpr const char* kVideo = "Video";
inline constexpr const char* kUGUITexture = "UGUITexture";
inline constexpr const char* kCharSketch = "CharSketch";
inline constexpr const char* kCityBuilding = "CityBuilding";
inline constexpr const char* kCityCommander = "CityCommander";
inline constexpr const char* kSoldier = "Soldier";
inline constexpr const char* kHero = "Hero";
inline constexpr const char* kCommander = "Commander";
inline constexpr const char* kBattleSkill = "BattleSkill";
inline constexpr const char* kCommonAsset = "CommonAsset";
inline constexpr const char* kMarchCommonAsset = "MarchCommonAsset";
inline constexpr const char* kCommander3D = "Commander3D";
inline constexpr const char* kRTSBattleEffect = "RTSBattleEffect";
inline constexpr const char* kWalker = "Walker";

}  // namespace kavo::pool_key
