/*
 * Checks the rules that units share: damage, healing and death, the slots attackers take round a
 * target, hit points and bullet trails, and how troops walk, fire, charge and fall. Many tests
 * call a unit's methods directly and read its fields at once. Others let it fight and wait for hit
 * points or states to change, counting frames of 1/60 s where the timing matters. The slot tests
 * follow one path: a target lays out a ring for an attack range, hands out or reserves its slots,
 * and clears the ring when it dies or moves.
 */
#include <limits>

#include "app/manager.h"
#include "battle/controller/battle_scene_mgr.h"
#include "battle/data/battle_util.h"
#include "battle/data/rts_battle_config.h"
#include "battle/data/rts_battle_sound_mgr.h"
#include "battle/data/rts_battle_util.h"
#include "battle/movement/ai_lerp_custom.h"
#include "battle/movement/curve_movers.h"
#include "battle/units/ai_character_kinds.h"
#include "battle/units/ai_character_rider.h"
#include "battle/units/attack_point.h"
#include "battle/units/battle_units_test.h"
#include "platform/engine/audio/audio_source.h"
#include "platform/engine/clock.h"
#include "platform/engine/node.h"
#include "platform/engine/object.h"
#include "platform/engine/physics/rigidbody.h"
#include "platform/pathfinding/path_grid.h"
#include "support/sounds.h"

