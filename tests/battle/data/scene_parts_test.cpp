/*
 * Builds small scenes from JSON text, drives battle components frame by frame, and checks what is
 * left in the node tree. Step and RunFor advance the frames, so node removals are checked after a
 * frame has passed. Bars and numbers are compared by identity: the Ref that went back to a pool
 * has to come out of it again. Mode changes and the end of the battle reach the scene manager as
 * MsgManager broadcasts, while the craft is called directly and followed through its state and
 * stage fields.
 */
#include "battle/battle_test.h"
#include "battle/controller/battle_scene_mgr.h"
#include "battle/data/blood_bar.h"
#include "battle/data/command_num.h"
#include "battle/data/rts_battle_scene_manager.h"
#include "battle/data/rts_effect_mgr.h"
#include "battle/movement/rts_transport.h"
#include "core/bus/msg_manager.h"
#include "platform/engine/object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/slider.h"
#include "platform/widgets/sprite_widget.h"

namespace kavo::battle {
namespace {

class ScenePartsTest : public test::BattleTest {};

TEST_F(ScenePartsTest, HealthBarsShowTheirBandAndThePoolLeavesItsFirstChildAlone) {
    const Ref<Node> root = Build(R"({"name": "bars", "components": [{"type": "BloodBarMgr",
        "blood_bar_prefab": "bar"}], "children": [{"name": "bar", "components": [{"type": "Slider"}], "children": [
        {"name": "right_to_left_bar", "components": [{"type": "Slider"}]},
        {"name": "shield_bar", "components": [{"type": "Slider"}]},
        {"name": "Overlay", "components": [{"type": "SpriteWidget"}]}]}]})");
    const Ref<BloodBarMgr> mgr = root->GetComponent<BloodBarMgr>();
    // Set before a bar is taken: the bar handed out afterwards has to carry the scale already.
    mgr->SetScale(1.5f);
    const Ref<BloodBar> bar = mgr->GetBloodBar();
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->GetNode()->LocalScale(), Vector3(1.5f));
    struct Case {
        float value;
        std::string sprite;
    };
    // The values bracket the bands: green gives way to yellow between 0.7 and 0.45, and yellow to
    // red between 0.2 and 0.1. Exactly 0.2 still counts as yellow.
    for (const Case& c :
         {Case{0.7f, "green"}, Case{0.45f, "yellow"}, Case{0.3f, "yellow"}, Case{0.2f, "yellow"}, Case{0.1f, "red"}}) {
        bar->SetValue(c.value);
        EXPECT_EQ(bar->m_foreground->SpriteName(), "bg_xoq_battle_progress_" + c.sprite) << c.value;
        // The second slider fills from the other side, so 0.7 on the bar leaves 0.3 here.
        EXPECT_NEAR(bar->m_right_to_left_slider->GetValue(), 1 - c.value, 1e-5f);
    }
    mgr->FreeBloodBar(bar);
    // A bar that is already in the pool must not be entered again. With two entries, both calls
    // below would hand the same bar to two owners.
    mgr->FreeBloodBar(bar);
    EXPECT_EQ(mgr->GetBloodBar(), bar);
    EXPECT_NE(mgr->GetBloodBar(), bar) << "a bar freed twice is handed out once";
    mgr->SetScale(2);
    // The new scale passes over child 0, which stays at 1; Clear spares the same child, so one
    // child is left below.
    EXPECT_EQ(root->Child(0)->LocalScale(), Vector3(1));
    mgr->Clear();
    Step();
    EXPECT_EQ(root->ChildCount(), 1);
}

