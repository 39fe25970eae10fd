#pragma once

#include <string>
#include <string_view>

#include "resources/facade/res_mgr.h"

/// Where each kind of resource lies. Loading, pre-loading and unloading a kind all start from its one `Address`.
namespace kavo::ResMgr {

struct Address {
    /// The pool's key.
    std::string m_type;
    std::string m_path;
    /// Empty for the asset that the bundle is named for.
    std::string m_asset_name = {};
};

/// "low" or "high".
std::string GetResPathByResLevel(bool low);
std::string_view GetEffectFileName(std::string_view effect_path);
/// The name up to its last "_"; raises when it has none.
std::string_view FamilyOf(std::string_view name);
/// "<package of the pool>/<level>/<folder><name>", in the case given.
std::string ModelPath(std::string_view type, std::string_view level, std::string_view folder, std::string_view name);
std::string CharacterPath(std::string_view name);

/// These are in lower case, but for the asset name of an RPG scene.
namespace kind {
Address Plain(std::string type, std::string_view path, std::string_view asset_name = {});
Address Character(std::string_view name, std::string_view level);
Address Dragon(std::string_view name, std::string_view level);
Address SlgModel(std::string_view name);
Address SlgLord(std::string_view name, std::string_view level);
Address Effect(std::string_view effect_name);
Address BattleScene(std::string_view name, std::string_view level);
Address RpgBattleScene(std::string_view name, std::string_view level);
Address Music(std::string_view name);
}  // namespace kind

}  // namespace kavo::ResMgr
