#include "fight/ui/controls/move_joy_stick.h"

#include <cmath>

#include "base/arithmetic.h"
#include "fight/ui/frame/gui_mgr.h"
#include "platform/canvas/rect_transform.h"

namespace kavo {

void MoveJoyStick::OnStart() {
    FindParts();
    ResetPosition();
    ResetData();
}

// A stick hidden under the finger hears no release: it lets go, so that it shows at rest when it is shown again.
void MoveJoyStick::OnDisable() {
    if (m_touchScale && JoyCore)
        JoyCore->GetNode()->SetLocalScale(Vector3(1));
    ResetPosition();
    ResetData();
}

void MoveJoyStick::FindParts() {
    if (JoyStick)
        return;
    if (const Ref<Node> base = GetNode()->Find("JoyStick")) {
        JoyStick = base->GetComponent<canvas::RectTransform>();
        if (const Ref<Node> core = base->Find("Core"))
            JoyCore = core->GetComponent<canvas::RectTransform>();
    }
}

void MoveJoyStick::ResetPosition() {
    if (JoyStick)
        JoyStick->SetAnchoredPosition(m_maxMinStartPos);
    if (JoyCore)
        JoyCore->SetAnchoredPosition(Vector2(0));
}

void MoveJoyStick::ResetData() {
    m_OffsetNormalize = Vector2(0);
    m_delta = Vector2(0);
    m_curFrameDelta = Vector2(0);
}

// A pointer or a scale that is not a number would steer and turn the hero by it and leave the knob nowhere.
Vector2 MoveJoyStick::Finite(Vector2 offset) {
    return std::isfinite(offset.x) && std::isfinite(offset.y) ? offset : Vector2(0);
}

Vector2 MoveJoyStick::ToCanvas(Vector2 pixels) {
    return Vector2(pixels.x * GUIMgr::GetWidthScale(), pixels.y * GUIMgr::GetHeightScale());
}

void MoveJoyStick::OnPointerDown(const canvas::PointerEvent& event) {
    FindParts();
    const Vector2 point = Finite(ToCanvas(event.m_position));
    m_startPos = Vector2(std::max(m_maxMinStartPos.x, point.x), std::max(m_maxMinStartPos.y, point.y));
    if (isDynamicPos && JoyStick)
        JoyStick->SetAnchoredPosition(m_startPos);
    if (m_touchScale && JoyCore)
        JoyCore->GetNode()->SetLocalScale(Vector3(kPressedCoreScale));
    Raise(eJoyStickEvent::Down);
    ResetData();
}

void MoveJoyStick::OnDrag(const canvas::PointerEvent& event) {
    m_curFrameDelta = Finite(ToCanvas(event.m_delta));
    m_delta = Finite(ToCanvas(event.m_position) - m_startPos);
    if (std::abs(m_delta.x) < kDeadZone && std::abs(m_delta.y) < kDeadZone)
        m_delta = Vector2(0);
    SetJoyCorePosition(m_delta);
    Raise(eJoyStickEvent::Drag);
}

void MoveJoyStick::OnPointerUp(const canvas::PointerEvent& /*event*/) {
    Raise(eJoyStickEvent::Up);
    if (m_touchScale && JoyCore)
        JoyCore->GetNode()->SetLocalScale(Vector3(1));
    ResetPosition();
    ResetData();
}

void MoveJoyStick::SetJoyCorePosition(Vector2 raw) {
    const Vector2 offset = Finite(raw);
    const float length = glm::length(offset);
    m_angle = FloorToInt(std::atan2(offset.x, offset.y) * 180.0f / glm::pi<float>());
    // A radius that is not positive keeps the knob at the centre rather than dividing by it.
    const float reach = length > 0 && m_moveRadius > 0 ? std::min(m_moveRadius / length, 1.0f) : 0.0f;
    const Vector2 core = offset * reach;
    if (JoyCore)
        JoyCore->SetAnchoredPosition(core);
    m_OffsetNormalize = m_moveRadius > 0 ? core / m_moveRadius : Vector2(0);
}

void MoveJoyStick::Raise(eJoyStickEvent event) {
    // A copy: the handler may replace itself.
    if (const JoyStickEvent handler = OnJoySticjEvent)
        handler(event, *this);
}

}  // namespace kavo
