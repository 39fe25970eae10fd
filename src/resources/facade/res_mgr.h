#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/enum_names.h"
#include "platform/engine/maths.h"
#include "resources/loading/callbacks.h"

namespace kavo {
class ObjectPoolPro;

KAVO_ENUM(RESOURCE_LEVEL, low, medium, high);
}  // namespace kavo

/// The facade through which native code and scripts load resources; docs/resources.md tells how a load proceeds. This
/// is its core. The other res_mgr_*.h have the loaders by kind, icons and fonts, guarded loads and downloads ahead.
///
/// `type` is always a pool's key. Apart from `Load`, what is given an unknown one raises.
namespace kavo::ResMgr {

using Pools = OrderedMap<std::string, std::shared_ptr<ObjectPoolPro>>;

inline const std::string DIR_PATH_EFFECTS = "effects/";
inline const std::string DIR_PATH_SKETCH = "character_sketch/";
inline const std::string DIR_PATH_CHARACTOR = "character/";
inline const std::string DIR_PATH_DRAGON = "character/";
inline const std::string DIR_PATH_SLG_CHARACTOR = "SLG_Character/";
inline const std::string DIR_PATH_BATTLE_SCENE = "scene/";
inline const std::string DIR_PATH_ATLAS = "atlas/";
inline const std::string DIR_PATH_MUSIC = "music/";
inline const std::string DIR_PATH_MATERIALS = "materials/";
inline const std::string DIR_PATH_SPRITEATLAS = "spriteatlas/";
inline const std::string ATLAS_HIGH_PATH = DIR_PATH_SPRITEATLAS + "high_quality/";
inline const std::string ATLAS_LOW_PATH = DIR_PATH_SPRITEATLAS + "low_quality/";
/// The folder of models, scenes and effects, on devices of every level.
inline const std::string resource_path = "high";
/// An instance that is parked here counts as unused in the pools of the city, the map and the battles.
inline const Vector3 hide_pos{-2000, -2000, -2000};

/// What one start of the facade has: its stop ends it, with the pools.
struct Facade {
    std::string TEXTURE_PATH = "texture/";
    /// For each pool, the most asynchronous operations of one kind in flight.
    int32_t m_max_load_num = 5;
    /// Only scripts read it.
    bool IS_LOADING_DOWNLOAD = false;
    /// True once the pools exist and the device has its level.
    bool m_has_init = false;
    RESOURCE_LEVEL resource_level = RESOURCE_LEVEL::high;
    Pools m_pool_dic;
};
Facade& State();

// Start and stop.

void Init();
/// Unloads all that is not in use; the pools stay.
void UnInit();
/// Replaces every pool by an empty one. `Init` also starts the pump that asynchronous loads need.
void StaticInit();

void InitResourceLevel();
void SwitchQualitySetting();
int32_t GetResourceLevel();
std::string GetResourceLevelPath();
bool IsLowProfileDevice();
bool IsMediumProfileDevice();
bool IsHighProfileDevice();

// The pools.

/// In the order in which the pump serves them.
const Pools& pool_dic();
std::vector<std::string> pool_keys();
std::shared_ptr<ObjectPoolPro> GetPool(std::string_view type);
/// Empty when there is no such pool.
std::string PackageOf(std::string_view type);

// Loading. These take paths as they are; the loaders by kind lower-case them.

std::string StringToLower(std::string_view text);
std::string ReplaceString(std::string_view text, std::string_view old_part, std::string_view new_part);

/// Gives the object if it is pooled when the call ends. `call_back` gets it then or, once it has been downloaded or
/// read, in a later frame; it never runs for an object that cannot be loaded.
Ref<engine::Object> Load(const std::string& type, const std::string& pkg_name, const std::string& path,
                         const ObjectCallback& call_back, bool is_syn, const std::string& asset_name = {});
/// The same from the pool's own package.
Ref<engine::Object> LoadFromPool(const std::string& type, const std::string& path, const ObjectCallback& call_back,
                                 bool is_syn, const std::string& asset_name = {});
/// Takes the next step towards an object that is not pooled, and runs `completion` when that step is done.
void UpdateObjPool(ObjectPoolPro& pool, const std::string& pkg_name, const std::string& path,
                   const std::string& obj_path, const Action& completion, bool is_syn);
/// Lower-cases the path.
void UnLoad(std::string_view type, std::string_view path);
/// A built-in text.
std::optional<std::string> LoadText(std::string_view path);

// Sprite atlases.

using AtlasCallback = Delegate<void(Ref<engine::Atlas>)>;
/// Answers the engine when a sprite names its atlas by a tag.
void RequestSpriteAtlas(std::string_view tag, const AtlasCallback& answer);
void LoadSpriteAtlas(std::string_view path, const AtlasCallback& answer, const std::string& asset_name = {});

// Switches of the pools.

/// A path on the white list is never unloaded. Only the forms for prefabs and walkers lower-case it.
void SetWhiteList(std::string_view type, const std::string& path, bool add);
void SetPrefabWhiteList(std::string_view path, bool add);
void SetWalkPeopleWhiteList(std::string_view path, bool add);
void SetEffectWhiteList(std::string_view effect_name, bool add);
void SetCharacterWhiteList(std::string_view model_name, bool add);

/// Whether insertions evict.
void SetObjCanRemove(std::string_view type, bool can_remove);
void SetEffectCanRemove(bool can_remove);
void SetCharactorCanRemove(bool can_remove);
void SetBattleSceneCanRemove(bool can_remove);
void SetSLGBattleCharactorCanRemove(bool can_remove);

/// Unloads all of a pool that is neither in use nor white-listed.
void ClearObjList(std::string_view type);
void ClearCharactorObjList();
void ClearEffectObjList();
void ClearBattleSceneObjList();

/// `call_back` gets the path of each object that the pool deletes.
void AddDeleteCallback(std::string_view type, const Delegate<void(std::string)>& call_back);
void RemoveDeleteCallback(std::string_view type, const Delegate<void(std::string)>& call_back);

}  // namespace kavo::ResMgr
