/*
 * Builds troop teams by hand and checks formation, entry points, walking, targeting, damage,
 * pairing and teardown. A test describes a team with Input, creates it with Team and then drives
 * it in one of two ways: EnterFrame steps the team itself, while Frames runs the logic and the
 * presentation around it. The fixture opens the troop map before a test body runs. Creature ids
 * follow from the team id, 1001 upwards for team 1 and 2001 upwards for team 2, and many
 * expectations rely on that. Distances are in world units, where 0.001 is the spacing of a
 * marching row.
 */
#include <gtest/gtest.h>

#include "fight/troops/c_slg_creature.h"
#include "fight/troops/c_slg_creature_mgr.h"
#include "fight/troops/c_slg_map.h"
#include "fight/troops/c_team.h"
#include "fight/view/views/c_view_object.h"
#include "game_support/game_test.h"
#include "tests/fight/troops/troop_stage.h"

namespace kavo::test {
namespace {

constexpr int32_t kRider = 600001;
constexpr int32_t kFighter = 600002;
constexpr int32_t kRanger = 600003;
constexpr int32_t kHero = 610012;
constexpr float kFrameSeconds = 0.032f;
const Vector3 kAt{50, 0, 50};
// The identity rotation, w first. It leaves slot offsets unturned, so a positive z offset is in
// front of the team.
const Quaternion kNorth{1, 0, 0, 0};

// Counts are soldiers, not rows, and the hero is not among them. Passing hp 0 gives a team that is
// dead from the start, which the targeting test uses.
SlgTeamInput Input(std::initializer_list<std::pair<int32_t, int32_t>> troops, int32_t hero = kHero, int32_t hp = 1000) {
    SlgTeamInput input;
    input.HeroId = hero;
    for (const auto& [id, count] : troops)
        input.SlgCreatureIdNumDic.Set(id, count);
    input.MaxHP = hp;
    return input;
}

// The tolerance is far below the smallest distance between two slots, 0.001, so a creature in its
// neighbour's slot cannot pass.
void ExpectNear(Vector3 actual, Vector3 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-6) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-6) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-6) << what;
}

/// Teams made by hand on a troop map; their ticks are stepped by the tests.
class Teams : public GameTest {
protected:
    Teams() : m_map(m_stage.OpenMap()) {}
    // The static team state is cleared here, in the destructor's body, while the map and the stage
    // still exist; the members are destroyed afterwards.
    ~Teams() override { CTeamMgr::UnInitStatics(); }

    static std::shared_ptr<CTeam> Team(int64_t id, SlgTeamInput input, Vector3 pos = kAt,
                                       TeamCamp camp = TeamCamp::Player, Quaternion dir = kNorth) {
        return CTeam::New(id, camp, std::move(input), pos, dir, false, true);
    }
    /// Logic and presentation, without the registry's ticks.
    void Frames(int32_t count) {
        for (int32_t i = 0; i < count; ++i) {
            TroopStage::LogicFrame();
            Step(1, kFrameSeconds);
            m_stage.Present(kFrameSeconds);
        }
    }
    // Turns the map from creature id to monster id into a count for each monster id. The hero is
    // counted as well, under its own id.
    static OrderedMap<int32_t, int32_t> MonsterCounts(const CTeam& team) {
        OrderedMap<int32_t, int32_t> counts;
        for (const auto& [id, monster] : team.GetMonsterIds())
            ++counts[monster];
        return counts;
    }
    Vector3 WorldOf(const CSlgCreature& creature) const { return m_map->ToWorldPos(creature.GetPos()); }

    // The order of these two matters: the constructor opens the map from the stage, so the stage
    // has to be declared, and thereby built, first.
    TroopStage m_stage;
    std::shared_ptr<CSLGMap> m_map;
};

