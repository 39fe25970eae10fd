#pragma once

#include <string>

#include "platform/engine/physics/collider.h"
#include "platform/widgets/fwd.h"
#include "ui/facade/rivo/core.h"

/// The facade's functions that connect windows with the cameras and the 3D objects around them.
namespace kavo::RIVO {

/// The camera of the nearest window, scene or scroll view above the node.
Ref<engine::Camera> GetTransCamera(Ref<Node> trans, Path path = {});
/// The plugin name of the window above the node.
std::string GetTransViewNames(Ref<Node> trans, Path path = {});
Ref<widgets::DraggableCamera> GetDraggableCamera(Ref<Node> trans);
void SetCameraDepth(int32_t depth, Ref<Node> trans, Path path = {});
/// The lowest layer that the camera draws; 0 when it draws none.
int32_t GetCameraLayer(Ref<Node> trans, Path path = {});

/// Centres `src_trans` over what `dest_trans` covers on the screen, and gives that area's size in its parent's units.
void SetEqualScreenView(Ref<engine::Camera> dest_camera, Ref<Node> dest_trans, Ref<engine::Camera> src_camera,
                        Ref<Node> src_trans, Vector2 src_center, float& bounds_size_x, float& bounds_size_y);
/// Moves `src_trans` to where `dest_trans` shows, and gives its new world position.
Vector3 SetEqualScreenPosition(Ref<engine::Camera> dest_camera, Ref<Node> dest_trans, Ref<engine::Camera> src_camera,
                               Ref<Node> src_trans);
/// The same at a world z of its own.
void UIFollowTarget(Ref<Node> ui_trans, Ref<Node> target_trans, float z, Ref<engine::Camera> ui_camera,
                    Ref<engine::Camera> scene_camera);
void UIFollowTarget(Ref<Node> ui_trans, Ref<Node> target_trans, Ref<Node> z_trans, Ref<engine::Camera> ui_camera,
                    Ref<engine::Camera> scene_camera);
/// Places UI nodes at pixel offsets from where `root` shows, and moves the two followers to `root` itself.
void UpdateObjectsScreenPos(const std::vector<Ref<Node>>& trans_list, const std::vector<Vector3>& offsets,
                            Ref<Node> root, Ref<engine::Camera> scene_camera, Ref<engine::Camera> ui_camera,
                            Ref<Node> ui_follow_root, Ref<Node> panel_follow_root = {});
/// Puts the avatar on the side of the centre that faces away from the target, with a line between the two.
void UpdateBattleAvatarPosition(Ref<Node> center_trans, Vector3 target_pos, Ref<Node> avatar_trans,
                                Ref<Node> line_trans, Ref<engine::Camera> scene_camera, Ref<engine::Camera> ui_camera);

/// Scales a model to the width between two markers, and moves it, and `move_trans_list` further, out of the window.
void AdjustModel(Ref<Node> model, Ref<Node> top_left, Ref<Node> bottom_right,
                 const std::vector<Ref<Node>>& move_trans_list = {});
void AdjustSketch(Ref<Node> trans, Ref<Node> top_left, Ref<Node> bottom_right);
void AdjustModelProperty(Ref<Node> t, Vector3 local_position, Vector3 local_rotation, Vector3 local_scale);
/// Lets drags on the collider turn the model.
void SetCanRotate(Ref<Node> collider_trans, Ref<Node> target);

/// Where a tilted scene camera must go for the ground to follow the drag. It is not moved.
Vector3 UpdateSceneCameraPosition(Ref<Node> camera_trans);
/// The origin when nothing is hit.
Vector3 GetRayCastPoint(Ref<engine::Camera> cam, Vector2 screen_point);
/// The same in the space of the camera's parent.
Vector3 GetRayCastLocalPoint(Ref<engine::Camera> cam, Vector2 screen_point);
std::vector<engine::RaycastHit> GetRaycastHitList(Ref<engine::Camera> cam, Vector3 screen_point);
/// One buffer of six for all calls, of which the first `hits` are this call's.
const std::vector<engine::RaycastHit>& GetRaycastHitListNonAlloc(Ref<engine::Camera> cam, Vector3 screen_point,
                                                                 int32_t& hits);
engine::RaycastHit GetRayCastHitListVector(Vector3 origin, Vector3 direction);

}  // namespace kavo::RIVO
