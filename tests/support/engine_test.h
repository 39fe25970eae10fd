#pragma once

#include <functional>
#include <memory>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/component.h"
#include "platform/script/state.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace kavo::test {

inline constexpr double kFrameTime = 1.0 / 60;

/// Lua that makes `freed`, a table with weak keys, and `Alive()`, which collects fully and counts what is left in it.
inline constexpr std::string_view kLuaFreedTable = R"(
    freed = setmetatable({}, { __mode = "k" })
    function Watch(...) for _, value in ipairs({ ... }) do freed[value] = true end end
    function Alive()
        for _ = 1, 3 do collectgarbage("collect") end
        local count = 0
        for _ in pairs(freed) do count = count + 1 end
        return count
    end
)";

/// A started, headless engine with the platform registered, the project's content, an empty data folder and a clock
/// that moves only when the test steps it.
class EngineTest : public testing::Test {
public:
    /// Adds or hides a built-in resource, by its file name: "prefab/door.node.json".
    static void AddResource(const std::string& path, Bytes bytes);
    /// Instantiates a template given as JSON, under its own name.
    static Ref<Node> Build(const std::string& json, Ref<Node> parent = {});

    static void Step(int frames = 1, double seconds_each = kFrameTime);
    static void RunFor(double seconds);
    /// Runs frames until `done`, giving other threads time between them; false after a minute of the machine's
    /// time. Pass 0 to wait for a socket or a worker without any time-out of the game running.
    [[nodiscard]] static bool RunUntil(const std::function<bool()>& done, double seconds_each = kFrameTime);

protected:
    EngineTest();
    ~EngineTest() override;

    /// A state of the test's own, opened on first use, so bind a test's classes before.
    script::State& Lua();
    /// Runs a chunk, which checks with `assert`; its error fails the test. Gives its first result.
    Value RunLua(std::string_view source);
    /// The message of the error that the chunk raises; empty when it raises none.
    std::string LuaError(std::string_view source);

    LogCapture m_log;
    /// The last content folder. Its "streaming" and "scenes" hide the project's.
    TempFolder m_content;
    TempFolder m_data;
    std::shared_ptr<script::State> m_lua;
};

}  // namespace kavo::test