namespace kavo::battle {
namespace {

// Damage is attack times the counter entry for the target's kind, divided by 10000. With attack
// 200, an entry of 5000 gives 100 and one of 20000 gives 400. The entry -1234 gives -24.68, which
// becomes -25. Tanks and armoured vehicles share the second entry.
TEST_F(BattleUnitsTest, DamageFollowsTheActorsCounterListAndAShortListCountsAsOne) {
    const Ref<Post> actor = Add<Post>(50050, EnumAICharacterType::Solider, true, 100, 200);
    // A negative entry rounds down, not towards zero.
    actor->SetTroopCounter({5000, 2500, -1234, 20000});
    // The building list starts at building id 8, so id 9 uses the second entry: 200 * 5000 / 10000
    // = 100.
    actor->SetBuildingCounter({10000, 5000});
    struct Case {
        EnumAICharacterType type;
        int32_t building_id;
        int32_t damage;
    };
    // The troop list has no fifth entry, so the rider takes the full 200. The wall does too, as it
    // has no entry of its own.
    for (const Case& c : {Case{EnumAICharacterType::Solider, 0, 100}, Case{EnumAICharacterType::Tank, 0, 50},
                          Case{EnumAICharacterType::ArmoredVehicle, 0, 50}, Case{EnumAICharacterType::Plane, 0, -25},
                          Case{EnumAICharacterType::Rocket, 0, 400}, Case{EnumAICharacterType::Rider, 0, 200},
                          Case{EnumAICharacterType::Tower, 8, 200}, Case{EnumAICharacterType::Tower, 9, 100},
                          // Entries 2 and 3 are missing from the building list.
                          Case{EnumAICharacterType::Tower, 10, 200}, Case{EnumAICharacterType::Tower, 11, 200},
                          Case{EnumAICharacterType::Wall, 0, 200}}) {
        const Ref<Post> target = Add<Post>(60060, c.type, false, 100, 0);
        target->GameBuildingId = c.building_id;
        EXPECT_EQ(AICharacterBase::DamageCalculation(actor, target), c.damage) << EnumName(c.type) << c.building_id;
    }
    // With the simulator running and its config set to spare units, damage is 0 whatever the
    // counters say.
    BattleSceneMgr::IsSimulator = true;
    m_mgr->BattleConfig->simulator_not_die = true;
    EXPECT_EQ(actor->DamageCalculation(actor), 0);
    // Put back because the flag is static and would change the tests that follow.
    BattleSceneMgr::IsSimulator = false;
}

// Follows one unit of 30 hit points through an ignored hit, a normal one, two deadly ones, and
// amounts at the limits of int32_t.
TEST_F(BattleUnitsTest, HitsStopAtZeroAndAUnitDiesOnce) {
    const Ref<Post> unit = Add<Post>(50050, EnumAICharacterType::Solider, true, 30, 0);
    unit->IsInvincible = true;
    unit->OnAttacked(50, EnumAttackType::Bullet, {}, Vector3(0), {});
    EXPECT_EQ(unit->GetCurrentHP(), 30);
    unit->IsInvincible = false;
    unit->OnAttacked(20, EnumAttackType::None, {}, Vector3(0), {});
    EXPECT_EQ(unit->GetCurrentHP(), 10);
    EXPECT_FALSE(unit->IsDead());
    unit->OnAttacked(50, EnumAttackType::Bullet, {}, Vector3(0), {});
    // The second deadly hit finds the unit at 0 and must not call Die again, which m_deaths shows
    // below.
    unit->OnAttacked(50, EnumAttackType::Bullet, {}, Vector3(0), {});
    EXPECT_EQ(unit->GetCurrentHP(), 0);
    EXPECT_TRUE(unit->IsDead());
    EXPECT_EQ(unit->m_deaths, 1);
    for (const Ref<Node>& child : unit->GetNode()->Children())
        EXPECT_FALSE(child->ActiveSelf());
    // Healing works on the dead unit too and stops at the maximum of 30. Adding the largest
    // int32_t to 5 would overflow if it were done in 32 bits.
    unit->OnHeal(5);
    EXPECT_EQ(unit->GetCurrentHP(), 5);
    unit->OnHeal(std::numeric_limits<int32_t>::max());
    EXPECT_EQ(unit->GetCurrentHP(), 30);
    // A negative hit, as a table with a negative counter gives, heals without wrapping.
    unit->OnAttacked(std::numeric_limits<int32_t>::min(), EnumAttackType::None, {}, Vector3(0), {});
    // 30 plus 2147483648 is beyond int32_t, so the result stops at its largest value. Unlike
    // healing, a negative hit is not held to the maximum hit points.
    EXPECT_EQ(unit->GetCurrentHP(), std::numeric_limits<int32_t>::max());
}

TEST_F(BattleUnitsTest, AttackersTakeDifferentSlotsUntilTheRingIsFullThenShareAClone) {
    const Ref<Post> target = Add<Post>(50050, EnumAICharacterType::Solider, false, 100, 0);
    std::vector<Ref<Post>> attackers;
    for (int32_t i = 0; i < 5; ++i)
        attackers.push_back(Add<Post>(50045 + i, EnumAICharacterType::Solider, true, 100, 0));
    // The first question lays out the ring for range 1, which is the key it is stored under.
    ASSERT_TRUE(target->HasAttackPoint(attackers[0]));
    std::vector<AttackPointPtr>& ring = target->m_attack_point_mgr->m_atk_range_grid_dic.At(1);
    const size_t slots = ring.size();
    ASSERT_GE(slots, 5u);
    // A set of addresses: five entries mean that no two attackers were given the same slot.
    std::set<AttackPoint*> taken;
    for (const Ref<Post>& attacker : attackers)
        taken.insert(target->m_attack_point_mgr->GetAttackPoint(attacker).get());
    EXPECT_EQ(taken.size(), 5u);
    // The first attacker asks again for each slot still free. It gets a new one each time, because
    // asking does not give back the slots it already has.
    for (size_t i = 5; i < slots; ++i)
        target->m_attack_point_mgr->GetAttackPoint(attackers[0]);
    // With the ring full, the next request is still answered: a copy of a slot is added, and the
    // ring grows by one.
    EXPECT_NE(target->m_attack_point_mgr->GetAttackPoint(attackers[1]), nullptr);
    EXPECT_EQ(ring.size(), slots + 1);
    // Remembers the slots by address, the copy included, to recognise them in a later ring.
    std::set<AttackPoint*> made;
    for (const AttackPointPtr& point : ring)
        made.insert(point.get());

    // A dying target frees every slot it handed out, and the holders forget them.
    attackers[2]->SetOccupiedAttackPoint(target->m_attack_point_mgr->GetAttackPoint(attackers[2]));
    // The hit equals the target's 100 hit points. Its death empties the dictionary that ring
    // refers into, so ring must not be used after this.
    target->OnAttacked(100, EnumAttackType::None, {}, Vector3(0), {});
    EXPECT_EQ(attackers[2]->m_occupied_attack_point, nullptr);
    EXPECT_TRUE(target->m_attack_point_mgr->m_atk_range_grid_dic.empty());
    // The battle keeps the freed slots, and the next ring reuses them.
    const Ref<Post> next = Add<Post>(60060, EnumAICharacterType::Solider, false, 100, 0);
    // A new target in another place lays out its ring with slots from the fallen one.
    ASSERT_TRUE(next->HasAttackPoint(attackers[0]));
    int32_t reused = 0;
    for (const AttackPointPtr& point : next->m_attack_point_mgr->m_atk_range_grid_dic.At(1))
        reused += made.contains(point.get()) ? 1 : 0;
    EXPECT_GT(reused, 0);
}

TEST_F(BattleUnitsTest, ATargetHandsOutSlotsAtTheEndOfTheFrameAndRebuildsItsRingOnlyOnceItHasMovedHalfACell) {
    constexpr float u = AStarMap::GridUnit;
    const Ref<Post> target = Add<Post>(50050, EnumAICharacterType::Solider, false, 100, 0);
    const Ref<Post> attacker = Add<Post>(50045, EnumAICharacterType::Solider, true, 100, 0);
    AttackPointMgr& slots = *target->m_attack_point_mgr;
    // Nothing has been laid out yet, which counts as needing a ring.
    EXPECT_TRUE(target->IsNeedReGenerateAttackPoint(1));
    attacker->SetAttackTarget(target);
    // Signing up only reserves a place. The slot itself is given out within the next frame, so the
    // attacker has none until then.
    target->AddWillAttackMeAI(attacker);
    EXPECT_EQ(slots.ReservedCount(1), 1);
    EXPECT_FALSE(attacker->m_occupied_attack_point);
    Step();
    const AttackPointPtr first = attacker->m_occupied_attack_point;
    ASSERT_TRUE(first);
    EXPECT_EQ(first->GetOccupyingCharacter(), attacker);
    // The nearest slot, on the attacker's side, and a spot within half a cell of it.
    EXPECT_LT(first->Pos().z, target->GetNode()->Position().z - u);
    // The spot may be off by half a cell along both axes, so it can be up to 0.5 * 1.414 = 0.71
    // cells from the slot.
    EXPECT_LE(glm::length(attacker->m_move_to_pos - first->Pos()), 0.5f * u * std::sqrt(2.0f) + 1e-4f);
    EXPECT_FALSE(target->IsNeedReGenerateAttackPoint(1));

    // Standing still, or moving less than half a cell, keeps the ring and its holders.
    RunFor(0.5);
    EXPECT_EQ(attacker->m_occupied_attack_point, first);
    const Vector3 start = target->GetNode()->Position();
    // 0.4 of a cell is below the limit of a half, so the ring stays where it was laid out, even
    // though the target is no longer at its centre.
    target->GetNode()->SetPosition(start + Vector3(0.4f * u, 0, 0));
    EXPECT_FALSE(target->IsNeedReGenerateAttackPoint(1));
    RunFor(0.5);
    EXPECT_EQ(attacker->m_occupied_attack_point, first);
    // The ring remembers the place it was built round, not where the target is now.
    EXPECT_EQ(slots.GetLastGenPointPos(1), start);

    // Beyond it, the next check rebuilds the ring round the new place and hands the holder a slot of it.
    target->GetNode()->SetPosition(start + Vector3(0.6f * u, 0, 0));
    // The distance is measured from that place: the last move was just 0.2 of a cell, but the
    // target is now 0.6 from where the ring was built. Otherwise a slow walker would leave its
    // ring behind.
    EXPECT_TRUE(target->IsNeedReGenerateAttackPoint(1));
    RunFor(0.2);
    EXPECT_EQ(slots.GetLastGenPointPos(1), start + Vector3(0.6f * u, 0, 0));
    // The attacker did not ask again: the rebuild itself moved it to a slot of the new ring, as
    // the next checks show.
    const AttackPointPtr second = attacker->m_occupied_attack_point;
    ASSERT_TRUE(second);
    EXPECT_THAT(slots.m_atk_range_grid_dic.At(1), testing::Contains(second));
    EXPECT_EQ(second->GetOccupyingCharacter(), attacker);
}

TEST_F(BattleUnitsTest, AnAttackerStandsBesideItsSlotOnOneSideOrOnTheSlotItselfWhereThatIsBlocked) {
    constexpr float u = AStarMap::GridUnit;
    const Ref<Post> attacker = Add<Post>(50045, EnumAICharacterType::Solider, true, 100, 0);
    // A slot made by hand, without a ring or a target, so that its place and direction are known
    // exactly.
    AttackPoint slot;
    slot.SetPos(RTSBattleUtil::GetPosition(50050));
    slot.SetNormalizedDir({1, 0, 0});
    bool moved = false;
    // The spot is random, so the limits are checked over 50 tries, and moved shows that at least
    // one differed from the slot itself.
    for (int32_t i = 0; i < 50; ++i) {
        const Vector3 d = attacker->RandomAttackPointPosition(slot) - slot.Pos();
        // Along the ring's edge either way, across it only to the right of its direction.
        EXPECT_LE(std::abs(d.x), 0.5f * u + 1e-5f);
        EXPECT_GE(d.z, -0.5f * u - 1e-5f);
        EXPECT_LE(d.z, 1e-5f);
        EXPECT_EQ(d.y, 0);
        moved = moved || glm::length(d) > 0;
    }
    EXPECT_TRUE(moved);
    // Cells count from 1 and grid nodes from 0, hence the x - 1 and y - 1 below. The 3 by 3 block
    // covers the slot and the cells an offset could reach.
    const Ref<pathfinding::PathGrid> graph = pathfinding::PathGrid::Active();
    for (int32_t x = 49; x <= 51; ++x)
        for (int32_t y = 49; y <= 51; ++y)
            graph->SetTag({x - 1, y - 1}, AStarMap::UnWalkableTag);
    // With every spot blocked, the slot's own position comes back unchanged, so it can be compared
    // exactly.
    for (int32_t i = 0; i < 20; ++i)
        EXPECT_EQ(attacker->RandomAttackPointPosition(slot), slot.Pos());
}

TEST_F(BattleUnitsTest, ShotsAimAtTheNearestHitPointAndOnlyAParticleTrailTakesATint) {
    const Ref<Post> target = Add<Post>(50050, EnumAICharacterType::Solider, false, 100, 0);
    const Vector3 centre = target->GetNode()->Position();
    const Ref<Node> left = Node::Create("Hitted_point", target->GetNode());
    left->SetLocalPosition({-1, 0, 0});
    const Ref<Node> right = Node::Create("Hitted_point", target->GetNode());
    right->SetLocalPosition({1, 0, 0});
    // The hit points are collected here, so both nodes have to be in place first, left before
    // right.
    target->InitHittedPoint();
    const Ref<Node> shooter = Node::Create("shooter", m_root);
    // Equally far from both: the first in the list.
    shooter->SetPosition(centre + Vector3(0, 0, 5));
    EXPECT_EQ(target->FindNearestHittedPoint(shooter), left);
    // A tenth of a unit towards the right point is enough to decide for it.
    shooter->SetPosition(centre + Vector3(0.1f, 0, 5));
    EXPECT_EQ(target->FindNearestHittedPoint(shooter), right);
    EXPECT_FALSE(target->FindHasOnAttackedEffect());
    // A child below a hit point is taken to be an effect showing there.
    Node::Create("fx", right);
    EXPECT_TRUE(target->FindHasOnAttackedEffect());

    // The list gives the largest offset for each index: none at 0, and 0.3 along x and y at 1.
    // Index 2 is past its end and throws.
    m_mgr->BattleConfig->hitted_point_offset_limit = {0, 0.3f};
    target->m_hitted_point_range = 0;
    EXPECT_EQ(target->GetRandomHittedPointPosition(0), Vector3(0));
    for (int32_t i = 0; i < 20; ++i) {
        // The offset stays flat, with z at 0.
        const Vector3 offset = target->GetRandomHittedPointPosition(1);
        EXPECT_LE(std::abs(offset.x), 0.3f);
        EXPECT_LE(std::abs(offset.y), 0.3f);
        EXPECT_EQ(offset.z, 0);
    }
    EXPECT_THROW(target->GetRandomHittedPointPosition(2), Error);

    const Color red{1, 0, 0, 1};
    // A shell without a particle trail takes no tint and starts no fade. Asking for its colour
    // gives white instead of failing.
    const Ref<Node> bare = Node::Create("bare_shell", m_root);
    target->ResetBulletTailColor(bare, red);
    target->TweenAlphaBulletTail(bare, 0, 1, 0);
    EXPECT_EQ(target->GetBulletTailColor(bare), kWhite);
    AddResource("fx/trail.material.json", R"({"shader": "Trail"})");
    // The trail is looked for on the particle renderer below "bullet", so the test shell has the
    // same nesting.
    const Ref<Node> shell = Build(R"({"name": "shell", "children": [{"name": "bullet", "children": [
        {"name": "Particle System", "components": [{"type": "ParticleRenderer", "material": "fx/trail"}]}]}]})");
    target->ResetBulletTailColor(shell, red);
    EXPECT_EQ(target->GetBulletTailColor(shell), red);
    target->TweenAlphaBulletTail(shell, 0, 1, 0.5f);
    // At 0.4 s the fade has not changed the colour yet.
    RunFor(0.4);
    EXPECT_EQ(target->GetBulletTailColor(shell), red);
    // At 1.7 s the 1 s and 0.5 s passed to the fade have both gone by. The alpha has reached 0 and
    // the red is kept.
    RunFor(1.3);
    EXPECT_EQ(target->GetBulletTailColor(shell), (Color{1, 0, 0, 0}));
}

