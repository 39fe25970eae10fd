/*
 * Turns a skill request into a running skill in two stages. The first checks the caster's state
 * and stores the accepted request in the caster's target parameters; the second reads it back from
 * there, loads the rows for skill and level and hands control to the data logic that fits the
 * skill's type. Refusal codes are left in the same parameters, but an unknown skill id returns
 * false without writing one.
 */
#include "fight/ai/skills/c_skill_mgr.h"

#include "base/arithmetic.h"
#include "fight/ai/skills/c_action.h"
#include "fight/ai/skills/c_skill.h"
#include "fight/ai/skills/c_skill_data_logic.h"
#include "fight/config/tables/skill_tables.h"
#include "fight/core/c_creature.h"
#include "fight/core/creature_tables.h"
#include "fight/core/debuger.h"

namespace kavo {

bool CSkillMgr::ProcessSkillRequest(CCreature& me, int32_t skillId, int32_t level, CCreature* target,
                                    KavoGame::Vector2d startPos, KavoGame::Vector2d targetPos,
                                    KavoGame::Vector2d targetDir) {
    CTarDepParams& params = me.GetTarDepParams(skillId);
    if (skillId != -1 && !CreatureTables::Skill(skillId))
        return false;
    // The id -1 stands for no skill: the request succeeds with the OK code and nothing is started.
    if (skillId == -1) {
        params.SetErrCode(SystemMessageKey::SYSMSG_OK);
        return true;
    }
    const auto refuse = [&params](SystemMessageKey code) {
        params.SetErrCode(code);
        return false;
    };
    // The checks come before anything is stored, so a request refused here changes only the error
    // code and leaves the data of an earlier request for this skill in place.
    if (me.IsDie())
        return refuse(SystemMessageKey::SYSMSG_DIE);
    if (me.skillCanUseThisSkillInThisStatus(skillId) != SystemMessageKey::SYSMSG_OK)
        return refuse(SystemMessageKey::SYSMSG_LIMITUSESILL);
    if (!me.SkillIsSkillCooldowned(skillId))
        return refuse(SystemMessageKey::SYSMSG_COOLDOWNING);
    if (!CActionMgr::CanDoNextAction(me, skillId))
        return refuse(SystemMessageKey::SYSMSG_BUSY);
    params.SetActivatedSkill(skillId);
    params.SetSkillLevel(level);
    params.SetTargetObj(target);
    params.SetTargetPosition(targetPos);
    params.SetStartPosition(startPos);
    params.SetDirection(targetDir);
    return ActiveSkill(me, skillId);
}

bool CSkillMgr::ActiveSkill(CCreature& me, int32_t skillId) {
    // The caster is held across the start: its impacts may end the fight around it.
    const std::shared_ptr<CThing> hold = me.shared_from_this();
    CTarDepParams& params = me.GetTarDepParams(skillId);
    KavoGame::CSkillInfo& info = me.GetSkillInfo(skillId);
    // The previous cast's state is cleared before the rows are loaded, so nothing of it is left
    // when this start fails.
    info.Cleanup();
    KavoGame::CSkillDataLogic* logic = nullptr;
    if (instanceSkill(info, me, params.m_activatedSkill, params.m_SkillLevel))
        logic = getLogic(info);
    if (!logic) {
        params.SetErrCode(SystemMessageKey::SYSMSG_INVALIDSKILL);
        return false;
    }
    // The cooldown is tested here as well because this function can be called directly, without
    // the checks of ProcessSkillRequest.
    if (!me.SkillIsSkillCooldowned(params.m_activatedSkill)) {
        params.SetErrCode(SystemMessageKey::SYSMSG_COOLDOWNING);
        return false;
    }
    // No code is set here on failure; the error code stays as the target check left it.
    if (!logic->targetCheckForactivateOnce(me, skillId))
        return false;
    info.SetSkillState(true);
    const KavoGame::SkillCsvInfo* row = CreatureTables::Skill(skillId);
    switch (row ? row->Type : KavoGame::Type_Invalid) {
        // The results of a charge and a launch are not looked at, so true means that the start was
        // handed over, not that it had an effect.
        case KavoGame::Type_Charge:
            logic->StartCharging(me, skillId);
            break;
        case KavoGame::Type_Channel:
            // A channel that does not start is a failed request: nothing runs and nothing is charged for it.
            if (!logic->StartChanneling(me, skillId)) {
                params.SetErrCode(SystemMessageKey::SYSMSG_ERROR);
                return false;
            }
            break;
        case KavoGame::Type_Launch:
            logic->ActionActivateOnceHandler(me, skillId);
            break;
        default:
            KavoGame::Debuger::LogWarning("尝试激活一个不需要激活的技能 " + std::to_string(skillId) + "！");
            break;
    }
    return true;
}

bool CSkillMgr::instanceSkill(KavoGame::CSkillInfo& skillInfoOut, CCreature& me, int32_t skillId, int32_t level) {
    CTarDepParams& params = me.GetTarDepParams(skillId);
    const KavoGame::SkillCsvInfo* row = CreatureTables::Skill(skillId);
    if (!row)
        return false;
    skillInfoOut.AssignSkill(*row);
    if (level == 0) {
        KavoGame::Debuger::LogError("CSkillMgr", "技能{0}等级{1}非法！", {skillId, 0});
        level = 1;
    }
    if (level > row->MaxLevel) {
        KavoGame::Debuger::LogError("CSkillMgr", "技能{0}等级{1}非法！", {skillId, level});
        level = row->MaxLevel;
    }
    params.SetSkillLevel(level);
    // The data rows of a skill lie in one run of ids, one per level, beginning with level 1. With
    // a first id of 1001, level 3 reads row 1003, which is why the level is clamped before this
    // line.
    const int32_t dataId = WrappingSubtract(WrappingAdd(row->SkillLv[0], level), 1);
    if (const KavoGame::SkillDataCsvInfo* data = KavoGame::CSkillDataRow(dataId)) {
        skillInfoOut.AssignSkillData(*data);
        return true;
    }
    // The skill row is already assigned at this point; false tells the caller that the info is
    // incomplete and must not be started.
    KavoGame::Debuger::LogError("CSkillMgr", "没有技能{0}等级{1}的id为{2}表格数据SkillData，请联系策划~~~",
                                {skillId, level, dataId});
    return false;
}

KavoGame::CSkillDataLogic* CSkillMgr::getLogic(const KavoGame::CSkillInfo& skillInfo) {
    return skillInfo.GetDataLogic();
}

}  // namespace kavo
