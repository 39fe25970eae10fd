#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/component.h"

namespace kavo {

/// The component of the first scene from which everything starts: constants, configuration, managers, and then the
/// loading window. "system:reload" tears all of that down and starts it again in the same process.
class GameMain final : public engine::Component {
public:
    void OnCreate() override;
    void OnStart() override;
    void OnPause(bool paused) override;
    void OnQuit() override;

    /// Their glyphs for "Config/font_texture" are drawn ahead of use.
    std::vector<Ref<engine::Font>> m_base_font;

private:
    void SetUpDisplay();
    void StartNow();
    void SetFontTexture();
    void Reload();
    Routine aciton_handle_reload();

    std::optional<std::string> m_font_texture_str;
    RoutineHandle m_reloading;
};

}  // namespace kavo