TEST_F(Teams, SevenRidersStandInRowsOfFourAndThreeBehindTheHeroAndStepOutBesideItToAttack) {
    const auto team = Team(1, Input({{kRider, 7}}), Vector3(0));
    EXPECT_EQ(team->GetTeamLayout().Keys(), (std::vector<int64_t>{1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008}));
    EXPECT_EQ(team->GetHero()->GetId(), 1001);
    EXPECT_EQ(team->GetHero()->GetCreatureType(), SlgCreatureType::Hero);
    // Each pair is the march offset and then the attack offset, for ids 1001 upwards. Rows fill
    // from the middle outwards, positive x first: four riders take x 0.0005, -0.0005, 0.0015 and
    // -0.0015, three take 0, 0.001 and -0.001. For the attack the spacing widens from 0.001 to
    // 0.0015 and both rows move 0.001 forward, which brings the first row level with the hero.
    const std::vector<std::pair<Vector3, Vector3>> slots = {
        {{0, 0, 0.001f}, {0, 0, 0.001f}},          {{0.0005f, 0, 0}, {0.0015f, 0, 0.001f}},
        {{-0.0005f, 0, 0}, {-0.0015f, 0, 0.001f}}, {{0.0015f, 0, 0}, {0.003f, 0, 0.001f}},
        {{-0.0015f, 0, 0}, {-0.003f, 0, 0.001f}},  {{0, 0, -0.001f}, {0, 0, 0}},
        {{0.001f, 0, -0.001f}, {0.0015f, 0, 0}},   {{-0.001f, 0, -0.001f}, {-0.0015f, 0, 0}}};
    for (size_t i = 0; i < slots.size(); ++i) {
        const int64_t id = 1001 + static_cast<int64_t>(i);
        ExpectNear(team->GetTeamLayout().At(id), slots[i].first, "march " + std::to_string(id));
        ExpectNear(team->GetTeamAttackLayout().At(id), slots[i].second, "attack " + std::to_string(id));
    }
    EXPECT_FLOAT_EQ(team->AttackRange(), 0.018f);
    // Equals half the width of four places at 0.001. The hero alone, in the next test, gets
    // 0.0005, half of one place.
    EXPECT_FLOAT_EQ(team->TeamRadius(), 0.002f);
    EXPECT_TRUE(team->CheckIsAllCreatrueCanMove()) << "placed at their slots at once";
}

TEST_F(Teams, TheFormationKeepsAtMostFourRowsOfFourAndDropsTypesWithoutRows) {
    struct Case {
        const char* what;
        SlgTeamInput input;
        std::vector<std::pair<int32_t, int32_t>> counts;
    };
    // In the first case 20, 8 and 4 soldiers are 5, 2 and 1 rows, eight in all. Halved they are
    // 2.5, 1 and 0.5; rounding up gives 3, 1 and 1, one too many, so the largest type drops to 2.
    // That leaves 8, 4 and 4 soldiers.
    const Case cases[] = {
        {"eight rows scaled to four, the largest type giving one back",
         Input({{kRider, 20}, {kFighter, 8}, {kRanger, 4}}),
         {{kHero, 1}, {kRider, 8}, {kFighter, 4}, {kRanger, 4}}},
        {"a type counted only with zeros", Input({{kFighter, 30}, {600004, 0}}), {{kHero, 1}, {kFighter, 15}}},
        {"a row without monster record fights", Input({{999, 3}}), {{kHero, 1}, {999, 3}}},
        {"a troop of heroes takes the hero's place", Input({{610013, 2}}), {{610013, 1}}},
        {"the hero alone", Input({}), {{kHero, 1}}},
    };
    // A new team id for each case also gives its creatures new ids, as these are derived from it.
    int64_t id = 1;
    for (const Case& c : cases) {
        const auto team = Team(id++, c.input);
        // The number of distinct types is compared too, because the loop below looks up expected
        // types and would not notice one that should have been dropped.
        EXPECT_EQ(MonsterCounts(*team).Keys().size(), c.counts.size()) << c.what;
        for (const auto& [monster, count] : c.counts)
            EXPECT_EQ(MonsterCounts(*team).Get(monster), count) << c.what << ", " << monster;
    }
    const auto alone = Team(id, Input({}));
    ExpectNear(alone->GetTeamLayout().At(alone->GetHero()->GetId()), Vector3(0), "march");
    ExpectNear(alone->GetTeamAttackLayout().At(alone->GetHero()->GetId()), Vector3(0), "attack");
    EXPECT_FLOAT_EQ(alone->AttackRange(), 0.015f);
    EXPECT_FLOAT_EQ(alone->TeamRadius(), 0.0005f);
}