TEST_F(ScenePartsTest, CommandNumbersRiseAndGoBackToTheirPool) {
    const Ref<Node> root = Build(R"({"name": "nums", "components": [{"type": "CommandNumMgr"}], "children": [
        {"name": "item", "active": false, "components": [{"type": "TweenAlpha", "from": 1, "to": 0}],
         "children": [{"name": "command_num", "components": [{"type": "Label"}]}]}]})");
    const Ref<CommandNumMgr> mgr = root->GetComponent<CommandNumMgr>();
    const Ref<CommandNum> num = mgr->GetCommandNum();
    ASSERT_TRUE(num);
    // Looks the label up through num at each call, so every check reads the alpha of that moment.
    const auto alpha = [&] { return num->m_num_lb->GetComponent<widgets::Label>()->Alpha(); };
    num->Init(5, root);
    num->DoMotion(100, 1, 0.5f);
    RunFor(0.5);
    EXPECT_GT(num->m_num_lb->LocalPosition().y, 10);
    EXPECT_NEAR(alpha(), 1, 0.05f);
    RunFor(0.7);
    // 1.2 seconds have passed, more than the motion's one second. The number has reset its
    // position and switched itself off, and nothing here frees it: going back to the pool is part
    // of ending the motion.
    EXPECT_EQ(num->m_num_lb->LocalPosition(), Vector3(0));
    EXPECT_FALSE(num->GetNode()->ActiveSelf());
    EXPECT_NEAR(alpha(), 0, 0.1f);
    // Taken again from the pool, a number that faded out shows in full until its fade starts.
    EXPECT_EQ(mgr->GetCommandNum(), num);
    num->Init(7, root);
    num->DoMotion(100, 1, 0.5f);
    // Read with no frame in between, so the 0 left by the last fade has to be undone within Init
    // or DoMotion, not in the next update.
    EXPECT_EQ(alpha(), 1);
    RunFor(0.75);
    // The fade runs from 0.5 to 1 second, so 0.75 is halfway: 1 - 0.25 / 0.5 = 0.5.
    EXPECT_NEAR(alpha(), 0.5f, 0.1f);
    RunFor(0.5);
    EXPECT_NEAR(alpha(), 0, 0.1f);
    EXPECT_EQ(mgr->GetCommandNum(), num);
    // Takes another number while num is still out, so Clear has to remove numbers in use and not
    // just pooled ones.
    mgr->GetCommandNum();
    mgr->Clear();
    Step();
    EXPECT_EQ(root->ChildCount(), 1);
}

TEST_F(ScenePartsTest, ScoutModeTurnsOnTheCollidersOfClickableBuildingsOnly) {
    const Ref<Node> root = Build(R"({"name": "scene", "components": [{"type": "RTSBattleSceneManager"}],
        "children": [{"name": "block_root"}, {"name": "dispatch_area_root"}]})");
    Step();
    const Ref<RTSBattleSceneManager> mgr = root->GetComponent<RTSBattleSceneManager>();
    std::vector<Ref<Node>> colliders;
    for (const int32_t id : {4, 19}) {
        const Ref<Node> building = Node::Create("b", root->Find("block_root"));
        Node::Create("block_collider_root", building);
        // The id is filled in after the component is added, and the building itself after the
        // manager's first frame. The manager therefore has to look at the buildings when the mode
        // changes, not earlier.
        building->AddComponent<RTSBattleSceneBuilding>()->battleBuilding.id = id;
        colliders.push_back(building->Find("block_collider_root"));
    }
    // The mode travels as JSON text in the "str" entry. Mode 1 is scout mode, which activates the
    // collider of building 4 and leaves that of 19 off; mode 2 switches it off again.
    MsgManager::Broadcast("RTSBattle:action_set_mode", Params{{"str", Value(R"({"mode": 1})")}});
    EXPECT_TRUE(mgr->IsScoutMode());
    EXPECT_TRUE(colliders[0]->ActiveSelf());
    EXPECT_FALSE(colliders[1]->ActiveSelf());
    MsgManager::Broadcast("RTSBattle:action_set_mode", Params{{"str", Value(R"({"mode": 2})")}});
    EXPECT_FALSE(colliders[0]->ActiveSelf());

    mgr->SetDispatchAreaState(false);
    // The area's state is read from its scale: 0 is off, 1 is on.
    EXPECT_EQ(root->Find("dispatch_area_root")->LocalScale(), Vector3(0));
    mgr->SetDispatchAreaState(true);
    EXPECT_EQ(root->Find("dispatch_area_root")->LocalScale(), Vector3(1));

    const Ref<Node> route = mgr->LoadPatrolRoutine({{3205, 3206, 3207}});
    EXPECT_EQ(route->GetComponent<RTSBattleRTSPatrolRoutineEditor>()->PointTransList().size(), 3u);
}

