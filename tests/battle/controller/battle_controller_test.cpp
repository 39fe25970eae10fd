/*
 * Drives a whole battle scene through the messages that the game's scripts send and checks what it
 * sends back. The fixture builds the scene's root, records every notice meant for the scripts, and
 * offers SetUpBattle, which sends the set-up messages in order. Tests then land troops, begin the
 * battle and let time pass with Step, RunFor or RunUntil, as many results appear in a later frame.
 * Some tests call the controller from Lua instead, to check the binding.
 */
#include "app/manager.h"
#include "battle/battle_test.h"
#include "battle/controller/battle_scene_mgr.h"
#include "battle/data/blood_bar.h"
#include "battle/data/command_num.h"
#include "battle/data/rts_battle_config.h"
#include "battle/data/rts_battle_level.h"
#include "battle/data/rts_battle_util.h"
#include "battle/data/rts_effect_mgr.h"
#include "battle/movement/troop_info.h"
#include "battle/skills/ai_skill_base.h"
#include "battle/skills/ai_skill_signal.h"
#include "core/bus/msg_manager.h"
#include "core/config/config_util.h"
#include "platform/engine/class_registry.h"
#include "platform/engine/clock.h"
#include "platform/engine/node.h"
#include "platform/engine/object.h"
#include "platform/engine/render/camera.h"
#include "platform/pathfinding/path_grid.h"
#include "platform/widgets/label.h"
#include "resources/audio/sound_helper.h"
#include "resources/audio/sound_manager.h"
#include "resources/facade/res_mgr.h"
#include "resources/legacy/resource_manager.h"
#include "support/log_capture.h"

namespace kavo::battle {
namespace {

using testing::Contains;
using testing::ElementsAre;

// Each test starts with a fresh root whose controller has had one frame to start up, but with no
// battle set up. Tests that need one call SetUpBattle.
class BattleControllerTest : public test::BattleTest {
protected:
    BattleControllerTest() {
        // Notices for the scripts land in a list, as the key, a space and the JSON text. A test
        // can thus match the key alone or the key together with its payload.
        MsgManager::SetMsgToLuaCbk(
            [this](std::string key, std::string text) { m_notices.push_back(key + " " + text); });
        m_root = NewRoot();
        Step();
    }
    ~BattleControllerTest() override {
        // These values are static and outlive the fixture. Without the reset, a test that stops
        // while paused would leave time standing still for the next one.
        engine::Time::SetTimeScale(1);
        BattleSceneMgr::IsSimulator = false;
        RTSBattleUtil::UnInitBattleLevelConfig();
    }

    Ref<Node> NewRoot() { return Build(*ResMgr::LoadText("UI/Scene/RTSBattle/rts_battle_root.node")); }
    // Looked up on each call and not kept, so that it finds the new controller after a test has
    // replaced m_root.
    Ref<BattleSceneMgr> Mgr() const { return m_root->GetComponent<BattleSceneMgr>(); }

    static void Send(std::string_view action, const std::string& json = {}) {
        // The JSON travels as one text under the name str, the same form in which the Lua tests
        // pass it. Without JSON the message has no parameters.
        MsgManager::Broadcast("RTSBattle:" + std::string(action),
                              json.empty() ? Params::New() : Params{{"str", Value(json)}});
    }

    /// Slots, commanders, set-up and the scene of map 20001, with one defender in slot 1.
    void SetUpBattle() {
        // The three places for the player become slots 1 to 3, since slot 0 is kept as a filler.
        // The defender is given by enemy_id 2, which picks the second commander record sent next.
        Send("action_init_troop_pos", R"({"enemy_pos": [{"pos": {"x": 50, "y": 0, "z": 70}, "direction": 5}],
            "self_pos": [{"pos": {"x": 20, "y": 0, "z": 10}, "direction": 1},
                         {"pos": {"x": 25, "y": 0, "z": 10}, "direction": 1},
                         {"pos": {"x": 30, "y": 0, "z": 10}, "direction": 1}], "enemy_id": [2]})");
        Send("action_parse_commander_info", R"([
            {"a0": 100, "a1": 500, "a2": 35, "a3": 12, "a4": 4.8, "a5": 0, "a6": 0, "a7": 0, "a8": 0, "a9": 20},
            {"a0": 80, "a1": 400, "a2": 30, "a3": 10, "a4": 3, "a5": 0, "a6": 0, "a7": 1, "a8": 0, "a9": 20}])");
        // This is JSON inside a JSON string, which is why its quotes are escaped. The values later
        // tests rely on are 30 points to spend, 250 men in troop 1, skill 9 with prices of 10 and
        // then 20, and skill 5 without a price.
        const std::string enter = R"({\"floor_id\": 3, \"honor_point\": 30, \"troop\": [{\"m_id\": 1, )"
                                  R"(\"m_save_num\": 250, \"m_conv_rate\": 0.5, \"m_attack_buff\": 0, )"
                                  R"(\"m_defense_buff\": 0, \"m_health_buff\": 0, \"life_troop_list\": [1, 2]}], )"
                                  R"(\"skill\": [{\"skill_id\": 9, \"skill_type\": 7, \"skill_value\": 5000, )"
                                  R"(\"counter_list\": [], \"skill_duration\": 10, \"m_bound_type\": 0, )"
                                  R"(\"skill_range\": 0, \"effect_frequency\": 4, \"associate_skill_frequency\": 0, )"
                                  R"(\"associate_skill_value\": 0, \"effect_scale\": 15000, )"
                                  R"(\"command_point_list\": [10, 20]}, {\"skill_id\": 5, \"skill_type\": 8, )"
                                  R"(\"skill_value\": 100, \"counter_list\": [], \"skill_duration\": 10, )"
                                  R"(\"m_bound_type\": 0, \"skill_range\": 0, \"effect_frequency\": 0, )"
                                  R"(\"associate_skill_frequency\": 0, \"associate_skill_value\": 0, )"
                                  R"(\"effect_scale\": 10000, \"command_point_list\": []}]})";
        Send("action_enter_attack", R"({"battle_key": "k7", "enter_param": ")" + enter + R"("})");
        // Sent last, because the defenders are created when the scene is loaded and need the slots
        // and records from the messages before.
        Send("action_on_scene_loaded", R"({"map_id": 20001})");
    }

