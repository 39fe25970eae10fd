#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "base/logic/vector2d.h"
#include "fight/core/fight_session.h"

namespace kavo {

class CCreature;
class CMasterPlayer;
class CMonster;

/// Orders creatures by their tab priority, lower first.
struct myComparer {
    int32_t Compare(const CCreature& x, const CCreature& y) const;
};

/// Chooses the enemy that the user's hero aims at when a skill is fired without a target: a candidate list of
/// enemies round the hero, rescanned when the hero has moved or the list has aged, and a choice that turns first to
/// what lies nearest the facing, then weighs distance in. A second list holds the monsters the hero may interact
/// with. It reads the client's clock, so a choice is a local input decision carried by the skill command.
class TablSelect {
public:
    static constexpr int32_t s_ScanMaxDis = 2;
    static constexpr int32_t s_ReScanTime = 1000;
    static constexpr double kThresholdAngle = 15;
    static inline const myComparer SelectComparer{};

    static void OnTable(float distance, bool nearMonster);
    static std::shared_ptr<CCreature> OnFindNearMonster(float distance, bool nearMonster);
    static std::shared_ptr<CCreature> SelectNext(bool nearMonster);
    static void ReScan(CMasterPlayer& master, float distance);
    static double GetPriorityValue(const CCreature& creature);
    static void OnTableInteractBuild(float distance);
    static void AddInteractMapMon(const std::shared_ptr<CMonster>& mon);
    static void RemoveInteractMapMon(const std::shared_ptr<CMonster>& mon);
    /// Shows the shoot-and-collect button exactly while there are monsters to interact with.
    static void UpdateBattleUi();
    static void ClearCandidates() { FightProcessState::Get().m_tabCandidates.clear(); }
    static std::vector<std::shared_ptr<CCreature>> GetCandidates();
    static int32_t InteractCount() { return static_cast<int32_t>(FightProcessState::Get().m_interactMonsters.size()); }

private:
    static std::shared_ptr<CCreature> Choose(const std::vector<std::weak_ptr<CCreature>>& list, bool nearMonster,
                                             bool preferSelected);
};

}  // namespace kavo
