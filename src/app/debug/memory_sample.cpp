#include "app/debug/memory_sample.h"

#include "platform/engine/device.h"
#include "resources/script/lua_manager.h"

namespace kavo {

MemorySample MemorySample::Take() {
    const engine::Device::MemoryUse process = engine::Device::ProcessMemory();
    const auto scripts = LuaManager::GameLua();
    return {process.m_allocated, process.m_reserved, scripts ? static_cast<int64_t>(scripts->MemoryInUse()) : 0};
}

}  // namespace kavo
