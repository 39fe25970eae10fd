/*
 * Runs whole team battles on the troop stage: creating and removing teams, the exchange of hits,
 * the end of a battle, and the script message that forms two sides and lets them gather before
 * they fight. CTeamMgr files the teams, CTeamBattleMgr decides the battle and CTeamFakeInput
 * drives teams made from a message. Much of this work is queued and takes effect on a later logic
 * frame, so the tests count frames between an order and its result. Notices meant for the scripts
 * are collected by their key.
 */
#include <gtest/gtest.h>

#include "core/bus/msg_manager.h"
#include "fight/troops/c_slg_creature.h"
#include "fight/troops/c_team.h"
#include "fight/troops/c_team_battle_mgr.h"
#include "fight/troops/c_team_fake_input.h"
#include "fight/view/stage/timeline_manager.h"
#include "game_support/game_test.h"
#include "tests/fight/troops/troop_stage.h"

namespace kavo::test {
namespace {

const Vector3 kAt{50, 0, 50};
constexpr float kFrameSeconds = 0.032f;

SlgTeamInput Troops(int32_t count) {
    SlgTeamInput input;
    input.HeroId = 610012;
    input.SlgCreatureIdNumDic.Set(600001, count);
    // The hit points follow from the number of troops, five for each: 100 troops have 500.
    input.MaxHP = CTeamFakeInput::GetMaxHP(count);
    return input;
}

/// The registry, the battle and the driver, ticked one logic frame at a time.
class TeamBattle : public GameTest {
protected:
    TeamBattle() : m_map(m_stage.OpenMap()) {
        // The message manager is reset first, then the teams' listener and the recorder of notices
        // are put in place.
        MsgManager::UnInit();
        CTeamMgr::InitListener();
        MsgManager::SetMsgToLuaCbk([this](std::string key, std::string) { m_notices.push_back(key); });
    }
    ~TeamBattle() override { CTeamMgr::UnInitStatics(); }

    /// Whole frames: the map, the teams and the presentation.
    void Frames(int32_t count) {
        for (int32_t i = 0; i < count; ++i) {
            // The logic frame goes first, so the engine step and the presentation work on the
            // positions it has just set.
            TroopStage::LogicFrame();
            Step(1, kFrameSeconds);
            m_stage.Present(kFrameSeconds);
        }
    }
    /// Two teams that face each other within range, each the other's target.
    std::pair<std::shared_ptr<CTeam>, std::shared_ptr<CTeam>> Engaged(int32_t own, int32_t enemy, bool toBattle) {
        const auto a = CTeamMgr::Create(TeamCamp::Player, Troops(own), kAt, std::nullopt, toBattle);
        // The second team stands 0.01 further along z and looks back at the first. It is created
        // second, so it has the higher team id.
        const auto b = CTeamMgr::Create(TeamCamp::Monster, Troops(enemy), kAt + Vector3(0, 0, 0.01f),
                                        LookRotation(Vector3(0, 0, -1)), toBattle);
        a->SetAttackTarget(b);
        b->SetAttackTarget(a);
        return {a, b};
    }
    static void Send(const std::string& text) {
        MsgManager::Broadcast("TeamBattle:action_input_slg_team_info", {{"str", Value(text)}});
    }

