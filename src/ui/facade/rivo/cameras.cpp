/*
 * Carries positions between the 3D scene and the UI by projecting them to the screen with one
 * camera and back into the world with another. On that basis it places UI nodes over scene
 * objects, fits models between UI markers, and turns touches into ray casts against the scene. The
 * camera for a node is found by climbing its ancestors and judging them by the endings of their
 * names. Functions that take lists check them whole before they move anything.
 */
#include "ui/facade/rivo/cameras.h"

#include <bit>

#include "base/parallel_lists.h"
#include "base/text.h"
#include "platform/engine/animation/particle_system.h"
#include "platform/engine/physics/physics.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/render/renderer.h"
#include "platform/widgets/bounds.h"
#include "platform/widgets/draggable_camera.h"
#include "platform/widgets/widget.h"
#include "ui/controls/preview/model_controller.h"
#include "ui/controls/scroll/qz_scroll_view.h"
#include "ui/facade/components/scene_camera.h"
#include "ui/facade/rivo/depth.h"
#include "ui/facade/rivo/guard.h"
#include "ui/facade/rivo/particles.h"

namespace kavo::RIVO {
namespace {

using engine::Camera;
using engine::RaycastHit;

// Marks a window's root node. It decides where a climb stops, and `GetTransViewNames` cuts it off
// to get the plain name.
constexpr std::string_view kWindowEnding = "_uiwindow";

// The widths that a model and a sketch are taken to have before scaling; `ScaleToMarkers` divides
// the marker distance by them.
constexpr float kModelWidth = 1.47f;
constexpr float kSketchWidth = 256;
/// A model moves towards the camera by this much for each such amount of its scale.
constexpr float kModelDepthStep = 500;
constexpr int32_t kModelSortingOrder = 1000;

// Measured in the scene's world units, before projection, so the gap seen on the screen depends on
// the scene camera.
constexpr float kAvatarDistance = 0.1f;
constexpr int32_t kAvatarLineHeight = 4;
constexpr size_t kSharedHitCount = 6;

/// The name of the child that has the camera for all below the node; empty for a node that brings no camera.
std::string_view CameraChildOf(const Node& node) {
    const std::string& name = node.Name();
    // A name such as "map_sub_scene" also ends with "_scene" and has to be ruled out; the climb
    // then goes on to the scene around it.
    if (name.ends_with(kWindowEnding) || (name.ends_with("_scene") && !name.ends_with("sub_scene")))
        return "UICamera";
    // The name alone is not enough here: without the scroll component the node is passed over and
    // the climb continues.
    if ((name.ends_with("_scroll_view") || name.ends_with("_list_view")) && node.GetComponent<QZScrollView>())
        return "view_camera";
    return {};
}

/// The point that `to` shows where `from` shows `point`.
Vector3 Remap(Vector3 point, const Camera& from, const Camera& to) {
    return to.ScreenToWorldPoint(from.WorldToScreenPoint(point));
}

// Drops the z that a projection produced, so that the caller decides the depth at which a UI node
// lies.
Vector3 WithZ(Vector3 point, float z) {
    return {point.x, point.y, z};
}

// Tries box, capsule and mesh in that order, and the first kind found anywhere in the subtree
// decides. Without any of them the result is a default `Bounds`.
Bounds ColliderBounds(const Node& node) {
    Ref<engine::Collider> collider = node.GetComponentInChildren<engine::BoxCollider>();
    if (!collider)
        collider = node.GetComponentInChildren<engine::CapsuleCollider>();
    if (!collider)
        collider = node.GetComponentInChildren<engine::MeshCollider>();
    return collider ? collider->WorldBounds() : Bounds();
}

/// Two opposite corners of what the node's widgets, or else its collider, cover on the screen.
std::pair<Vector3, Vector3> ScreenCorners(const Camera& camera, Ref<Node> node) {
    const bool has_widget = static_cast<bool>(node->GetComponentInChildren<widgets::Widget>());
    const Bounds world = has_widget ? widgets::AbsoluteBounds(node) : ColliderBounds(*node);
    // Widgets, and anything seen by an orthographic camera, are measured by their minimum and
    // maximum corners alone.
    if (has_widget || camera.m_orthographic)
        return {camera.WorldToScreenPoint(world.Min()), camera.WorldToScreenPoint(world.Max())};

    // In perspective, nearer points spread further from the middle, so the minimum and maximum
    // corners need not be the outermost on the screen. The area therefore starts at the projected
    // centre and grows over all eight corners of the box.
    Bounds screen{camera.WorldToScreenPoint(world.center), Vector3(1)};
    for (const float x : {-1.0f, 1.0f})
        for (const float y : {-1.0f, 1.0f})
            for (const float z : {-1.0f, 1.0f})
                screen.Encapsulate(camera.WorldToScreenPoint(world.center + world.Extents() * Vector3(x, y, z)));
    return {screen.Min(), screen.Max()};
}

// Only the x distance of the markers counts, and all axes are scaled alike. Markers at x -64 and
// 64 with an own width of 256 give 128 / 256, so the scale is halved. `own_width` has to hold for
// the scale that the node has on entry, and the markers' local positions have to be in the same
// space.
void ScaleToMarkers(Node& node, const Node& top_left, const Node& bottom_right, float own_width) {
    const float width = std::abs(bottom_right.LocalPosition().x - top_left.LocalPosition().x);
    node.SetLocalScale(node.LocalScale() * (width / own_width));
}

// Does nothing, and reports nothing, for a node without a renderer.
void DrawOverWindow(Ref<Node> node) {
    if (const auto renderer = Own<engine::Renderer>(node, kSilent))
        renderer->m_sorting_order = kModelSortingOrder;
}

}  // namespace

Ref<Camera> GetTransCamera(Ref<Node> trans, Path path) {
    Ref<Node> node = Locate(trans, path, "GetTransCamera trans null");
    // Starts at the parent, so the node's own name is never considered. The nearest match ends the
    // climb, whether or not its camera child exists: a node inside "bag_list_view" within
    // "bag_uiwindow" gets the list's "view_camera", not the window's "UICamera".
    while (node && (node = node->Parent()))
        if (const std::string_view child = CameraChildOf(*node); !child.empty())
            return Own<Camera>(node->Find(child), kSilent);
    return {};
}

std::string GetTransViewNames(Ref<Node> trans, Path path) {
    Ref<Node> node = Locate(trans, path, "GetTransViewNames trans null");
    // Scenes and scroll views on the way are passed over, as only a window has the name wanted
    // here: "shop_uiwindow" gives "shop".
    while (node && (node = node->Parent()))
        if (node->Name().ends_with(kWindowEnding))
            return ReplaceAll(node->Name(), kWindowEnding, "");
    return "";
}

Ref<widgets::DraggableCamera> GetDraggableCamera(Ref<Node> trans) {
    return trans->GetComponentInChildren<widgets::DraggableCamera>();
}

void SetCameraDepth(int32_t depth, Ref<Node> trans, Path path) {
    if (const auto camera = Locate<Camera>(trans, path, kSilent))
        camera->m_depth = static_cast<float>(depth);
}

int32_t GetCameraLayer(Ref<Node> trans, Path path) {
    constexpr int32_t kLastLayer = 30;
    const auto camera = Locate<Camera>(trans, path, "GetTrans trans null", "GetCameraLayer camera null");
    // The number of trailing zero bits is the index of the lowest layer: a mask of 32 gives 5. An
    // empty mask counts 32 zeros, which is past the last accepted layer and so ends as 0, and so
    // does a mask with just bit 31.
    const int32_t layer = camera ? std::countr_zero(static_cast<uint32_t>(camera->m_culling_mask)) : 0;
    return layer <= kLastLayer ? layer : 0;
}

void SetEqualScreenView(Ref<Camera> dest_camera, Ref<Node> dest_trans, Ref<Camera> src_camera, Ref<Node> src_trans,
                        Vector2 src_center, float& bounds_size_x, float& bounds_size_y) {
    // Takes a screen point through the source camera into the space of the source node's parent. A
    // node without a parent has world coordinates as its local ones.
    const auto to_local = [&, parent = src_trans->Parent()](Vector3 screen) -> Vector2 {
        const Vector3 world = src_camera->ScreenToWorldPoint(screen);
        return parent ? parent->InverseTransformPoint(world) : world;
    };
    const auto corners = ScreenCorners(*dest_camera, dest_trans);
    const Rect area = Rect::FromMinMax(to_local(corners.first), to_local(corners.second));
    // Corners at (100, 50) and (300, 150) in the parent's space put the node at (200, 100) plus
    // `src_center`, and give the size 200 by 100. The node keeps its own z.
    src_trans->SetLocalPosition({area.Center() + src_center, src_trans->LocalPosition().z});
    // A mirrored parent can swap the corners and make the extent negative, hence the absolute
    // value.
    bounds_size_x = std::abs(area.width);
    bounds_size_y = std::abs(area.height);
}

Vector3 SetEqualScreenPosition(Ref<Camera> dest_camera, Ref<Node> dest_trans, Ref<Camera> src_camera,
                               Ref<Node> src_trans) {
    // The z comes from the projection as well, whereas `UIFollowTarget` replaces it.
    src_trans->SetPosition(Remap(dest_trans->Position(), *dest_camera, *src_camera));
    return src_trans->Position();
}

void UIFollowTarget(Ref<Node> ui_trans, Ref<Node> target_trans, float z, Ref<Camera> ui_camera,
                    Ref<Camera> scene_camera) {
    ui_trans->SetPosition(WithZ(Remap(target_trans->Position(), *scene_camera, *ui_camera), z));
}

void UIFollowTarget(Ref<Node> ui_trans, Ref<Node> target_trans, Ref<Node> z_trans, Ref<Camera> ui_camera,
                    Ref<Camera> scene_camera) {
    UIFollowTarget(ui_trans, target_trans, z_trans->Position().z, ui_camera, scene_camera);
}

void UpdateObjectsScreenPos(const std::vector<Ref<Node>>& trans_list, const std::vector<Vector3>& offsets,
                            Ref<Node> root, Ref<Camera> scene_camera, Ref<Camera> ui_camera, Ref<Node> ui_follow_root,
                            Ref<Node> panel_follow_root) {
    // Projected once for the whole list. The offsets are added on the screen, so the nodes keep
    // their pixel spacing however far away the root is: a root shown at (400, 300) with the offset
    // (0, 50) puts its node at (400, 350).
    const Vector3 screen = scene_camera->WorldToScreenPoint(root->Position());
    // Checked whole first, so that a list refused halfway moves none of its nodes.
    RequireParallel(trans_list.size(), offsets);
    for (const Ref<Node>& node : trans_list)
        Require(node, "a node to place");
    for (size_t i = 0; i < trans_list.size(); ++i)
        trans_list[i]->SetPosition(WithZ(ui_camera->ScreenToWorldPoint(screen + offsets[i]), 0));
    // The followers get the scene position itself, without projection, so they belong in the
    // scene's space and not in the UI's.
    ui_follow_root->SetPosition(root->Position());
    if (panel_follow_root)
        panel_follow_root->SetPosition(root->Position());
}

void UpdateBattleAvatarPosition(Ref<Node> center_trans, Vector3 target_pos, Ref<Node> avatar_trans,
                                Ref<Node> line_trans, Ref<Camera> scene_camera, Ref<Camera> ui_camera) {
    const Vector3 center = center_trans->Position();
    // Steps from the centre away from the target while still in the scene, then projects. With the
    // centre at the origin and the target at (0, 0, 5), the projected point is (0, 0, -0.1).
    const Vector3 avatar = Remap(center + kAvatarDistance * Normalized(center - target_pos), *scene_camera, *ui_camera);
    avatar_trans->SetPosition(WithZ(avatar, 0));
    line_trans->SetPosition(WithZ((avatar + Remap(center, *scene_camera, *ui_camera)) / 2.0f, 0));

    // The line's middle lies halfway between centre and avatar, so its local position is half of
    // the line as a vector. This holds while the line's parent lies where the centre shows.
    const Vector3 half_line = line_trans->LocalPosition();
    const float angle = Angle({1, 0, 0}, half_line);
    // The angle to the x axis has no sign, so a line that points downwards needs the rest of the
    // full turn: (0, -5) measures 90 and becomes 270. The length is twice the half, so (3, 4)
    // gives a width of 10.
    line_trans->SetEulerAngles({0, 0, half_line.y < 0 ? 360 - angle : angle});
    SetWidgetSize(Truncate(2 * glm::length(half_line)), kAvatarLineHeight, line_trans);
}

void AdjustModel(Ref<Node> model, Ref<Node> top_left, Ref<Node> bottom_right,
                 const std::vector<Ref<Node>>& move_trans_list) {
    // Only the presence of a collider is tested; without one the model is neither scaled nor
    // moved.
    if (!Reported(model->GetComponent<engine::Collider>(), "GetComponent Collider null"))
        return;
    // Checked whole first, so that a list refused halfway leaves the model as it was.
    for (const Ref<Node>& node : move_trans_list)
        Require(node, "a node to move");
    ScaleToMarkers(*model, *top_left, *bottom_right, kModelWidth);
    // Needs the new scale, so it follows the scaling. A scale of 750 gives trunc(1.5) + 1 = 2
    // steps and z -1000, and the nodes of `move_trans_list` go to -2000. Even a small model moves
    // by one whole step.
    const float z = -kModelDepthStep * (std::trunc(model->LocalScale().x / kModelDepthStep) + 1);
    model->SetLocalPosition({0, 0, z});

    for (const auto system : AllUnder<engine::ParticleSystem>(model))
        DrawOverWindow(system->GetNode());
    // The plane is looked for among inactive nodes too, and a model without one is left as it is.
    DrawOverWindow(FindTrans(model, "Plane_model", true));
    // Reads the world scale, which already includes the scaling to the markers done above.
    ScaleParticles(model->LossyScale().x, model);
    for (const Ref<Node> node : move_trans_list)
        node->SetLocalPosition(WithZ(node->LocalPosition(), 2 * z));
}

void AdjustSketch(Ref<Node> trans, Ref<Node> top_left, Ref<Node> bottom_right) {
    ScaleToMarkers(*trans, *top_left, *bottom_right, kSketchWidth);
}

void AdjustModelProperty(Ref<Node> t, Vector3 local_position, Vector3 local_rotation, Vector3 local_scale) {
    t->SetLocalPosition(local_position);
    t->SetLocalEulerAngles(local_rotation);
    t->SetLocalScale(local_scale);
}

Vector3 UpdateSceneCameraPosition(Ref<Node> camera_trans) {
    const auto camera = camera_trans->GetComponent<Camera>();
    const auto input = camera_trans->GetComponent<SceneCamera>();
    // The ground point under the previous touch minus the one under the current touch. Moving the
    // camera by this keeps the same ground under the finger.
    const Vector3 drag =
        GetRayCastPoint(camera, input->lastTouchPosition) - GetRayCastPoint(camera, input->curTouchPosition);
    // The x angle is the pitch and the y angle the heading. The camera must be tilted, because a
    // pitch of 0 has a tangent of 0, by which the height is divided.
    const Vector3 angles = glm::radians(camera_trans->LocalEulerAngles());
    // A difference in the ground's height is made up for along the line of sight.
    const float ahead = drag.y / std::tan(angles.x);
    // With a pitch of 45 degrees, a heading of 0 and a drag of (1, 2, 3), `ahead` is 2 and the
    // camera shifts by (1, 0, 5). Its own height never changes.
    return camera_trans->LocalPosition() +
           Vector3(drag.x + ahead * std::sin(angles.y), 0, drag.z + ahead * std::cos(angles.y));
}

Vector3 GetRayCastPoint(Ref<Camera> cam, Vector2 screen_point) {
    return engine::Physics::Raycast(cam->ScreenPointToRay(screen_point)).value_or(RaycastHit()).m_point;
}

// The camera must have a parent, as the point is expressed in that node's space.
Vector3 GetRayCastLocalPoint(Ref<Camera> cam, Vector2 screen_point) {
    return cam->GetNode()->Parent()->InverseTransformPoint(GetRayCastPoint(cam, screen_point));
}

std::vector<RaycastHit> GetRaycastHitList(Ref<Camera> cam, Vector3 screen_point) {
    return engine::Physics::RaycastAll(cam->ScreenPointToRay(screen_point));
}

const std::vector<RaycastHit>& GetRaycastHitListNonAlloc(Ref<Camera> cam, Vector3 screen_point, int32_t& hits) {
    // Lives on between calls, so the next call overwrites what the returned reference shows. Copy
    // the hits to keep them longer.
    static std::vector<RaycastHit> _raycastHits(kSharedHitCount);
    hits = engine::Physics::RaycastInto(_raycastHits, cam->ScreenPointToRay(screen_point));
    return _raycastHits;
}

RaycastHit GetRayCastHitListVector(Vector3 origin, Vector3 direction) {
    return engine::Physics::Raycast({origin, direction}).value_or(RaycastHit());
}

void SetCanRotate(Ref<Node> collider_trans, Ref<Node> target) {
    if (!Own<engine::Collider>(collider_trans, "GetTrans Trans null", "GetComponent Collider null"))
        return;
    const Ref<ModelController> controller = collider_trans->GetOrAddComponent<ModelController>();
    // The collider may still have the controller of an earlier call, so that one is reset before
    // it gets the new model.
    controller->Reset();
    controller->SetModel(target, false);
}

}  // namespace kavo::RIVO