    // Counts over the whole test, as the list is not emptied in between. A longer prefix, with its
    // JSON, narrows the count to one payload.
    int32_t Count(std::string_view prefix) const {
        return static_cast<int32_t>(std::count_if(m_notices.begin(), m_notices.end(),
                                                  [&](const std::string& n) { return n.starts_with(prefix); }));
    }

    void KillAll(const AIList& list) {
        // Walks a copy, because a unit that dies may leave the roster that was passed in.
        for (const Ref<AICharacterBase>& unit : AIList(list)) {
            // Setting the points to 0 is not enough on its own; CheckDie is what acts on it.
            unit->TestSetCurHP(0);
            unit->CheckDie({});
        }
    }

    Ref<Node> m_root;
    std::vector<std::string> m_notices;
};

// Checks that each set-up message has arrived where the battle reads it, then moves a commander
// about from Lua.
TEST_F(BattleControllerTest, SetUpReadsSlotsRecordsAndTheSceneAndCreatesTheDefenders) {
    SetUpBattle();
    const Ref<BattleSceneMgr> mgr = Mgr();
    EXPECT_EQ(BattleSceneMgr::Instance, mgr);
    // Three slots were sent; the fourth entry is the filler at index 0, which lets a slot number
    // serve as the index.
    EXPECT_EQ(mgr->m_self_pos_list.size(), 4u);
    EXPECT_EQ(mgr->m_floor_id, 3);
    EXPECT_EQ(mgr->GetCurCommandPoint(), 30);
    EXPECT_EQ(mgr->GetSceneState(), EnumSceneState::SendTroop);
    EXPECT_EQ(mgr->m_troop_info_list.at(0)->m_save_num, 250);
    ASSERT_EQ(mgr->GetDefendTroop().size(), 1u);
    const Ref<AICharacterBase> defender = mgr->GetDefendTroop()[0];
    // The defender in slot 1 has the id 101, while an attacker's id is its slot number, as the 3
    // in the script below shows. The two sides therefore do not share ids.
    EXPECT_EQ(defender->GetID(), 101);
    EXPECT_EQ(defender->GetNode()->Name(), "[101]troop_Solider");
    // The speed of the second record; the first would give 4.8. It shows that enemy_id counts the
    // records from 1.
    EXPECT_EQ(defender->GetMoveSpeed(), 3.0f);
    EXPECT_EQ(defender->GetAttackRange(), 3);
    EXPECT_EQ(mgr->m_astar_asset_path, "UI/Scene/RTSBattle/astar_path_20001");
    EXPECT_TRUE(mgr->m_astar_go);
    EXPECT_EQ(mgr->NavigateMap()->GridGraph(), pathfinding::PathGrid::Active());

    // Placing commanders from the scripts' side of the binding.
    RunLua(R"(
        local mgr = BattleSceneMgr.Instance
        assert(mgr:GetBattleState() == EnumBattleState.NotStart)
        mgr:action_create_commander({str = '{"commander_id": 1, "pos_index": 2}'})
        assert(mgr:GetCommanderTransByPosIndex(2).name == "[2]troop_Solider")
        mgr:action_change_commander_pos_index({str = '{"old_pos_index": 2, "new_pos_index": 3}'})
        assert(mgr:GetCommanderTransByPosIndex(3).name == "[3]troop_Solider")
        assert(mgr:GetMyAttackerTroop()[0]:GetID() == 3)
    )");
    EXPECT_THAT(m_notices,
                Contains("RTSBattle:action_set_self_pos_commander_dict {\"pos_index\":2,\"commander_id\":1}"));
    // Slot 3 is taken since the move above, so a second commander there is an error, and the
    // roster must still hold one.
    EXPECT_NE(
        LuaError("BattleSceneMgr.Instance:action_create_commander({str = '{\"commander_id\": 1, \"pos_index\": 3}'})"),
        "");
    EXPECT_EQ(mgr->GetMyAttackerTroop().size(), 1u);
}

// Follows a battle from its start to a win and sends every message that might produce another
// result on the way.
TEST_F(BattleControllerTest, ABattleSendsExactlyOneResult) {
    SetUpBattle();
    Send("action_create_commander", R"({"commander_id": 1, "pos_index": 1})");
    Send("action_battle_begin");
    EXPECT_EQ(Mgr()->GetBattleState(), EnumBattleState::Start);
    // Each troop starts its steps within half a second of the begin.
    Step(20, 0.05);
    EXPECT_TRUE(Mgr()->GetMyAttackerTroop()[0]->m_can_update);
    Send("action_battle_start_countdown_end");
    // Sent twice on purpose: the request to enter must go out once. The key k7 comes back as ak7.
    Send("action_battle_start_countdown_end");
    EXPECT_EQ(Count("RTSBattle:action_confirm_dungeon_rpg_enter {\"floor_id\":3,\"battle_key\":\"ak7\"}"), 1);

    KillAll(Mgr()->GetDefendTroop());
    // The win is found in a frame after the last defender dies, not at the moment of death.
    Step();
    EXPECT_EQ(Mgr()->GetBattleState(), EnumBattleState::Win);
    // The end countdown after a win changes nothing, nor does a start message.
    Send("action_battle_end_countdown_end");
    Send("action_battle_start_countdown_end");
    Send("action_quit");
    // The success notice comes some time after the win, so the test waits before it counts. This
    // would also catch a second notice that came late.
    RunFor(1.5);
    EXPECT_EQ(Count("RTSBattle:action_battle_success"), 1);
    EXPECT_EQ(Count("RTSBattle:action_battle_lose"), 0);
    EXPECT_EQ(Mgr()->GetBattleState(), EnumBattleState::Win);
}

