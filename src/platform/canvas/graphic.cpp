/*
 * Builds a graphic's geometry on request and keeps it until the stale flag, the rectangle or the
 * source version changes; the node's mesh effects then rework the fresh vertices. The fade alpha
 * runs beside this as a routine and leaves the geometry as it is.
 */
#include "platform/canvas/graphic.h"

#include "base/console.h"
#include "platform/engine/clock.h"
#include "platform/widgets/placed_text.h"

namespace kavo::canvas {

void Graphic::CrossFadeAlpha(float alpha, float duration) {
    m_fade.Stop();
    m_fade_target = alpha;
    // A duration of 0 jumps straight to the target, which is how OnDisable completes a fade that
    // is under way.
    if (duration > 0 && IsActiveAndEnabled())
        m_fade = StartRoutine(Fade(duration));
    else
        m_fade_alpha = alpha;
}

Routine Graphic::Fade(float duration) {
    const float from = m_fade_alpha;
    for (float elapsed = 0; elapsed < duration; elapsed += engine::Time::UnscaledDeltaTime()) {
        m_fade_alpha = Lerp(from, m_fade_target, elapsed / duration);
        co_await NextFrame();
    }
    // The loop stops before the ratio reaches 1, so the exact target is set here.
    m_fade_alpha = m_fade_target;
}

bool Graphic::IsHit(Vector2 point) const {
    return GetRectTransform()->GetRect().Contains(point);
}

const widgets::Geometry& Graphic::GetGeometry() {
    const Rect rect = GetRectTransform()->GetRect();
    if (!m_stale && rect == m_filled_rect && SourceVersion() == m_filled_version)
        return m_geometry;
    // Cleared before the build, so a MarkChanged from Fill or an effect leads to another build at
    // the next call.
    m_stale = false;
    m_filled_rect = rect;
    m_filled_version = SourceVersion();
    m_geometry.Clear();
    Fill(m_geometry, rect);
    for (const Ref<MeshEffect> effect : GetNode()->GetComponents<MeshEffect>())
        if (effect && effect->IsEnabled())
            console::Guarded([&] { effect->ModifyMesh(m_geometry); });
    return m_geometry;
}

void MeshEffect::MarkChanged() const {
    if (const Ref<Graphic> graphic = GetComponent<Graphic>())
        graphic->MarkChanged();
}

void Backdrop::ModifyMesh(widgets::Geometry& geometry) {
    widgets::AddEffect(geometry, m_effect, m_distance, m_color);
}

}  // namespace kavo::canvas
