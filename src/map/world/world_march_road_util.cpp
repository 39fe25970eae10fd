/*
 * Places battle avatars, soldiers and screen items from camera projections and formation offsets.
 * Nothing is kept between calls: each one reads the current positions of its nodes and writes new
 * ones, so steady movement comes from calling again every frame.
 */
#include "map/world/world_march_road_util.h"

#include "base/error.h"
#include "platform/engine/node.h"
#include "platform/engine/render/camera.h"

namespace kavo::WorldMarchRoadUtil {
namespace {

// These two bounds are compared with squared distances, so 0.01 means a gap of 0.1; kSamePlace is
// a plain distance.
constexpr float kNear = 1e-5f;
constexpr float kFar = 0.01f;
constexpr float kNearBoost = 1.8f;
constexpr float kFarBoost = 5;
constexpr float kSamePlace = 0.001f;

}  // namespace

void UpdateBattleAvatarPosition(Ref<engine::Camera> camera, float center_x, float center_y, float center_z,
                                float target_x, float target_y, float target_z, Ref<Node> avatar, Ref<Node> line,
                                float view_line_length) {
    const Vector3 center(center_x, center_y, center_z);
    const Vector3 screen_center = camera->WorldToScreenPoint(center);
    const Vector3 screen_target = camera->WorldToScreenPoint({target_x, target_y, target_z});
    Vector3 direction = screen_center - screen_target;
    // Screen z is depth and would bend the direction out of the screen plane.
    direction.z = 0;
    const Vector3 offset = Normalized(direction) * view_line_length;
    avatar->SetLocalPosition(offset);
    // The avatar has to be moved first, since the midpoint uses its new world position.
    line->SetPosition((avatar->Position() + center) * 0.5f);
    float angle = Angle({1, 0, 0}, offset);
    // The angle to the x axis has no sign, so offsets below the axis are mirrored: (0, -1) gives
    // 90, which becomes 270.
    if (offset.y < 0)
        angle = 360 - angle;
    line->SetLocalEulerAngles({0, 0, angle + 180});
}

bool UpdateSoldierPos(Vector3 offset, Ref<Node> center, Ref<Node> soldier, bool is_moving, float speed, float delta) {
    const Vector3 goal = center->Position() + center->Rotation() * offset;
    const Vector3 current = soldier->Position();
    const Vector3 gap = goal - current;
    const float squared = glm::dot(gap, gap);
    // Arrival is tested before the step, so the step that reaches the slot still gives false and
    // the next call gives true.
    if (!is_moving && IsTwoPosApproximate(current, goal))
        return true;
    // A gap of 0.2 squares to 0.04 and moves at five times the speed; 0.05 squares to 0.0025 and
    // moves at 1.8 times.
    if (squared >= kFar)
        speed *= kFarBoost;
    else if (squared > kNear)
        speed *= kNearBoost;
    soldier->SetPosition(MoveTowards(current, goal, speed * delta));
    return false;
}

bool IsTwoPosApproximate(Vector3 p1, Vector3 p2) {
    return std::abs(p1.x - p2.x) < kSamePlace && std::abs(p1.z - p2.z) < kSamePlace;
}

Quaternion LookRotationBetween(Vector3 p1, Vector3 p2) {
    return ::kavo::LookRotation(p1 - p2);
}

Quaternion LookRotation(Vector3 direction) {
    // Unqualified, the name would find this function itself and recurse without end.
    return ::kavo::LookRotation(direction);
}

void UpdateItem2ScreenPos(const std::vector<Ref<Node>>& nodes, Ref<engine::Camera> camera, Ref<Node> root) {
    const Vector3 point = camera->WorldToScreenPoint(root->Position());
    // Checked whole first, so that a list refused halfway moves none of its nodes.
    for (const Ref<Node>& node : nodes)
        Require(node, "a node to place");
    for (const Ref<Node> node : nodes)
        node->SetPosition(point);
}

}  // namespace kavo::WorldMarchRoadUtil
