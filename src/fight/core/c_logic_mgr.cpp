/*
 * Fills four tables, one each for skill movement, skill data, impacts and AI states, and answers
 * lookups from them by id. Init creates one object per kind and passes it through the register
 * functions, so callers asking for the same id share that object. The tables are static and start
 * empty, so a lookup made before registration gives null.
 */
#include "fight/core/c_logic_mgr.h"

#include "fight/ai/brains/c_ai_creature.h"
#include "fight/ai/skills/c_impact.h"
#include "fight/ai/skills/c_impact_logics.h"
#include "fight/ai/skills/c_skill_data_logic.h"
#include "fight/ai/skills/c_skill_logic.h"

namespace kavo {
namespace {

// The id that stands for no logic.
constexpr int32_t kNone = -1;

// Answers null for -1 without consulting the table, so a logic registered under -1 could not be
// reached through the three getters that use this.
template <class Logic>
std::shared_ptr<Logic> Lookup(const OrderedMap<int32_t, std::shared_ptr<Logic>>& logics, int32_t id) {
    return id == kNone ? nullptr : logics.Get(id, nullptr);
}

}  // namespace

void CLogicMgr::Init() {
    using namespace KavoGame;
    // The class keyword makes the name resolve to the type even where a function or variable of
    // the same name is visible.
    registerLogic(std::make_shared<class CSkill000>());
    registerLogic(std::make_shared<class CSkill001>());
    registerLogic(std::make_shared<class CSkill002>());
    registerLogic(std::make_shared<class CSkill003>());
    registerLogic(std::make_shared<class CSkill004>());
    registerLogic(std::make_shared<class CSkill005>());
    registerLogic(std::make_shared<class CSkill006>());
    registerLogic(std::make_shared<CSkillData000>());
    registerLogic(std::make_shared<CSkillData001>());
    // The key comes from getLogicId, not from the number in the class name. Ids that no object
    // reports stay absent and look up as null.
    registerLogic(std::make_shared<CImpact000>());
    registerLogic(std::make_shared<CImpact001>());
    registerLogic(std::make_shared<CImpact002>());
    registerLogic(std::make_shared<CImpact006>());
    registerLogic(std::make_shared<CImpact014>());
    registerLogic(std::make_shared<CImpact015>());
    registerLogic(std::make_shared<CImpact016>());
    registerLogic(std::make_shared<CImpact017>());
    registerLogic(std::make_shared<CImpact018>());
    registerLogic(std::make_shared<CImpact019>());
    registerLogic(std::make_shared<CImpact020>());
    registerLogic(std::make_shared<CImpact021>());
    registerLogic(std::make_shared<CImpact022>());
    registerLogic(std::make_shared<CImpact024>());
    registerLogic(std::make_shared<CImpact030>());
    registerLogic(std::make_shared<CImpact031>());
    registerLogic(std::make_shared<CImpact032>());
    const std::shared_ptr<CAiState> states[] = {std::make_shared<CIdleState>(), std::make_shared<CCombatState>(),
                                                std::make_shared<CApproachState>(), std::make_shared<CPatrolState>(),
                                                std::make_shared<CFollowState>()};
    for (const std::shared_ptr<CAiState>& state : states)
        registerState(state->GetStateId(), state);
}

// The overload, and with it the table, is picked by the base class that the pointer converts to.
void CLogicMgr::registerLogic(std::shared_ptr<KavoGame::CSkillLogic> logic) {
    if (!logic)
        return;
    // The id is read before the move, since afterwards the pointer is empty.
    const int32_t id = logic->getLogicId();
    m_dicSkillLogics.Set(id, std::move(logic));
}

void CLogicMgr::registerLogic(std::shared_ptr<KavoGame::CSkillDataLogic> logic) {
    if (!logic)
        return;
    const int32_t id = logic->getLogicId();
    m_dicSkillDataLogics.Set(id, std::move(logic));
}

// Impact ids have a table of their own, so an impact and a movement logic may share a number.
void CLogicMgr::registerLogic(std::shared_ptr<KavoGame::CImpactLogic> logic) {
    if (!logic)
        return;
    const int32_t id = logic->getLogicId();
    m_dicimpactLogics.Set(id, std::move(logic));
}

// The caller supplies the key here; the state itself is not asked.
void CLogicMgr::registerState(int32_t stateId, std::shared_ptr<CAiState> state) {
    if (state)
        m_dicAiState.Set(stateId, std::move(state));
}

std::shared_ptr<KavoGame::CSkillLogic> CLogicMgr::GetSkillLogic(int32_t id) {
    return Lookup(m_dicSkillLogics, id);
}

std::shared_ptr<KavoGame::CSkillDataLogic> CLogicMgr::GetSkillDataLogic(int32_t id) {
    return Lookup(m_dicSkillDataLogics, id);
}

std::shared_ptr<KavoGame::CImpactLogic> CLogicMgr::getImpactLogic(int32_t id) {
    return Lookup(m_dicimpactLogics, id);
}

// Unlike the other getters this has no special case for -1, which is looked up like any other id.
std::shared_ptr<CAiState> CLogicMgr::getAiState(int32_t id) {
    return m_dicAiState.Get(id, nullptr);
}

}  // namespace kavo
