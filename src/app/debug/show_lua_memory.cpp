/*
 * Reads the interpreter's memory on every thirtieth frame and draws the last reading in each GUI
 * pass.
 */
#include "app/debug/show_lua_memory.h"

#include "app/debug/overlay_style.h"
#include "platform/engine/clock.h"
#include "resources/script/lua_manager.h"

namespace kavo {

void ShowLuaMemory::OnUpdate() {
    constexpr int32_t kFramesPerSample = 30;
    if (engine::Time::FrameCount() % kFramesPerSample != 0)
        return;
    // Without an interpreter the old figure stays. The division drops the remainder.
    if (const auto state = LuaManager::GameLua())
        m_lua_memory = state->MemoryInUse() / 1024;
}

void ShowLuaMemory::OnGui() {
    engine::Gui::Label({0, 100, 300, 300}, "LuaMem:" + std::to_string(m_lua_memory),
                       {.m_font_size = 25, .m_color = kOverlayRed});
}

}  // namespace kavo
