/*
 * Decides whom a creature that is not a player turns on, and keeps the target data of a skill
 * request. Each hit adds to the attacker's score in tauntDic; BeHit then drops stale scores and
 * sets m_CurTauntId to the attacker that leads clearly enough. CTarDepParams stores its target as
 * class and id and looks it up when asked.
 */
#include "fight/config/tables/skill_tables.h"
#include "fight/core/c_creature.h"
#include "fight/core/c_map.h"
#include "fight/core/c_thing_mgr.h"
#include "fight/core/creature_tables.h"
#include "fight/core/logic_prelude.h"
#include "fight/sync/fsp_manager.h"

namespace kavo {

namespace {

constexpr int64_t kTauntForgetMs = 30000;
constexpr float kTauntSwitchFactor = 1.2f;
// The tutorial ally whose taunt weighs a hundredfold on its two stages.
constexpr int64_t kTauntAllyId = 9;
constexpr int32_t kTauntStageA = 5;
constexpr int32_t kTauntStageB = 7;
constexpr int32_t kTauntBoost = 100;

}  // namespace

void CCreature::BeHit(CCreature* sender, int32_t damage) {
    if (IsPlayer() || !sender)
        return;
    const int64_t key = sender->GetId();
    // A hit of 50 at ratio 2 gains 100. The wrapping helpers give overflow a defined result.
    const int32_t gained = WrappingMultiply(damage, sender->m_TauntRatio);
    // Writing the current frame also restarts this attacker's time until it is forgotten.
    if (TauntInfo* entry = tauntDic.Find(key))
        *entry = {key, m_curFrameIndex, WrappingAdd(entry->CurTaunt, gained)};
    else
        tauntDic.Set(key, {key, m_curFrameIndex, gained});

    waitDeleteTaunts.clear();
    const TauntInfo* best = nullptr;
    int32_t bestTaunt = -1;
    for (const auto& [uid, info] : tauntDic) {
        // The frame number is widened first, so neither the difference nor the product is computed
        // in 32 bits. Stale entries are removed after the loop, since removal would disturb the
        // walk.
        if ((int64_t{m_curFrameIndex} - info.PreFrame) * kFrameMs > kTauntForgetMs) {
            waitDeleteTaunts.push_back(uid);
            continue;
        }
        // On a tie the entry met first stays ahead. Starting from -1 lets a score of 0 win, but
        // not a negative one.
        if (info.CurTaunt > bestTaunt) {
            best = &info;
            bestTaunt = info.CurTaunt;
        }
    }
    // The id is copied out before the removals, because best points into the dictionary being
    // changed.
    const int64_t bestId = best ? best->UID : -1;
    for (const int64_t uid : waitDeleteTaunts)
        tauntDic.Remove(uid);
    waitDeleteTaunts.clear();
    if (!best)
        return;
    if (const TauntInfo* current = tauntDic.Find(m_CurTauntId)) {
        if (bestId == m_CurTauntId)
            return;
        // The margin stops the target from flickering: against a current score of 100, 120 is not
        // enough and 121 takes over. A current target that was just forgotten is not found, so the
        // best takes over at once.
        if (static_cast<float>(bestTaunt) <= kTauntSwitchFactor * static_cast<float>(current->CurTaunt))
            return;
    }
    m_CurTauntId = bestId;
}

// The boost is fixed at the time of the call: on its two stages the ally's ratio of 2 becomes 200,
// and a later change of map does not alter it.
void CCreature::SetTauntRatio(int32_t ratio) {
    m_TauntRatio = ratio;
    const std::shared_ptr<CMap> scene = CMapMgr::Get();
    if (GetId() == kTauntAllyId && scene &&
        (scene->GetSceneId() == kTauntStageA || scene->GetSceneId() == kTauntStageB))
        m_TauntRatio = WrappingMultiply(ratio, kTauntBoost);
}

void CCreature::ClearTaunt(int64_t uid) {
    tauntDic.Remove(uid);
    // No successor is chosen here; the next BeHit does that.
    if (uid == m_CurTauntId)
        m_CurTauntId = -1;
}

void CCreature::ClearTaunt() {
    m_CurTauntId = -1;
    tauntDic.Clear();
}

void CTarDepParams::Cleanup() {
    m_activatedSkill = -1;
    m_SkillLevel = -1;
    m_margetObjType = EThingType::THINGCLASS_NONE;
    m_targetObjId = -1;
    m_targetPosition = {};
    m_startPosition = {};
    m_direction = {};
    m_targetCount = 0;
    m_skillPoolId = -1;
    m_errCode = SystemMessageKey::None;
}

// No pointer is kept, so a creature that goes away leaves nothing dangling. Null clears the target
// to the values Cleanup uses.
void CTarDepParams::SetTargetObj(const CCreature* obj) {
    m_margetObjType = obj ? obj->GetClassId() : EThingType::THINGCLASS_NONE;
    m_targetObjId = obj ? obj->GetId() : -1;
}

std::shared_ptr<CCreature> CTarDepParams::GetTargetObj() const {
    return CThingMgr::GetCreature(m_margetObjType, m_targetObjId);
}

// The height is changed just for flying skills; for the others, or without a row, pos stays as it
// was.
void CTarDepParams::CalcFlyY(Vector3& pos, int32_t skillId, float height) {
    const KavoGame::SkillCsvInfo* row = CreatureTables::Skill(skillId);
    if (row && row->isFlySub && !row->isFlyDelaySub && !row->isBarrierSkill)
        pos.y = height;
}

}  // namespace kavo