// With no attacker on the field, the first frame after the begin decides the battle. Quitting
// afterwards must not report the loss a second time.
TEST_F(BattleControllerTest, ABattleWithoutAttackersIsLostAndQuitLosesOnlyARunningBattle) {
    SetUpBattle();
    Send("action_battle_begin");
    Step();
    EXPECT_EQ(Mgr()->GetBattleState(), EnumBattleState::Lose);
    EXPECT_EQ(Count("RTSBattle:action_battle_lose"), 1);
    Send("action_quit");
    EXPECT_EQ(Count("RTSBattle:action_battle_lose"), 1);
}

TEST_F(BattleControllerTest, QuittingARunningBattleLosesItAtOnce) {
    SetUpBattle();
    Send("action_create_commander", R"({"commander_id": 1, "pos_index": 1})");
    Send("action_battle_begin");
    Step();
    ASSERT_EQ(Mgr()->GetBattleState(), EnumBattleState::Start);
    // No frame runs between this message and the checks, so the loss has to be set and reported
    // while the message is handled.
    Send("action_quit");
    EXPECT_EQ(Mgr()->GetBattleState(), EnumBattleState::Lose);
    EXPECT_EQ(Count("RTSBattle:action_battle_lose"), 1);
    // Leaves time for a success notice that might still be waiting.
    RunFor(1.5);
    EXPECT_EQ(Count("RTSBattle:action_battle_success"), 0);
}

TEST_F(BattleControllerTest, PauseHoldsThePendingSuccessNotice) {
    SetUpBattle();
    Send("action_create_commander", R"({"commander_id": 1, "pos_index": 1})");
    Send("action_battle_begin");
    // The battle is won before the pause, so at this point the success notice is waiting to be
    // sent.
    KillAll(Mgr()->GetDefendTroop());
    Step();
    Send("action_pause_game");
    EXPECT_EQ(engine::Time::TimeScale(), 0);
    EXPECT_TRUE(Mgr()->GetMyAttackerTroop()[0]->m_paused);
    // Three seconds would be more than enough for the notice if time ran, as 1.2 seconds suffice
    // once the game resumes. The wait has to follow the game's time scale and not the real clock.
    RunFor(3);
    EXPECT_EQ(Count("RTSBattle:action_battle_success"), 0);
    Send("action_resume_game");
    RunFor(1.2);
    EXPECT_EQ(Count("RTSBattle:action_battle_success"), 1);
}

// Runs three set-ups in one test: one left before it begins, one won on the same controller, and
// one won on a new controller after the first root is destroyed.
TEST_F(BattleControllerTest, QuitSceneEmptiesTheRootsAndASecondBattleRunsOnTheSameAndOnANewController) {
    // Counts the path graphs under battle_root by their name. One left over from an earlier load
    // would show as a second.
    const auto graphs = [&] {
        int32_t n = 0;
        for (const Ref<Node>& child : m_root->Find("battle_root")->Children())
            n += child->Name().starts_with("astar_path_") ? 1 : 0;
        return n;
    };
    SetUpBattle();
    // The scene reported loaded a second time keeps one graph.
    Send("action_on_scene_loaded", R"({"map_id": 20001})");
    Step();
    EXPECT_EQ(graphs(), 1);
    Send("action_create_commander", R"({"commander_id": 1, "pos_index": 1})");
    Send("action_quit_scene");
    Step();
    EXPECT_EQ(graphs(), 0);
    for (const std::string root :
         {"ai_root", "tombstone_root", "damage_root", "skill_root", "effect_root", "bullet_root", "transport_root"})
        EXPECT_EQ(m_root->Find("battle_root/" + root)->ChildCount(), 0) << root;
    EXPECT_TRUE(Mgr()->GetMyAttackerTroop().empty());
    EXPECT_FALSE(Mgr()->m_astar_go);
    // Quitting the scene resets the battle's state but keeps the command points at the 30 they
    // were set to.
    EXPECT_EQ(Mgr()->GetBattleState(), EnumBattleState::NotStart);
    EXPECT_EQ(Mgr()->GetCurCommandPoint(), 30);
    // A second tear-down finds nothing to undo.
    Send("action_quit_scene");

    SetUpBattle();
    Send("action_create_commander", R"({"commander_id": 2, "pos_index": 1})");
    Send("action_battle_begin");
    KillAll(Mgr()->GetDefendTroop());
    RunFor(1.2);
    // One success in total, as the first set-up was left before its battle began.
    EXPECT_EQ(Count("RTSBattle:action_battle_success"), 1);

    Send("action_quit_scene");
    // Destroying the root must clear the static Instance as well, or the next controller would
    // meet a pointer to the old one.
    engine::DestroyNow(m_root);
    EXPECT_FALSE(BattleSceneMgr::Instance);
    m_root = NewRoot();
    Step();
    // The old controller no longer listens: one new set of defenders, on the new controller alone.
    SetUpBattle();
    // Both controllers would answer the same messages if the old one still listened, so the count
    // of defenders and of notices shows whether it does.
    EXPECT_EQ(Mgr()->GetDefendTroop().size(), 1u);
    Send("action_create_commander", R"({"commander_id": 1, "pos_index": 1})");
    Send("action_battle_begin");
    KillAll(Mgr()->GetDefendTroop());
    RunFor(1.2);
    // Two over the whole test: one from the second battle and one from this one.
    EXPECT_EQ(Count("RTSBattle:action_battle_success"), 2);
}

