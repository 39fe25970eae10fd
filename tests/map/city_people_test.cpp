/*
 * Exercises the walkers of the city map at three levels: the manager that fills a pool of models
 * on bus messages, the finder that picks the next path, and the controller that moves one model,
 * rests it, reacts to taps and ends. The People tests go in through messages and then read the
 * manager's pool. The PeoplePaths test asks the finder about a small hand-made graph without a
 * scene. The Walker tests hand points or a finder straight to one controller and step frames. In
 * kConfig the lower limits equal the upper ones, so a random draw has one possible result.
 */
#include <set>

#include <fmt/format.h>

#include "app/manager.h"
#include "core/bus/msg_manager.h"
#include "core/config/config_util.h"
#include "game_support/game_test.h"
#include "map/city/main_city_people_ctl.h"
#include "map/city/main_city_people_manager.h"
#include "platform/engine/clock.h"
#include "platform/engine/render/renderer.h"
#include "resources/audio/sound_manager.h"
#include "resources/facade/res_mgr.h"
#include "resources/legacy/resource_manager.h"
#include "resources/loading_fixture.h"
#include "support/sounds.h"

namespace kavo::test {
namespace {

/// A square of four points 100 apart; each point has one path to the next. Building 201's door is point 3.
constexpr const char* kConfig = R"({
    "walk_people": [
        {"id": 1, "model_list": ["walker_a", "walker_b"], "speed_lower_limit": 2, "speed_upper_limit": 2},
        {"id": 2, "model_list": ["walker_c"], "speed_lower_limit": 2, "speed_upper_limit": 2}],
    "scene": [{"id": 1,
        "build_pos_point_idx": [{"build_id": 201, "point_idx": 3}],
        "vertex_list": [{"x": 0, "y": 0, "z": 0}, {"x": 100, "y": 0, "z": 0}, {"x": 100, "y": 100, "z": 0},
                        {"x": 0, "y": 100, "z": 0}],
        "total_path_list": [{"path": [1, 2]}, {"path": [2, 3]}, {"path": [3, 4]}, {"path": [4, 1]}],
        "point_idx_path_idx_list": [{"point_idx": 1, "path_idx_list": [0]}, {"point_idx": 2, "path_idx_list": [1]},
                                    {"point_idx": 3, "path_idx_list": [2]}, {"point_idx": 4, "path_idx_list": [3]}]}],
    "walk_time_lower_limit": 3, "walk_time_upper_limit": 3,
    "stay_time_lower_limit": 1, "stay_time_upper_limit": 1,
    "round_lower_limit": 1, "round_upper_limit": 1,
    "sign_action_lower_limit": 1, "sign_action_upper_limit": 1})";

// Walkers and spares share one pool per scene. Models() counts both, Walking() only the items in
// use in scene 1, so a wish for 3 people gives 6 and 3.
class People : public LoadingTest {
protected:
    // The config and the templates have to be in place before Install() and before the component
    // is added, because the manager has loaded them by the time this constructor returns: the
    // first test reads the name map without stepping a frame.
    People() {
        AddToBundle("ui/ui/scene/maincity/config", "config.txt", kConfig);
        for (const char* name : {"walker_a", "walker_b", "walker_c"})
            AddTemplate(std::string("ui/UI/Scene/MainCity/WalkPeople/") + name,
                        R"({"components": [{"type": "BoxCollider"}]})");
        Install();
        m_manager = Node::Create("people")->AddComponent<MainCityPeopleManager>();
    }

    // The handler runs inside this call, so a test may read the counts on the next line. The
    // payload is JSON text under the key "str", the same form a script sends.
    static void Send(std::string_view action, std::string text) {
        MsgManager::Broadcast(MsgHelper::Action("MainCityPeople", action), Params{{"str", std::move(text)}});
    }
    int32_t Walking() const { return m_manager->m_peopleResourceManager.GetUsedItemCount(1); }
    int32_t Models() const { return m_manager->m_model_root->ChildCount(); }

