/*
 * Gives scripts the overlay and view type enums, the fight's view classes and the camera manager
 * under their KavoGame names. Most methods are bound straight to the member functions; lambdas
 * stand in where an overload has to be picked or where loose cameras have to be packed into a
 * list. Scripts reach the manager through Instance or CreateInstance, and both pass through one
 * helper that wraps the singleton without owning it.
 */
#include "fight/view/bindings/presentation_bindings.h"
#include "fight/view/camera_mgr.h"
#include "fight/view/views/c_view_creature.h"
#include "platform/engine/render/camera.h"
#include "platform/script/module.h"

namespace kavo {

namespace {

using Camera = Ref<engine::Camera>;

/// The instance lives as long as the process, so the scripts' handle owns nothing.
std::shared_ptr<CameraMgr> Handle(CameraMgr* camera) {
    // The empty deleter lets scripts drop their last reference without deleting the singleton,
    // which the default deleter would do. Every call builds its own control block, so the use
    // counts of two handles are unrelated. A missing manager gives an empty pointer.
    return camera ? std::shared_ptr<CameraMgr>(camera, [](CameraMgr*) {}) : nullptr;
}

}  // namespace

void BindFightView(script::Module& lua) {
    lua.Enum<OverlayCameraType>("KavoGame.OverlayCameraType");
    lua.Enum<ECameraViewType>("KavoGame.ECameraViewType");
    // Registered from the base downwards. No members are bound on the views here: scripts hold
    // them to pass them on, for instance to InitCamera.
    lua.Class<CViewBase>("KavoGame.CViewBase");
    lua.Class<CViewObject, CViewBase>("KavoGame.CViewObject");
    lua.Class<CViewCreature, CViewObject>("KavoGame.CViewCreature");

    // Camera lists come as one table or as loose cameras.
    lua.Class<CameraMgr, BaseSingleton>("KavoGame.CameraMgr")
        .StaticProperty("Instance", [] { return Handle(CameraMgr::Instance()); })
        .Static("CreateInstance", [](bool isUpdate) { return Handle(CameraMgr::CreateInstance(isUpdate)); })
        .Field("m_cam", &CameraMgr::m_cam)
        .Field("m_CameraRoot", &CameraMgr::m_CameraRoot)
        .Method("AddUIOverlyCameraToCamera", &CameraMgr::AddUIOverlyCameraToCamera)
        .Method("AddOverlyCameraToCamera", &CameraMgr::AddOverlyCameraToCamera)
        .Method("SwitchCamera", &CameraMgr::SwitchCamera)
        .Method("Init", &CameraMgr::Init)
        .Method("InitCamera", &CameraMgr::InitCamera)
        .Method("SetAudioListenerPos", &CameraMgr::SetAudioListenerPos)
        .Method("SetAudioListenerEnable", &CameraMgr::SetAudioListenerEnable)
        .Method("SetViewType", &CameraMgr::SetViewType)
        .Method("LateUpdate", &CameraMgr::LateUpdate)
        .Method("OnCameraDrag", &CameraMgr::OnCameraDrag)
        .Method("SetPos", &CameraMgr::SetPos)
        .Method("GetPos", &CameraMgr::GetPos)
        .Method("PlayEnterShoot", &CameraMgr::PlayEnterShoot)
        .Method("PlayExitShoot", &CameraMgr::PlayExitShoot)
        .Method("ShakeCamera", [](CameraMgr& camera, int32_t shakeType) { camera.ShakeCamera(shakeType); })
        .Method("ShakeCamera", [](CameraMgr& camera, float duration, Vector3 strength,
                                  int32_t vibrato) { camera.ShakeCamera(duration, strength, vibrato); })
        .Method("StopShake", &CameraMgr::StopShake)
        .Method("AddOverlayCamera",
                [](CameraMgr&, OverlayCameraType type, const CameraMgr::Cameras& cameras) {
                    // The instance argument goes unused, since the function is static and finds
                    // the singleton itself; it is there so that scripts can call this as a method.
                    // The loose forms below cover one to three cameras, and a longer list has to
                    // come as a table.
                    CameraMgr::AddOverlayCamera(type, cameras);
                })
        .Method("AddOverlayCamera",
                [](CameraMgr&, OverlayCameraType type, Camera a) { CameraMgr::AddOverlayCamera(type, {a}); })
        .Method("AddOverlayCamera", [](CameraMgr&, OverlayCameraType type, Camera a,
                                       Camera b) { CameraMgr::AddOverlayCamera(type, {a, b}); })
        .Method("AddOverlayCamera", [](CameraMgr&, OverlayCameraType type, Camera a, Camera b,
                                       Camera c) { CameraMgr::AddOverlayCamera(type, {a, b, c}); })
        .Method("RemoveOverlayCamera",
                [](CameraMgr&, OverlayCameraType type, const CameraMgr::Cameras& cameras) {
                    // Each listed camera takes out one entry of the group, so a camera that was
                    // added twice has to be removed twice.
                    CameraMgr::RemoveOverlayCamera(type, cameras);
                })
        .Method("RemoveOverlayCamera",
                [](CameraMgr&, OverlayCameraType type, Camera a) { CameraMgr::RemoveOverlayCamera(type, {a}); })
        .Method("RemoveOverlayCamera", [](CameraMgr&, OverlayCameraType type, Camera a,
                                          Camera b) { CameraMgr::RemoveOverlayCamera(type, {a, b}); })
        .Method("RemoveOverlayCamera", [](CameraMgr&, OverlayCameraType type, Camera a, Camera b,
                                          Camera c) { CameraMgr::RemoveOverlayCamera(type, {a, b, c}); })
        .Method("SetPerspective", &CameraMgr::SetPerspective);
}

}  // namespace kavo