TEST_F(Teams, CreaturesWaitAtTheirEntryPointUntilReleasedAndThoseWithoutOneWaitAtTheirSlot) {
    const Vector3 gate(50.01f, 0, 50);
    SlgTeamInput input = Input({{kRider, 5}});
    // Four of the six creatures, the hero and the first three riders, get the gate; the last two
    // have no entry point.
    input.PushCreatruePos(gate, 4);
    const auto team = Team(1, input);
    const std::vector<std::shared_ptr<CSlgCreature>> creatures = team->GetAllCreature().Values();
    ASSERT_EQ(creatures.size(), 6u);
    for (size_t i = 0; i < creatures.size(); ++i) {
        EXPECT_FALSE(creatures[i]->CanMove()) << i;
        const Vector3 at = WorldOf(*creatures[i]);
        // Facing north, a slot is the team's place plus its march offset.
        const Vector3 slot = kAt + team->GetTeamLayout().At(creatures[i]->GetId());
        const Vector3 expected = i < 4 ? gate : slot;
        EXPECT_NEAR(at.x, expected.x, 0.0011) << i;
        EXPECT_NEAR(at.z, expected.z, 0.0011) << i;
    }
    // The result tells whether the entry point has been emptied. Three of four leave, so it is
    // false; the call without a count releases the fourth and returns true; a further call finds
    // no such point and returns false.
    EXPECT_FALSE(team->SetPosCreacuteCanMove(gate, 3)) << "one still waits there";
    EXPECT_EQ(team->GetUniqueMovIds()->size(), 3u);
    EXPECT_TRUE(team->SetPosCreacuteCanMove(gate));
    EXPECT_FALSE(team->SetPosCreacuteCanMove(gate)) << "the entry point is gone";
    // A creature without an entry point waits under its own slot's world position, so that
    // position releases it. This makes five released; the fifth creature still waits at its slot.
    const Vector3 lastSlot = team->SlotPosition(team->GetTeamLayout().At(creatures[5]->GetId()));
    EXPECT_TRUE(team->SetPosCreacuteCanMove(lastSlot, 1));
    EXPECT_EQ(team->GetUniqueMovIds()->size(), 5u);

    SlgTeamInput none;
    // Pushing zero creatures creates the queue but leaves it empty, which must not hold anyone
    // back.
    none.PushCreatruePos(gate, 0);
    ASSERT_TRUE(none.CreatruePos);
    EXPECT_TRUE(none.CreatruePos->empty());
    EXPECT_TRUE(Team(2, none)->CheckIsAllCreatrueCanMove()) << "an empty queue means no entry points";
}

TEST_F(Teams, ReleasedCreaturesWalkToTheirSlotsShowingThemselvesOnTheWay) {
    const Vector3 gate(50.004f, 0, 50);
    SlgTeamInput input = Input({{kRider, 3}});
    input.PushCreatruePos(gate, 4);
    const auto team = Team(1, input);
    // The view and its figure need frames to appear; without them the assertion below would find
    // no entity.
    Frames(2);
    const auto first = team->GetAllCreature().Values().front();
    ASSERT_TRUE(first->FirstEntity() && first->FirstEntity()->GetObject());
    EXPECT_FALSE(first->FirstEntity()->GetObject()->ActiveSelf()) << "hidden while it waits";
    team->SetPosCreacuteCanMove(gate);
    int32_t frames = 0;
    // The bound of 200 stops the loop if a creature never arrives. At 0.192 mm a frame, 4 mm take
    // about 21 frames, so the check for more than 15 rules out a jump to the slot.
    for (; frames < 200 && !team->CheckIsAllCreatrueCanMove(); ++frames) {
        team->EnterFrame(frames);
        Frames(1);
    }
    EXPECT_TRUE(team->CheckIsAllCreatrueCanMove());
    EXPECT_GT(frames, 15) << "4 mm at 0.192 mm a frame";
    EXPECT_TRUE(first->FirstEntity()->GetObject()->ActiveSelf());
    for (const auto& [id, creature] : team->GetAllCreature()) {
        const Vector3 apart = creature->FirstEntity()->GetPos() - team->SlotPosition(team->GetTeamLayout().At(id));
        // Both sides are squared distances, so no root is taken.
        EXPECT_LT(glm::dot(apart, apart), CTeam::ToMovSqrDis) << id;
    }
}