// The ring lies one cell outside a unit of one cell, with its corners cut off. In cells, its way
// round is 4 * 1 + 4 * 1.414 = 9.66, which has room for ten slots when one is set at each whole
// cell from 0 to 9.
TEST_F(BattleUnitsTest, ARingIsAnOctagonWithASlotEveryCellAndReservationsCloseItUntilReleased) {
    constexpr float u = AStarMap::GridUnit;
    const Ref<Post> target = Add<Post>(50050, EnumAICharacterType::Solider, false, 100, 0);
    const Ref<Post> near = Add<Post>(50045, EnumAICharacterType::Solider, true, 100, 0);
    const Ref<Post> close = Add<Post>(50045, EnumAICharacterType::Solider, true, 100, 0);
    // Both attackers stand on the same cell and differ only in range, so the two rings can be
    // compared slot by slot.
    close->SetAttackRange(0);
    AttackPointMgr& slots = *target->m_attack_point_mgr;
    ASSERT_TRUE(slots.HasAttackPoint(near));
    ASSERT_TRUE(slots.HasAttackPoint(close));
    const Vector3 c = target->GetNode()->Position();
    // Range 0 is laid out as range 1, under its own key.
    for (const int32_t range : {0, 1}) {
        const std::vector<AttackPointPtr>& ring = slots.m_atk_range_grid_dic.At(range);
        ASSERT_EQ(ring.size(), 10u) << range;
        // Layout starts half a cell to the right of the centre on the near side and runs towards
        // -x, which is also the first slot's direction.
        EXPECT_LT(glm::length(ring.front()->Pos() - (c + Vector3(0.5f * u, 0, -1.5f * u))), 1e-4f);
        EXPECT_LT(glm::length(ring.front()->NormalizedDir() - Vector3(-1, 0, 0)), 1e-5f);
        for (const AttackPointPtr& point : ring) {
            // Every slot lies on the octagon a cell out from the footprint.
            const Vector3 d = point->Pos() - c;
            const float outer = std::max(std::abs(d.x), std::abs(d.z));
            // A slot is on the octagon if it is 1.5 cells out along an axis or its two offsets add
            // up to 2. The first slot, at 0.5 and 1.5, is on both lines, and a full corner at 1.5
            // and 1.5 would give 3 / 2 and fail.
            EXPECT_NEAR(std::max(outer / (1.5f * u), (std::abs(d.x) + std::abs(d.z)) / (2 * u)), 1, 1e-4f);
            EXPECT_EQ(point->Mgr(), &slots);
        }
    }
    // Reservations as many as the slots close the ring; releasing more than was reserved opens it for good.
    for (int32_t i = 0; i < 10; ++i)
        slots.ReserveAttackPoint(1);
    // No slot has a holder yet: ten reservations alone are enough to close a ring of ten.
    EXPECT_FALSE(slots.HasAttackPoint(near));
    for (int32_t i = 0; i < 11; ++i)
        slots.ReleaseAttackPoint(1);
    // The count is not held at 0: 10 - 11 = -1.
    EXPECT_EQ(slots.ReservedCount(1), -1);
    EXPECT_TRUE(slots.HasAttackPoint(near));
    // No one has reserved at range 7, and releasing there leaves its count at 0.
    slots.ReleaseAttackPoint(7);
    EXPECT_EQ(slots.ReservedCount(7), 0);

    // At the field's edge the slots off the field are left out.
    const Ref<Post> edge = Add<Post>(1050, EnumAICharacterType::Solider, false, 100, 0);
    // Cell 1050 is in the first column, so one side of the ring would be off the field.
    ASSERT_TRUE(edge->m_attack_point_mgr->HasAttackPoint(near));
    const std::vector<AttackPointPtr>& cut = edge->m_attack_point_mgr->m_atk_range_grid_dic.At(1);
    EXPECT_LT(cut.size(), 10u);
    EXPECT_FALSE(cut.empty());
    // A position id of 0 marks a place off the field, and no such slot may remain.
    for (const AttackPointPtr& point : cut)
        EXPECT_NE(point->PositionId(), 0);
}

