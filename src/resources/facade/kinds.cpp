/*
 * Turns a resource's name into the address under which its pool loads and unloads it. The model
 * kinds join the pool's package, a quality level, a folder and the name through `ModelPath`, and
 * `Plain` then puts path and asset name in lower case. The package comes from the pool table, so
 * the pools must be made first.
 */
#include "resources/facade/kinds.h"

#include <fmt/format.h>

#include "base/text.h"
#include "resources/pools/pool_keys.h"

namespace kavo::ResMgr {

using namespace pool_key;

std::string GetResPathByResLevel(bool low) {
    return low ? "low" : "high";
}

std::string_view GetEffectFileName(std::string_view effect_path) {
    return AfterLast(effect_path, "/");
}

// "fire_red_2" gives "fire_red".
std::string_view FamilyOf(std::string_view name) {
    if (!Contains(name, "_"))
        throw FormatError(fmt::format("the name '{}' has no '_'", name));
    return BeforeLast(name, "_");
}

// Puts no "/" between folder and name, so the folder must end in its own: "3dui", "high", "fx/"
// and "glow" give "3dui/high/fx/glow".
std::string ModelPath(std::string_view type, std::string_view level, std::string_view folder, std::string_view name) {
    return fmt::format("{}/{}/{}{}", PackageOf(type), level, folder, name);
}

std::string CharacterPath(std::string_view name) {
    return ModelPath(kCharactor, resource_path, DIR_PATH_CHARACTOR, name);
}

namespace kind {
namespace {

Address Model(const char* type, std::string_view level, std::string_view folder, std::string_view bundle,
              std::string_view asset_name = {}) {
    return Plain(type, ModelPath(type, level, folder, bundle), asset_name);
}

}  // namespace

// The type keeps its case, as it is a pool's key, and some keys, such as "CharSketch", have
// capitals.
Address Plain(std::string type, std::string_view path, std::string_view asset_name) {
    return {std::move(type), ToLower(path), ToLower(asset_name)};
}

Address Character(std::string_view name, std::string_view level) {
    return Model(kCharactor, level, DIR_PATH_CHARACTOR, name, name);
}

// Variants share their family's bundle: "fire_2" is the asset "fire_2" in the bundle "fire".
Address Dragon(std::string_view name, std::string_view level) {
    return Model(kCharactor, level, DIR_PATH_DRAGON, FamilyOf(name), name);
}

Address SlgModel(std::string_view name) {
    return Model(kSLGCharactor, resource_path, DIR_PATH_SLG_CHARACTOR, name);
}

Address SlgLord(std::string_view name, std::string_view level) {
    return Model(kSLGCharactor, level, DIR_PATH_CHARACTOR, name, name);
}

Address Effect(std::string_view effect_name) {
    return Model(kEffect, resource_path, DIR_PATH_EFFECTS, effect_name, GetEffectFileName(effect_name));
}

Address BattleScene(std::string_view name, std::string_view level) {
    return Model(kBattleScene, level, DIR_PATH_BATTLE_SCENE, name);
}

Address RpgBattleScene(std::string_view name, std::string_view level) {
    Address address = BattleScene(FamilyOf(name), level);
    // Set after `Plain` has lowered the rest, so "Arena_Night" keeps its capitals while the path
    // ends in "arena".
    address.m_asset_name = name;
    return address;
}

Address Music(std::string_view name) {
    return Plain(kMusic, DIR_PATH_MUSIC + std::string(name));
}

}  // namespace kind
}  // namespace kavo::ResMgr