// A troop that lands while skills are running has to receive their effects at once and lose each
// of them when its skill ends.
TEST_F(BattleControllerTest, ATroopLandedUnderABoostAndAFlareGetsBothAndLosesOnlyTheBoostAtItsEnd) {
    SetUpBattle();
    const Ref<BattleSceneMgr> mgr = Mgr();
    Send("action_create_commander", R"({"commander_id": 1, "pos_index": 1})");
    Send("action_battle_begin");
    SkillParams boost;
    boost.duration = 5;
    boost.value = 2000;
    // The skills are attached directly, without their price or a choice by the player, so that
    // their durations can be set here.
    AddSkillComponent(mgr, Node::Create("boost", m_root), EnumAISkillType::SoliderAddAtkSpeed, boost);
    SkillParams flare;
    flare.duration = 30;
    const Ref<Node> flare_node = Node::Create("flare", m_root);
    flare_node->SetPosition(RTSBattleUtil::GetPosition(40040));
    AddSkillComponent(mgr, flare_node, EnumAISkillType::Signal, flare);
    // The flare is not in force at once. Landing the second troop sooner would not test what a
    // late arrival gets.
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(mgr->GetCurrentSignal()); }));
    RunLua(R"(
        local mgr = BattleSceneMgr.Instance
        assert(mgr:GetCurrentSignal() ~= nil)
        assert(mgr == BattleSceneMgr.Instance)
    )");

    // The same commander may stand in several slots; slot 2 is free, so this makes a second unit.
    Send("action_create_commander", R"({"commander_id": 1, "pos_index": 2})");
    ASSERT_EQ(mgr->GetMyAttackerTroop().size(), 2u);
    const Ref<AICharacterBase> landed = mgr->GetMyAttackerTroop()[1];
    EXPECT_EQ(landed->AttackSpeedBuff(), 2000);
    EXPECT_TRUE(landed->IsInSignal);
    EXPECT_EQ(landed->m_move_to_pos, RTSBattleUtil::GetPosition(40040));
    // Six seconds outlast the boost's five but not the flare's thirty, so what ends here is the
    // boost, for both troops.
    RunFor(6);
    EXPECT_EQ(landed->AttackSpeedBuff(), 0);
    EXPECT_EQ(mgr->GetMyAttackerTroop()[0]->AttackSpeedBuff(), 0);
}

// The same rule by the way the game takes: the boost is chosen by message, and the troop is landed
// by a script through SendTroops.
TEST_F(BattleControllerTest, TroopsTheScriptsLandAfterThePlayerCastsABoostAndAFlareJoinBoth) {
    SetUpBattle();
    const Ref<BattleSceneMgr> mgr = Mgr();
    Send("action_create_commander", R"({"commander_id": 1, "pos_index": 1})");
    Send("action_battle_begin");
    // The boost is cast as it is chosen; the flare is cast where the player touches the field.
    Send("action_skill_clicked", R"({"skill_id": 9})");
    ASSERT_TRUE(AISkillSoliderAddAtkSpeed::Current);
    // The name is kept now, because the running boost it comes from will have ended by the time of
    // the last check.
    const std::string hand_effect = "effect_" + AISkillSoliderAddAtkSpeed::Current->m_effect_name;
    const Ref<Node> flare = mgr->CreateSkillGameObject(EnumAISkillType::Signal, RTSBattleUtil::GetPosition(40040));
    // The flare takes its values from the record of skill 9, and so lasts 10 seconds like the
    // boost.
    mgr->InitSkill(flare, EnumAISkillType::Signal, 9);
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(mgr->GetCurrentSignal()); }));

    RunLua(R"(
        local mgr = BattleSceneMgr.Instance
        assert(mgr:SendTroops(Vector3(30, 0, 10), 2, 1, true, Vector3(0, 0, 0), 3).name == "[3]troop_Solider")
    )");
    ASSERT_EQ(mgr->GetMyAttackerTroop().size(), 2u);
    const Ref<AICharacterBase> landed = mgr->GetMyAttackerTroop()[1];
    EXPECT_EQ(landed->AttackSpeedBuff(), 5000);
    // The effect hangs on the unit's hand, or on the unit's own node where it has no hand.
    const auto holds_effect = [&] {
        const Ref<Node> hand = landed->m_hand_trans ? landed->m_hand_trans : landed->GetNode();
        const auto& children = hand->Children();
        return std::any_of(children.begin(), children.end(),
                           [&](const Ref<Node>& child) { return child->Name() == hand_effect; });
    };
    EXPECT_TRUE(holds_effect());
    EXPECT_TRUE(landed->IsInSignal);
    EXPECT_EQ(landed->m_move_to_pos, RTSBattleUtil::GetPosition(40040));
    // Eleven seconds outlast both skills, so the buff, its visible effect and the signal must all
    // be gone.
    RunFor(11);
    EXPECT_EQ(landed->AttackSpeedBuff(), 0);
    EXPECT_FALSE(holds_effect());
    EXPECT_FALSE(landed->IsInSignal);
}

TEST_F(BattleControllerTest, TheLevelToolBringsUpSoundOnTheScenesOwnNode) {
    // The base fixture has already brought the sound up, so it is taken down first to let Init do
    // it again.
    SoundManager::UnInit();
    const Ref<Node> helper = Node::Create("SoundHelper");
    // Has to be set before Init runs. The fixture's destructor sets it back.
    BattleSceneMgr::IsSimulator = true;
    Mgr()->Init();
    // The node named SoundHelper replaces the manager object that the base fixture made, and it
    // gets the sound component.
    EXPECT_EQ(Manager::GetManagerObj(), helper);
    EXPECT_TRUE(helper->GetComponent<SoundHelper>());
}