    TroopStage m_stage;
    std::shared_ptr<CSLGMap> m_map;
    std::vector<std::string> m_notices;
};

TEST_F(TeamBattle, ARemovalWaitsForTheNextFrameAndTheFirstRequestHolds) {
    const auto team = CTeamMgr::Create(TeamCamp::Player, Troops(4), kAt, std::nullopt, false);
    EXPECT_EQ(team->GetTeamID(), 1);
    std::vector<std::string> calls;
    // There is no team 7, so this callback is dropped. Of the two requests for team 1 the first
    // keeps its place and the second callback is dropped as well.
    CTeamMgr::Remove(7, [&] { calls.push_back("unknown"); }, false);
    CTeamMgr::Remove(1, [&] { calls.push_back("first"); }, false);
    CTeamMgr::Remove(1, [&] { calls.push_back("second"); }, false);
    EXPECT_EQ(CTeamMgr::Get(1), team);
    Frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
    EXPECT_FALSE(CTeamMgr::Get(1));
    EXPECT_TRUE(team->RemoveFromMgr());
    // Id 1 is free again and can be given by hand. The counter does not move, so the next new id
    // is still 2.
    EXPECT_EQ(CTeamMgr::Create(TeamCamp::Player, 1, Troops(1)), CTeamMgr::Get(1));
    EXPECT_EQ(CTeamMgr::GetNewTeamID(), 2) << "a team of a given id leaves the counter";
}

TEST_F(TeamBattle, EngagedTeamsTradeFivePercentOfTheirHitPointsEveryThirtyFramesAndGainFourTimesThatInEnergy) {
    CTeamBattleMgr::PrepareBattleStart(3, 77, 5, kAt, std::nullopt);
    const auto [a, b] = Engaged(100, 400, true);
    std::vector<int32_t> hits;
    for (int32_t frame = 1; frame <= 90; ++frame) {
        const int32_t before = a->GetCurHP();
        Frames(1);
        if (a->GetCurHP() != before)
            hits.push_back(frame);
    }
    EXPECT_EQ(hits, (std::vector<int32_t>{30, 60, 90}));
    // Each hit is 5 percent of the attacker's maximum, 25 from a and 100 from b. Team a is down to
    // 400 after the first step and still deals 25 on the second. Its energy grows by 4 * 25 = 100
    // a step, which makes 300 after three.
    EXPECT_EQ(b->GetCurHP(), 2000 - 3 * 25) << "a team of 100 troops takes 25 a step";
    EXPECT_EQ(a->GetCurEnergy(), 300);
    EXPECT_EQ(a->GetCurHP(), 500 - 3 * 100);
}

TEST_F(TeamBattle, TheLastTeamOfACampDecidesTheBattleAndTheRestLeaveWithoutTheirDeath) {
    CTeamBattleMgr::PrepareBattleStart(3, 77, 5, kAt, 1036);
    TimelineManager::CreateInstance(true)->PlayTimeLineByLua(1036, Vector3(0), Vector3(0), nullptr);
    const auto [a, b] = Engaged(4, 4, true);
    const auto late = CTeamMgr::Create(TeamCamp::Monster, Troops(1), kAt, std::nullopt, false);
    CTeamBattleMgr::BattleStart();
    CTeamBattleMgr::AddTeam(*late);
    EXPECT_EQ(CTeamBattleMgr::TeamCount(TeamCamp::Monster), 1) << "no team joins a started battle";
    m_notices.clear();
    // Far more than the 20 hit points of four troops, so b falls at once. It stays registered
    // while it retreats, which the loop waits out for up to 200 frames.
    b->OnDamage(-1000, false);
    for (int32_t frame = 0; frame < 200 && CTeamMgr::Get(b->GetTeamID()); ++frame)
        Frames(1);
    EXPECT_FALSE(CTeamMgr::Get(b->GetTeamID())) << "removed at the end of its retreat";
    EXPECT_TRUE(m_log.Contains("CampClear: Monster"));
    EXPECT_EQ(m_notices, (std::vector<std::string>{"BattleSuccessPop:action_open", "MainCity:OnCopySLGFight",
                                                   "BattleScene:action_close", "MainCity:action_temp_lock_rect",
                                                   "MainCity:action_set_build_show_from_slg"}));
    // The battle is decided in the frame b leaves, but the winner's removal is queued and runs one
    // frame later.
    EXPECT_TRUE(CTeamMgr::Get(a->GetTeamID())) << "until the next frame";
    EXPECT_EQ(CTeamBattleMgr::StageID(), 0);
    Frames(1);
    EXPECT_FALSE(CTeamMgr::Get(a->GetTeamID()));
    EXPECT_EQ(a->GetCurHP(), a->GetMaxHP()) << "no death sequence";
    EXPECT_TRUE(CTeamMgr::Get(late->GetTeamID())) << "outside the battle";
    EXPECT_FALSE(TimelineManager::CreateInstance(true)->ScriptTimelines().Contains(1036));
}

TEST_F(TeamBattle, TwoTeamsOfTwoCampsLeavingInOneFrameLetTheFirstDecide) {
    CTeamBattleMgr::PrepareBattleStart(3, 77, 5, kAt, std::nullopt);
    const auto [a, b] = Engaged(4, 4, true);
    // Both removals are queued before the frame runs and are handled in this order. The player's
    // camp is empty first, so the battle counts as lost, and the monsters' camp emptying right
    // after decides nothing more.
    CTeamMgr::Remove(a->GetTeamID(), CTeam::UnInitOf(a), true);
    CTeamMgr::Remove(b->GetTeamID(), CTeam::UnInitOf(b), true);
    m_notices.clear();
    Frames(1);
    EXPECT_TRUE(m_log.Contains("CampClear: Player"));
    EXPECT_FALSE(m_log.Contains("CampClear: Monster"));
    EXPECT_EQ(m_notices.front(), "BattleFailedPop:action_open");
    EXPECT_TRUE(CTeamMgr::GetAllTeam().empty());
}

TEST_F(TeamBattle, TroopsFormTheirTeamsThirtyFramesAfterTheMessage) {
    // The own side names no hero and gets 610012, while hero 13 becomes 610013. Thirty troops give
    // 150 hit points and the kind with m_num 0 adds none. The entry for hero 99 has no troops and
    // makes no third team.
    Send(R"({"m_id": 1, "m_world_pos": {"x": 50, "z": 50},
             "self_info": [{"m_troop_list": [{"m_id": 5, "m_num": 30}, {"m_id": 150, "m_num": 0}]}],
             "enemy_info": [{"m_hero_id": 13, "m_troop_list": [{"m_id": 5, "m_num": 30}, {"m_id": 150, "m_num": 0}]},
                            {"m_hero_id": 99}]})");
    Frames(29);
    EXPECT_TRUE(CTeamMgr::GetAllTeam().empty());
    Frames(1);
    ASSERT_EQ(CTeamMgr::GetAllTeam().size(), 2u);
    const auto self = CTeamMgr::Get(1);
    const auto enemy = CTeamMgr::Get(2);
    EXPECT_EQ(self->GetMaxHP(), 150);
    EXPECT_EQ(enemy->GetMaxHP(), 150);
    EXPECT_EQ(self->GetHero()->GetMonsterId(), 610012);
    EXPECT_EQ(enemy->GetHero()->GetMonsterId(), 610013);
    EXPECT_EQ(self->GetAllCreature().size(), 16u) << "30 riders fill four rows by half";
    for (const auto& [id, monster] : self->GetMonsterIds())
        EXPECT_TRUE(monster == 610012 || monster == 600001) << monster;
    for (const auto& [id, monster] : enemy->GetMonsterIds())
        EXPECT_TRUE(monster == 610013 || monster == 600002) << "the enemy's empty kind shows nobody";
    EXPECT_TRUE(CTeamFakeInput::IsGathering(*self) && CTeamFakeInput::IsGathering(*enemy));
    EXPECT_FALSE(self->CheckIsAllCreatrueCanMove()) << "they wait at the entry point";
    EXPECT_TRUE(CTeamBattleMgr::IsBattleStart());

