#pragma once

#include "game_support/game_test.h"

namespace kavo::test {

/// Builds one window, which scripts know as `ui`. They also get `near(a, b)` and `at(node, x, y)`.
class FacadeTest : public GameTest {
protected:
    void Open(const std::string& json) {
        m_ui = Build(json);
        RunLua("ui = Node.FindInScene('" + m_ui->Name() + R"(')
            function near(a, b) return math.abs(a - b) < 0.02 end
            function at(node, x, y) return near(node.localPosition.x, x) and near(node.localPosition.y, y) end)");
    }

    template <class T>
    Ref<T> Get(std::string_view path = {}) const {
        return m_ui->Find(path)->GetComponent<T>();
    }

    Ref<Node> m_ui;
};

}  // namespace kavo::test