// The script keeps the roster in a global and reads it again after the battle has changed it. A
// copy would still show a count of 0 after the landing.
TEST_F(BattleControllerTest, ScriptsSeeTheRostersThemselvesNotCopies) {
    SetUpBattle();
    RunLua(R"(
        local mgr = BattleSceneMgr.Instance
        rts_attackers = mgr:GetMyAttackerTroop()
        assert(rts_attackers.Count == 0)
        mgr:action_create_commander({str = '{"commander_id": 1, "pos_index": 1}'})
        assert(rts_attackers.Count == 1)
        assert(rts_attackers[0]:GetID() == 1)
    )");
    Send("action_quit_scene");
    // A separate run of Lua still finds the global, and the same list is now empty. Tearing down
    // must therefore empty the list and not put a new one in its place.
    RunLua("assert(rts_attackers.Count == 0)");
}

TEST_F(BattleControllerTest, ScriptsReadAndReplaceTheKindsThatHaveChosenAFirstTarget) {
    SetUpBattle();
    Send("action_create_commander", R"({"commander_id": 1, "pos_index": 1})");
    Send("action_battle_begin");
    // Troops choose a target some time after the begin, so the test waits until the kind is in the
    // set.
    ASSERT_TRUE(RunUntil([&] { return Mgr()->m_selected_target_ai_type_set.contains(EnumAICharacterType::Solider); }));
    // Scripts see the set as a list that counts from 0, in rising order. Of the 4, 2, 4 written
    // here, the repeated 4 is dropped and 2 comes first.
    RunLua(R"(
        local mgr = BattleSceneMgr.Instance
        local kinds = mgr.m_selected_target_ai_type_set
        assert(kinds.Count == 1 and kinds[0] == 1)
        mgr.m_selected_target_ai_type_set = {4, 2, 4}
        kinds = mgr.m_selected_target_ai_type_set
        assert(kinds.Count == 2 and kinds[0] == 2 and kinds[1] == 4)
    )");
    EXPECT_EQ(Mgr()->m_selected_target_ai_type_set,
              (std::set<EnumAICharacterType>{EnumAICharacterType::Rider, EnumAICharacterType::Plane}));
    RunLua("BattleSceneMgr.Instance.m_selected_target_ai_type_set = {}");
    EXPECT_TRUE(Mgr()->m_selected_target_ai_type_set.empty());
    // A text is no kind, so the assignment has to raise.
    EXPECT_NE(LuaError("BattleSceneMgr.Instance.m_selected_target_ai_type_set = {'x'}"), "");
}

// Troops that cannot turn never face their target, and a shot at a hit point without its offset fails: a battle
// needs those members, whatever the file holds.
TEST_F(BattleControllerTest, ABrokenOrEmptyTuningFileStillPlaysABattleToItsEnd) {
    // The fixture's root has already read the proper tuning file. Each case puts its own text in
    // place first and then builds a new root that reads it.
    engine::DestroyNow(m_root);
    // Each pair holds the file's text and the log line it must cause. They fall into three groups:
    // files that cannot be read, where a number out of range or a value of the wrong kind sets the
    // whole file aside; files that lack members, which are listed by name; and files whose speeds
    // are zero or negative.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"solider_rotate_speed": 720,)", "unreadable, defaults used"},
        {R"({"signal_range": 1e12})", "unreadable, defaults used"},
        {"", "unreadable, defaults used"},
        {"-1e308", "unreadable, defaults used"},
        {R"({"solider_rotate_speed": "fast"})", "unreadable, defaults used"},
        {"{}",
         "lacks solider_rotate_speed, tank_kanone_rotate_speed, helicopter_rotate_speed, rocket_rotate_speed, "
         "armored_kanone_rotate_speed, armored_move_rotate_speed, armored_attack_point_sparse, "
         "hitted_point_offset_limit: playable values used"},
        {R"({"solider_rotate_speed": 720, "hitted_point_offset_limit": [0, 0, 0, 0]})",
         "lacks tank_kanone_rotate_speed, helicopter_rotate_speed, rocket_rotate_speed, armored_kanone_rotate_speed, "
         "armored_move_rotate_speed, armored_attack_point_sparse: playable values used"},
        {R"({"solider_rotate_speed": 720, "tank_kanone_rotate_speed": 90, "helicopter_rotate_speed": 720,
            "rocket_rotate_speed": 720, "armored_kanone_rotate_speed": 90, "armored_move_rotate_speed": 720,
            "armored_attack_point_sparse": 2, "hitted_point_offset_limit": [0.05]})",
         "lacks hitted_point_offset_limit entries 1 to 3: playable values used"},
        {R"({"solider_rotate_speed": 0, "tank_kanone_rotate_speed": 90, "helicopter_rotate_speed": 720,
            "rocket_rotate_speed": -5, "armored_kanone_rotate_speed": 90, "armored_move_rotate_speed": 720,
            "armored_attack_point_sparse": 2, "hitted_point_offset_limit": [0, 0.1, 0.2, 0.3]})",
         "holds solider_rotate_speed 0, rocket_rotate_speed -5, with which no battle ends: playable values used"},
    };
    for (const auto& [text, line] : cases) {
        SCOPED_TRACE(text);
        AddResource("UI/Scene/RTSBattle/RTSBattle_battle_config.json", text);
        // Made anew for each case and before the root is built, so it catches the line logged on
        // loading and starts from a count of zero.
        kavo::test::LogCapture log;
        m_root = NewRoot();
        Step();
        ASSERT_TRUE(Mgr()->BattleConfig);
        // No case holds a usable signal_range, so 5 is the default in each of them.
        EXPECT_EQ(Mgr()->BattleConfig->signal_range, 5);
        // One line per file, however many members it lacks.
        EXPECT_EQ(log.Count("battle tuning file"), 1);
        EXPECT_EQ(log.Count(line), 1);
        SetUpBattle();
        Send("action_create_commander", R"({"commander_id": 1, "pos_index": 1})");
        Send("action_battle_begin");
        Send("action_battle_start_countdown_end");
        // Steps of 0.05 seconds until the battle is decided. With a rotation speed of 0 it might
        // run on without end, and RunUntil would report false.
        EXPECT_TRUE(RunUntil([&] { return Mgr()->GetBattleState() != EnumBattleState::Start; }, 0.05));
        EXPECT_EQ(Mgr()->GetBattleState(), EnumBattleState::Win);
        // Errors from elsewhere in the battle would show that a default had not reached the place
        // that uses it.
        EXPECT_THAT(log.Errors(), testing::Each(testing::HasSubstr("battle tuning file")));
        Send("action_quit_scene");
        engine::DestroyNow(m_root);
    }
    m_root = NewRoot();
}