    Ref<MainCityPeopleManager> m_manager;
};

TEST_F(People, LoadsEveryListedTemplateAndWalksTheWantedNumber) {
    EXPECT_EQ(m_manager->characterNamePrefabMap->size(), 3u);
    // The list mixes a string and a number on purpose: "201" is read as the id 201, which has a
    // door in kConfig, while 999 has none.
    Send("action_scene_info", R"({"scene_id": 1, "people_num": 3, "build_pos_list": ["201", 999]})");
    EXPECT_EQ(Models(), 6) << "three spares";
    EXPECT_EQ(Walking(), 3);
    EXPECT_EQ(*m_manager->scene2BuildPosMap[1], std::vector<int32_t>{201}) << "ids without a door are dropped";
    Step(20, 0.1);
    const Ref<Node> first = m_manager->m_peopleResourceManager.peopleModelResourceMap[1][0]->modelObj;
    // A parked model stands at y -50000, while the square's points have y from 0 to 100, so any
    // height above -1000 tells a walker from a parked model.
    EXPECT_GT(first->LocalPosition().y, -1000) << "out on the paths";
    EXPECT_EQ(first->GetComponents<MainCityPeopleCtl>().size(), 1u);

    Send("action_scene_info", R"({"scene_id": 1, "people_num": 1, "build_pos_list": [201]})");
    EXPECT_EQ(Walking(), 3) << "nobody is taken away mid-walk";
    // Going from 3 to 1 takes effect only as walks end: two walkers are not sent out again, and
    // their models stay in the pool.
    ASSERT_TRUE(RunUntil([&] { return Walking() == 1; }, 0.25));
    // 200 frames of 0.25 s make 50 s, well over the 5 to 9 s a walker waits before it starts
    // again, so a surplus walker that still restarted would be counted here.
    Step(200, 0.25);
    EXPECT_EQ(Walking(), 1);
    EXPECT_EQ(Models(), 6);

    Send("action_scene_info", R"({"scene_id": 1, "people_num": 2, "build_pos_list": [201]})");
    EXPECT_EQ(Walking(), 2) << "raising the number adds only the difference";
    // Models leave the pool and come back, so a controller added at each start without a look for
    // an old one would pile up, and two on one node would both move it. A spare may have none,
    // hence "at most one".
    for (const auto& item : m_manager->m_peopleResourceManager.peopleModelResourceMap[1])
        EXPECT_LE(item->modelObj->GetComponents<MainCityPeopleCtl>().size(), 1u) << "one controller per model";
}

TEST_F(People, ATapNamedByTheWalkersPoolNameMakesThatWalkerReact) {
    Send("action_scene_info", R"({"scene_id": 1, "people_num": 2, "build_pos_list": [201]})");
    Step(20, 0.1);
    const auto& items = m_manager->m_peopleResourceManager.peopleModelResourceMap[1];
    const Ref<Node> second = items[1]->modelObj;
    EXPECT_TRUE(second->Name().ends_with("[1][1]")) << second->Name();
    Send("action_click", second->Name());
    // A name that matches no pooled model must be ignored and must not disturb the reaction just
    // started, so it is sent before the states are read.
    Send("action_click", "nobody[1][9]");
    EXPECT_EQ(second->GetComponent<MainCityPeopleCtl>()->m_state, MainCityPeopleCtl::WalkState::ClickAction);
    EXPECT_NE(items[0]->modelObj->GetComponent<MainCityPeopleCtl>()->m_state,
              MainCityPeopleCtl::WalkState::ClickAction);
}

