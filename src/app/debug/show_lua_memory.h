#pragma once

#include "platform/engine/component.h"

namespace kavo {

/// Draws the script interpreter's memory, in kilobytes, over the game.
class ShowLuaMemory final : public engine::Component {
public:
    void OnUpdate() override;
    void OnGui() override;

private:
    size_t m_lua_memory = 0;
};

}  // namespace kavo