TEST_F(Teams, MovesAndTurnsStartOnlyBeyondTheirThresholdsAndAHalfTurnTakesSixteenFrames) {
    const auto team = Team(1, Input({{kRider, 4}}));
    // The first three calls stay below a threshold: a shift of 0.0001, a direction vector of
    // almost no length, and a turn of about 0.6 degrees.
    EXPECT_FALSE(team->CheckShouldMove(kAt + Vector3(0.0001f, 0, 0), true));
    EXPECT_FALSE(team->CheckShouldRot(Vector3(0.000001f, 0, 0)));
    EXPECT_FALSE(team->CheckShouldRot(Vector3(0.01f, 0, 1)));
    EXPECT_FALSE(team->IsRotating());
    // The check also starts the turn, which the loop below depends on. Sixteen frames for 180
    // degrees are 11.25 degrees a frame.
    EXPECT_TRUE(team->CheckShouldRot(Vector3(0, 0, -1)));
    int32_t frames = 0;
    while (team->IsRotating() && frames < 100)
        team->EnterFrame(++frames);
    EXPECT_EQ(frames, 16);
    EXPECT_LT(Angle(team->GetDir(), LookRotation(Vector3(0, 0, -1))), 1);

    // This check starts the move as well. The frame counter runs on from the turn, so the team
    // keeps seeing rising frame numbers.
    EXPECT_TRUE(team->CheckShouldMove(kAt + Vector3(0, 0, -0.002f), false));
    while (team->IsMoving() && frames < 200)
        team->EnterFrame(++frames);
    EXPECT_NEAR(team->GetPos().z, 49.998f, 0.0002f);
}

TEST_F(Teams, TargetsAndAttackersStayConsistentAndADeadTeamIsNoTarget) {
    const auto a = Team(1, Input({}));
    const auto b = Team(2, Input({}), kAt, TeamCamp::Monster);
    const auto dead = Team(3, Input({}, kHero, 0), kAt, TeamCamp::Monster);
    a->SetAttackTarget(b);
    // A dead team is refused and the earlier target stays; the call does not clear it.
    a->SetAttackTarget(dead);
    EXPECT_EQ(a->GetAttackTarget(), b);
    // A second object with the id of `a`. The attacker list goes by id, so `b` keeps its first
    // entry and gains none.
    const auto twin = Team(1, Input({}));
    twin->SetAttackTarget(b);
    EXPECT_EQ(b->GetAttackMeTeams(), (std::vector<std::shared_ptr<CTeam>>{a})) << "one entry per team id";
    a->SetAttackTarget(nullptr);
    EXPECT_FALSE(a->GetAttackTarget());
    EXPECT_TRUE(b->GetAttackMeTeams().empty());
}

