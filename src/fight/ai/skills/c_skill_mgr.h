#pragma once

#include <cstdint>

#include "base/logic/vector2d.h"

namespace kavo {

class CCreature;

/// Checks a creature's skill request and, when it may go ahead, fills the skill's target parameters and starts it.
namespace CSkillMgr {

/// False with the refusal's code in the creature's target parameters of the skill.
bool ProcessSkillRequest(CCreature& me, int32_t skillId, int32_t level, CCreature* target, KavoGame::Vector2d startPos,
                         KavoGame::Vector2d targetPos, KavoGame::Vector2d targetDir);

}  // namespace CSkillMgr
}  // namespace kavo
