/*
 * Picks a target for the hero from lists of weak references kept in FightProcessState. A scan
 * measures the creatures on the map and stamps distance and view angle on each enemy within reach;
 * the choice later reads those stamps and measures nothing itself, so a creature must have been
 * measured before it is compared. OnTable asks OnFindNearMonster, which reuses the last scan or
 * runs a new one, and the answer becomes the hero's target. The interaction list goes the same way
 * through Choose, but is filled from outside by adding and removing monsters.
 */
#include "fight/core/tabl_select.h"

#include <algorithm>

#include "base/logic/fixed_math.h"
#include "fight/core/c_map.h"
#include "fight/core/c_monster.h"
#include "fight/core/c_monster_mgr.h"
#include "fight/core/c_player_mgr.h"
#include "fight/core/fight_host.h"
#include "fight/core/master_controls.h"

namespace kavo {

using KavoGame::Vector2d;
namespace FixedMath = KavoGame::FixedMath;

namespace {

int64_t Now() {
    return FightHost::Current().ServerTickMs();
}

/// Stores distance and angle on the creature when it is an enemy within reach.
bool Measure(const CMasterPlayer& master, CCreature& creature, float distance) {
    const Vector2d offset = creature.GetPos() - master.GetPos();
    const float l = FixedMath::ToFloat(master.GetPos().Distance(creature.GetPos()));
    const float a = master.GetDir().Angle(offset);
    // A creature exactly at the reach still counts. A refusal returns before the setters, so the
    // stamps from an earlier measurement stay.
    if (l > distance || !master.isEnemy(&creature))
        return false;
    creature.SetDistance(l);
    creature.SetViewAngle(a);
    return true;
}

}  // namespace

int32_t myComparer::Compare(const CCreature& x, const CCreature& y) const {
    const double a = TablSelect::GetPriorityValue(x);
    const double b = TablSelect::GetPriorityValue(y);
    return a < b ? -1 : (a > b ? 1 : 0);
}

// Ten units of angle weigh as much as one of distance: distance 4 at angle 30 gives 7, which loses
// to distance 5 at angle 10, which gives 6.
double TablSelect::GetPriorityValue(const CCreature& creature) {
    return creature.GetDistance() + creature.GetViewAngle() / 10;
}

std::shared_ptr<CCreature> TablSelect::Choose(const std::vector<std::weak_ptr<CCreature>>& list, bool nearMonster,
                                              bool preferSelected) {
    std::shared_ptr<CCreature> best;
    const int64_t selected = CMonsterMgr::GetSelectedMonster();
    // The walk goes over a copy, so it stays valid if the shared list changes meanwhile.
    for (const std::weak_ptr<CCreature>& entry : std::vector(list)) {
        const std::shared_ptr<CCreature> candidate = entry.lock();
        if (!candidate || candidate->IsDie())
            continue;
        // The selected monster wins at once, whatever its distance or angle; the kind is checked
        // too, so an actor with the same id does not match.
        if (preferSelected && candidate->IsMonster() && candidate->GetId() == selected)
            return candidate;
        if (!best) {
            best = candidate;
            continue;
        }
        // The rule depends on the best so far. With nearMonster false and a best at angle 30,
        // distance 2, a candidate at angle 20, distance 8 wins on angle alone; with nearMonster
        // true it loses, 10 against 5. A tie keeps the earlier entry.
        if (best->GetViewAngle() <= kThresholdAngle || nearMonster) {
            if (GetPriorityValue(*candidate) < GetPriorityValue(*best))
                best = candidate;
        } else if (candidate->GetViewAngle() < best->GetViewAngle()) {
            best = candidate;
        }
    }
    return best;
}

std::shared_ptr<CCreature> TablSelect::SelectNext(bool nearMonster) {
    return Choose(FightProcessState::Get().m_tabCandidates, nearMonster, true);
}

std::shared_ptr<CCreature> TablSelect::OnFindNearMonster(float distance, bool nearMonster) {
    const std::shared_ptr<CMasterPlayer> master = CPlayerMgr::GetMaster();
    if (!master)
        return nullptr;
    FightProcessState& scan = FightProcessState::Get();
    const float moved = FixedMath::ToFloat(master->GetPos().Distance(scan.m_lastScanPoint));
    // The old list serves while it still yields a living creature, the hero has moved less than 2
    // and at most 1000 ms have passed; at 1001 ms, or after a move of exactly 2, a new scan runs.
    if (std::shared_ptr<CCreature> kept = SelectNext(nearMonster);
        kept && moved < static_cast<float>(s_ScanMaxDis) && Now() - scan.m_lastScanTime <= s_ReScanTime)
        return kept;
    ReScan(*master, distance);
    scan.m_lastScanTime = Now();
    scan.m_lastScanPoint = master->GetPos();
    scan.m_tabIndex = 0;
    return SelectNext(nearMonster);
}

void TablSelect::OnTable(float distance, bool nearMonster) {
    const std::shared_ptr<CMasterPlayer> master = CPlayerMgr::GetMaster();
    if (!master)
        return;
    // Finding nobody passes null as the target. The temporary shared pointer lives until the call
    // returns, so the raw pointer is valid throughout it.
    master->SetTarget(OnFindNearMonster(distance, nearMonster).get());
}

void TablSelect::ReScan(CMasterPlayer& master, float distance) {
    // Cleared before the map is looked up, so without a map no candidates of an earlier scan
    // remain.
    FightProcessState::Get().m_tabCandidates.clear();
    const std::shared_ptr<CMap> map = CMapMgr::Get();
    if (!map)
        return;
    for (const EThingType type : {EThingType::THINGCLASS_ACTOR, EThingType::THINGCLASS_MONSTER}) {
        for (const std::shared_ptr<CObject>& object : map->GetObjList(type).Values()) {
            auto creature = std::dynamic_pointer_cast<CCreature>(object);
            // Leaves out the hero and everything of camp 0 before any measuring.
            if (!creature || creature.get() == &master || creature->getCampId() == 0)
                continue;
            if (Measure(master, *creature, distance))
                FightProcessState::Get().m_tabCandidates.push_back(creature);
        }
    }
}

void TablSelect::OnTableInteractBuild(float distance) {
    const std::shared_ptr<CMasterPlayer> master = CPlayerMgr::GetMaster();
    if (!master)
        return;
    // The result of Measure is not used here: membership of the list decides who takes part in the
    // choice, not reach.
    for (const std::weak_ptr<CCreature>& entry : std::vector(FightProcessState::Get().m_interactMonsters))
        if (const std::shared_ptr<CCreature> creature = entry.lock())
            Measure(*master, *creature, distance);
    master->SetTarget(Choose(FightProcessState::Get().m_interactMonsters, false, false).get());
}

void TablSelect::AddInteractMapMon(const std::shared_ptr<CMonster>& mon) {
    const auto same = [&](const std::weak_ptr<CCreature>& entry) { return entry.lock() == mon; };
    if (mon && std::ranges::none_of(FightProcessState::Get().m_interactMonsters, same))
        FightProcessState::Get().m_interactMonsters.push_back(mon);
    UpdateBattleUi();
}

void TablSelect::RemoveInteractMapMon(const std::shared_ptr<CMonster>& mon) {
    // An expired entry locks to null, so it is erased when mon is null and not when a real monster
    // is given.
    std::erase_if(FightProcessState::Get().m_interactMonsters,
                  [&](const std::weak_ptr<CCreature>& entry) { return entry.lock() == mon; });
    UpdateBattleUi();
}

void TablSelect::UpdateBattleUi() {
    MasterControls::Current().ShowShootCollect(!FightProcessState::Get().m_interactMonsters.empty());
}

// Drops destroyed creatures and keeps the scan's order. Unlike Choose it does not ask IsDie, so a
// creature that is dead but still held is included.
std::vector<std::shared_ptr<CCreature>> TablSelect::GetCandidates() {
    std::vector<std::shared_ptr<CCreature>> alive;
    for (const std::weak_ptr<CCreature>& entry : FightProcessState::Get().m_tabCandidates)
        if (std::shared_ptr<CCreature> creature = entry.lock())
            alive.push_back(std::move(creature));
    return alive;
}

}  // namespace kavo
