/*
 * Sends soldiers through a small walled city grid by broadcast messages and checks their route,
 * walk state and fade. The fixture registers an NpcMgr and gives it a grid; a later message names
 * a soldier node, and the test reads the path and state from the NpcCtl which that node then
 * carries. Two tests add the NpcCtl themselves and call it directly. A Ref reads as false once its
 * object is destroyed, which is how a test sees that a soldier has gone.
 */
#include <fmt/format.h>

#include "core/bus/msg_manager.h"
#include "game_support/game_test.h"
#include "map/city/npc_ctl.h"
#include "map/city/npc_mgr.h"

namespace kavo::test {
namespace {

constexpr int32_t kSize = 5;

/// A 5 × 5 grid, one unit a cell, with the walls that `walkable` says; ids are x * 10 + y. `shift` moves every cell's
/// position along x, and `more` lists further cells.
std::string Grid(std::function<bool(int32_t, int32_t)> walkable, int32_t shift = 0, std::string_view more = "") {
    std::string cells;
    for (int32_t x = 0; x < kSize; ++x)
        for (int32_t y = 0; y < kSize; ++y)
            cells += fmt::format(R"({}{{"grid_id": {}, "x": {}, "y": {}, "can_walk": {},
                "position": {{"x": {}, "y": 0, "z": {}}}}})",
                                 cells.empty() ? "" : ",", x * 10 + y, x, y, walkable(x, y) ? 1 : 0, x + shift, y);
    return fmt::format(R"({{"size": {}, "grid_id_2_coord_list": [{}{}]}})", kSize, cells, more);
}

class Soldiers : public GameTest {
protected:
    // The listener has to be on before the grid is sent, since the grid reaches the manager as a
    // message. The wall fills x = 2 except at y = 4, so a route from x = 0 to x = 4 must pass cell
    // (2, 4).
    Soldiers() {
        m_mgr = Node::Create("npc")->AddComponent<NpcMgr>();
        m_mgr->AddListener();
        Send("action_init_grid_basic_info", Grid([](int32_t x, int32_t y) { return x != 2 || y == 4; }));
    }

    // `trans` stays null for grid messages; soldier messages pass the node that is to walk. An
    // Error thrown while the message is handled comes back out of Send, which the refused grid's
    // test relies on.
    static void Send(std::string_view action, std::string json, Ref<Node> trans = {}) {
        MsgManager::Broadcast(MsgHelper::Action("MainCityNpc", action), Params{{"str", json}, {"trans", trans}});
    }

    Ref<NpcMgr> m_mgr;
};

TEST_F(Soldiers, ATrainedSoldierWalksRoundTheWallAndIsGoneHalfASecondAfterArriving) {
    const Ref<Node> soldier = Node::Create("soldier");
    Send("action_soldier_train_end", R"({"ori_id": 0, "target_id": 40, "speed": 4})", soldier);
    const Ref<NpcCtl> ctl = soldier->GetComponent<NpcCtl>();
    ASSERT_TRUE(ctl);
    ASSERT_FALSE(ctl->m_gzimo_path.empty());
    EXPECT_EQ(ctl->m_gzimo_path.front()->x, 0);
    for (const NpcCell& cell : ctl->m_gzimo_path)
        EXPECT_TRUE(cell->x != 2 || cell->y == 4) << "through the wall at " << cell->x << ", " << cell->y;
    EXPECT_EQ(ctl->m_gzimo_path.back()->x, 4);

    ASSERT_TRUE(RunUntil([&] { return ctl->m_state == WalkState::Idle; }));
    EXPECT_LT(glm::length(soldier->LocalPosition() - Vector3(4, 0, 0)), 1e-4f);
    // The two waits bracket the fade: 0.45 s after the arrival the node is still there, 0.55 s
    // after it is gone.
    RunFor(0.45);
    EXPECT_TRUE(soldier) << "still fading";
    RunFor(0.1);
    EXPECT_FALSE(soldier);
}