// Lays out the ring of one target again and again: during the battle, after Uninit, and after a
// new Init. Cleared slots come back only while a battle is set up.
TEST_F(BattleUnitsTest, SlotsAreReusedFromTheStartOfABattleToItsTearDownOnly) {
    const Ref<Post> target = Add<Post>(50050, EnumAICharacterType::Solider, false, 100, 0);
    const Ref<Post> attacker = Add<Post>(50045, EnumAICharacterType::Solider, true, 100, 0);
    AttackPointMgr& slots = *target->m_attack_point_mgr;
    // A ring cleared and laid out again, and how many of its slots are among `before`.
    const auto relaid = [&](const std::vector<AttackPointPtr>& before) {
        slots.ClearAllAttackPoint();
        slots.HasAttackPoint(attacker);
        // A copy, not a reference, because the next call clears the dictionary it comes from.
        const std::vector<AttackPointPtr> ring = slots.m_atk_range_grid_dic.At(1);
        const auto reused = std::ranges::count_if(
            ring, [&](const AttackPointPtr& point) { return std::ranges::find(before, point) != before.end(); });
        return std::pair(ring, reused);
    };
    ASSERT_TRUE(slots.HasAttackPoint(attacker));
    const std::vector<AttackPointPtr> first = slots.m_atk_range_grid_dic.At(1);
    const auto [during, reused] = relaid(first);
    EXPECT_EQ(reused, static_cast<int64_t>(first.size())) << "the battle's pool hands the same slots out again";

    // Ends the battle while the target still has its ring, so the slots cleared next have no pool
    // to go to.
    m_mgr->Uninit();
    const auto [after, kept] = relaid(during);
    EXPECT_EQ(kept, 0) << "between battles a cleared slot is dropped";
    // With the battle set up again, all slots come back, as they did the first time.
    m_mgr->Init();
    EXPECT_EQ(relaid(after).second, static_cast<int64_t>(after.size()));
}

