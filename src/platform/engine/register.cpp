#include "platform/engine/register.h"

#include "platform/engine/application.h"
#include "platform/engine/class_registry.h"
#include "platform/engine/input/input.h"
#include "platform/engine/physics/collider.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/render/render_assets.h"

namespace kavo::engine {
namespace {

using Application::EveryFrame;
using Application::Phase;

void RegisterCamera() {
    RegisterClass<Camera>("Camera")
        .Field("depth", &Camera::m_depth)
        .Field("culling_mask", &Camera::m_culling_mask)
        .Field("event_mask", &Camera::m_event_mask)
        .Field("orthographic", &Camera::m_orthographic)
        .Field("orthographic_size", &Camera::m_orthographic_size)
        .Field("field_of_view", &Camera::m_field_of_view)
        .Field("near", &Camera::m_near)
        .Field("far", &Camera::m_far)
        .Field("rect", &Camera::m_rect)
        .Field("clear", &Camera::m_clear)
        .Field("background", &Camera::m_background)
        .Field("render_type", &Camera::m_render_type)
        .Field("stack", &Camera::m_stack);
    EveryFrame(Phase::Draw, RenderCameras);
}

void RegisterPhysics() {
    RegisterClass<Collider>("Collider").Field("is_trigger", &Collider::m_is_trigger);
    RegisterClass<BoxCollider, Collider>("BoxCollider")
        .Field("center", &BoxCollider::m_center)
        .Field("size", &BoxCollider::m_size);
    RegisterClass<CapsuleCollider, Collider>("CapsuleCollider")
        .Field("center", &CapsuleCollider::m_center)
        .Field("radius", &CapsuleCollider::m_radius)
        .Field("height", &CapsuleCollider::m_height)
        .Field("direction", &CapsuleCollider::m_direction);
    RegisterClass<MeshCollider, Collider>("MeshCollider").Field("mesh", &MeshCollider::m_mesh);
    EveryFrame(Phase::Animation, Collider::ReportContacts);
}

}  // namespace

void RegisterEngine(script::Module&) {
    EveryFrame(Phase::Input, Input::BeginFrame);
    RegisterRenderAssets();
    RegisterCamera();
    RegisterPhysics();
}

}  // namespace kavo::engine
