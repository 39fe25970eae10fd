#include <limits>

#include "battle/controller/battle_scene_mgr.h"
#include "battle/data/battle_util.h"

namespace kavo::battle {
namespace {

bool Excluded(const OrderedMap<int32_t, bool>* exclude, const AICharacterBase& unit) {
    return exclude && exclude->Find(static_cast<int32_t>(unit.GetCharacterType()));
}

}  // namespace

const AIList& BattleSceneMgr::EnemiesOf(const Ref<AICharacterBase>& unit) const {
    return unit->IsAttacker() ? m_defender_troop_list : m_attacker_troop_list;
}

Ref<AICharacterBase> BattleSceneMgr::FindTarget(Ref<AICharacterBase> attacker,
                                                const OrderedMap<int32_t, bool>* exclude) {
    const AIList enemies = EnemiesOf(attacker);
    float best = std::numeric_limits<float>::max();
    Ref<AICharacterBase> found;
    for (const Ref<AICharacterBase>& candidate : enemies) {
        if (!candidate || Excluded(exclude, *candidate) || candidate->IsDead())
            continue;
        const float distance = BattleUtil::GetSqrDistanceBetweenAttackerAndTarget(*attacker, *candidate);
        if (distance < best && candidate->HasAttackPoint(attacker)) {
            best = distance;
            found = candidate;
        }
    }
    return found;
}

}  // namespace kavo::battle