TEST_F(Teams, HitPointsAndEnergy) {
    const auto team = Team(1, Input({}, kHero, 100));
    // The amount is a signed change, negative for damage: 100 - 99 leaves 1, and the next point
    // kills.
    team->OnDamage(-99, false);
    EXPECT_FALSE(team->IsDie());
    team->OnDamage(-1, false);
    EXPECT_TRUE(team->IsDie());
    EXPECT_EQ(team->GetCurHP(), 0);
    EXPECT_TRUE(team->IsMoving()) << "a beaten team withdraws";
    team->OnDamage(50, false);
    EXPECT_EQ(team->GetCurHP(), 0) << "later changes do nothing";

    const auto other = Team(2, Input({}));
    other->AddEnergy(1, 990);
    EXPECT_EQ(other->GetCurEnergy(), 990);
    // 990 + 40 passes the limit, and the energy falls to 0 with nothing carried over.
    other->AddEnergy(2, 40);
    EXPECT_EQ(other->GetCurEnergy(), 0) << "the hero skill takes it all, the excess too";
}

TEST_F(Teams, CreaturesPairWithTheTargetsCreaturesAndThePairingFollowsANewTargetOfTheSameSize) {
    const auto own = Team(1, Input({{kRider, 4}}));
    // 0.01 away is closer than the 0.015 attack range of even a lone hero, so the fight starts in
    // the first frame without a walk.
    const Vector3 ahead = kAt + Vector3(0, 0, 0.01f);
    const Quaternion south = LookRotation(Vector3(0, 0, -1));
    const auto first = Team(2, Input({{kRider, 2}}), ahead, TeamCamp::Monster, south);
    const auto second = Team(3, Input({{kRider, 2}}), ahead, TeamCamp::Monster, south);
    // Lists the target id for each own creature in order, with 0 for one without a target, so the
    // list always has one entry per creature.
    const auto pairs = [&] {
        std::vector<int64_t> targets;
        for (const int64_t id : own->GetAllCreature().Keys())
            targets.push_back(own->GetAtkTarget(id) ? own->GetAtkTarget(id)->GetId() : 0);
        return targets;
    };
    own->SetAttackTarget(first);
    own->EnterFrame(1);
    EXPECT_TRUE(own->CheckIsInAttack());
    // Five creatures face three, so the targets wrap around: the fourth gets 2001 again and the
    // fifth 2002.
    EXPECT_EQ(pairs(), (std::vector<int64_t>{2001, 2002, 2003, 2001, 2002}));
    // The new target has the same number of creatures, so a pairing refreshed just on a change of
    // size would still name the 2001 to 2003 ids.
    own->SetAttackTarget(second);
    own->EnterFrame(2);
    EXPECT_EQ(pairs(), (std::vector<int64_t>{3001, 3002, 3003, 3001, 3002}));

    // The target is torn down while `own` still aims at it. Unchanged skill frames after the next
    // step show that no creature scheduled another skill.
    second->UnInit();
    std::vector<int32_t> scheduled;
    for (const auto& creature : own->GetAllCreature().Values())
        scheduled.push_back(creature->GetNextCanSkillFrame());
    own->EnterFrame(3);
    for (size_t i = 0; i < scheduled.size(); ++i)
        EXPECT_EQ(own->GetAllCreature().Values()[i]->GetNextCanSkillFrame(), scheduled[i]) << "nobody to shoot at";
}

TEST_F(Teams, UnInitGivesBackTheFiguresForGoodEndsTheViewsAndForgetsTheCreatures) {
    const auto team = Team(1, Input({{kRider, 3}}));
    Frames(2);
    ASSERT_EQ(m_stage.m_entities->GetEntitysNum(), 4u);
    // These copies keep the creatures alive after the team has dropped them, so that their views
    // and ids can still be checked.
    const std::vector<std::shared_ptr<CSlgCreature>> creatures = team->GetAllCreature().Values();
    team->UnInit();
    EXPECT_EQ(m_stage.m_entities->GetEntitysNum(), 0u);
    EXPECT_EQ(m_stage.m_entities->CachedCount(TroopStage::kFigure), 0u);
    EXPECT_TRUE(team->GetAllCreature().empty());
    for (const auto& creature : creatures) {
        EXPECT_TRUE(ClientView(creature->GetMtBase())->GetIsDestory());
        EXPECT_FALSE(CSlgCreatureMgr::Get(creature->GetId()));
    }
}

}  // namespace
}  // namespace kavo::test