TEST_F(People, ScriptsSetTheNumberOfWalkersThroughTheBus) {
    Lua().SetGlobal("people", m_manager);
    // The script sends the key and the table that Send() builds in C++. Its assert follows the
    // broadcast directly, so the message has to be handled before the call returns to Lua.
    RunLua(R"(
        local key = "MainCityPeople:action_scene_info"
        QZUtil.BroadcastMsgToNativeWithParam(key, {str = '{"scene_id": 1, "people_num": 3, "build_pos_list": [201]}'})
        assert(people.scene2PeopleNum[1] == 3)
    )");
    EXPECT_EQ(Models(), 6);
    EXPECT_EQ(Walking(), 3);
}

TEST_F(People, NumbersAtTheEdgesOfTheIntegersWrapAsTheyCountAndMakeNoWalkers) {
    // A negative number first, so that the next one is counted from it.
    for (const char* number : {"-1", "2147483647", "2147483646"}) {
        // The manager works with the difference from the number before. From -1 to 2147483647 that
        // is 2147483648, one more than int32_t holds, which wraps to -2147483648 and adds nobody.
        // From there to 2147483646 it is -1, which adds nobody either.
        SCOPED_TRACE(number);
        m_log.Clear();
        Send("action_scene_info", fmt::format(R"({{"scene_id": 1, "people_num": {}, "build_pos_list": []}})", number));
        EXPECT_EQ(Models(), 0);
        EXPECT_EQ(Walking(), 0);
    }
}

TEST_F(People, ARangeOfTheConfigurationEndingAtTheLargestIntegerIsDrawnWithinIt) {
    MainCityPeopleConfig& config = m_manager->m_mainCityPeopleConfig;
    // A draw that makes the upper limit exclusive by adding one would overflow at 2147483647. The
    // limits are changed before the first message, since the walkers draw their values when they
    // are sent out.
    config.round_lower_limit = 2147483646;
    config.round_upper_limit = 2147483647;
    config.sign_action_lower_limit = config.sign_action_upper_limit = 2147483647;
    Send("action_scene_info", R"({"scene_id": 1, "people_num": 3, "build_pos_list": [201]})");
    for (const auto& item : m_manager->m_peopleResourceManager.peopleModelResourceMap[1]) {
        // Spares lie in the same list and have not been sent out, so they hold no drawn values to
        // check.
        if (!item->m_used)
            continue;
        const Ref<MainCityPeopleCtl> ctl = item->modelObj->GetComponent<MainCityPeopleCtl>();
        EXPECT_GE(ctl->m_round, 2147483646);
        EXPECT_EQ(ctl->m_sign_action_count, 2147483647);
    }
}

TEST_F(People, LeavingTheCityEndsWalkersAndTheirPendingRestartsAndRemembersTheNumbers) {
    Send("action_scene_info", R"({"scene_id": 1, "people_num": 2, "build_pos_list": [201]})");
    // Until a walker has ended its walk and waits to start again.
    ASSERT_TRUE(RunUntil(
        [&] {
            // A walker that has ended its walk is disabled, not destroyed, and that is how the
            // test recognises one whose restart is pending. The search includes inactive nodes so
            // that none is missed.
            const auto walkers = m_manager->GetNode()->GetComponentsInChildren<MainCityPeopleCtl>(Search::WithInactive);
            return std::ranges::any_of(walkers, [](const Ref<MainCityPeopleCtl>& ctl) { return !ctl->IsEnabled(); });
        },
        0.25));
    m_log.Clear();
    Send("main_city_uninit", "");
    Step(2);
    EXPECT_EQ(Models(), 0);
    // 50 frames of 0.25 s are 12.5 s, past the longest wait of 9 s, so the pending restart comes
    // due within them even though its walker is gone.
    Step(50, 0.25);
    EXPECT_THAT(m_log.Errors(), testing::IsEmpty()) << "a pending restart finds its walker gone";
    Send("action_scene_info", R"({"scene_id": 1, "people_num": 1, "build_pos_list": []})");
    EXPECT_EQ(Models(), 0) << "not listening after leaving";

    // Enabling the manager again makes it listen again and rebuild its models from the remembered
    // number, here 2 + 3 = 5.
    m_manager->GetNode()->SetActive(false);
    m_manager->GetNode()->SetActive(true);
    EXPECT_EQ(Models(), 5) << "two remembered walkers and three spares before any message";
    m_manager->GetNode()->SetActive(false);
    m_manager->GetNode()->SetActive(true);
    Send("action_scene_info", R"({"scene_id": 1, "people_num": 1, "build_pos_list": []})");
    EXPECT_EQ(Walking(), 1) << "one message, one handling, after enabling twice";
}

