/*
 * Keeps the waits in a list of slots whose index is the handle given to the scripts.
 * AddWaitSeconds fills a slot, CheckWait frees those that are over and passes their index to the
 * script function, and a helper component on the managers' node drives the checks. Init must come
 * first, since it creates that component and looks up the function.
 */
#include "resources/script/lua_wait_seconds.h"

#include "base/restart_state.h"
#include "core/manager/manager_base.h"
#include "platform/engine/clock.h"
#include "platform/script/state.h"

namespace kavo::LuaWaitSeconds {
namespace {

constexpr float INVALID_INTERVAL = -1;
constexpr int32_t kFramesBetweenChecks = 5;

struct WaitSecondPair {
    double m_add_time = 0;
    float m_interval = INVALID_INTERVAL;
};

class LuaWaitSecondsHelper final : public engine::Component {
public:
    void OnUpdate() override {
        if (engine::Time::FrameCount() % kFramesBetweenChecks == 0)
            CheckWait();
    }

    void CheckForEndOfFrame() { StartRoutine(CheckEndOfFrame()); }

private:
    static Routine CheckEndOfFrame() {
        co_await EndOfFrame();
        CheckWait();
    }
};

/// The waits of one script state: `Init` makes them anew with the state.
struct Waits {
    std::vector<WaitSecondPair> m_wait_list;
    script::Function m_lua_func;
    Ref<LuaWaitSecondsHelper> waitforsecondHelper;
};
RestartState<Waits> s_state;

bool IsOver(const WaitSecondPair& wait) {
    // The interval of -1 marks a free slot. It is below any elapsed time, so without this test a
    // free slot would count as over.
    if (wait.m_interval == INVALID_INTERVAL)
        return false;
    return wait.m_interval == 0 || wait.m_interval < engine::Time::PreciseRealTime() - wait.m_add_time;
}

}  // namespace

void Init(script::State& lua) {
    s_state.Reset();
    s_state->waitforsecondHelper = ManagerBase::GetManagerObj()->AddComponent<LuaWaitSecondsHelper>();
    s_state->m_lua_func = lua.GetFunction("CheckCoroutine");
}

int32_t AddWaitSeconds(float interval) {
    // The first free slot is taken before the list grows: with slots 0 and 2 in use, the next
    // handle is 1.
    const auto index = std::ranges::find(s_state->m_wait_list, INVALID_INTERVAL, &WaitSecondPair::m_interval) -
                       s_state->m_wait_list.begin();
    if (index == CountOf(s_state->m_wait_list))
        s_state->m_wait_list.emplace_back();
    At(s_state->m_wait_list, index) = {engine::Time::PreciseRealTime(), interval};
    if (interval == 0)
        s_state->waitforsecondHelper->CheckForEndOfFrame();
    return static_cast<int32_t>(index);
}

void RemoveWait(int32_t index) {
    if (index < CountOf(s_state->m_wait_list))
        At(s_state->m_wait_list, index) = {};
}

void CheckWait() {
    for (int32_t index = 0; s_state->m_lua_func && index < CountOf(s_state->m_wait_list); ++index) {
        if (IsOver(At(s_state->m_wait_list, index))) {
            // Freed before the call, so that a wait added by the script may take this very slot;
            // freeing it afterwards would erase that new wait.
            RemoveWait(index);
            s_state->m_lua_func.Call(index);
        }
    }
}

}  // namespace kavo::LuaWaitSeconds
