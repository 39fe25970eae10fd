/*
 * Runs a small behaviour tree and compares a written trace. A Chore adds its name to g_trace when
 * it starts and a dot when it ends, and the tree's end event adds an exclamation mark. One string
 * thus shows which tasks ran, in what order, and whether they were closed.
 */
#include "platform/behaviour/behaviour_tree.h"

#include "support/engine_test.h"

namespace kavo::behaviour {
namespace {

std::string g_trace;

struct Chore : ActionTask {
    void Fields(auto&& field) {
        field("result", m_result);
        field("wait", m_wait);
    }
    void OnStart() override {
        g_trace += m_name;
        m_left = m_wait;
    }
    // Answers Running as many times as m_wait says and then gives the result: with 1, the first
    // tick runs and the second finishes.
    TaskStatus OnUpdate() override { return m_left-- > 0 ? TaskStatus::Running : m_result; }
    void OnEnd() override { g_trace += '.'; }

    TaskStatus m_result = TaskStatus::Success;
    int32_t m_wait = 0;
    int32_t m_left = 0;
};

struct SpecialChore final : Chore {};

/// Runs none of its children and turns the result around.
struct Gate final : Sequence {
    bool CanExecute() override { return false; }
    TaskStatus OverrideStatus(TaskStatus status) override {
        return status == TaskStatus::Success ? TaskStatus::Failure : TaskStatus::Success;
    }
};

class BehaviourTrees : public test::EngineTest {
protected:
    BehaviourTrees() {
        RegisterTask<Chore>("Chore");
        RegisterTask<SpecialChore>("SpecialChore");
        RegisterTask<Gate>("Gate");
        // Ids count the tasks depth first from 0: the Gate is 1, "a" is 4 and "b" is 6. The Gate
        // fails, so the Selector goes on to the Sequence, where "b" fails and hands the turn to
        // "c".
        m_tree->Load(R"({"type": "Selector", "children": [
            {"type": "Gate", "children": [{"type": "Chore", "name": "gated"}]},
            {"type": "Sequence", "children": [
                {"type": "Chore", "name": "a", "fields": {"wait": 1}},
                {"type": "Chore", "name": "off", "disabled": true, "fields": {"result": "Failure"}},
                {"type": "SpecialChore", "name": "b", "fields": {"result": "Failure"}},
                {"type": "Chore", "name": "never"}]},
            {"type": "Chore", "name": "c"},
            {"type": "Chore", "name": "never"}]})");
        m_tree->m_on_end += [](Ref<BehaviourTree>) { g_trace += '!'; };
    }

    Ref<BehaviourTree> m_tree = Node::Create("tree")->AddComponent<BehaviourTree>();
};

// Tick 1 starts "a". Tick 2 ends it, passes over the disabled task and runs "b" and "c" to the
// end. Tick 3 starts "a" anew.
TEST_F(BehaviourTrees, ResumeAtTheRunningTaskAndStartOverAfterTheEnd) {
    EXPECT_EQ(m_tree->Tick(), TaskStatus::Running);
    EXPECT_EQ(m_tree->Tick(), TaskStatus::Success);
    EXPECT_EQ(m_tree->Tick(), TaskStatus::Running);
    EXPECT_EQ(g_trace, "a.b.c.!a");
}

TEST_F(BehaviourTrees, StoppingEndsTheRunningTaskWithoutTheEndEvent) {
    m_tree->Tick();
    m_tree->Stop();
    m_tree->Tick();
    engine::DestroyNow(m_tree);
    EXPECT_EQ(g_trace, "a.a.");
}

TEST_F(BehaviourTrees, FindTasksByTypeAndId) {
    EXPECT_EQ(m_tree->FindTasks<Chore>().size(), 7u);
    EXPECT_EQ(m_tree->FindTask<SpecialChore>(), m_tree->FindTaskWithId(6));
    EXPECT_EQ(m_tree->FindTask<ConditionalTask>(), nullptr);
}

TEST_F(BehaviourTrees, ABrokenTreeRaisesAndLeavesTheOldOne) {
    for (const char* json : {R"({"type": "Nonsense"})", R"({"type": "Chore", "children": [{"type": "Chore"}]})",
                             R"({"type": "Chore", "fields": {"wait": "long"}})", "["})
        EXPECT_THROW(m_tree->Load(json), Error) << json;
    EXPECT_EQ(m_tree->Tasks().size(), 10u);
}

TEST_F(BehaviourTrees, ScriptsTickThemAndMayLoadAnotherAtTheEnd) {
    // The handler added in the constructor survives the script's Load, hence two marks in the
    // trace. The second comes from the new Selector, which has no children and fails.
    Lua().SetGlobal("tree", m_tree);
    RunLua(R"(
        tree:FindTaskWithId(4).disabled = true
        tree.onEnd:Add(function(ended) ended:Load('{"type": "Selector"}') end)
        assert(tree:Tick() == TaskStatus.Success)
        assert(tree:Tick() == TaskStatus.Failure))");
    EXPECT_EQ(g_trace, "b.c.!!");
}

}  // namespace
}  // namespace kavo::behaviour
