/*
 * Turns a press or drag on the track into a value and shows it through the fill and the handle.
 * OnDrag leads to SetValue, which calls Show and then m_on_change if the value differs.
 */
#include "platform/canvas/slider.h"

#include "platform/canvas/image.h"
#include "platform/engine/render/camera.h"

namespace kavo::canvas {

void Slider::SetValue(float value) {
    // A NaN fails the comparison and so becomes m_min.
    value = value > m_min ? std::min(value, m_max) : m_min;
    if (std::exchange(m_value, value) == value)
        return;
    Show();
    m_on_change(value);
}

void Slider::OnDrag(const PointerEvent& event) {
    const Ref<RectTransform> track = GetComponent<RectTransform>();
    if (!m_interactable || !track || !event.m_camera)
        return;
    const Rect rect = track->GetRect();
    // On a track from -100 to 100, x = 50 is a share of 0.75, which in a range of 0 to 10 gives
    // 7.5.
    if (const std::optional<Vector2> point = track->LocalPointOf(event.m_camera->ScreenPointToRay(event.m_position)))
        SetValue(Lerp(m_min, m_max, InverseLerp(rect.Min().x, rect.Max().x, point->x)));
}

void Slider::Show() const {
    const float share = InverseLerp(m_min, m_max, m_value);
    const Ref<Image> image = m_fill ? m_fill->GetComponent<Image>() : nullptr;
    if (image && image->GetDrawType() == widgets::DrawType::Filled)
        image->SetFillAmount(share);
    else if (m_fill)
        m_fill->GetOrAddComponent<RectTransform>()->SetAnchors({0, 0}, {share, 1});
    // Both anchors have the same x, so the handle's width is its own size delta.
    if (m_handle)
        m_handle->GetOrAddComponent<RectTransform>()->SetAnchors({share, 0}, {share, 1});
}

}  // namespace kavo::canvas
