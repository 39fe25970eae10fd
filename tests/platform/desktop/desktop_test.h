#pragma once

#include "platform/desktop/presenter.h"
#include "platform/engine/device.h"
#include "platform/engine/render/texture.h"
#include "support/engine_test.h"

namespace kavo::desktop {

inline constexpr Color kSky{0.2f, 0.4f, 0.6f, 1};
inline constexpr Color kGold{1, 0.8f, 0.2f, 1};
inline constexpr Color kWood{0.2f, 0.133f, 0.067f, 1};

/// A screen of 400 by 400, and a root on which one unit is one pixel, seen by an overlay over a sky-coloured camera.
class DesktopTest : public test::EngineTest {
protected:
    DesktopTest() {
        engine::Screen::SetResolution(400, 400);
        // A wooden frame with a golden rim of three pixels, and a white patch beside it.
        const auto sheet = engine::Create<engine::Texture>(32, 16);
        for (int32_t y = 0; y < 16; ++y)
            for (int32_t x = 0; x < 16; ++x)
                sheet->SetPixel(x, y, std::min({x, y, 15 - x, 15 - y}) < 3 ? kGold : kWood);
        AddResource("sheet.png", sheet->EncodePng());
        AddResource("skin.atlas.json", R"({"texture": "sheet", "sprites": [
            {"name": "frame", "width": 16, "height": 16, "border": [5, 5, 5, 5]},
            {"name": "white", "x": 20, "y": 4, "width": 8, "height": 8}]})");
        m_scene = Build(R"({"children": [
            {"name": "world", "components": [{"type": "Camera", "orthographic": true, "orthographic_size": 2, "near": -10,
                "culling_mask": 2, "background": "#336699", "stack": ["../ui/camera"]}]},
            {"name": "ui", "components": [{"type": "Root", "manual_width": 400, "manual_height": 400}, {"type": "Panel"}],
             "children": [{"name": "camera", "components": [{"type": "EventCamera"}, {"type": "Camera", "culling_mask": 1,
                "orthographic": true, "orthographic_size": 1, "near": -10, "render_type": "Overlay"}]}]}]})");
        m_ui = m_scene->Find("ui");
    }

    void Open(Presenter::Mode mode) { m_presenter.emplace(mode); }

    Ref<Node> m_scene;
    Ref<Node> m_ui;
    std::optional<Presenter> m_presenter;
};

}  // namespace kavo::desktop
