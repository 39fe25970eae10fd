#pragma once

#include <cstdint>

/// Small enumerations that the fight's logic, views and UI all name.
namespace kavo {

/// Type 7, the treasure chest, has no member of its own.
enum class eMonsterType : int32_t {
    MONSTER_TYPE_NONE = 0,
    MONSTER_TYPE_MONSTER = 1,
    MONSTER_TYPE_NPC = 2,
    MONSTER_TYPE_PILAR = 3,
    PoliceCar = 4,
    CanDestroyedPoliceCar = 5,
    OilDrum = 6,
};

/// The kinds of floating text over a head.
enum class eHUDType : int32_t {
    NONE = 0,
    FIGHT_ADDBLOOD = 1,
    FIGHT_HARM = 2,
    HERO_ONHIT = 3,
    ENEMY_ONHIT = 4,
    ENEMY_ONCRIT = 5,
    ENEMY_DIZZY = 6,
    ENEMY_SLIENT = 7,
    ENEMY_HEADSHOOT = 8,
    Max = 9,
};

/// What a view shows of a creature's state.
enum class eMTShowState : int32_t {
    None = 0,
    AlphaToHalf = 1,
    AlphaToHide = 2,
    LimitMove = 3,
    Silence = 4,
    Show = 5,
    SealFlag = 6,
    InCombat = 7,
    OnHit = 8,
    Faint = 9,
};

/// Which head bar a thing shows.
enum class eShowHeadType : int32_t { None = 0, Player_AllShow = 1, Player_HEROShow = 2, Player_FriendShow = 3 };

/// The kind of engine entity a view creature is made as.
enum class eEntityType : int32_t {
    eNone = 0,
    eBoneEntity = 1,
    eBattleEntity = 2,
    eSceneEntity = 3,
    eEffectEntity = 4,
    eSoundEntity = 5,
    eSpriteEntity = 6,
};

}  // namespace kavo