TEST_F(BattleUnitsTest, AHolderGivesUpTheSlotOfATargetThatIsGone) {
    const Ref<Post> target = Add<Post>(50050, EnumAICharacterType::Solider, false, 100, 0);
    const Ref<Post> attacker = Add<Post>(50045, EnumAICharacterType::Solider, true, 100, 0);
    // The attacker is given the slot directly, without waiting for the end of a frame.
    attacker->SetOccupiedAttackPoint(target->m_attack_point_mgr->GetAttackPoint(attacker));
    ASSERT_NE(attacker->m_occupied_attack_point, nullptr);
    std::erase(m_mgr->m_defender_troop_list, target);
    // The target goes without dying, so it never frees its slots or tells the holder.
    engine::DestroyNow(target->GetNode());
    Step();
    // The slot leads back to a manager whose unit is gone. The holder still has to let go of it.
    attacker->FreeAttackPoint();
    EXPECT_EQ(attacker->m_occupied_attack_point, nullptr);
}

// Follows one attack from the walk to the second hit. The soldier starts 12 cells away with range
// 1, so it must cross more than five cells before it can fire.
TEST_F(BattleUnitsTest, AnInfantrymanWalksToItsTargetAimsFiresAndTakesTheCounterHit) {
    const Ref<AICharacterSolider> soldier =
        Add<AICharacterSolider>(50040, EnumAICharacterType::Solider, true, 100, 30, 4);
    soldier->SetAttackDelayTime(0.3f);
    const Ref<Post> defender = Add<Post>(50052, EnumAICharacterType::Solider, false, 100, 8);
    const Vector3 start = soldier->GetNode()->Position();

    ASSERT_TRUE(RunUntil([&] { return soldier->GetCurState() == EnumAICharacterState::Attack; }));
    EXPECT_GT(glm::length(soldier->GetNode()->Position() - start), 5 * AStarMap::GridUnit);
    EXPECT_EQ(soldier->GetAttackTarget(), Ref<AICharacterBase>(defender));
    // Being in the attack state is not a hit yet: the soldier still has to aim.
    EXPECT_EQ(defender->GetCurrentHP(), 100);

    // The hit lands after the attack delay, and the one it hits answers with its own attack.
    ASSERT_TRUE(RunUntil([&] { return soldier->m_cur_attack_times == 1; }));
    Step(10);
    EXPECT_EQ(defender->GetCurrentHP(), 100);
    Step(15);
    EXPECT_EQ(defender->GetCurrentHP(), 70);
    EXPECT_EQ(soldier->GetCurrentHP(), 92);
    // The next shot waits for the attack interval.
    Step(20);
    // 45 frames, 0.75 s, have passed since the shot, which is less than the interval of 1 s.
    EXPECT_EQ(soldier->m_cur_attack_times, 1);
    ASSERT_TRUE(RunUntil([&] { return defender->GetCurrentHP() == 40; }));
}