TEST_F(BattleControllerTest, ABattleWhoseTuningWasClearedPlaysToItsEndOnThePlayableDefaults) {
    SetUpBattle();
    // Taken away after the set-up, so the code that runs during the battle must cope without it,
    // not just the code that loads it.
    Mgr()->BattleConfig.reset();
    Send("action_create_commander", R"({"commander_id": 1, "pos_index": 1})");
    Send("action_battle_begin");
    Send("action_battle_start_countdown_end");
    EXPECT_TRUE(RunUntil([&] { return Mgr()->GetBattleState() != EnumBattleState::Start; }, 0.05));
    EXPECT_EQ(Mgr()->GetBattleState(), EnumBattleState::Win);
}

// Goes through both ways of spending: troops that land in parts, and skills whose price depends on
// how often they were used.
TEST_F(BattleControllerTest, DispatchLandsAHundredAtATimeAndSkillsCostByUse) {
    SetUpBattle();
    Send("action_troop_clicked", R"({"troop_id": 1})");
    const std::string touch = R"({"position": {"x": 20, "y": 3, "z": 10}, "name": "battle_area_collider"})";
    Send("action_click", touch);
    // The first landing begins the battle without a message of its own.
    EXPECT_EQ(Mgr()->GetBattleState(), EnumBattleState::Start);
    Send("action_click", touch);
    // 250 men land as 100, 100 and 50. After two touches the troop is not complete, so its number
    // is not reported yet.
    EXPECT_EQ(Count("RpgDispatchTroopsMain:action_update_troop_alive_num"), 0);
    Send("action_click", touch);
    EXPECT_THAT(m_notices,
                Contains("RpgDispatchTroopsMain:action_update_troop_alive_num {\"troop_id\":1,\"alive_num\":250}"));
    EXPECT_EQ(Count("RpgDispatchTroopsMain:action_confirm_troop"), 3);
    // With nothing left to land, the landing area is hidden by scaling it to 0, and a fourth touch
    // lands nothing.
    EXPECT_EQ(m_root->Find("dispatch_area_root")->LocalScale(), Vector3(0));
    Send("action_click", touch);
    EXPECT_EQ(Count("RpgDispatchTroopsMain:action_confirm_troop"), 3);

    // A boost is cast as soon as it is chosen: 30 points pay 10, then 20, then nothing.
    Send("action_skill_clicked", R"({"skill_id": 9})");
    Send("action_skill_clicked", R"({"skill_id": 9})");
    Send("action_skill_clicked", R"({"skill_id": 9})");
    EXPECT_EQ(Mgr()->GetCurCommandPoint(), 0);
    // The third choice was not paid for, so it does not count as a use.
    EXPECT_EQ(Mgr()->GetSkillInfo(9)->m_used_time, 2);
    EXPECT_EQ(Count("RpgDispatchTroopsMain:action_confirm_skill"), 2);
    EXPECT_EQ(Mgr()->GetSceneState(), EnumSceneState::Normal);
    // No record has the id 4, which is an error and not a silent refusal.
    EXPECT_THROW(Send("action_skill_clicked", R"({"skill_id": 4})"), Error);
    // A skill without a price is refused before it is chosen: the last choice and the scene state stay.
    Send("action_troop_clicked", R"({"troop_id": 1})");
    EXPECT_THROW(Send("action_skill_clicked", R"({"skill_id": 5})"), Error);
    EXPECT_EQ(Mgr()->m_select_skill_id, 9);
    EXPECT_EQ(Mgr()->GetSceneState(), EnumSceneState::SendTroop);
    EXPECT_EQ(Mgr()->GetSkillInfo(5)->m_used_time, 0);

    // Top-ups stop at the largest count instead of wrapping round to a debt.
    Send("action_add_command_num", R"({"m_num": 12})");
    EXPECT_EQ(Mgr()->GetCurCommandPoint(), 12);
    Send("action_add_command_num", R"({"m_num": 1e12})");
    // The sum of 12 and 1e12 is held at 2147483647.
    EXPECT_EQ(Mgr()->GetCurCommandPoint(), std::numeric_limits<int32_t>::max());
    Send("action_skill_clicked", R"({"skill_id": 9})");
    // This is the third paid use of a skill with two prices. The last price, 20, goes on applying.
    EXPECT_EQ(Mgr()->GetCurCommandPoint(), std::numeric_limits<int32_t>::max() - 20);
}

