#include "fight/core/c_logic_mgr.h"

#include "fight/ai/brains/c_ai_creature.h"
#include "fight/ai/skills/c_impact.h"

namespace kavo {
namespace {

constexpr int32_t kNone = -1;

template <class Logic>
std::shared_ptr<Logic> Lookup(const OrderedMap<int32_t, std::shared_ptr<Logic>>& logics, int32_t id) {
    return id == kNone ? nullptr : logics.Get(id, nullptr);
}

}  // namespace

void CLogicMgr::Init() {
    // The skill, impact and AI logics register themselves as they are built; the registry keeps what it holds.
}

void CLogicMgr::registerLogic(std::shared_ptr<KavoGame::CSkillLogic> logic) {
    if (logic)
        m_dicSkillLogics.Set(logic->getLogicId(), std::move(logic));
}

void CLogicMgr::registerLogic(std::shared_ptr<KavoGame::CSkillDataLogic> logic) {
    if (logic)
        m_dicSkillDataLogics.Set(logic->getLogicId(), std::move(logic));
}

void CLogicMgr::registerLogic(std::shared_ptr<KavoGame::CImpactLogic> logic) {
    if (logic)
        m_dicimpactLogics.Set(logic->getLogicId(), std::move(logic));
}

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

std::shared_ptr<CAiState> CLogicMgr::getAiState(int32_t id) {
    return m_dicAiState.Get(id, nullptr);
}

}  // namespace kavo