    // How long the gathering takes is not fixed here, so the loop stops at the first target and
    // gives up after 600 frames.
    for (int32_t frame = 0; frame < 600 && !self->GetAttackTarget(); ++frame)
        Frames(1);
    EXPECT_EQ(self->GetAttackTarget(), enemy) << "paired once both have gathered";
    EXPECT_EQ(enemy->GetAttackTarget(), self);
    EXPECT_TRUE(self->CheckIsAllCreatrueCanMove() && enemy->CheckIsAllCreatrueCanMove());
}

TEST_F(TeamBattle, AMessageWithoutOneSideMakesOnlyTheOtherAndOneWithoutEitherStillAnnouncesTheBattle) {
    Send(R"({"m_id": 1, "enemy_info": [{"m_hero_id": 12, "m_troop_list": [{"m_id": 5, "m_num": 8}]}]})");
    Frames(31);
    ASSERT_EQ(CTeamMgr::GetAllTeam().size(), 1u);
    EXPECT_EQ(CTeamMgr::GetAllTeam().Values()[0]->GetTeamCamp(), TeamCamp::Monster);
    // Clears the team of the first message, so that the second starts from an empty registry and
    // an empty list of notices.
    CTeamMgr::UnInitStatics();
    m_notices.clear();
    Send(R"({"m_id": 1})");
    Frames(31);
    EXPECT_TRUE(CTeamMgr::GetAllTeam().empty());
    EXPECT_EQ(m_notices.size(), 4u);
    EXPECT_TRUE(CTeamBattleMgr::IsBattleStart());
}

TEST_F(TeamBattle, TheTroopsStandOnOneRayFromTheBuildingForEachDirection) {
    // 1 / sqrt(2), which makes each ray a unit vector, so r is the distance from the building. The
    // enemy comes out from 0.00402 to 0.00699 and the own side closes in from 0.01878 to 0.01378,
    // which leaves 0.00679 between them.
    const float h = 0.70710677f;
    const std::vector<Vector3> rays = {{h, 0, h}, {h, 0, -h}, {-h, 0, -h}, {-h, 0, h}};
    for (int32_t direction = 0; direction < 4; ++direction) {
        const auto [selfOrigin, selfTeam, enemyOrigin, enemyTeam] = CTeamFakeInput::GetTeamPos(0, kAt, direction);
        const Vector3 u = rays[static_cast<size_t>(direction)];
        for (const auto& [at, r] :
             {std::pair{selfOrigin, 0.01878f}, {selfTeam, 0.01378f}, {enemyOrigin, 0.00402f}, {enemyTeam, 0.00699f}}) {
            EXPECT_NEAR(at.x, kAt.x + u.x * r, 1e-5) << direction;
            EXPECT_NEAR(at.z, kAt.z + u.z * r, 1e-5) << direction;
        }
    }
    struct Case {
        int32_t troops;
        int32_t small;
    };
    // The pairs sit on both sides of a boundary: 499 troops give 1 and 500 already give 2. From
    // 170000 on the result is 0 rather than a higher number.
    for (const Case& c :
         {Case{499, 1}, Case{500, 2}, Case{19999, 4}, Case{20000, 5}, Case{169999, 19}, Case{170000, 0}})
        EXPECT_EQ(CTeamFakeInput::SlgNumToRpgNum(c.troops), c.small) << c.troops;
    EXPECT_EQ(CTeamFakeInput::GetMaxHP(100), 500);
}

TEST_F(TeamBattle, APairingQueuedWhenATeamHasFinishedGatheringIsDropped) {
    const auto a = CTeamMgr::Create(TeamCamp::Player, Troops(1), kAt, std::nullopt, false);
    const auto b = CTeamMgr::Create(TeamCamp::Monster, Troops(1), kAt, std::nullopt, false);
    // The only point of the way is where the team already stands, so there is no distance to
    // cover.
    CTeamFakeInput::NotifyTeamGather(a, {kAt});
    CTeamFakeInput::NotifyTeamToAttack(a, b);
    Frames(1);
    EXPECT_FALSE(a->GetAttackTarget());
}

TEST_F(TeamBattle, TheStepThatReleasesTheLastGroupWaitsOneMoreCounterBeforeTheGatheringEnds) {
    SlgTeamInput input = Troops(1);
    input.PushCreatruePos(kAt, 17);
    const auto team = CTeamMgr::Create(TeamCamp::Player, input, kAt, std::nullopt, false);
    CTeamFakeInput::NotifyTeamGather(team, {kAt});
    // Creatures that may move already: the release alone holds the gathering back.
    for (const auto& [id, creature] : team->GetAllCreature())
        creature->CanMove(true);
    Frames(11);
    EXPECT_TRUE(CTeamFakeInput::IsGathering(*team)) << "the step that released the group drew a counter";
    // Eleven frames have already run. The counter drawn by the releasing step adds 10 to 16 more,
    // so the gathering ends between frames 21 and 27, and the limit of 100 stops the loop if it
    // does not end.
    int32_t frame = 11;
    while (CTeamFakeInput::IsGathering(*team) && frame < 100) {
        Frames(1);
        ++frame;
    }
    EXPECT_GE(frame, 11 + 10);
    EXPECT_LE(frame, 11 + 16);
}

}  // namespace
}  // namespace kavo::test
