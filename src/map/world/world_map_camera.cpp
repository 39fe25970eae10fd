/*
 * Turns points on the screen into positions on the ground and derives the visible map range and
 * the camera's movement margins from them. Most queries go through RigHit, which casts a ray and
 * gives the hit in the space of the camera's parent; ToMap then scales such a value to map
 * coordinates. Results are not cached, so each call reflects the camera's present position. The
 * fallback passed for a missed ray decides what a query answers when the ground is not under that
 * point.
 */
#include "map/world/world_map_camera.h"

#include <cmath>
#include <limits>

#include "base/arithmetic.h"
#include "platform/engine/device.h"
#include "platform/engine/physics/collider.h"
#include "platform/engine/render/camera.h"
#include "ui/facade/rivo/cameras.h"

namespace kavo {
namespace {

constexpr float kLargest = std::numeric_limits<float>::max();
constexpr float kDegreesToRadians = 3.14159265f / 180;

float Width() {
    return static_cast<float>(engine::Screen::Width());
}

float Height() {
    return static_cast<float>(engine::Screen::Height());
}

// The margin is added after scaling, so it counts in map coordinates. The clamp also absorbs the
// huge fallbacks: a miss ends at 0 or 3599 instead of overflowing the later integer conversion.
// Both axes use the X maximum, which equals the Y maximum.
float ToMap(float rig, float margin) {
    return Clamp(rig * WorldMapCamera::World2MapCoordsRatio + margin, 0.0f,
                 static_cast<float>(WorldMapCamera::MapCoordsXMax));
}

}  // namespace

// Looked up on first use and then kept; while no camera is found, each call looks again.
Ref<engine::Camera> WorldMapCamera::Cam() {
    if (!_cam)
        _cam = GetComponent<engine::Camera>();
    return _cam;
}

Vector3 WorldMapCamera::RigHit(Vector2 screen_point, Vector3 fallback) {
    int32_t count = 0;
    const auto& hits = RIVO::GetRaycastHitListNonAlloc(Cam(), Vector3(screen_point, 0), count);
    Vector3 result = fallback;
    // The loop is bounded by the count the raycast reports, not by the size of the list.
    for (int32_t i = 0; i < count; ++i) {
        const engine::RaycastHit& hit = hits[static_cast<size_t>(i)];
        if (hit.m_collider && pressRoot && hit.m_collider->GetNode() == pressRoot) {
            // Converting into the parent's space makes the result independent of where the rig has
            // been moved or turned; without a parent the world point is used as it is.
            const Ref<Node> rig = GetNode()->Parent();
            result = rig ? rig->InverseTransformPoint(hit.m_point) : hit.m_point;
        }
    }
    return result;
}

int32_t WorldMapCamera::ViewZoneMapCoordsXMin() {
    // Floor and the negative margin both push the edge outwards: a hit at x 12.34 gives 123.4,
    // then 122.4, then 122. A miss gives 0.
    return Truncate<int32_t>(std::floor(ToMap(RigHit({0, Height()}, Vector3(-kLargest)).x, -ExtraBounds)));
}

int32_t WorldMapCamera::ViewZoneMapCoordsXMax() {
    // The mirror of the minimum: 12.34 becomes 123.4, then 124.4, then 125. A miss gives 3599, so
    // a view past the ground's edge counts as reaching the map's end.
    return Truncate<int32_t>(std::ceil(ToMap(RigHit({Width(), Height()}, Vector3(kLargest)).x, ExtraBounds)));
}

int32_t WorldMapCamera::ViewZoneMapCoordsYMin() {
    return Truncate<int32_t>(std::floor(ToMap(RigHit({0, 0}, Vector3(-kLargest)).z, -ExtraBounds)));
}

int32_t WorldMapCamera::ViewZoneMapCoordsYMax() {
    return Truncate<int32_t>(std::ceil(ToMap(RigHit({0, Height()}, Vector3(kLargest)).z, ExtraBounds)));
}

Rect WorldMapCamera::ViewZoneMapCoordsRect() {
    // The minimums are kept because they serve as origin and are subtracted again for the size. If
    // all rays miss, the rectangle covers 0 to 3599 on both axes.
    const int32_t x_min = ViewZoneMapCoordsXMin();
    const int32_t y_min = ViewZoneMapCoordsYMin();
    return {static_cast<float>(x_min), static_cast<float>(y_min), static_cast<float>(ViewZoneMapCoordsXMax() - x_min),
            static_cast<float>(ViewZoneMapCoordsYMax() - y_min)};
}

Rect WorldMapCamera::ViewZoneWorldPosRect() {
    // The values are in the rig's space, despite the name, and a corner that misses the ground
    // counts as the rig's origin.
    const Vector3 low = RigHit({0, 0}, Vector3(0));
    const Vector3 high = RigHit({Width(), Height()}, Vector3(0));
    return {low.x - 0.1f, low.z - 0.1f, high.x - low.x + 0.1f, high.z - low.z + 0.2f};
}

Vector3 WorldMapCamera::CameraLookingOffset() const {
    const float height = GetNode()->LocalPosition().y;
    const float pitch = GetNode()->LocalEulerAngles().x;
    // The horizontal distance at which a camera of this height and pitch meets the ground: height
    // 10 at 45 degrees gives (0, 10, -10). The pitch must not be 0, where the tangent vanishes.
    return {0, height, -height / std::tan(pitch * kDegreesToRadians)};
}

float WorldMapCamera::CameraConstrainOffsetXMin() {
    // Half the ground width along the bottom of the screen: hits at -4 and 4 give 4, and the X
    // maximum is its negation. If both rays miss, the equal fallbacks cancel to 0.
    const float x1 = RigHit({0, 0}, Vector3(-kLargest)).x;
    const float x2 = RigHit({Width(), 0}, Vector3(-kLargest)).x;
    return (x2 - x1) * 0.5f;
}

float WorldMapCamera::CameraConstrainOffsetZMin() {
    // Measured from the screen's centre to its bottom: z 5 and 1 give 2. The fallbacks have
    // opposite signs, so misses give an enormous offset and not 0.
    const float z1 = RigHit({Width() / 2, Height() / 2}, Vector3(kLargest)).z;
    const float z2 = RigHit({Width() / 2, 0}, Vector3(-kLargest)).z;
    return (z1 - z2) * 0.5f;
}

float WorldMapCamera::CameraConstrainOffsetZMax() {
    // Centre minus top, halved, hence negative for a view that looks towards larger z: 5 and 11
    // give -3. It is measured apart from the minimum because a tilted view covers unequal depths
    // above and below its centre.
    const float z1 = RigHit({Width() / 2, Height()}, Vector3(kLargest)).z;
    const float z2 = RigHit({Width() / 2, Height() / 2}, Vector3(-kLargest)).z;
    return (z2 - z1) * 0.5f;
}

// Unlike RigHit this stays in world space and takes the first matching hit. A miss returns the
// zero vector, which a caller can't tell from a hit at the origin.
Vector3 WorldMapCamera::GetRayCastHitPos(Vector2 screen_position) {
    int32_t count = 0;
    const auto& hits = RIVO::GetRaycastHitListNonAlloc(Cam(), Vector3(screen_position, 0), count);
    for (int32_t i = 0; i < count; ++i) {
        const engine::RaycastHit& hit = hits[static_cast<size_t>(i)];
        if (hit.m_collider && pressRoot && hit.m_collider->GetNode() == pressRoot)
            return hit.m_point;
    }
    return Vector3(0);
}

}  // namespace kavo
