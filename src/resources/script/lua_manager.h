#pragma once

#include <memory>
#include <string>

#include "platform/engine/component.h"
#include "platform/script/state.h"

namespace kavo {

/// A script host. Adding it to an active node opens a state, runs "Main.lua" and calls "Main"; destroying it calls
/// "OnApplicationQuit" and closes the state.
class LuaClient : public engine::Component {
public:
    /// The host that was created last, while it lives.
    static Ref<LuaClient> Instance();
    /// Its state; null while there is no host.
    static std::shared_ptr<script::State> GameLua();

    /// Why "Main.lua" or "Main" failed when the host started; empty when they ran.
    const std::string& StartError() const { return m_start_error; }

    void OnCreate() override;
    void OnDestroy() override { Destroy(); }
    void OnQuit() override { Destroy(); }

protected:
    /// Between running "Main.lua" and calling "Main".
    virtual void OnMainFileRun() {}

    std::shared_ptr<script::State> m_state;

private:
    void StartMain();
    void CallMain();
    void Destroy();

    Ref<engine::Component> m_looper;
    std::string m_start_error;
};

/// The game's host, which also tells the scripts of pauses and restarts.
class LuaManager final : public LuaClient {
public:
    /// Calls "UnInitGame", ahead of a restart.
    void UnInit();

    void OnPause(bool paused) override;

private:
    void OnMainFileRun() override;

    script::Function applicationPause;
};

/// The host of test scenes.
class TestLuaClient final : public LuaClient {};

}  // namespace kavo