// A ranger's shot is a node that flies to the target, and damage waits for it to arrive. Both
// units stand still, 20 cells apart, so the flight takes about a second.
TEST_F(BattleUnitsTest, ARangersDamageLandsWhenItsEffectArrives) {
    const Ref<AICharacterSolider> ranger = Add<AICharacterSolider>(50040, EnumAICharacterType::Solider, true, 100, 30);
    ranger->SetCommanderType(EnumCommanderType::Ranger);
    // The effect node is supplied by the test. The ranger shows and hides this one node for each
    // shot.
    ranger->m_attack_effect = Node::Create("flying", m_root);
    ranger->m_attack_range = 20;
    const Ref<Post> defender = Add<Post>(50060, EnumAICharacterType::Solider, false, 100, 0);

    ASSERT_TRUE(RunUntil([&] { return ranger->m_cur_attack_times == 1; }));
    // 20 cells at 20 cells a second.
    Step(30);
    // Half a second is half the way: the shot is visible and has done no damage.
    EXPECT_EQ(defender->GetCurrentHP(), 100);
    EXPECT_TRUE(ranger->m_attack_effect->ActiveSelf());
    ASSERT_TRUE(RunUntil([&] { return defender->GetCurrentHP() == 70; }));
    EXPECT_FALSE(ranger->m_attack_effect->ActiveSelf());

    // A target taken off the field while the shot is on its way leaves no shot hanging in the air.
    ASSERT_TRUE(RunUntil([&] { return ranger->m_cur_attack_times == 2; }));
    // Waits until the second shot is really in the air, since the counter goes up before the node
    // is shown.
    ASSERT_TRUE(RunUntil([&] { return ranger->m_attack_effect->ActiveSelf(); }));
    std::erase(m_mgr->m_defender_troop_list, defender);
    // Another defender, far off, so that the battle is not won when the first is taken away.
    Add<Post>(90090, EnumAICharacterType::Solider, false, 100, 0);
    engine::DestroyNow(defender->GetNode());
    // With no target to fly to, the shot is hidden rather than left where it was.
    Step(3);
    EXPECT_FALSE(ranger->m_attack_effect->ActiveSelf());
}

TEST_F(BattleUnitsTest, ALandedShotSoundsItsHitAndABuildingItBringsDownGetsAVoiceLine) {
    // Both clips must exist as resources before the sound table that names them is used.
    for (const std::string name : {"hit_a", "dub_a"})
        AddResource("music/" + name + ".wav", kavo::test::WavFile(2));
    // Attack sounds are keyed by the troop's id (0 here), voice lines by its kind.
    RTSBattleSoundMgr::InitFromText(
        R"({"troop": [{"id": 0, "attack": {"hit": ["hit_a"]}}, {"id": 1, "destroy_building": ["dub_a"]}]})");
    // Counts the sources on the manager object that are playing the clip. Whether a source is
    // playing is checked first, so the clip of an idle one is not read.
    const auto playing = [](const std::string& clip) {
        int32_t count = 0;
        for (const auto source : Manager::GetManagerObj()->GetComponents<engine::AudioSource>())
            count += source->IsPlaying() && source->Clip()->Name() == clip;
        return count;
    };
    const Ref<AICharacterSolider> soldier = Add<AICharacterSolider>(50040, EnumAICharacterType::Solider, true, 100, 30);
    const Ref<Post> building = Add<Post>(50042, EnumAICharacterType::Building, false, 50, 0);
    // The hit is landed directly, without walking or aiming. It leaves the building 50 - 30 = 20,
    // so there is a hit sound but no voice line yet.
    soldier->LandHit(building, {}, Vector3(0));
    EXPECT_EQ(playing("hit_a"), 1);
    EXPECT_EQ(playing("dub_a"), 0);
    // The second hit takes the last 20, and the fall of the building brings the voice line.
    soldier->LandHit(building, {}, Vector3(0));
    EXPECT_TRUE(building->IsDead());
    EXPECT_EQ(playing("dub_a"), 1);
}

// The answer of 50 is more than the soldier's 10 hit points. It leaves the soldier at 0 with no
// attack but alive, and the next ordinary hit, even of 1, kills it.
TEST_F(BattleUnitsTest, ACounterHitLeavesAttackZeroButNeverKills) {
    const Ref<AICharacterSolider> soldier = Add<AICharacterSolider>(50050, EnumAICharacterType::Solider, true, 10, 30);
    const Ref<Post> defender = Add<Post>(50052, EnumAICharacterType::Solider, false, 100, 50);
    soldier->BeCounterAttack(defender);
    EXPECT_EQ(soldier->GetCurrentHP(), 0);
    EXPECT_EQ(soldier->GetAtk(), 0);
    EXPECT_FALSE(soldier->IsDead());
    soldier->OnAttacked(1, EnumAttackType::None, {}, Vector3(0), defender);
    EXPECT_TRUE(soldier->IsDead());
}

// A taunt belongs to the decoy that made it: releasing with another unit changes nothing. For the
// living, release means idle and without a target, while the dead stay dead.
TEST_F(BattleUnitsTest, ADecoyDrawsItsVictimsAndReleasesOnlyTheLiving) {
    const Ref<AICharacterSolider> near = Add<AICharacterSolider>(50050, EnumAICharacterType::Solider, false, 100, 0);
    const Ref<AICharacterSolider> doomed = Add<AICharacterSolider>(50052, EnumAICharacterType::Solider, false, 100, 0);
    const Ref<Post> decoy = Add<Post>(50055, EnumAICharacterType::Solider, true, 100, 0);
    const Ref<Post> other = Add<Post>(50058, EnumAICharacterType::Solider, true, 100, 0);
    for (const Ref<AICharacterSolider>& unit : {near, doomed}) {
        unit->Taunted(decoy);
        EXPECT_TRUE(unit->m_is_taunted);
        EXPECT_EQ(unit->GetAttackTarget(), Ref<AICharacterBase>(decoy));
    }
    // Killed while still taunted, so that the release below meets a dead unit.
    doomed->OnAttacked(500, EnumAttackType::None, {}, Vector3(0), {});
    ASSERT_TRUE(doomed->IsDead());

    near->CancelTaunted(other);
    EXPECT_TRUE(near->m_is_taunted);
    // Both are released by the right decoy this time, and the mark is cleared on the dead one as
    // well.
    for (const Ref<AICharacterSolider>& unit : {near, doomed})
        unit->CancelTaunted(decoy);
    EXPECT_FALSE(near->m_is_taunted);
    EXPECT_EQ(near->GetCurState(), EnumAICharacterState::Idle);
    EXPECT_FALSE(near->GetAttackTarget());
    EXPECT_FALSE(doomed->m_is_taunted);
    // Setting the dead one to idle like the other would have it act again.
    EXPECT_EQ(doomed->GetCurState(), EnumAICharacterState::Die);
    // Released before their marks had loaded, they wear none.
    Step(10);
    for (const Ref<AICharacterSolider>& unit : {near, doomed})
        for (const Ref<Node>& node : unit->GetNode()->Subtree())
            EXPECT_FALSE(node->ActiveInHierarchy() && node->Name().find("taunted") != std::string::npos)
                << node->Name();
}

