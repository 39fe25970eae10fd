#pragma once

#include "platform/engine/component.h"

namespace kavo {

namespace engine {
class Camera;
}

/// Answers what the world map's camera sees, from rays through screen corners onto the ground node.
class WorldMapCamera final : public engine::Component {
public:
    static constexpr int32_t MapCoordsXMax = 3599;
    static constexpr int32_t MapCoordsYMax = 3599;
    static constexpr int32_t ExtraBounds = 1;
    static constexpr int32_t World2MapCoordsRatio = 10;

    Ref<Node> PressRoot() const { return pressRoot; }
    void SetPressRoot(Ref<Node> root) { pressRoot = root; }
    Ref<engine::Camera> Cam();

    int32_t ViewZoneMapCoordsXMin();
    int32_t ViewZoneMapCoordsXMax();
    int32_t ViewZoneMapCoordsYMin();
    int32_t ViewZoneMapCoordsYMax();
    /// Whole map coordinates in a rectangle.
    Rect ViewZoneMapCoordsRect();
    Rect ViewZoneWorldPosRect();
    Vector3 CameraLookingOffset() const;
    float CameraConstrainOffsetXMin();
    float CameraConstrainOffsetXMax() { return -CameraConstrainOffsetXMin(); }
    float CameraConstrainOffsetZMin();
    float CameraConstrainOffsetZMax();
    Vector3 GetRayCastHitPos(Vector2 screen_position);

    float cameraScaleRate = 1;
    Ref<Node> pressRoot;

private:
    /// The hit on the press root in the rig's space; the last such hit wins, and `fallback` stays without one.
    Vector3 RigHit(Vector2 screen_point, Vector3 fallback);

    Ref<engine::Camera> _cam;
};

}  // namespace kavo
