/*
 * Fills an impact from its table row and ages it frame by frame. InitImpactFromData wipes the
 * impact, copies the row into it and fetches the logic object that is shared by every impact of
 * that logic id, which is why timers, flags and parameters live in the impact. EnterFrame then
 * runs the heartbeat check, the interval and the duration in that order. An impact does not remove
 * itself: its end is handed to the holder through ImpactOnImpactFadeOut.
 */
#include "fight/ai/skills/c_impact.h"

#include "base/arithmetic.h"
#include "fight/ai/skills/c_action.h"
#include "fight/ai/skills/c_skill.h"
#include "fight/core/c_creature.h"
#include "fight/core/c_logic_mgr.h"
#include "fight/core/c_thing_mgr.h"
#include "fight/core/creature_tables.h"
#include "fight/core/debuger.h"
#include "fight/core/fight_host.h"
#include "fight/core/logic_prelude.h"
#include "fight/sync/fsp_manager.h"

namespace kavo::KavoGame {

namespace {

// The custom array has ten slots, so without custom parameters indices 5 to 9 read 0.
constexpr int32_t kRowParams = 5;

bool InRange(int32_t index) {
    return index >= 0 && index < CImpact::MaxParams;
}

}  // namespace

int32_t GetValueBySkilllv(const CImpactBuffCsvInfo& row, int32_t skillLv, int32_t defaultValue) {
    const auto count = static_cast<int32_t>(row.SkillLvValue.size());
    if (skillLv < 1 || count == 0)
        return defaultValue;
    if (count >= skillLv)
        return row.SkillLvValue[static_cast<size_t>(skillLv - 1)];
    // With the values {10, 20, 30}, level 3 gives 30 but level 4 gives 10: a level past the end
    // falls back to the first entry, not to the last.
    return row.SkillLvValue.front();
}

// Dropping the row also makes IsOvertimed and IsIntervaled false, so a wiped impact neither ticks
// nor expires until InitData gives it a row.
void CImpact::cleanup() {
    m_serialNo = -1;
    m_typeId = -1;
    m_kindId = -1;
    m_skillId = -1;
    m_skillDataId = -1;
    m_caster.reset();
    m_casterType = EThingType::THINGCLASS_NONE;
    m_casterId = -1;
    m_continuance = 0;
    m_continuanceElapsed = 0;
    m_intervalElapsed = 0;
    m_flags = 0;
    m_beginTime = 0;
    m_useCustomParams = false;
    m_isLuckAttack = false;
    m_isTimeOver = false;
    _miss = false;
    m_row.reset();
    m_logic.reset();
    m_ownParams.fill(0);
    m_customParams.fill(0);
}

// The row is copied, so the impact does not depend on the table's storage. The logic may come back
// null, which InitImpactFromData reports as failure.
void CImpact::InitData(const CImpactBuffCsvInfo& row) {
    m_row = row;
    m_logic = CLogicMgr::getImpactLogic(row.LogicId);
}

// With custom parameters {7} on a freshly wiped impact, index 0 gives 7 and index 1 gives 0, even
// when the row has a value there.
int32_t CImpact::GetImpactParam(int32_t index) const {
    if (InRange(index) && m_useCustomParams)
        return m_customParams[static_cast<size_t>(index)];
    if (!m_row)
        return -1;
    // The row holds five parameters; a slot beyond them is empty.
    if (index < 0 || index >= kRowParams || index >= static_cast<int32_t>(m_row->_params.size()))
        return 0;
    return m_row->_params[static_cast<size_t>(index)];
}

// Writes the custom slot without switching custom parameters on, so GetImpactParam shows the value
// only once SetCustomParams has been called.
void CImpact::SetImpactParam(int32_t index, int32_t value) {
    if (InRange(index))
        m_customParams[static_cast<size_t>(index)] = value;
}

// Entries past the tenth are dropped, and slots beyond a shorter list keep what they held.
void CImpact::SetCustomParams(const std::vector<int32_t>& customParams) {
    m_useCustomParams = true;
    for (size_t i = 0; i < customParams.size() && i < m_customParams.size(); ++i)
        m_customParams[i] = customParams[i];
}

int32_t CImpact::GetOwnParamByIndex(int32_t index) const {
    return InRange(index) ? m_ownParams[static_cast<size_t>(index)] : 0;
}

// Own parameters are the per-impact memory of the shared logics. A write outside the ten slots is
// ignored, and such a read gives 0.
void CImpact::SetOwnParamByIndex(int32_t index, int32_t value) {
    if (InRange(index))
        m_ownParams[static_cast<size_t>(index)] = value;
}

int32_t CImpact::GetSkillLvValue(int32_t skillLv, int32_t defaultValue) const {
    return m_row ? GetValueBySkilllv(*m_row, skillLv, defaultValue) : 0;
}

std::shared_ptr<CCreature> CImpact::GetCaster() const {
    return m_caster.lock();
}

// Only a weak reference is kept, so the impact does not keep its caster alive; type and id remain
// readable after the caster has gone. The caster must already be owned by a shared_ptr.
void CImpact::SetCaster(CCreature& caster) {
    m_caster = std::static_pointer_cast<CCreature>(caster.shared_from_this());
    m_casterType = caster.GetClassId();
    m_casterId = caster.GetId();
}

std::shared_ptr<CObject> CImpact::GetTarget() const {
    return m_target.lock();
}

void CImpact::SetTarget(const CObject& target) {
    m_target = std::const_pointer_cast<CObject>(std::static_pointer_cast<const CObject>(target.shared_from_this()));
    m_targetType = target.GetClassId();
    m_taretId = target.GetId();
}

void CImpactLogic::EnterFrame(int32_t frameIndex, CImpact& impact, CCreature& me) {
    if (!specialHeartbeatCheck(impact, me)) {
        me.ImpactOnImpactFadeOut(impact, true);
        return;
    }
    // A row that is not continuous stops here: it gets the heartbeat check but is never timed out
    // by this method.
    if (!impact.IsOvertimed())
        return;
    // The interval goes before the duration, so an effect due on the last frame still fires before
    // the fade-out.
    if (impact.IsIntervaled())
        IntervalCalc(impact, me, frameIndex);
    ContinuanceCalc(impact, me, frameIndex);
}

// Time beyond the interval is carried over. If a frame were 40 ms, an interval of 100 would count
// 40, 80, 120, fire and keep 20, then count 60, 100 and fire again.
void CImpactLogic::IntervalCalc(CImpact& impact, CCreature& me, int32_t /*frameIndex*/) {
    const int32_t interval = impact.GetInterval();
    if (!impact.m_row || interval <= 0) {
        OnIntervalOver(impact, me);
        return;
    }
    // An interval shorter than a frame is raised to one frame, so no backlog builds up.
    const int32_t step = std::max(interval, kFrameMs);
    int32_t elapsed = impact.m_intervalElapsed + kFrameMs;
    if (elapsed >= step) {
        OnIntervalOver(impact, me);
        elapsed -= step;
    }
    // Stored after the hook has run, so a change that OnIntervalOver makes to this counter is
    // overwritten.
    impact.m_intervalElapsed = elapsed;
}

void CImpactLogic::ContinuanceCalc(CImpact& impact, CCreature& me, int32_t /*frameIndex*/) {
    if (impact.IsFadeOut() || !impact.IsOvertimed() || impact.m_continuance == -1)
        return;
    // The test comes before the counting and is strict, so a duration of 0 lasts through its first
    // frame and fades on the second.
    if (impact.m_continuanceElapsed > impact.m_continuance) {
        // The reason is set before the call so that code run by the fade-out can read it.
        impact.m_fadeResult = FadeOutResult::Time;
        me.ImpactOnImpactFadeOut(impact, true);
        return;
    }
    impact.m_continuanceElapsed += kFrameMs;
}

// A duration of 2000 with rate 50 becomes 2000 * 150 * 0.01 = 3000. Endless impacts (-1) are left
// alone, and the result is true either way.
bool CImpactLogic::refixContinuanceByRate(CImpact& impact, int32_t rate) {
    if (impact.m_continuance > 0 && impact.IsOvertimed()) {
        const int32_t product = WrappingMultiply(impact.m_continuance, rate + 100);
        impact.m_continuance = static_cast<int32_t>(static_cast<double>(product) * 0.01);
    }
    return true;
}

bool CImpactLogic::isSupportStillOn(CImpact& impact, CCreature& me) {
    const std::shared_ptr<CCreature> caster = CImpactMgr::getCaster(me, impact);
    return caster && CActionMgr::isChanneling(*caster);
}

bool CImpactMgr::InitImpactFromData(int32_t typeId, int32_t skillId, CImpact& impact, CCreature* sender,
                                    const std::vector<int32_t>& customParams, int32_t continuance) {
    const CsvStdImpactCfg* table = CreatureTables::ImpactTable();
    if (!table) {
        Debuger::LogError("CImpactMgr", "buff == null");
        return false;
    }
    // The row can depend on the sender's model; without a sender, model 0 is asked for.
    const CImpactBuffCsvInfo* row = table->GetImpactInfo(typeId, sender ? sender->GetModelID() : 0);
    if (!row) {
        Debuger::LogError("CImpactMgr", "找不到id为{0}的buff数据，请联系策划~~~", {typeId});
        return false;
    }
    // Wiped only after the row is found, so a failed lookup leaves the impact as it was. It must
    // precede the fills below, which it would erase.
    impact.cleanup();
    impact.m_typeId = typeId;
    impact.InitData(*row);
    const int32_t now = FightHost::Current().WallClockSeconds();
    // Without a sender both skill ids stay at the -1 set by cleanup.
    if (sender) {
        const CSkillInfo& info = sender->GetSkillInfo(skillId);
        impact.m_skillId = info.mSkillId;
        impact.m_skillDataId = info.m_instanceId;
    }
    if (!customParams.empty())
        impact.SetCustomParams(customParams);
    impact.m_kindId = row->KindId;
    // A continuance of 0 means the row's own time; -1 passes through and makes the impact endless.
    impact.m_continuance = continuance != 0 ? continuance : row->ContinuanceTime;
    impact.m_beginTime = now;
    const std::shared_ptr<CImpactLogic> logic = impact.m_logic;
    return logic && logic->initFromData(impact, *row);
}

std::shared_ptr<CCreature> CImpactMgr::getCaster(CCreature& me, CImpact& impact) {
    std::shared_ptr<CCreature> caster = impact.GetCaster();
    // Only a player-made impact falls back to its holder. The write-back below then makes the
    // holder the stored caster for later calls.
    if (!caster && impact.IsCreateByPlayer())
        caster = std::static_pointer_cast<CCreature>(me.shared_from_this());
    if (caster)
        impact.SetCaster(*caster);
    return caster;
}

}  // namespace kavo::KavoGame
