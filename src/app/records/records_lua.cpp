/*
 * Makes the record types known in two places: the engine's class registry, which goes by class
 * name, and the script module. RegisterRecords first registers three classes with the engine, then
 * fills the script namespace POOL_TYPE through BindPoolTypes and describes RewardForm and Reward
 * to the scripts. RewardForm is in both, so scripts can reach m_reward on a form that the engine
 * knows by name.
 */
#include "app/bindings.h"
#include "core/records/entity_data.h"
#include "core/records/reward.h"
#include "platform/engine/class_registry.h"
#include "platform/script/module.h"
#include "resources/pools/pool_keys.h"

namespace kavo {
namespace {

/// Does nothing; it is known so that the templates that carry it load.
class NewBehaviourScript final : public engine::Component {};

/// A constant of "POOL_TYPE" is named like its value, with one exception.
void BindPoolTypes(script::NamespaceBuilder types) {
    using namespace pool_key;
    // Each key serves as both name and value, so changing its text in pool_key also renames the
    // constant for the scripts. A new key reaches POOL_TYPE only when it is added to this list.
    for (const char* key : {kView,
                            kPrefab,
                            kMap,
                            kEffect,
                            kController,
                            kCharactor,
                            kScene,
                            kBattleScene,
                            kTexture,
                            kUGUITexture,
                            kSLGCharactor,
                            kGuideCharacter,
                            kAtlas,
                            kMusic,
                            kMaterials,
                            kWalkPeople,
                            kMapData,
                            kCityBubble,
                            kSpriteAtlas,
                            kCityBuilding,
                            kCityCommander,
                            kSoldier,
                            kHero,
                            kCommander,
                            kBattleSkill,
                            kCommonAsset,
                            kMarchCommonAsset,
                            kCommander3D,
                            kRTSBattleEffect,
                            kVideo,
                            kWalker})
        types.Constant(key, key);
    // Stays out of the list because its script name differs from the text of kCharSketch.
    types.Constant("Character_Sketch", kCharSketch);
}

}  // namespace

void RegisterRecords(script::Module& lua) {
    // Hid is the one member of EntityData that is registered here; the two classes below are
    // registered by name alone.
    engine::RegisterClass<EntityData>("EntityData").Field("Hid", &EntityData::Hid);
    engine::RegisterClass<NewBehaviourScript>("NewBehaviourScript");
    engine::RegisterClass<RewardForm>("RewardForm");

    BindPoolTypes(lua.Namespace("POOL_TYPE"));
    lua.Class<RewardForm, engine::Component>("RewardForm").Field("m_reward", &RewardForm::m_reward);
    // Scripts can make a Reward themselves, since it has a constructor here, unlike RewardForm.
    // The texts are the names that scripts use and match the members letter for letter. A member
    // renamed in C++ must keep its text here, or scripts that use it break.
    lua.Class<Reward>("Reward")
        .Constructor<>()
        .Field("m_type", &Reward::m_type)
        .Field("m_id", &Reward::m_id)
        .Field("m_num", &Reward::m_num)
        .Field("m_rate", &Reward::m_rate)
        .Field("m_name", &Reward::m_name)
        .Field("m_desc", &Reward::m_desc)
        .Field("m_price", &Reward::m_price)
        .Field("m_icon_name", &Reward::m_icon_name)
        .Field("m_big_icon_name", &Reward::m_big_icon_name)
        .Field("m_dispaly_order", &Reward::m_dispaly_order)
        .Field("m_level", &Reward::m_level)
        .Field("m_quality_icon", &Reward::m_quality_icon)
        .Field("m_purple_price", &Reward::m_purple_price)
        .Field("m_is_advance", &Reward::m_is_advance)
        .Field("m_is_chest", &Reward::m_is_chest)
        .Field("m_chest_icon_name", &Reward::m_chest_icon_name)
        .Field("m_chest_quality_name", &Reward::m_chest_quality_name)
        .Field("m_show_dialog", &Reward::m_show_dialog)
        .Field("m_big_icon", &Reward::m_big_icon)
        .Field("m_special_gem", &Reward::m_special_gem);
}

}  // namespace kavo
