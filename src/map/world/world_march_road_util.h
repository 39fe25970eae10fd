#pragma once

#include <vector>

#include "platform/engine/fwd.h"
#include "platform/engine/maths.h"

namespace kavo::engine {
class Camera;
}

/// One-shot helpers for the moving parts of marches and battles on the world map, which scripts call each frame.
namespace kavo::WorldMarchRoadUtil {

/// Places the avatar `view_line_length` screen units from its parent's origin, on the side of the centre away from
/// the target, and points the line from it back at the centre.
void UpdateBattleAvatarPosition(Ref<engine::Camera> camera, float center_x, float center_y, float center_z,
                                float target_x, float target_y, float target_z, Ref<Node> avatar, Ref<Node> line,
                                float view_line_length);
/// Steps a soldier toward its slot in the formation, faster when far; true once it is there and the formation stands.
bool UpdateSoldierPos(Vector3 offset, Ref<Node> center, Ref<Node> soldier, bool is_moving, float speed, float delta);
/// Within a thousandth on x and z; heights play no part.
bool IsTwoPosApproximate(Vector3 p1, Vector3 p2);
Quaternion LookRotationBetween(Vector3 p1, Vector3 p2);
Quaternion LookRotation(Vector3 direction);
/// Puts every node at the screen point of the root's world position.
void UpdateItem2ScreenPos(const std::vector<Ref<Node>>& nodes, Ref<engine::Camera> camera, Ref<Node> root);

}  // namespace kavo::WorldMarchRoadUtil