TEST_F(Soldiers, AWanderAvoidsWallsAndABlockedStartMovesToAWalkableCell) {
    Send("action_update_grid_info", R"({"grid_id_list": [{"id": 0, "status": 0}]})");
    const Ref<Node> soldier = Node::Create("soldier");
    Send("action_add_random_npc", R"({"ori_id": 0, "speed": 4, "ignore_diagonal": 1, "standby_interval": 1})", soldier);
    const Ref<NpcCtl> ctl = soldier->GetComponent<NpcCtl>();
    ASSERT_TRUE(ctl);
    ASSERT_FALSE(ctl->m_gzimo_path.empty());
    const NpcCell start = ctl->m_gzimo_path.front();
    EXPECT_FALSE(start->x == 0 && start->y == 0) << "the blocked origin is left for a walkable cell";
    // Starts at 1 because a step is judged against the cell before it. Without diagonals x or y
    // changes by one, so the distances add up to 1; a diagonal step would give 2.
    for (size_t i = 1; i < ctl->m_gzimo_path.size(); ++i) {
        const NpcCell a = ctl->m_gzimo_path[i - 1], b = ctl->m_gzimo_path[i];
        EXPECT_FALSE(b->IsWall);
        EXPECT_EQ(std::abs(a->x - b->x) + std::abs(a->y - b->y), 1) << "no diagonal steps";
    }
    EXPECT_TRUE(ctl->m_need_restart);

    // After its pause it asks for and gets the next wander.
    ASSERT_TRUE(RunUntil([&] { return ctl->m_state == WalkState::Idle; }));
    ASSERT_TRUE(RunUntil([&] { return ctl->m_state == WalkState::Walk; }));
    EXPECT_TRUE(soldier);
}

TEST_F(Soldiers, ASoldierWithoutARouteFadesOutAtOnce) {
    // The first entry is spelt out as a pair to fix the list's type, to which the bare braces then
    // convert. Asking for a restart does not save a soldier that has no path.
    for (const auto& [path, restart] :
         {std::pair{std::optional<NpcPath>(), false}, {NpcPath(), false}, {std::optional<NpcPath>(), true}}) {
        const Ref<Node> soldier = Node::Create("soldier");
        const Ref<NpcCtl> ctl = soldier->AddComponent<NpcCtl>();
        ctl->WalkToTarget(path, 4, restart, false, 1);
        Step();
        EXPECT_EQ(ctl->m_state, WalkState::Idle) << "restart " << restart;
        RunFor(0.45);
        EXPECT_TRUE(soldier) << "still fading";
        RunFor(0.1);
        EXPECT_FALSE(soldier) << "restart " << restart;
    }
}

TEST_F(Soldiers, AScriptMayAskForTheNextWanderGivingThePositionAsAVector) {
    const Ref<Node> soldier = Node::Create("soldier");
    // The long pause keeps the soldier from setting off again by itself, so the Walk state at the
    // end comes from the script's message.
    Send("action_add_random_npc", R"({"ori_id": 0, "speed": 4, "ignore_diagonal": 1, "standby_interval": 100})",
         soldier);
    const Ref<NpcCtl> ctl = soldier->GetComponent<NpcCtl>();
    ASSERT_TRUE(RunUntil([&] { return ctl->m_state == WalkState::Idle; }));
    Lua().SetGlobal("soldier", soldier);
    RunLua(R"(
        QZUtil.BroadcastMsgToNativeWithParam("MainCityNpc:action_npc_restart",
            {trans = soldier, x = 1, y = 1, Pos = Vector3(1, 0, 1), ignore_diagonal = false})
    )");
    EXPECT_EQ(ctl->m_state, WalkState::Walk);
}

TEST_F(Soldiers, MarchesAtItsSpeedAndAtTheDefaultWhenItsOwnCannotMove) {
    // At speed 4, half a second covers 2 units. Speeds 0 and -4 fall back to a default that covers
    // 0.5 units in one second. Target 4 is cell (0, 4), so the march runs straight along z and x
    // stays 0.
    for (const auto [speed, seconds, z] : {std::tuple{"4", 0.5, 2.0f}, {"0", 1.0, 0.5f}, {"-4", 1.0, 0.5f}}) {
        // Emptied in each round, or the log line for speed 0 would also count for -4.
        m_log.Clear();
        const Ref<Node> soldier = Node::Create("soldier");
        Send("action_soldier_train_end", fmt::format(R"({{"ori_id": 0, "target_id": 4, "speed": {}}})", speed),
             soldier);
        RunFor(seconds);
        // Each cell starts on the frame after the last one ended, so a march lags by up to a frame per cell.
        EXPECT_NEAR(soldier->LocalPosition().z, z, 0.25f) << "speed " << speed;
        EXPECT_NEAR(soldier->LocalPosition().x, 0, 1e-4f) << "speed " << speed;
        EXPECT_EQ(m_log.Contains("cannot move"), std::string_view(speed) != "4") << "speed " << speed;
        engine::DestroyNow(soldier);
    }
}