// The same touch is sent three times: before a troop is chosen, after it, and while a missile is
// under way. The middle one alone brings the tip, so its count stays at 1.
TEST_F(BattleControllerTest, TouchesOutsideTheLandingAreaAreRejectedOnlyWhileSending) {
    SetUpBattle();
    Send("action_click", R"({"position": {"x": 20, "y": 0, "z": 10}, "name": "valid_collider"})");
    EXPECT_EQ(Count("RpgBattleMain:action_add_click_send_troop_area_tip"), 0);
    Send("action_troop_clicked", R"({"troop_id": 1})");
    Send("action_click", R"({"position": {"x": 20, "y": 0, "z": 10}, "name": "valid_collider"})");
    EXPECT_EQ(Count("RpgBattleMain:action_add_click_send_troop_area_tip"), 1);
    Mgr()->IsHellFireMissleGoing = true;
    Send("action_click", R"({"position": {"x": 20, "y": 0, "z": 10}, "name": "valid_collider"})");
    EXPECT_EQ(Count("RpgBattleMain:action_add_click_send_troop_area_tip"), 1);
    EXPECT_EQ(Count("RpgInvestigateTipsPop:action_close"), 2);
}

// Each message here has good parts before or beside a broken one. Nothing of them may be kept, as
// half of a set-up would mix with the next one.
TEST_F(BattleControllerTest, ASetUpMessageThatFailsHalfwayKeepsNothingOfIt) {
    // Calls the method from Lua, so that the error comes back as text. The long brackets leave the
    // escapes in the JSON alone, but the JSON itself must not contain two closing brackets in a
    // row.
    const auto fails = [&](std::string_view action, const std::string& json) {
        return LuaError("BattleSceneMgr.Instance:" + std::string(action) + "({str = [[" + json + "]]})");
    };
    // The player's second slot has no direction.
    EXPECT_NE(fails("action_init_troop_pos", R"({"enemy_pos": [{"pos": {"x": 50, "y": 0, "z": 70}, "direction": 5}],
        "self_pos": [{"pos": {"x": 20, "y": 0, "z": 10}, "direction": 1}, {"pos": {"x": 25, "y": 0, "z": 10}}],
        "enemy_id": [2]})"),
              "");
    const std::string troop = R"({\"m_id\": 1, \"m_save_num\": 250, \"m_conv_rate\": 0.5, \"m_attack_buff\": 0, )"
                              R"(\"m_defense_buff\": 0, \"m_health_buff\": 0, \"life_troop_list\": []})";
    // The skill record lacks all but its id, and the floor's difficulty comes without its field.
    EXPECT_NE(fails("action_enter_attack", R"({"battle_key": "k9", "difficulty": 4, "enter_param": "{\"floor_id\": 8, )"
                                           R"(\"honor_point\": 90, \"troop\": [)" +
                                               troop + R"(], \"skill\": [{\"skill_id\": 9}]}"})"),
              "");
    EXPECT_NE(fails("action_enter_detect", R"({"difficulty": 4})"), "");
    const Ref<BattleSceneMgr> mgr = Mgr();
    EXPECT_TRUE(mgr->m_self_pos_list.empty());
    EXPECT_TRUE(mgr->m_enemy_pos_list.empty());
    EXPECT_TRUE(mgr->m_enemy_id_list.empty());
    EXPECT_TRUE(mgr->m_troop_info_list.empty());
    // The message held floor 8 and 90 points, both readable, yet neither may show.
    EXPECT_EQ(mgr->GetCurFloorId(), 0);
    EXPECT_EQ(mgr->GetCurCommandPoint(), 0);
    EXPECT_FALSE(mgr->m_is_sea_island_floor);

    // The battle set up afterwards has its slots where the scripts put them.
    SetUpBattle();
    EXPECT_EQ(mgr->m_self_pos_list.size(), 4u);
    // Had the failed message left its first slot behind, the slots sent now would have moved up
    // and slot 1 would be another place.
    EXPECT_EQ(mgr->m_self_pos_list[1], Vector3(20, 0, 10));
    EXPECT_EQ(mgr->m_troop_info_list.size(), 1u);
    EXPECT_EQ(mgr->GetDefendTroop().size(), 1u);
}

TEST_F(BattleControllerTest, ARetreatWithoutLandingCraftEndsWithinTenFrames) {
    SetUpBattle();
    Send("action_create_commander", R"({"commander_id": 1, "pos_index": 1})");
    Send("action_battle_begin");
    // Sets the state directly, as no message is needed to test what follows. The troop has to take
    // on the retreat at once, before a frame runs.
    Mgr()->SetBattleState(EnumBattleState::Retreat);
    EXPECT_EQ(Mgr()->GetMyAttackerTroop()[0]->GetCurState(), EnumAICharacterState::Retreat);
    // No craft is there to carry the troops off, so the loss must be reported without waiting for
    // one.
    Step(10);
    EXPECT_EQ(Count("RTSBattle:action_battle_lose"), 1);
    Send("action_battle_end_countdown_end");
    EXPECT_EQ(Count("RTSBattle:action_battle_lose"), 1);
}

