#pragma once

#include <functional>

#include "base/enum_names.h"
#include "platform/canvas/pointer.h"

namespace kavo {

namespace canvas {
class RectTransform;
}

/// What a stick or a skill press reports.
KAVO_ENUM(eJoyStickEvent, None, Up, Down, Drag);

/// An on-screen stick: a knob inside a base on a touch-sensitive node. It keeps the finger's offset from the press
/// point in canvas units, with a dead zone, and reports each press, drag and release to one handler.
class MoveJoyStick final : public engine::Component, public canvas::PointerHandler {
public:
    using JoyStickEvent = std::function<void(eJoyStickEvent, MoveJoyStick&)>;

    static constexpr float kDeadZone = 6;
    static constexpr float kPressedCoreScale = 0.6f;

    void OnStart() override;
    void OnDisable() override;
    void OnPointerDown(const canvas::PointerEvent& event) override;
    void OnPointerUp(const canvas::PointerEvent& event) override;
    void OnDrag(const canvas::PointerEvent& event) override;
    uint32_t HandledEvents() const override { return canvas::kPointerDown | canvas::kPointerUp | canvas::kDragging; }

    void SetJoyStickEvent(JoyStickEvent handler) { OnJoySticjEvent = std::move(handler); }
    Vector2 GetOffset() const { return m_delta; }
    Vector2 GetOffsetNormalize() const { return m_OffsetNormalize; }
    Vector2 GetCurFrameOffset() const { return m_curFrameDelta; }
    int32_t GetMoveAngle() const { return m_angle; }

    void ResetPosition();
    void ResetData();
    /// An offset that is not finite counts as none.
    void SetJoyCorePosition(Vector2 offset);

    bool isDynamicPos = false;
    /// The base's place at rest, and the least press point, in canvas units from the lower left.
    Vector2 m_maxMinStartPos{300, 300};
    float m_moveRadius = 150;
    bool m_touchScale = false;
    Vector2 m_delta{0};
    Vector2 m_curFrameDelta{0};
    Vector2 m_OffsetNormalize{0};
    Vector2 m_startPos{0};
    /// Whole degrees clockwise from straight up.
    int32_t m_angle = 0;
    Ref<canvas::RectTransform> JoyStick;
    Ref<canvas::RectTransform> JoyCore;
    JoyStickEvent OnJoySticjEvent;

private:
    /// The event's screen position in canvas units.
    static Vector2 ToCanvas(Vector2 pixels);
    /// Zero unless both axes are finite.
    static Vector2 Finite(Vector2 offset);
    void Raise(eJoyStickEvent event);
    void FindParts();
};

}  // namespace kavo