TEST_F(Soldiers, FacesEightWaysWithFiveClipsMirroringTheLeftHalf) {
    const Ref<Node> soldier = Build(R"({"name": "soldier", "children": [{"name": "position_root"}]})");
    const Ref<NpcCtl> ctl = soldier->AddComponent<NpcCtl>();
    Step();
    ctl->m_state = WalkState::Walk;
    // The size of a code is the clip's number; a negative sign turns position_root by 180 degrees
    // about y. So (-1, 0, -1) gives -3, which is walk_3 turned round. The last two rows are edge
    // cases: a target at the soldier's own place gives 4, and so does (2, 9, 0.5), whose height
    // does not count and which lies only 14 degrees off the x axis.
    const struct {
        Vector3 target;
        int32_t code;
        const char* clip;
    } rows[] = {{{0, 0, 1}, 2, "walk_2"},   {{1, 0, 1}, 3, "walk_3"},   {{1, 0, 0}, 4, "walk_4"},
                {{1, 0, -1}, 5, "walk_5"},  {{0, 0, -1}, -4, "walk_4"}, {{-1, 0, -1}, -3, "walk_3"},
                {{-1, 0, 0}, -2, "walk_2"}, {{-1, 0, 1}, 1, "walk_1"},  {{0, 0, 0}, 4, "walk_4"},
                {{2, 9, 0.5f}, 4, "walk_4"}};
    for (const auto& row : rows) {
        ctl->CheckDirection(row.target);
        EXPECT_EQ(ctl->m_tran_direction, row.code) << row.target.x << ", " << row.target.z;
        EXPECT_EQ(ctl->GetAnimationPrefix(row.code), row.clip);
        EXPECT_NEAR(ctl->pos_root->LocalEulerAngles().y, row.code > 0 ? 0 : 180, 1e-3f) << row.code;
    }
    ctl->m_state = WalkState::Idle;
    EXPECT_EQ(ctl->GetAnimationPrefix(-3), "idle_3");
    ctl->m_state = WalkState::Fly;
    EXPECT_EQ(ctl->GetAnimationPrefix(-3), "idle_0");
}

TEST_F(Soldiers, AGridWithoutAWalkableCellDropsTheWander) {
    // This grid replaces the fixture's, so there is no cell to start from, and the node ends up
    // without an NpcCtl.
    Send("action_init_grid_basic_info", Grid([](int32_t, int32_t) { return false; }));
    const Ref<Node> soldier = Node::Create("soldier");
    Send("action_add_random_npc", R"({"ori_id": 3, "speed": 1, "ignore_diagonal": 0, "standby_interval": 1})", soldier);
    EXPECT_FALSE(soldier->GetComponent<NpcCtl>());
    EXPECT_TRUE(m_log.Contains("no walkable cell"));
}

TEST_F(Soldiers, AGridThatFailsToLoadLeavesTheGridBeforeAsItWas) {
    // The new grid lies 100 units away, has no walls, and lists its last cell twice, so it is refused.
    EXPECT_THROW(Send("action_init_grid_basic_info",
                      Grid([](int32_t, int32_t) { return true; }, 100, R"(, {"grid_id": 44, "x": 4, "y": 4})")),
                 Error);

    const Ref<Node> soldier = Node::Create("soldier");
    Send("action_soldier_train_end", R"({"ori_id": 0, "target_id": 40, "speed": 4})", soldier);
    const Ref<NpcCtl> ctl = soldier->GetComponent<NpcCtl>();
    ASSERT_TRUE(ctl);
    // Had the new grid been kept, cell 0 would lie at x = 100 and the route could run straight
    // through x = 2.
    EXPECT_EQ(soldier->LocalPosition(), Vector3(0, 0, 0)) << "at cell 0 of the grid before";
    ASSERT_FALSE(ctl->m_gzimo_path.empty());
    for (const NpcCell& cell : ctl->m_gzimo_path)
        EXPECT_TRUE(cell->x != 2 || cell->y == 4) << "through the wall before at " << cell->x << ", " << cell->y;
    EXPECT_TRUE(m_mgr->has_init);
}

}  // namespace
}  // namespace kavo::test
