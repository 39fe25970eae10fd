#pragma once

#include <cstdint>

#include "base/logic/vector2d.h"

namespace kavo::KavoGame {
class CSkillInfo;
class CSkillDataLogic;
}  // namespace kavo::KavoGame

namespace kavo {

class CCreature;

/// Checks a creature's skill request and, when it may go ahead, fills the skill's target parameters and starts it.
namespace CSkillMgr {

/// False with the refusal's code in the creature's target parameters of the skill.
bool ProcessSkillRequest(CCreature& me, int32_t skillId, int32_t level, CCreature* target, KavoGame::Vector2d startPos,
                         KavoGame::Vector2d targetPos, KavoGame::Vector2d targetDir);
/// Starts the request stored for the skill by its type; false with 101 when a channel does not start.
bool ActiveSkill(CCreature& me, int32_t skillId);
/// Loads the skill row and the data row of the level, clamped to 1 .. the row's maximum.
bool instanceSkill(KavoGame::CSkillInfo& skillInfoOut, CCreature& me, int32_t skillId, int32_t level);
KavoGame::CSkillDataLogic* getLogic(const KavoGame::CSkillInfo& skillInfo);

}  // namespace CSkillMgr
}  // namespace kavo