TEST_F(People, AWalkerWaitingToStartAgainWhenTheCityIsHiddenStartsAfterItShowsAgain) {
    Send("action_scene_info", R"({"scene_id": 1, "people_num": 2, "build_pos_list": [201]})");
    // Returns the first walker that is waiting to restart, or an empty Ref if all are walking, so
    // it serves both as a condition and to fetch the walker.
    const auto waiting = [&] {
        for (const Ref<MainCityPeopleCtl> ctl :
             m_manager->GetNode()->GetComponentsInChildren<MainCityPeopleCtl>(Search::WithInactive))
            if (!ctl->IsEnabled())
                return ctl;
        return Ref<MainCityPeopleCtl>();
    };
    // Hidden for less than the wait, and for longer, as a fight hides the city.
    for (const double hidden : {0.5, 60.0}) {
        SCOPED_TRACE(hidden);
        ASSERT_TRUE(RunUntil([&] { return !!waiting(); }, 0.25));
        const Ref<MainCityPeopleCtl> ctl = waiting();
        m_manager->GetNode()->SetActive(false);
        // 0.5 s gives 2 frames, less than the shortest wait, and 60 s gives 240 frames, more than
        // the longest. The wait runs on in game time while the node is inactive.
        Step(static_cast<int>(hidden / 0.25), 0.25);
        m_manager->GetNode()->SetActive(true);
        // The wait is 5 to 9 s from the walk's end, and none of it is left after the long hide.
        const double end = engine::Time::PreciseGameTime() + (hidden < 9 ? 9.5 : 0.5);
        // Passing the deadline also ends this run successfully, so it is the check on IsEnabled()
        // below that tells a restart from a timeout.
        ASSERT_TRUE(RunUntil([&] { return ctl->IsEnabled() || engine::Time::PreciseGameTime() > end; }, 0.25));
        EXPECT_TRUE(ctl->IsEnabled()) << "walks again";
        EXPECT_EQ(Walking(), 2);
    }
}

}  // namespace
}  // namespace kavo::test

