#include "fight/ai/skills/c_skill_mgr.h"

#include "fight/core/c_creature.h"
#include "fight/core/creature_tables.h"

namespace kavo {

bool CSkillMgr::ProcessSkillRequest(CCreature& me, int32_t skillId, int32_t level, CCreature* target,
                                    KavoGame::Vector2d startPos, KavoGame::Vector2d targetPos,
                                    KavoGame::Vector2d targetDir) {
    if (skillId == -1) {
        me.GetTarDepParams(skillId).SetErrCode(SystemMessageKey::SYSMSG_OK);
        return true;
    }
    if (!CreatureTables::Skill(skillId))
        return false;
    CTarDepParams& params = me.GetTarDepParams(skillId);
    const auto refuse = [&params](SystemMessageKey code) {
        params.SetErrCode(code);
        return false;
    };
    if (me.IsDie())
        return refuse(SystemMessageKey::SYSMSG_DIE);
    if (me.skillCanUseThisSkillInThisStatus(skillId) != SystemMessageKey::SYSMSG_OK)
        return refuse(SystemMessageKey::SYSMSG_LIMITUSESILL);
    if (!me.SkillIsSkillCooldowned(skillId))
        return refuse(SystemMessageKey::SYSMSG_COOLDOWNING);
    if (!me.CanUseSkillNow(skillId))
        return refuse(SystemMessageKey::SYSMSG_BUSY);
    params.SetActivatedSkill(skillId);
    params.SetSkillLevel(level);
    params.SetTargetObj(target);
    params.SetTargetPosition(targetPos);
    params.SetStartPosition(startPos);
    params.SetDirection(targetDir);
    params.SetErrCode(SystemMessageKey::SYSMSG_OK);
    return true;
}

}  // namespace kavo
