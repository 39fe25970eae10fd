/*
 * Drives guide trees loaded from JSON through hooks written in Lua, and checks which tasks start,
 * what a tick returns and what is logged. The fixture loads a tree and hands it to the scripts as
 * the global "tree"; the scripts install their hooks before the first tick, which is what calls
 * them. The last test needs neither and reads a record's defaults.
 */
#include "game_support/game_test.h"
#include "platform/behaviour/behaviour_tree.h"
#include "ui/framework/tutorial/guide_records.h"

namespace kavo {
namespace {

class Tutorial : public test::GameTest {
protected:
    void Load(std::string_view json) {
        m_tree->Load(json);
        Lua().SetGlobal("tree", m_tree);
    }

    // Created after the base fixture is constructed, and held from C++, so a test can still tick
    // the tree once the Lua state is closed.
    Ref<behaviour::BehaviourTree> m_tree = Node::Create("guide")->AddComponent<behaviour::BehaviourTree>();
};

TEST_F(Tutorial, APlotRunsItsStepsThroughTheScriptsAndTakesItsBranch) {
    Load(R"({"type": "GuideOpera", "fields": {"SyncCmd": "build"}, "children": [
        {"type": "PlotDialog", "name": "hello", "fields": {"Dialog": {"Descriptions": ["7"]}}},
        {"type": "PlotCondition", "fields": {"Condition": {"Type": 200, "Num": "5"}}, "children": [
            {"type": "PlotClick", "name": "veteran"},
            {"type": "PlotClick", "name": "novice", "fields": {"Focus": {"ViewName": "Main", "NodeName": "ok"}}}]},
        {"type": "PlotWaitMessage", "name": "never"}]})");
    // The condition asks for 5 and the hook offers 3: 3 >= 5 is false, so the second child,
    // novice, is taken. FinishPlot(true) lets the tree move on from hello, while FinishPlot(false)
    // on novice fails the whole opera, so the last plot does not start. The first end listener is
    // Lua's error function, which would raise if its removal did not work.
    RunLua(R"(
        local started, step, ended = {}
        BTGuide.Plot.Plot.SetEvent(function(id) step = tree:FindTaskWithId(id); started[#started + 1] = step.name end)
        BTGuide.Plot.PlotCondition.OnCheck = function(condition) return 3 >= tonumber(condition.Num) end
        tree:RemoveBehaviorEnd(tree:AddBehaviorEnd(error))
        tree:AddBehaviorEnd(function(which) ended = which end)
        assert(tree:GetGuideOpera().SyncCmd == "build" and tree:GetGuidePlots().Count == 4)

        assert(tree:Tick() == TaskStatus.Running and tree:Tick() == TaskStatus.Running)
        assert(step.Dialog.Descriptions[0] == "7" and step.PreWaitTime > 0)
        step:FinishPlot(true)
        tree:Tick()
        assert(step.EnableNeedFinishMessage)
        step.Focus.NodeName = ""
        assert(not step.EnableNeedFinishMessage)
        step:FinishPlot(false)
        assert(tree:Tick() == TaskStatus.Failure and ended == tree)
        assert(table.concat(started, " ") == "hello novice"))");
}

TEST_F(Tutorial, ATriggerStartsItsGuideOnlyForItsActionAndWhileItIsNotDone) {
    Load(R"({"type": "TriggerActionSelector", "children": [
        {"type": "TriggerGuide", "fields": {"GuideId": 1, "ActionTypes": [100]}},
        {"type": "TriggerGuide", "fields": {"GuideId": 2, "ActionTypes": [100, 212]}, "children": [
            {"type": "TriggerCondition", "fields": {"Condition": {"Type": 2, "ID": "Main", "Reverse": true}}},
            {"type": "TriggerConditionInScene", "fields": {"TriggerScenes": [2, 12]}},
            {"type": "TriggerConditionViewShow", "fields": {"ViewName": "Chat", "IsShowing": false}}]}]})");
    // Action 212 is listed by guide 2 alone, which the open chat blocks; guide 1 stays enabled, as
    // it is asked whether it is done only for an action it lists. With the chat closed, 100
    // concerns both: guide 1 is done and gets disabled, and guide 2 starts. The scene hook raises
    // for anything but 2, so the match on 2 must end the search before 12. A tick uses the action
    // up and leaves -1.
    RunLua(R"(
        local Trigger, chat_is_open, started = BTGuide.Trigger, true
        Trigger.TriggerGuide.OnCheck = function(guide) return guide == 1 end
        Trigger.TriggerGuide.OnStartGuide = function(guide) started = guide end
        Trigger.TriggerConditionInScene.OnCheck = function(scene) return assert(scene == 2) end
        Trigger.TriggerConditionViewShow.OnCheck = function() return chat_is_open end
        local function act(action)
            started, Trigger.TriggerActionSelector.ActionType = nil, action
            tree:Tick()
            assert(Trigger.TriggerActionSelector.ActionType == -1)
            return started
        end
        assert(act(212) == nil and not tree:GetTriggerGuides()[0].disabled)
        chat_is_open = false
        assert(act(-1) == nil and act(3) == nil and act(100) == 2 and tree:GetTriggerGuides()[0].disabled)
        assert(tostring(tree:GetGuideTriggerConditions()[0]) == "[!]窗口打开[Main;]"))");
}

TEST_F(Tutorial, FunctionsOfAClosedStateAreNotCalled) {
    Load(R"({"type": "PlotCondition", "children": [{"type": "PlotDialog"}]})");
    RunLua("BTGuide.Plot.Plot.SetEvent(error, error); BTGuide.Plot.PlotCondition.OnCheck = error");
    // The tree now holds hooks of a state that is gone. They would raise if called, yet the tick
    // answers Running and a single message is logged for tick and stop together.
    m_lua.reset();
    EXPECT_EQ(m_tree->Tick(), behaviour::TaskStatus::Running);
    m_tree->Stop();
    EXPECT_THAT(m_log.Errors(), testing::ElementsAre("func has been disposed"));
}

TEST(TutorialRecords, AFreshDialogShowsNoCharacterNoButtonsAndNoCircle) {
    const BTGuide::Dialog dialog;
    EXPECT_FALSE(dialog.EnableRoleId());
    EXPECT_FALSE(dialog.HasRole()) << "so no rhythm, rotation or mirror either";
    EXPECT_EQ(dialog.m_button_status, 1) << "no buttons";
    EXPECT_EQ(dialog.m_circle_wait_time, -1);
    EXPECT_FALSE(dialog.EnableCircleWaitTime());
    EXPECT_FALSE(dialog.EnableEffectExtend());
}

}  // namespace
}  // namespace kavo
