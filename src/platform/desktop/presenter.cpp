/*
 * Connects the engine to a surface, a painter, fonts and sound, and disconnects it again on
 * destruction. The engine hands its cameras to OnFrame, which paints and shows them in a window,
 * but merely remembers them offscreen. Screenshot paints the remembered cameras anew in either
 * mode.
 */
#include "platform/desktop/presenter.h"

#include "platform/desktop/events.h"
#include "platform/desktop/fonts.h"
#include "platform/desktop/scene_painter.h"
#include "platform/desktop/sound.h"
#include "platform/desktop/surface.h"
#include "platform/engine/input/input.h"

namespace kavo::desktop {

struct Presenter::Parts {
    explicit Parts(Mode mode) : m_mode(mode), m_surface(mode == Mode::Window) {
        if (mode == Mode::Window)
            m_sound = Sound::Open();
    }

    void Paint() {
        // Has to come before painting, since it may destroy pages that the picture's glyphs would
        // use.
        m_fonts->Trim();
        m_surface.Begin();
        m_painter.Paint(m_cameras);
    }

    void OnFrame(const std::vector<Ref<engine::Camera>>& cameras) {
        m_cameras = cameras;
        if (m_mode == Mode::Offscreen)
            return;
        Paint();
        m_surface.Show();
    }

    Mode m_mode;
    /// Before everything that needs its context.
    Surface m_surface;
    ScenePainter m_painter;
    std::shared_ptr<Fonts> m_fonts = std::make_shared<Fonts>();
    std::unique_ptr<Sound> m_sound;
    std::vector<Ref<engine::Camera>> m_cameras;
};

bool Presenter::HasDisplay() {
    return std::ranges::any_of(std::array{"DISPLAY", "WAYLAND_DISPLAY"}, [](const char* name) {
        const char* value = std::getenv(name);
        // A variable that is set but empty does not count as a display.
        return value && *value;
    });
}

Presenter::Presenter(Mode mode) : m_parts(std::make_unique<Parts>(mode)) {
    engine::SetFontMetrics(m_parts->m_fonts);
    widgets::SetGlyphSource(m_parts->m_fonts);
    // The engine gets a bare pointer to the parts, so it must be taken back before they are
    // destroyed.
    engine::SetPainter(std::bind_front(&Parts::OnFrame, m_parts.get()));
    engine::Inject::AttachKeyboard(mode == Mode::Window);
}

// The body runs while the parts still exist, so the engine lets go of them in time.
Presenter::~Presenter() {
    engine::Inject::AttachKeyboard(false);
    engine::SetPainter({});
    widgets::SetGlyphSource({});
    engine::SetFontMetrics({});
}

void Presenter::PollEvents() {
    if (m_parts->m_mode == Mode::Offscreen)
        return;
    ForwardEvents(m_parts->m_surface.Window());
    // There is no sound object when no device could be opened.
    if (m_parts->m_sound)
        m_parts->m_sound->Update();
}

Bytes Presenter::Screenshot() {
    m_parts->Paint();
    return m_parts->m_surface.ReadPng();
}

int32_t Presenter::DrawCallCount() const {
    return m_parts->m_painter.DrawCallCount();
}

}  // namespace kavo::desktop