// A rider hits once in passing, drops its target, rides on for 30 cells and only then looks for a
// target again.
TEST_F(BattleUnitsTest, ARiderStrikesOnceRunsOutAndChargesAgain) {
    const Ref<AICharacterRider> rider = Add<AICharacterRider>(50030, EnumAICharacterType::Rider, true, 100, 30, 8);
    const Ref<Post> defender = Add<Post>(50050, EnumAICharacterType::Solider, false, 1000, 0);

    ASSERT_TRUE(RunUntil([&] { return defender->GetCurrentHP() < 1000; }));
    EXPECT_EQ(defender->GetCurrentHP(), 970);
    EXPECT_FALSE(rider->GetAttackTarget());
    const Vector3 struck_at = rider->GetNode()->Position();
    // After the blow the rider's goal is no longer the defender but a point beyond it. Heights are
    // left out of the distance.
    const Vector3 run_out_goal = rider->m_move_to_pos;
    // Measured after the frame of the blow, in which the rider rode on a little.
    EXPECT_NEAR(glm::length(BattleUtil::IgnoreY(run_out_goal - struck_at)), 30 * AStarMap::GridUnit, 0.2f);
    // Half a second later there is no second hit, so riding on past the defender does not count as
    // another charge.
    Step(30);
    EXPECT_EQ(defender->GetCurrentHP(), 970);

    // Idle marks the end of the run. From there the rider finds the same defender again and takes
    // it from 970 to 940.
    ASSERT_TRUE(RunUntil([&] { return rider->GetCurState() == EnumAICharacterState::Idle; }));
    ASSERT_TRUE(RunUntil([&] { return defender->GetCurrentHP() == 940; }));
}

TEST_F(BattleUnitsTest, AFallenTroopIsPushedAwayFromItsKillerAndARiderHarder) {
    struct Case {
        EnumAICharacterType kind;
        int32_t killer_cell;
        float scale;
        float sideways;
    };
    // The killer to the west, and on the very spot, where the push goes straight up.
    for (const Case& c :
         {Case{EnumAICharacterType::Solider, 48050, 1, 1}, Case{EnumAICharacterType::Rider, 48050, 1.8f, 1},
          Case{EnumAICharacterType::Solider, 50050, 1, 0}}) {
        // Both branches are turned into the same reference type, as the conditional needs one
        // common type.
        const Ref<AICharacterTroop> troop =
            c.kind == EnumAICharacterType::Rider
                ? Ref<AICharacterTroop>(Add<AICharacterRider>(50050, c.kind, true, 10, 0))
                : Ref<AICharacterTroop>(Add<AICharacterSolider>(50050, c.kind, true, 10, 0));
        // The push acts on the body at the pelvis, which is found by this name. InitPhysics comes
        // after it is added, so that the troop can pick it up.
        const Ref<Node> pelvis = Node::Create("Bip001 Pelvis", troop->GetNode()->Find("skin/bone"));
        const Ref<engine::Rigidbody> body = pelvis->AddComponent<engine::Rigidbody>();
        troop->InitPhysics();
        const Ref<Post> killer = Add<Post>(c.killer_cell, EnumAICharacterType::Solider, false, 10, 0);
        troop->OnAttacked(10, EnumAttackType::Bullet, {}, Vector3(0), killer);
        // With no die clip the troop falls in the next frame.
        Step(2);
        // Dividing by the scale puts the rider's push, 1.8 times as hard, in the same range of
        // 1800 to 2000 as the soldier's.
        const Vector3 push = body->AccumulatedAcceleration() / c.scale;
        // With the killer on the same spot the direction between them has length 0, and
        // normalizing it would give values that are not numbers.
        EXPECT_TRUE(std::isfinite(push.x) && std::isfinite(push.y) && std::isfinite(push.z)) << EnumName(c.kind);
        // The killer stands two columns to the west, so the push goes towards +x. In the last case
        // sideways is 0 and x must stay near 0.
        EXPECT_GE(push.x, 1800 * c.sideways - 0.5f);
        EXPECT_LT(push.x, c.sideways > 0 ? 2000.5f : 0.5f);
        EXPECT_GE(push.y, 1799.5f);
        EXPECT_LT(push.y, 2000.5f);
        EXPECT_NEAR(push.z, 0, 1e-3f);
        // Troop and killer are removed so that the next case starts on an empty cell.
        engine::DestroyNow(troop->GetNode());
        engine::DestroyNow(killer->GetNode());
    }
}