namespace kavo::test {
namespace {

// Point numbers start at 1 while path numbers start at 0, so point 11 needs at least 11 vertices.
// The arguments of GetPathList are the walker's id, the point it stands on, the point it came from
// (-1 for none) and whether it is due home.
TEST(PeoplePaths, ChoosesHomeWhenDueAvoidsTurningBackAndTheRailway) {
    SceneConfig config;
    config.vertex_list.assign(12, Vector3(0));
    config.build_pos_point_idx = {{201, 5}};
    // From point 1: back to 2, home to 5, across the railway to 11.
    config.total_path_list = {{{1, 2}}, {{1, 5}}, {{1, 11}}};
    config.point_idx_path_idx_list = {{1, {0, 1, 2}}, {9, {2}}};
    PathFinder finder(config);
    finder.SetAvailableBuildingList({201});

    // The choice is random, so one good answer proves little. If the three paths from point 1 were
    // drawn evenly, a forbidden one would stay unseen in 20 draws with a chance of (2/3)^20, about
    // 3 in 10000.
    for (int32_t i = 0; i < 20; ++i) {
        const PathFinder::Choice home = finder.GetPathList(1, 1, 5, true);
        EXPECT_TRUE(home.find_build_point_success);
        EXPECT_EQ(home.newLastIdx, 5) << "home even when it leads back";
        EXPECT_NE(finder.GetPathList(2, 1, 2, false).newLastIdx, 2) << "never straight back when there is another way";
    }
    // Point 7 has no entry in the path list. The caller then gets no points and 1 as the end
    // point, so it has to look at the points before it walks.
    const PathFinder::Choice none = finder.GetPathList(3, 7, -1, false);
    EXPECT_TRUE(none.points.empty());
    EXPECT_EQ(none.newLastIdx, 1);

    // This flag is static and outlives the test, so it is set back at the end; otherwise later
    // tests would run with the railway closed.
    MainCityPeopleManager::s_can_cross_train = false;
    // Point 9 has only path 2, the one to point 11. With no other way left the ban gives in, so
    // that the walker is not stranded.
    EXPECT_EQ(finder.GetPathList(4, 9, -1, false).newLastIdx, 11) << "the first path when every path crosses";
    for (int32_t i = 0; i < 20; ++i)
        EXPECT_NE(finder.GetPathList(5, 1, -1, false).newLastIdx, 11);
    MainCityPeopleManager::s_can_cross_train = true;
}

// Tests one controller without the manager, so each test does the manager's part itself:
// SetNavPointList() first, then Relocate(0) to stand on the first point, then BeginWalk().
class Walker : public GameTest {
protected:
    /// A model whose animator has every state a walker plays; its tap reaction lasts 1.5 s.
    Ref<MainCityPeopleCtl> Model() {
        std::string states = R"({"name": "Show"}, {"name": "Disappear"}, {"name": "Empty"}, {"name": "Idle_0"},
            {"name": "Feedback", "clip": "walker/Feedback"})";
        // Adds 15 states, five numbered ones of each kind. Each begins with a comma because the
        // literal above ends without one. The resources have to be added before Build() asks for
        // the controller.
        for (int32_t n = 1; n <= 5; ++n)
            for (const char* kind : {"Walk_", "Idle_", "Sign_"})
                states += fmt::format(R"(, {{"name": "{}{}"}})", kind, n);
        AddResource("walker/Feedback.clip.json", R"({"length": 1.5})");
        AddResource("walker/walker.controller.json", R"({"states": [)" + states + "]}");
        const Ref<Node> model =
            Build(R"({"name": "walker", "components": [{"type": "Animator", "controller": "walker/walker"}]})");
        const Ref<MainCityPeopleCtl> ctl = model->AddComponent<MainCityPeopleCtl>();
        ctl->SetModelTrans(model);
        return ctl;
    }
};

TEST_F(Walker, FacesEightWaysWithFiveClipsTurningTheModelForTheOtherThree) {
    const Ref<MainCityPeopleCtl> ctl = Model();
    // Disabled, so that the controller's own frames do not turn the model between the direct
    // calls. The state is set by hand because it decides the prefix of the clip.
    ctl->SetEnabled(false);
    ctl->m_state = MainCityPeopleCtl::WalkState::Walk;
    const struct {
        Vector3 target;
        int32_t direction;
        const char* clip;
        float turn;
    } rows[] = {{{0, 1, 0}, 1, "Walk_1", 0},    {{1, 1, 0}, 2, "Walk_2", 0},    {{1, 0, 0}, 3, "Walk_3", 0},
                {{1, -1, 0}, 4, "Walk_4", 0},   {{0, -1, 0}, 5, "Walk_5", 0},   {{-1, -1, 0}, 6, "Walk_4", 180},
                {{-1, 0, 0}, 7, "Walk_3", 180}, {{-1, 1, 0}, 8, "Walk_2", 180}, {{3, 1.2f, 9}, 3, "Walk_3", 0}};
    for (const auto& row : rows) {
        ctl->CheckDirection(row.target);
        Step();
        EXPECT_EQ(ctl->m_tran_direction, row.direction) << row.target.x << ", " << row.target.y;
        EXPECT_TRUE(ctl->m_model_animator->CurrentState(0).IsName(row.clip)) << row.direction;
        EXPECT_NEAR(ctl->GetNode()->LocalEulerAngles().y, row.turn, 1e-3f) << row.direction;
    }
    ctl->m_state = MainCityPeopleCtl::WalkState::ClickAction;
    EXPECT_EQ(ctl->GetAnimationPrefix(4), "Idle_0");
}

TEST_F(Walker, WalksFiftyUnitsASecondAtSpeedOneAndAtThatSpeedWhenItsOwnCannotMove) {
    // The distance is speed * 50 * time: 2 * 50 * 0.5 = 50. For 0 and -3 the speed one is used
    // instead, 1 * 50 * 0.5 = 25, and a message is logged, so the log is cleared for each row.
    for (const auto [speed, x_after_half_a_second] : {std::pair{2.0f, 50.0f}, {0.0f, 25.0f}, {-3.0f, 25.0f}}) {
        m_log.Clear();
        const Ref<MainCityPeopleCtl> ctl = Model();
        ctl->SetNavPointList({Vector3(0), Vector3(100, 0, 0), Vector3(100, 100, 0)});
        ctl->m_speed = speed;
        ctl->Relocate(0);
        ctl->BeginWalk();
        RunFor(0.5);
        EXPECT_NEAR(ctl->GetNode()->LocalPosition().x, x_after_half_a_second, 1.5f) << "speed " << speed;
        EXPECT_EQ(m_log.Contains("cannot move"), speed <= 0) << "speed " << speed;
        engine::DestroyNow(ctl->GetNode());
    }
}

TEST_F(Walker, TakesTheNextPointOnceCloserThanOneAndPassesATargetAlreadyThatCloseInTheNextFrame) {
    const Ref<MainCityPeopleCtl> ctl = Model();
    const Vector3 corner(10, 0, 0), near_corner(10, 0.2f, 0);
    ctl->SetNavPointList({Vector3(0), corner, near_corner, Vector3(10, 10, 0)});
    ctl->Relocate(0);
    ctl->BeginWalk();
    Vector3 before = ctl->GetNode()->LocalPosition();
    int32_t frame = 0;
    // The position is saved before each step, so after the loop it is the place from which the
    // turn was decided. The limit of 120 frames makes a stuck walker fail the assert below instead
    // of looping forever.
    for (; frame < 120 && ctl->m_from_nav_point_index == 0; ++frame) {
        before = ctl->GetNode()->LocalPosition();
        Step();
    }
    ASSERT_EQ(ctl->m_from_nav_point_index, 1);
    EXPECT_LT(glm::length(before - corner), 1.0f) << "where it stood when it turned";
    EXPECT_LT(before.x, corner.x) << "it never reaches the point itself";
    Step();
    EXPECT_EQ(ctl->m_from_nav_point_index, 2) << "a target that is already near is passed in the next frame";
    EXPECT_EQ(ctl->m_to_nav_point, Vector3(10, 10, 0));
}

TEST_F(Walker, AWalkThatEndsMidSegmentStopsThereAndGoesOnFromThereLater) {
    const Ref<MainCityPeopleCtl> ctl = Model();
    ctl->SetNavPointList({Vector3(0), Vector3(1000, 0, 0), Vector3(1000, 1000, 0)});
    // The first segment is 1000 units long, far more than a walk of 0.3 s covers, so the walk must
    // end between points. The 1000 rounds keep the walker from finishing them during the test.
    ctl->m_walk_time_limit = 0.3f;
    ctl->m_round = 1000;
    ctl->Relocate(0);
    ctl->BeginWalk();
    // Each rest is an idle of 4 s or a sign of 2 s, and the next walk comes at random three times in ten: 200 s of
    // frames leave no chance of a try that never walks again.
    const auto step_until = [&](auto done) {
        // With rests of at most 4 s, 200 s hold about 50 of them, and 0.7 to the power of 50 is
        // about 2 in 100 million.
        for (int32_t frame = 0; frame < 12000 && !done(); ++frame)
            Step();
        return done();
    };
    ASSERT_TRUE(step_until([&] { return ctl->m_state != MainCityPeopleCtl::WalkState::Walk; }));
    const Vector3 stopped = ctl->GetNode()->LocalPosition();
    EXPECT_GT(stopped.x, 0);
    EXPECT_LT(stopped.x, 1000) << "between two points";
    // 20 frames are a third of a second, shorter than the shorter rest of 2 s, so the walker
    // cannot have started again yet.
    Step(20);
    EXPECT_EQ(ctl->GetNode()->LocalPosition(), stopped) << "stands while idle or signing";

    ASSERT_TRUE(step_until([&] { return ctl->m_state == MainCityPeopleCtl::WalkState::Walk; }));
    const Vector3 resumed = ctl->GetNode()->LocalPosition();
    EXPECT_EQ(resumed, stopped);
    // Six frames are a tenth of a second, 5 units at speed one. A leap to the next point, or a
    // start over from the first, would break the bounds below.
    Step(6);
    const Vector3 later = ctl->GetNode()->LocalPosition();
    EXPECT_GT(later.x, resumed.x) << "on towards the same point";
    EXPECT_LT(later.x, resumed.x + 10);
    EXPECT_EQ(later.y, 0);
}

TEST_F(Walker, OnceItsRoundsAreDoneWithNoBuildingToReachItWalksPathAfterPathWithoutEnd) {
    SceneConfig config;
    config.vertex_list = {Vector3(0), Vector3(100, 0, 0), Vector3(100, 100, 0), Vector3(0, 100, 0)};
    config.build_pos_point_idx = {{201, 3}};
    config.total_path_list = {{{1, 2}}, {{2, 3}}, {{3, 4}}, {{4, 1}}};
    config.point_idx_path_idx_list = {{1, {0}}, {2, {1}}, {3, {2}}, {4, {3}}};
    const auto finder = std::make_shared<PathFinder>(config);
    finder->SetAvailableBuildingList({});

    const Ref<MainCityPeopleCtl> ctl = Model();
    int32_t ends = 0;
    ctl->SetEndListener([&](int32_t, Ref<MainCityPeopleCtl>) { ++ends; });
    ctl->pathFinder = finder;
    // The controller takes its later paths from the finder by itself, beginning where this one
    // ends, so the end and start points have to be set along with the points.
    const PathFinder::Choice first = finder->GetPathList(ctl->InstanceId(), 1, -1, false);
    ctl->SetNavPointList(first.points);
    ctl->path_end_point_idx = first.newLastIdx;
    ctl->last_path_start_point_idx = 1;
    ctl->m_speed = 2;
    // With this limit a normal walk would end many times within the 6 s below. Staying in Walk
    // shows that the limit no longer counts once the rounds are done, which m_round = 0 brings
    // about early.
    ctl->m_walk_time_limit = 0.5f;
    ctl->m_round = 0;
    ctl->Relocate(0);
    ctl->BeginWalk();

    std::set<int32_t> path_ends;
    for (int32_t frame = 0; frame < 60 * 6; ++frame) {
        Step();
        ASSERT_EQ(ctl->m_state, MainCityPeopleCtl::WalkState::Walk) << "frame " << frame;
        path_ends.insert(ctl->path_end_point_idx);
    }
    EXPECT_TRUE(ctl->m_has_over_round);
    // 2147483648 s are some 68 years, so the state does not run out. It is also what 2147483647
    // becomes as a float, which cannot hold that number exactly.
    EXPECT_EQ(ctl->current_state_limit_time, 2147483648.0f);
    EXPECT_EQ(path_ends.size(), 4u) << "once round the square at 100 units a second";
    EXPECT_FALSE(ctl->is_disappearing);
    EXPECT_EQ(ends, 0);
}

TEST_F(Walker, APersonFarAboveOrBelowTheIntegersIsDrawnAtTheOutermostOrder) {
    // The sorting order falls as y rises, so a person higher up is drawn behind. 3e9 is beyond the
    // 2147483647 of int32_t, and converting such a float directly is undefined in C++, so the
    // value has to be clamped first.
    for (const float height : {3e9f, -3e9f}) {
        const Ref<MainCityPeopleCtl> ctl = Model();
        const Ref<engine::SpriteRenderer> sprite = ctl->GetNode()->AddComponent<engine::SpriteRenderer>();
        ctl->SetNavPointList({Vector3(0, height, 0), Vector3(100, height, 0)});
        ctl->Relocate(0);
        ctl->BeginWalk();
        RunFor(0.1);
        EXPECT_EQ(sprite->m_sorting_order,
                  height > 0 ? std::numeric_limits<int32_t>::min() : std::numeric_limits<int32_t>::max());
        engine::DestroyNow(ctl->GetNode());
    }
}

TEST_F(Walker, ATapReactsForTheFeedbackClipWithTheKindsSoundAndASecondTapDoesNothing) {
    AddResource("music/hello.wav", WavFile(2));
    ConfigUtil::Init();
    Manager::SetManagerObj(Node::Create("ManagerHelper"));
    ResourceManager::Init();
    ResMgr::Init();
    SoundManager::Init();
    const Ref<MainCityPeopleCtl> ctl = Model();
    // Taken from the length in Feedback.clip.json; a model without clips gets 2 s instead.
    EXPECT_FLOAT_EQ(ctl->m_click_action_time_limit, 1.5f);
    ctl->SetNavPointList({Vector3(0), Vector3(100, 0, 0), Vector3(100, 100, 0)});
    ctl->sound_name = "hello";
    ctl->Relocate(0);
    ctl->BeginWalk();
    Step();
    ctl->ClickAction();
    EXPECT_TRUE(SoundManager::IsPlaying("hello"));
    EXPECT_EQ(ctl->m_state, MainCityPeopleCtl::WalkState::ClickAction);
    const float started = ctl->current_state_start_time;
    const int32_t rounds = ctl->current_round_count;
    const float x = ctl->GetNode()->LocalPosition().x;
    RunFor(0.5);
    ctl->ClickAction();
    EXPECT_EQ(ctl->current_state_start_time, started) << "already reacting";
    EXPECT_TRUE(ctl->m_model_animator->CurrentState(0).IsName("Feedback"));
    EXPECT_NEAR(ctl->GetNode()->LocalPosition().x, x, 1.0f) << "stands still while reacting";
    // This makes 1.6 s since the first tap, just past the clip's 1.5 s. Had the second tap at 0.5
    // s restarted the reaction, it would last until 2.0 s and the walker would still be standing.
    RunFor(1.1);
    EXPECT_EQ(ctl->m_state, MainCityPeopleCtl::WalkState::Walk);
    // A tap reaction uses up one round, like any other stop.
    EXPECT_EQ(ctl->current_round_count, rounds + 1);
}

TEST_F(Walker, WithoutAPathItDisappearsOnceAndEnds) {
    const Ref<Node> model = Node::Create("walker");
    const Ref<MainCityPeopleCtl> ctl = model->AddComponent<MainCityPeopleCtl>();
    int32_t ends = 0;
    ctl->SetEndListener([&](int32_t, Ref<MainCityPeopleCtl>) { ++ends; });
    ctl->SetModelTrans(model);
    // One point makes no segment to walk, so the walker goes straight to disappearing. The
    // listener must hear of it once, not in each of the three frames.
    ctl->SetNavPointList({Vector3(1, 2, 3)});
    EXPECT_EQ(ctl->m_sign_action_time_limit, 2) << "a model without clips";
    EXPECT_EQ(ctl->m_click_action_time_limit, 2);
    Step(3);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(ctl->IsEnabled());
    EXPECT_EQ(model->LocalPosition(), Vector3(0, -50000, 0)) << "parked";
}

}  // namespace
}  // namespace kavo::test