TEST_F(BattleControllerTest, TombstonesTakeTheNearestFreeCellAndHiddenEffectsCanBeStopped) {
    SetUpBattle();
    const Ref<AICharacterBase> defender = Mgr()->GetDefendTroop().at(0);
    const GridPtr first = Mgr()->FindNearestPlaceTombGrid(defender);
    // Asking for a cell also takes it, so the second call for the same unit gives a neighbour. It
    // is one step away, at y - 1, and so has the same x.
    const GridPtr second = Mgr()->FindNearestPlaceTombGrid(defender);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(std::abs(first->x - second->x) + std::abs(first->y - second->y), 1);
    EXPECT_EQ(second->y, first->y - 1);

    const Ref<Node> flash = Node::Create("flash");
    // The number that comes back is what StopHideEffectCo takes. Stopping gives true while the
    // hiding is still to come, and false once it has happened, as the last check shows.
    const int32_t fired = Mgr()->DelayHideEffect(flash, 0.2f);
    const int32_t stopped = Mgr()->DelayHideEffect(Node::Create("other"), 0.2f);
    EXPECT_TRUE(Mgr()->StopHideEffectCo(stopped));
    RunFor(0.3);
    EXPECT_FALSE(flash->ActiveSelf());
    EXPECT_FALSE(Mgr()->StopHideEffectCo(fired));
}

TEST_F(BattleControllerTest, TheLevelSceneLoadTakesTheMapFromTheLevelRecord) {
    // Empty lists are enough here, as the test looks at the map and not at troops.
    Send("action_init_troop_pos", R"({"enemy_pos": [], "self_pos": [], "enemy_id": []})");
    // The message names a level and no map. The path shows that level 10101 leads to map 20001.
    Send("action_load_scene", R"({"level": 10101, "mode": 0})");
    EXPECT_EQ(Mgr()->m_astar_asset_path, "UI/Scene/RTSBattle/astar_path_20001");
    EXPECT_TRUE(Mgr()->NavigateMap());
}

}  // namespace
}  // namespace kavo::battle

namespace kavo::battle {
namespace {

// Places are compared on the screen and not in the field, since the number has to cover its unit
// as the player sees it.
TEST_F(BattleControllerTest, ACommandPointNumberRisesAndFadesOverItsUnit) {
    const Ref<engine::Camera> camera = m_root->Find("UICamera")->GetComponent<engine::Camera>();
    // Zoomed in as the sample's island battle is, with 32 units of the field from the bottom to the top.
    camera->m_orthographic_size = 16;
    const Ref<Node> unit = Node::Create("unit", m_root->Find("battle_root/ai_root"));
    unit->SetPosition({30, 0, 40});
    // Leaves out the depth, so two points at different distances from the camera can count as the
    // same place.
    const auto on_screen = [&](const Ref<Node>& node) {
        return Vector2(camera->WorldToViewportPoint(node->Position()));
    };

    const Ref<CommandNum> number = Mgr()->CommandNumMgr->GetCommandNum();
    ASSERT_TRUE(number);
    number->Init(12, unit);
    number->DoMotion(100, 1, 0.5f);
    ASSERT_TRUE(number->m_num_lb);
    const Ref<widgets::Label> label = number->m_num_lb->GetComponent<widgets::Label>();
    ASSERT_TRUE(label);
    EXPECT_EQ(label->Text(), "12");
    Step();
    EXPECT_NEAR(glm::distance(on_screen(number->GetNode()), on_screen(unit)), 0, 1e-3f);
    // The unit moves after the number was shown, so a place taken once at the start would fail
    // here.
    unit->SetPosition({60, 0, 20});
    Step();
    EXPECT_NEAR(glm::distance(on_screen(number->GetNode()), on_screen(unit)), 0, 1e-3f) << "it follows its unit";
    // The label is a node below the number's own and stands higher. The number's node stays on the
    // unit while the label rises.
    const float start = on_screen(number->m_num_lb).y;
    EXPECT_GT(start, on_screen(unit).y) << "it stands over its unit";

    RunFor(0.45);
    EXPECT_NEAR(on_screen(number->m_num_lb).x, on_screen(unit).x, 1e-3f);
    EXPECT_GT(on_screen(number->m_num_lb).y, start + 0.01f) << "it rises on the screen";
    EXPECT_NEAR(label->Alpha(), 1, 0.05f) << "the fade waits half a second";
    // The fade begins at 0.5 seconds and ends at 1. At about 0.75 it is halfway, which gives an
    // alpha near 0.5.
    RunFor(0.3);
    EXPECT_NEAR(label->Alpha(), 0.5f, 0.15f);
    RunFor(0.4);
    EXPECT_FALSE(number->GetNode()->ActiveSelf()) << "back in the pool";
    // The pool hands the same object out again, which shows that it was returned and not just
    // hidden.
    EXPECT_EQ(Mgr()->CommandNumMgr->GetCommandNum(), number);
}

// The scale runs from 1 at the default size to 2 at the smallest. With limits of 140 and 68, a
// size of 104 gives 1 + (140 - 104) / 72 = 1.5, while 50 and 160 lie outside and are held at 2 and
// 1.
TEST_F(BattleControllerTest, BarsScaleWithTheZoomBetweenTheCameraLimits) {
    SetUpBattle();
    const Ref<BattleSceneMgr> mgr = Mgr();
    mgr->m_camera_default_size = 140;
    mgr->m_camera_min_size = 68;
    // Made after the set-up and directly under blood_bar_root, so the scale must reach whatever
    // bars are there when the size changes.
    const Ref<Node> bar = Node::Create("bar", m_root->Find("blood_bar_root"));
    struct Case {
        float size;
        float scale;
    };
    for (const Case& c : {Case{104, 1.5f}, Case{50, 2}, Case{160, 1}, Case{68, 2}}) {
        mgr->m_camera->m_orthographic_size = c.size;
        Step();
        EXPECT_NEAR(bar->LocalScale().x, c.scale, 1e-5f) << c.size;
    }
    // An unchanged size leaves the bars alone.
    bar->SetLocalScale(Vector3(7));
    Step();
    EXPECT_EQ(bar->LocalScale(), Vector3(7));
}

}  // namespace
}  // namespace kavo::battle
