/*
 * Starts the manager and the resource loaders for a control's test, publishes the built control to
 * Lua, and fails a test that leaves an error in the log.
 */
#pragma once

#include "app/manager.h"
#include "platform/widgets/label.h"
#include "resources/facade/res_mgr.h"
#include "resources/legacy/resource_manager.h"
#include "ui/facade/facade_test.h"

namespace kavo::test {

/// Builds one control, with the loaders running. Scripts know its node as `ui` and its component as `control`.
class ControlTest : public FacadeTest {
protected:
    ControlTest() {
        Manager::SetManagerObj(Node::Create("ManagerHelper"));
        ResourceManager::Init();
        ResMgr::StaticInit();
        // Drops what start-up logged, so that TearDown judges the test alone.
        m_log.Clear();
    }
    void TearDown() override { EXPECT_THAT(m_log.Errors(), testing::IsEmpty()); }

    // `json` is the rest of the node's object after its name, without the closing brace.
    void Open(const std::string& type, const std::string& json) {
        FacadeTest::Open(R"({"name": "control", )" + json + "}");
        RunLua("control = ui:GetComponent('" + type + "'); calls = 0; function count() calls = calls + 1 end");
    }

    // Demands exactly one error, then clears the log; otherwise TearDown would fail the test for
    // the error it expected.
    void ExpectError(std::string_view text) {
        EXPECT_THAT(m_log.Errors(), testing::ElementsAre(testing::HasSubstr(text)));
        m_log.Clear();
    }

    int64_t Calls() { return RunLua("return calls").AsInteger(); }
    std::string Text(std::string_view path = {}) const { return Get<widgets::Label>(path)->Text(); }
    Vector2 PlaceOf(std::string_view path = {}) const { return m_ui->Find(path)->LocalPosition(); }

    static std::vector<Ref<Node>> ActiveChildren(Ref<Node> parent) {
        std::vector<Ref<Node>> children = parent->Children();
        std::erase_if(children, [](Ref<Node> child) { return !child->ActiveSelf(); });
        return children;
    }
};

}  // namespace kavo::test
