/*
 * Runs the impacts a creature holds in m_impacts: adding, refreshing, replacing, calling their
 * hooks, fading out and removing them. What an impact does lies in the logic object that GetLogic
 * returns; this code decides when that logic is called. Ending an impact takes two steps:
 * ImpactOnImpactFadeOut flags it, and the cleanup at the start of a later ImpactEnterFrame takes
 * it off the list. Because of that delay, a walk by index keeps its place while hooks fade
 * impacts. Code that reads the list therefore has to expect flagged entries.
 */
#include "fight/ai/skills/c_impact.h"
#include "fight/core/c_creature.h"
#include "fight/sync/fsp_commands.h"

namespace kavo {

using KavoGame::CImpact;

namespace {

// A creature without a view still runs its impacts; just the effect command is dropped.
void SendBuff(const std::shared_ptr<LogicView>& view, bool add, const CImpact& impact) {
    if (!view)
        return;
    CmdFspBuff buff;
    buff.bAdd = add;
    buff.effectId = impact.GetEffectId();
    buff.bindType = impact.GetEffectBone();
    view->DoCmd(buff);
}

bool HasEffect(const CImpact& impact) {
    return impact.GetEffectId() > 0;
}

}  // namespace

// With no logic, ImpactOnImpactFadeOut returns right after setting the flag, so the true passed
// here sends no buff removal.
void CCreature::FadeOutWithoutLogic(CImpact& impact) {
    ImpactOnImpactFadeOut(impact, true);
}

template <class Hook>
void CCreature::ForEachLiveImpact(const Hook& hook) {
    // The count is taken first: impacts that a hook adds wait for the next walk.
    const size_t count = m_impacts.size();
    // The size is read again at each turn because a hook may also shrink the list below the count
    // taken at the start.
    for (size_t i = 0; i < count && i < m_impacts.size(); ++i) {
        // The pointer is copied, not bound by reference: a hook that adds an impact may move the
        // list's storage while this one is still in use.
        const ImpactPtr impact = m_impacts[i];
        KavoGame::CImpactLogic* logic = impact->GetLogic();
        if (!logic)
            FadeOutWithoutLogic(*impact);
        else if (!impact->IsFadeOut())
            hook(*impact, *logic);
    }
}

// True means the impact was activated, merged into a held one, or added; false means it was
// refused or missed.
bool CCreature::ImpactRegisterImpact(const ImpactPtr& impact) {
    if (!impact || !impact->GetLogic())
        return false;
    // An unbreakable creature refuses impacts whose stand flag is 0; those with another value
    // still get through.
    if (CheckState(DState::State_Unbreakable) && impact->GetStandFlag() == 0)
        return false;
    // An impact that does not last is activated once and is never put on the list here.
    if (!impact->IsOvertimed()) {
        ImpactOnImpactActived(*impact);
        return true;
    }
    for (const ImpactPtr& held : m_impacts) {
        // A live impact of the same type absorbs the new one: its elapsed time goes from, say,
        // 3000 back to 0. The new impact gets no serial number, no onActive and no buff command.
        if (held->IsOvertimed() && !held->IsFadeOut() && held->m_typeId == impact->m_typeId) {
            held->m_continuanceElapsed = 0;
            return true;
        }
    }
    // False can mean a full list or a miss. After a miss the impact is already on the list and
    // activated, but its effect is not shown.
    if (!ImpactAddNewImpact(impact, true))
        return false;
    if (HasEffect(*impact))
        SendBuff(m_mtBase, true, *impact);
    return true;
}

// Nothing is swapped here: true tells the caller that a live impact of this type is held and that
// its time has been restarted.
bool CCreature::ImpactReplaceMutuallyExclusiveImpact(const CImpact& check) {
    for (size_t i = 0; i < m_impacts.size(); ++i) {
        const ImpactPtr held = m_impacts[i];
        if (!held->GetLogic()) {
            FadeOutWithoutLogic(*held);
            continue;
        }
        if (!held->IsFadeOut() && held->IsOvertimed() && held->m_typeId == check.m_typeId) {
            held->m_continuanceElapsed = 0;
            return true;
        }
    }
    return false;
}

bool CCreature::ImpactAddNewImpact(const ImpactPtr& impact, bool active) {
    if (ImpactGetSize() >= GetMaxImpactNum())
        return false;
    // The serial number and the list entry come before activation, so onActive meets an impact
    // that is already numbered and held.
    impact->m_serialNo = ++m_sNSeedOfImpacts;
    m_impacts.push_back(impact);
    if (active)
        ImpactOnImpactActived(*impact);
    return !impact->IsMiss();
}

void CCreature::ImpactReplaceImpact(const ImpactPtr& dst, const ImpactPtr& src, bool /*active*/) {
    // If ImpactAddNewImpact accepts src, it draws a second number, so serials rise but may skip
    // values.
    src->m_serialNo = ++m_sNSeedOfImpacts;
    dst->m_isRelease = true;
    src->m_isRelease = true;
    const bool differ = dst->m_typeId != src->m_typeId;
    // When both share a type, the running effect is kept: no removal is sent here and no new show
    // below.
    ImpactOnImpactFadeOut(*dst, differ);
    // The own parameter and the interval progress are carried over before src is added, because
    // adding it runs onActive, which should find them in place.
    src->SetOwnParamByIndex(0, dst->GetOwnParamByIndex(0));
    src->m_intervalElapsed = dst->m_intervalElapsed;
    if (src->IsOvertimed() && ImpactAddNewImpact(src, true) && differ && HasEffect(*src) && IsPlayer())
        SendBuff(m_mtBase, true, *src);
    src->m_isRelease = false;
}

void CCreature::ImpactOnImpactActived(CImpact& impact) {
    if (KavoGame::CImpactLogic* logic = impact.GetLogic())
        logic->onActive(impact, *this);
}

void CCreature::ImpactOnImpactFadeOut(CImpact& impact, bool bDelEffectShow) {
    // The flag is set before onFadeOut runs, so a hook that walks the list again already sees this
    // impact as ended.
    impact.MarkFadeOutFlag();
    KavoGame::CImpactLogic* logic = impact.GetLogic();
    if (!logic)
        return;
    logic->onFadeOut(impact, *this);
    if (impact.m_kindId != -1 && impact.IsOvertimed() && bDelEffectShow && HasEffect(impact))
        SendBuff(m_mtBase, false, impact);
}

// Two passes, since erasing inside the first loop would break its iteration. The final clear drops
// the references that fadeOuts still holds.
void CCreature::ImpactCleanupAllFadeOutImpacts() {
    fadeOuts.clear();
    for (const ImpactPtr& impact : m_impacts)
        if (impact->IsFadeOut())
            fadeOuts.push_back(impact);
    for (const ImpactPtr& gone : fadeOuts)
        if (const auto found = std::ranges::find(m_impacts, gone); found != m_impacts.end())
            m_impacts.erase(found);
    fadeOuts.clear();
}

void CCreature::ImpactEnterFrame(int32_t frameIndex) {
    if (m_impacts.empty())
        return;
    // Cleaning before the walk means an impact faded during this frame stays listed until the next
    // call.
    ImpactCleanupAllFadeOutImpacts();
    const size_t count = m_impacts.size();
    for (size_t i = 0; i < count && i < m_impacts.size(); ++i) {
        const ImpactPtr impact = m_impacts[i];
        if (KavoGame::CImpactLogic* logic = impact->GetLogic())
            logic->EnterFrame(frameIndex, *impact, *this);
        else
            FadeOutWithoutLogic(*impact);
    }
}

CCreature::ImpactPtr CCreature::ImpactGetFirstImpactOfSpecificImpactId(int32_t kindId) const {
    for (const ImpactPtr& impact : m_impacts)
        if (!impact->IsFadeOut() && impact->m_kindId == kindId)
            return impact;
    return nullptr;
}

// Unlike the lookup by kind id, this one can return an impact that has already faded out, so a
// caller that needs a live one must check the flag.
CCreature::ImpactPtr CCreature::ImpactGetFirstImpactOfSpecificTypeId(int32_t typeId) const {
    for (const ImpactPtr& impact : m_impacts)
        if (impact->m_typeId == typeId)
            return impact;
    return nullptr;
}

// A needDispel below 1 sets no limit: 0 fades each live match, while 2 stops after the second. The
// size is read again each turn, so impacts added by onFadeOut are visited too.
int32_t CCreature::ImpactDispelSpecificImpactByTypeId(int32_t typeId, int32_t needDispel) {
    int32_t dispelled = 0;
    for (size_t i = 0; i < m_impacts.size() && (needDispel < 1 || dispelled < needDispel); ++i) {
        const ImpactPtr impact = m_impacts[i];
        if (!impact->GetLogic()) {
            FadeOutWithoutLogic(*impact);
            continue;
        }
        // One already faded out waits for its removal; it is neither faded again nor counted.
        if (impact->m_typeId == typeId && !impact->IsFadeOut()) {
            ImpactOnImpactFadeOut(*impact, true);
            ++dispelled;
        }
    }
    return dispelled;
}

void CCreature::ImpactOnFaintDisplay() {
    for (size_t i = 0; i < m_impacts.size(); ++i) {
        const ImpactPtr impact = m_impacts[i];
        if (!impact->GetLogic() || (!impact->IsFadeOut() && impact->IsOvertimed() && impact->IsFaintDisPlay()))
            ImpactOnImpactFadeOut(*impact, true);
    }
}

// Death ends each live lasting impact, where fainting ends just those marked for it.
void CCreature::ImpactOnDieDisplay() {
    for (size_t i = 0; i < m_impacts.size(); ++i) {
        const ImpactPtr impact = m_impacts[i];
        if (!impact->GetLogic() || (!impact->IsFadeOut() && impact->IsOvertimed()))
            ImpactOnImpactFadeOut(*impact, true);
    }
}

void CCreature::impactOnDamage(int32_t& damage, CCreature* attacker, int32_t skillId, CImpact* damageImpact,
                               bool /*fadeOutdamage*/) {
    // Damage is passed by reference along the list, so each hook works on the amount the one
    // before it left.
    ForEachLiveImpact([&](CImpact& impact, KavoGame::CImpactLogic& logic) {
        logic.onDamage(impact, *this, attacker, damage, skillId, damageImpact);
    });
}

void CCreature::ImpactOnDamageTarget(int32_t& damage, CCreature* target, int32_t skillId) {
    ForEachLiveImpact([&](CImpact& impact, KavoGame::CImpactLogic& logic) {
        logic.onDamageTarget(impact, *this, target, damage, skillId);
    });
}

}  // namespace kavo
