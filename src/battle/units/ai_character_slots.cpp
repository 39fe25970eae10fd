/*
 * Gives the enemies of a unit places around it to attack from, and holds helpers for hit offsets
 * and bullet tail colours. Attackers register with their target through AddWillAttackMeAI; the
 * target's LateUpdateAttackPoints then takes the list and AssignAttackPoint hands out the places.
 * Places are kept per attack range and are cleared and given out anew once the target has moved
 * too far from where they were generated. FreeAttackPoint ends the hold on both sides, the
 * attacker's and the place's.
 */
#include <algorithm>
#include <array>

#include "battle/controller/battle_scene_mgr.h"
#include "battle/data/battle_util.h"
#include "battle/data/rts_battle_config.h"
#include "battle/units/ai_character_base.h"
#include "battle/units/attack_point.h"
#include "platform/engine/clock.h"
#include "platform/engine/random.h"
#include "platform/engine/render/renderer.h"
#include "platform/tween/shortcuts.h"

namespace kavo::battle {
namespace {

constexpr float kOccupancyCheckInterval = 0.1f;
constexpr float u = AStarMap::GridUnit;

// A null projectile, a missing child or a missing renderer all end in a null material, which each
// caller tests for.
Ref<engine::Material> BulletTailMaterial(const Ref<Node>& projectile) {
    const Ref<Node> tail = projectile ? projectile->Find("bullet/Particle System") : Ref<Node>{};
    const Ref<engine::Renderer> renderer = tail ? tail->GetComponent<engine::Renderer>() : Ref<engine::Renderer>{};
    return renderer ? renderer->GetMaterial() : Ref<engine::Material>{};
}

}  // namespace

void AICharacterBase::FreeAttackPoint() {
    if (!m_occupied_attack_point)
        return;
    // Moved into a local so that the member is already empty if a call below leads back here, and
    // so that the place stays alive until its manager has been told.
    const std::shared_ptr<AttackPoint> slot = std::move(m_occupied_attack_point);
    m_occupied_attack_point.reset();
    slot->SetOccupied({});
    if (AttackPointMgr* mgr = slot->Mgr())
        mgr->ReleaseAttackPoint(m_attack_range);
}

void AICharacterBase::SetOccupiedAttackPoint(std::shared_ptr<AttackPoint> slot) {
    m_occupied_attack_point = std::move(slot);
    // A null place leaves the present goal as it was.
    if (!m_occupied_attack_point)
        return;
    m_move_to_pos = RandomAttackPointPosition(*m_occupied_attack_point);
    OnMoveToPosChange();
}

Vector3 AICharacterBase::RandomAttackPointPosition(const AttackPoint& slot) const {
    // Spreads the goal by up to half a cell either way along the slot's direction, and up to half
    // a cell to one side across it. With cells of 2, a slot at (10, 0, 0) and direction (1, 0, 0),
    // draws of 0.5 and 0.8 give (10.5, 0, -0.8).
    const Vector3 v = slot.NormalizedDir();
    const float along_share = engine::Random::Range(-0.5f * u, 0.5f * u);
    const float across_share = engine::Random::Range(0.0f, 0.5f * u);
    const Vector3 across(v.z, v.y, -v.x);
    const Vector3 candidate = slot.Pos() + v * along_share + across * across_share;
    // Without a map, or when the drawn cell cannot be walked on, the slot's exact position is
    // used.
    if (m_astar_map && IsWalkable(m_astar_map->GetGridByPosition(candidate)))
        return candidate;
    return slot.Pos();
}

void AICharacterBase::AddWillAttackMeAI(Ref<AICharacterBase> attacker) {
    const int32_t range = attacker->GetAttackRange();
    // This only registers the attacker; its place is handed out in LateUpdateAttackPoints.
    m_will_attack_me_ai_dic_cur_frame[range].push_back(attacker);
    if (m_attack_point_mgr)
        m_attack_point_mgr->ReserveAttackPoint(range);
}

void AICharacterBase::RemoveWillAttackMeAI(Ref<AICharacterBase> attacker) {
    // The list is found by the attacker's present range, so the range must be the same as when it
    // was added.
    if (AIList* list = m_will_attack_me_ai_dic_cur_frame.Find(attacker->GetAttackRange()))
        std::erase(*list, attacker);
}

bool AICharacterBase::IsNeedReGenerateAttackPoint(int32_t range) const {
    if (!m_attack_point_mgr)
        return true;
    const Vector3 generated_at = m_attack_point_mgr->GetLastGenPointPos(range);
    if (generated_at == InvalidPos)
        return true;
    const float half = 0.5f * u;
    // Half a cell of movement makes the places stale. With cells of 2 the limit is 1: a shift of
    // 0.9 (0.81) keeps them, one of 1.2 (1.44) does not.
    return BattleUtil::GetSqrDistance(GetNode()->Position(), generated_at) > half * half;
}

int32_t AICharacterBase::SortByDistanceFromComparePoint(const Ref<AICharacterBase>& a, const Ref<AICharacterBase>& b) {
    const float ka = a->m_distance_from_compare_point, kb = b->m_distance_from_compare_point;
    return ka < kb ? -1 : (ka > kb ? 1 : 0);
}

void AICharacterBase::AssignAttackPoint(const AIList& attackers) {
    if (attackers.empty() || !m_attack_point_mgr)
        return;
    std::array<AIList, 4> quadrants;
    std::array<Vector3, 4> sums{Vector3(0), Vector3(0), Vector3(0), Vector3(0)};
    std::array<float, 4> farthest{0, 0, 0, 0};
    const Vector3 centre = GetNode()->Position();
    for (const Ref<AICharacterBase>& attacker : attackers) {
        if (!attacker)
            continue;
        const Vector3 d = attacker->GetNode()->Position() - centre;
        // Numbers the quadrants round the centre: 0 for +x +z, 1 for -x +z, 2 for -x -z, 3 for +x
        // -z. An offset of x 3, z -4 falls in 3.
        const int32_t q = d.x >= 0 ? (d.z >= 0 ? 0 : 3) : (d.z >= 0 ? 1 : 2);
        quadrants[q].push_back(attacker);
        sums[q] += d;
        farthest[q] = std::max(farthest[q], glm::dot(d, d));
    }
    for (int32_t q = 0; q < 4; ++q) {
        if (quadrants[q].empty())
            continue;
        // The compare point lies in the quadrant's mean direction, as far out as its farthest
        // attacker. For x, z offsets (3, 4) and (6, 8) the direction is (0.6, 0.8) and the
        // distance 10, so the point is (6, 8). The keys are 25 and 0, and the outer attacker comes
        // first.
        const float length = glm::length(sums[q]);
        // Attackers whose offsets add up to zero would divide by zero; the compare point is then
        // the centre.
        const Vector3 mean = length > 0 ? sums[q] / length : Vector3(0);
        const Vector3 compare_point = centre + mean * std::sqrt(farthest[q]);
        for (const Ref<AICharacterBase>& attacker : quadrants[q])
            attacker->m_distance_from_compare_point =
                BattleUtil::GetSqrDistance(attacker->GetNode()->Position(), compare_point);
        // Stable, so attackers at equal distance keep the order they came in.
        std::stable_sort(quadrants[q].begin(), quadrants[q].end(),
                         [](const auto& a, const auto& b) { return SortByDistanceFromComparePoint(a, b) < 0; });
    }
    // Places are asked for in sorted order, quadrant by quadrant.
    for (const AIList& quadrant : quadrants)
        for (const Ref<AICharacterBase>& attacker : quadrant)
            if (attacker && m_attack_point_mgr)
                attacker->SetOccupiedAttackPoint(m_attack_point_mgr->GetAttackPoint(attacker));
}

void AICharacterBase::LateUpdateAttackPoints() {
    if (!m_battle_scene_mgr || !m_attack_point_mgr)
        return;
    const Ref<AICharacterBase> self(this);
    const float now = engine::Time::GameTime();
    // Units that already hold places are checked only at intervals, and only around targets of a
    // troop type; newcomers further down are served on every call.
    if (BattleUtil::IsTroopType(m_character_type) && now - m_last_check_time > kOccupancyCheckInterval) {
        m_last_check_time = now;
        const OrderedMap<int32_t, std::shared_ptr<AIList>> holders =
            m_battle_scene_mgr->FindOccupyingMyAtkPointEnemies(self);
        for (const auto& [range, group] : holders) {
            if (!IsNeedReGenerateAttackPoint(range))
                continue;
            // Cleared before assignment, so that the group is not placed around the old position.
            m_attack_point_mgr->ClearAttackPoint(range);
            AssignAttackPoint(*group);
        }
        // Called after the loop, which still reads the groups.
        m_battle_scene_mgr->RecycleOccupyingAtkPointEnemyList();
    }
    if (m_will_attack_me_ai_dic_cur_frame.empty())
        return;
    // The attackers of this frame, taken out first: assignment may register new ones.
    const OrderedMap<int32_t, AIList> newcomers = std::move(m_will_attack_me_ai_dic_cur_frame);
    // A move does not promise to leave the map empty, so it is cleared before new entries can
    // arrive.
    m_will_attack_me_ai_dic_cur_frame.Clear();
    // Filled at most once per pass, and only if some range turns out to be stale.
    std::optional<OrderedMap<int32_t, std::shared_ptr<AIList>>> holders;
    for (const auto& [range, list] : newcomers) {
        AIList attackers = list;
        if (IsNeedReGenerateAttackPoint(range)) {
            if (!holders)
                holders = m_battle_scene_mgr->FindOccupyingMyAtkPointEnemies(self);
            // Clearing a stale range also affects those who already hold a place there, so they
            // are placed again together with the newcomers.
            if (const std::shared_ptr<AIList>* group = holders->Find(range))
                attackers.insert(attackers.end(), (*group)->begin(), (*group)->end());
            m_attack_point_mgr->ClearAttackPoint(range);
        }
        AssignAttackPoint(attackers);
    }
    if (holders)
        m_battle_scene_mgr->RecycleOccupyingAtkPointEnemyList();
}

Vector3 AICharacterBase::GetRandomHittedPointPosition(int32_t index) const {
    const std::vector<float>& limits = Config().hitted_point_offset_limit;
    if (index < 0 || index >= static_cast<int32_t>(limits.size()))
        throw RangeError("hitted_point_offset_limit has no entry " + std::to_string(index));
    // The index picks a limit: an entry of 0.2 gives x and y between -0.2 and 0.2, with z at 0.
    const float a = limits[static_cast<size_t>(index)];
    const float r1 = engine::Random::Range(-a, a);
    const float r2 = engine::Random::Range(-a, a);
    return {r1, r2, 0};
}

// Any child under a hit point counts as an effect.
bool AICharacterBase::FindHasOnAttackedEffect() const {
    return std::any_of(m_hitted_point.begin(), m_hitted_point.end(),
                       [](const Ref<Node>& point) { return point && point->ChildCount() > 0; });
}

Color AICharacterBase::GetBulletTailColor(Ref<Node> projectile) {
    const Ref<engine::Material> material = BulletTailMaterial(projectile);
    return material ? material->GetColor("_TintColor", kWhite) : kWhite;
}

void AICharacterBase::ResetBulletTailColor(Ref<Node> projectile, Color color) {
    if (const Ref<engine::Material> material = BulletTailMaterial(projectile))
        material->SetColor("_TintColor", color);
}

void AICharacterBase::TweenAlphaBulletTail(Ref<Node> projectile, float alpha, float duration, float delay) {
    const Ref<engine::Material> material = BulletTailMaterial(projectile);
    if (!material)
        return;
    // Starts from the present colour so that only the alpha changes: (1, 0.5, 0, 1) faded to 0
    // ends at (1, 0.5, 0, 0).
    Color end = material->GetColor("_TintColor", kWhite);
    end.a = alpha;
    tween::Tint(material, end, duration, "_TintColor").SetDelay(delay);
}

}  // namespace kavo::battle
