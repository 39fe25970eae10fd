#pragma once

#include <memory>
#include <optional>

#include "platform/canvas/pointer.h"
#include "platform/engine/component.h"

namespace kavo {

class CTeam;

/// Turns taps on the troop battlefield into orders: the first tap selects a team, a tap on an enemy then attacks
/// it, a tap on the ground moves there and a tap on a team of the same side selects that one instead.
class SlgInputModule final : public engine::Component, public canvas::PointerHandler {
public:
    void OnStart() override;
    /// The camera that casts the tap's ray, and the node whose plane is the ground.
    void SetCamera(Ref<engine::Camera> camera, const Ref<Node>& sceneTrans);
    /// Where the ray through the screen point meets the ground in front of the camera.
    std::optional<Vector3> GetCurWorldPos(Vector2 screenPos) const;
    /// The first registered team within its radius of the point.
    static std::shared_ptr<CTeam> CheckSelectTeam(Vector3 worldPos);
    void OnSelectTeam(const std::shared_ptr<CTeam>& selectTeam, std::optional<Vector3> worldPos);
    /// Ignored without a camera.
    void Tap(Vector2 screenPos);

    void OnPointerClick(const canvas::PointerEvent& event) override { Tap(event.m_position); }
    uint32_t HandledEvents() const override { return canvas::kPointerClick; }

    std::shared_ptr<CTeam> SelectedTeam() const { return mSelectTeam.lock(); }
    const Plane& DefaultPlane() const { return mDefaultPlane; }

private:
    Ref<engine::Camera> mCamera;
    std::weak_ptr<CTeam> mSelectTeam;
    Plane mDefaultPlane{Vector3(0, 1, 0), Vector3(0)};
};

}  // namespace kavo