TEST_F(BattleUnitsTest, AFallenAttackerStaysPutAndMarksATombstoneCell) {
    // Tombstones are placed under this node, so it must exist before the soldier falls.
    const Ref<Node> tombstones = Node::Create("tombstone_root", Node::Create("battle_root", m_root));
    const Ref<AICharacterSolider> soldier = Add<AICharacterSolider>(50050, EnumAICharacterType::Solider, true, 10, 0);
    const Ref<Post> killer = Add<Post>(50052, EnumAICharacterType::Solider, false, 10, 0);
    const Vector3 at = soldier->GetNode()->Position();
    soldier->OnAttacked(10, EnumAttackType::Bullet, {}, Vector3(0), killer);
    ASSERT_TRUE(soldier->IsDead());
    // The killer is remembered by the fallen troop.
    EXPECT_EQ(soldier->m_killed_by_ai, Ref<AICharacterBase>(killer));
    Step(60);
    EXPECT_EQ(soldier->GetNode()->Position(), at);
    // The tomb data is one flat list with 100 entries a column, and cells count from 1: cell 50050
    // is entry 49 * 100 + 49 = 4949.
    EXPECT_EQ(m_mgr->m_tomb_data[(50 - 1) * 100 + (50 - 1)], 1);
    ASSERT_EQ(tombstones->Children().size(), 1u);
    EXPECT_EQ(tombstones->Children()[0]->Position(), RTSBattleUtil::GetPosition(50050));
    // A second lethal blow finds the troop dead already.
    soldier->OnAttacked(10, EnumAttackType::Bullet, {}, Vector3(0), killer);
    // Still one mark: a second death would have counted or placed another.
    EXPECT_EQ(std::count(m_mgr->m_tomb_data.begin(), m_mgr->m_tomb_data.end(), 1), 1);
}

// The vehicle backs out when its path starts more than 120 degrees from its nose. The distance
// then grows with the angle from 2 to 6: at 150 degrees it is 2 + (150 - 120) / (180 - 120) * 4 =
// 4, and straight behind it is 6.
TEST_F(BattleUnitsTest, AnArmouredVehicleBacksOutOnlyWhenItsPathStartsFarEnoughBehindIt) {
    m_mgr->BattleConfig->armord_back_car_angle = 120;
    m_mgr->BattleConfig->armord_back_car_min_distance = 2;
    m_mgr->BattleConfig->armord_back_car_max_distance = 6;
    struct Case {
        Vector3 lead;  // the first leg of the path, the vehicle facing +z
        bool need_back_car;
        float reverse;  // 0: it drives the path at once
    };
    const Case cases[] = {
        {{0.8746197f, 0, -0.4848096f}, true, 0},  // 119 degrees
        {{0, 0, -1}, false, 0},                   // behind, but no reversing kind
        {{0.5f, 0, -0.8660254f}, true, 4},        // 150 degrees on one side
        {{-0.5f, 0, -0.8660254f}, true, 4},       // 150 degrees on the other
        {{0, 0, -1}, true, 6},                    // straight behind
    };
    // One entry for each case that backs out, in the order of the cases: right, left, straight
    // behind.
    std::vector<float> sides;
    for (const Case& c : cases) {
        const Ref<AICharacterTroop> vehicle =
            Add<AICharacterTroop>(50050, EnumAICharacterType::ArmoredVehicle, true, 10, 0, 1);
        vehicle->m_need_back_car = c.need_back_car;
        // Movement is switched off first, so that finding it on afterwards shows that the callback
        // let the vehicle drive.
        vehicle->m_ai_path_custom->SetCanMove(false);
        const Vector3 from = vehicle->GetNode()->Position();
        // The finished path is handed over directly. Two points are enough, as the first leg
        // decides.
        vehicle->PathCompleteCallback({from, from + c.lead * 3.0f});
        SCOPED_TRACE(testing::Message() << c.lead.x << " " << c.lead.z << " " << c.need_back_car);
        if (c.reverse == 0) {
            EXPECT_TRUE(vehicle->m_ai_path_custom->canMove());
            EXPECT_FALSE(vehicle->m_backcar_curve_comp);
            continue;
        }
        // While the vehicle backs along its curve, following the path stays off, so that the two
        // do not both move it.
        EXPECT_FALSE(vehicle->m_ai_path_custom->canMove());
        ASSERT_TRUE(vehicle->m_backcar_curve_comp);
        const Vector3 offset = vehicle->m_backcar_curve_comp->GetPointList().back() - from;
        const Vector3 lead = glm::normalize(c.lead);
        // The end of the curve lies against the direction of the first leg, so the distance along
        // it is negative.
        EXPECT_NEAR(glm::dot(offset, lead), -c.reverse, 1e-4f);
        // The cross product of up and the leg points sideways, and its sign tells on which side of
        // the path the vehicle ends. The offset to that side is 2 in each case.
        sides.push_back(glm::dot(offset, glm::cross(Vector3(0, 1, 0), lead)));
        EXPECT_NEAR(std::abs(sides.back()), 2, 1e-4f);
    }
    // A leg straight behind turns to the same side as one whose cross product with the nose points up.
    ASSERT_EQ(sides.size(), 3u);
    // Mirrored paths lead to opposite sides, so the vehicle does not favour one side regardless of
    // where the path goes.
    EXPECT_NE(sides[0] > 0, sides[1] > 0);
    EXPECT_EQ(sides[0] > 0, sides[2] > 0);
}

}  // namespace
}  // namespace kavo::battle