TEST_F(ScenePartsTest, TheEndOfTheBattleEmptiesTheLevelsRootsWithOrWithoutATable) {
    const Ref<Node> root = Build(R"({"name": "scene", "components": [{"type": "RTSBattleSceneManager"}],
        "children": [{"name": "block_root"}, {"name": "terrain_root"}, {"name": "atmosphere_root"},
                     {"name": "dispatch_area_root"}, {"name": "patrol_root"}]})");
    Step();
    const auto fill = [&] {
        for (const char* name : {"block_root", "terrain_root", "atmosphere_root", "dispatch_area_root", "patrol_root"})
            Node::Create("item", root->Find(name));
    };
    // Lets one frame pass so that destroyed nodes are gone, then wants four roots empty and
    // patrol_root still holding its one item.
    const auto emptied = [&] {
        Step();
        for (const char* name : {"block_root", "terrain_root", "atmosphere_root", "dispatch_area_root"})
            if (!root->Find(name)->Children().empty())
                return false;
        return root->Find("patrol_root")->Children().size() == 1;
    };
    fill();
    MsgManager::Broadcast("RTSBattle:action_end_battle");
    EXPECT_TRUE(emptied()) << "as the scripts send it, without a table";
    // Removes the item that outlived the first round. Otherwise the second fill would leave two in
    // patrol_root and the count of 1 would fail.
    engine::DestroyNow(root->Find("patrol_root")->Children().front());
    fill();
    MsgManager::Broadcast("RTSBattle:action_end_battle", Params::New());
    EXPECT_TRUE(emptied());
    // The aim ray reads no table either, and a mode without its text is refused.
    EXPECT_NO_THROW(MsgManager::Broadcast("RTSBattle:action_hellfire_missile_aim_end"));
    EXPECT_THROW(MsgManager::Broadcast("RTSBattle:action_set_mode"), Error);
}

TEST_F(ScenePartsTest, ACraftSentWithoutTheCallbackThatLandsItsTroopsIsRefusedBeforeItMoves) {
    Build(R"({"name": "effects", "components": [{"type": "RTSEffectMgr"}]})");
    Step();
    const Ref<RTSTransport> craft = Node::Create("craft")->AddComponent<RTSTransport>();
    craft->effect_root = Node::Create("water");
    EXPECT_THROW(craft->SendTroop({}), Error);
    EXPECT_THROW(craft->DelayTime(1, {}), Error);
    // Gives a trip that had been started in spite of the refusal a frame to show itself in the
    // state or as a boat.
    Step();
    EXPECT_EQ(craft->m_state, EnumRTSTransportState::None);
    EXPECT_FALSE(craft->m_transport_go);

    int32_t landed = 0;
    craft->SendTroop([&landed] { ++landed; });
    EXPECT_EQ(craft->m_state, EnumRTSTransportState::SendTroop);
    RunFor(3);
    EXPECT_EQ(landed, 1);
    EXPECT_EQ(craft->m_state, EnumRTSTransportState::None);
}

TEST_F(ScenePartsTest, ACraftCalledBackBringsOneBoatAndWaitsForItsTroopsAndMakesOneTripAtATime) {
    Build(R"({"name": "effects", "components": [{"type": "RTSEffectMgr"}]})");
    Step();
    const Ref<RTSTransport> craft = Node::Create("craft")->AddComponent<RTSTransport>();
    craft->effect_root = Node::Create("water");
    craft->pos = {10, 0, 5};
    craft->Retreat();
    // Calling the craft back leaves m_state at None; the retreat is followed through m_stage
    // instead.
    EXPECT_EQ(craft->m_state, EnumRTSTransportState::None);
    Step();
    // Called back again on its way, it brings no second boat.
    craft->Retreat();
    Step();
    EXPECT_EQ(craft->effect_root->ChildCount(), 1);
    EXPECT_EQ(craft->m_stage, EnumRTSTransportStage::Stay);
    ASSERT_TRUE(craft->m_transport_go);
    EXPECT_EQ(craft->m_transport_go->Position(), Vector3(10, 0, 5));
    RunFor(1);
    EXPECT_EQ(craft->m_stage, EnumRTSTransportStage::Stay);
    // The boat stays for as long as this flag is unset, as the second of waiting above shows.
    // Setting it lets the boat leave within three frames.
    craft->RetreatOver = true;
    Step(3);
    EXPECT_EQ(craft->m_stage, EnumRTSTransportStage::None);
    EXPECT_FALSE(craft->m_transport_go);
    // Holds whether the boat was destroyed or just switched off for reuse. The count is tested
    // first, so Child(0) is not asked for when there is no child.
    EXPECT_FALSE(craft->effect_root->ChildCount() && craft->effect_root->Child(0)->ActiveSelf());

    // One trip at a time: a craft that is out takes no second load of troops.
    int32_t landings = 0;
    craft->SendTroop([&] { ++landings; });
    // The refused call must not disturb the trip under way: its callback still runs, and landings
    // ends at 1 rather than 0 or 2.
    EXPECT_THROW(craft->SendTroop([&] { ++landings; }), Error);
    RunFor(3);
    EXPECT_EQ(landings, 1);
    EXPECT_EQ(craft->m_state, EnumRTSTransportState::None);
    EXPECT_FALSE(craft->effect_root->ChildCount() && craft->effect_root->Child(0)->ActiveSelf());
}

}  // namespace
}  // namespace kavo::battle
