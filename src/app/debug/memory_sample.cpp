#include "app/debug/memory_sample.h"

#include <algorithm>

#include "platform/engine/device.h"
#include "resources/script/lua_manager.h"

namespace kavo {
namespace {

/// The most that the current interpreter's heap has held when sampled. A new interpreter starts afresh.
struct ScriptHeap {
    std::weak_ptr<script::State> m_state;
    int64_t m_most = 0;
};
ScriptHeap g_script_heap;

int64_t RecordScriptHeap(const std::shared_ptr<script::State>& scripts, int64_t in_use) {
    if (g_script_heap.m_state.lock() != scripts)
        g_script_heap = {scripts, 0};
    g_script_heap.m_most = std::max(g_script_heap.m_most, in_use);
    return g_script_heap.m_most;
}

}  // namespace

MemorySample MemorySample::Take() {
    const engine::Device::MemoryUse process = engine::Device::ProcessMemory();
    const auto scripts = LuaManager::GameLua();
    const int64_t in_use = scripts ? static_cast<int64_t>(scripts->MemoryInUse()) : 0;
    return {process.m_allocated, process.m_reserved, in_use, RecordScriptHeap(scripts, in_use)};
}

}  // namespace kavo
