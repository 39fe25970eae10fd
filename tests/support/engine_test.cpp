/*
 * Starts a headless engine for a test and moves it on frame by frame with a manual clock. The
 * other time methods all end in Step, which advances the clock before it runs the frame, so the
 * frame sees the new time. The Lua methods share one state that Lua() opens on demand.
 */
#include "support/engine_test.h"

#include <chrono>
#include <thread>

#include "platform/engine/application.h"
#include "platform/engine/assets/resources.h"
#include "platform/engine/clock.h"
#include "platform/register.h"
#include "platform/script/module.h"

namespace kavo::test {

EngineTest::EngineTest() {
    engine::Time::UseManualClock();
    engine::Application::Start({.m_content = {KAVO_SOURCE_DIR "/content", m_content.Path()}, .m_data = m_data.Path()});
    RegisterPlatform(script::Bindings());
}

EngineTest::~EngineTest() {
    // Members are destroyed after this body, so without the reset the fixture would still hold the
    // Lua state when the engine shuts down.
    m_lua.reset();
    engine::Application::Shutdown();
}

void EngineTest::AddResource(const std::string& path, Bytes bytes) {
    engine::Resources::Library().AddFile(path, path, [bytes] { return bytes; });
}

Ref<Node> EngineTest::Build(const std::string& json, Ref<Node> parent) {
    AddResource("built.node.json", json);
    const Ref<Node> original = engine::Resources::Load<Node>("built");
    const Ref<Node> node = engine::Instantiate(original, parent);
    node->SetName(original->Name());
    DestroyNow(original);
    return node;
}

void EngineTest::Step(int frames, double seconds_each) {
    for (int i = 0; i < frames; ++i) {
        engine::Time::Advance(seconds_each);
        engine::Application::RunFrame();
    }
}

void EngineTest::RunFor(double seconds) {
    // Rounds to whole frames, then spreads the seconds evenly so that the sum stays exact: 0.04 s
    // is 2.4 frames, so it runs two of 0.02 s. The minimum of one avoids a division by zero.
    const int frames = std::max(1, RoundToInt(seconds / kFrameTime));
    Step(frames, seconds / frames);
}

bool EngineTest::RunUntil(const std::function<bool()>& done, double seconds_each) {
    // Measured on the machine's clock, since the engine's stands still when `seconds_each` is 0.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        Step(1, seconds_each);
    }
    return true;
}

script::State& EngineTest::Lua() {
    if (!m_lua)
        m_lua = std::make_shared<script::State>();
    return *m_lua;
}

Value EngineTest::RunLua(std::string_view source) {
    const std::vector<Value> results = Lua().DoString(source, "test");
    return results.empty() ? Value() : results.front();
}

std::string EngineTest::LuaError(std::string_view source) {
    try {
        RunLua(source);
        return {};
    } catch (const script::ScriptError& error) {
        return error.Message();
    }
}

}  // namespace kavo::test
