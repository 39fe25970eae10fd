/*
 * Runs the script host's life from creation to shutdown. OnCreate publishes the instance and its
 * state before Main.lua runs, so code that the scripts call can already reach both through
 * Instance and GameLua. LuaManager fetches its pause function between that file and Main.
 */
#include "resources/script/lua_manager.h"

#include "base/console.h"
#include "platform/script/looper.h"
#include "resources/script/lua_res_loader.h"

namespace kavo {
namespace {

Ref<LuaClient> s_instance;

}  // namespace

Ref<LuaClient> LuaClient::Instance() {
    return s_instance;
}

std::shared_ptr<script::State> LuaClient::GameLua() {
    return s_instance ? s_instance->m_state : nullptr;
}

void LuaClient::OnCreate() {
    s_instance = this;
    m_state = std::make_shared<script::State>(std::make_shared<LuaResLoader>());
    const Ref<script::Looper> looper = GetNode()->AddComponent<script::Looper>();
    looper->SetState(m_state);
    m_looper = looper;
    StartMain();
}

void LuaClient::StartMain() {
    try {
        m_state->DoFile("Main.lua");
        // The file may already have destroyed its host.
        if (!m_state)
            return;
        OnMainFileRun();
        CallMain();
    } catch (const std::exception& error) {
        // Kept for the loading sequence, which must not wait for scripts that never started.
        m_start_error = error.what();
        // The text is kept, and the exception still goes on to whoever created the host.
        throw;
    }
}

void LuaClient::CallMain() {
    m_state->GetFunction("Main").Call();
}

void LuaClient::Destroy() {
    // OnDestroy and OnQuit both lead here; the exchange below empties the looper reference, so a
    // second call returns at once.
    if (!m_looper.Id())
        return;
    DestroyNow(std::exchange(m_looper, {}));
    console::Guarded([this] { m_state->GetFunction("OnApplicationQuit").Call(); });
    m_state.reset();
    // A newer host may have taken the place since, and it must stay published.
    if (s_instance == this)
        s_instance = nullptr;
}

void LuaManager::OnMainFileRun() {
    applicationPause = m_state->GetFunction("OnApplicationPause");
}

void LuaManager::OnPause(bool paused) {
    applicationPause.Call(paused);
}

void LuaManager::UnInit() {
    if (m_state)
        m_state->GetFunction("UnInitGame").Call();
}

}  // namespace kavo
