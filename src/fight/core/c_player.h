#pragma once

#include "fight/core/c_creature.h"

namespace kavo {

/// A hero in a fight. Its uid is its player record's.
class CPlayer : public CCreature {
public:
    explicit CPlayer(int64_t uid) : CCreature(EThingType::THINGCLASS_ACTOR, uid) {}

    bool IsPlayer() const override { return true; }

    virtual CCreature* GetTarget(int32_t /*skillId*/, float /*skillDistance*/) { return nullptr; }
    virtual void PlayerUseSkill(int32_t /*skillId*/, CCreature* /*target*/) {}

    /// A companion rather than the user's hero.
    bool m_isRobot = false;
};

/// The account's own hero: the player whose uid is the actor id.
class CMasterPlayer final : public CPlayer {
public:
    using CPlayer::CPlayer;

    bool IsMaster() const override { return true; }
};

}  // namespace kavo
