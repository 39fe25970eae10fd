#include "fight/view/camera_mgr.h"

#include "platform/engine/animation/animator.h"
#include "platform/engine/audio/audio_source.h"
#include "platform/engine/render/camera.h"

namespace kavo {
namespace {

Ref<engine::Camera> FindCamera(std::string_view path) {
    const Ref<Node> node = Node::FindInScene(path);
    return node ? node->GetComponent<engine::Camera>() : nullptr;
}

}  // namespace

void CameraMgr::AddOverlayCamera(OverlayCameraType type, const Cameras& cameras) {
    CameraMgr& self = *CreateInstance(true);
    for (const Ref<engine::Camera> camera : cameras) {
        camera->m_render_type = engine::CameraRenderType::Overlay;
        self.OverlayCameras[type].push_back(camera);
    }
    self.OnOverlayCameraChanged();
}

void CameraMgr::RemoveOverlayCamera(OverlayCameraType type, const Cameras& cameras) {
    CameraMgr& self = *CreateInstance(true);
    for (const Ref<engine::Camera> camera : cameras)
        std::erase(self.OverlayCameras[type], camera);
    self.OnOverlayCameraChanged();
}

void CameraMgr::Init() {
    m_slgCamera = FindCamera("BaseCamera");
    m_cam = FindCamera("FightGame/CameraRoot/CameraContorl/camera");
    OnOverlayCameraChanged();
}

void CameraMgr::SwitchCamera(bool isslg) {
    if (m_slgCamera)
        m_slgCamera->GetNode()->SetActive(isslg);
    if (m_cam)
        m_cam->GetNode()->SetActive(!isslg);
}

void CameraMgr::SetAudioListenerEnable(bool enable) {
    if (const auto listener =
            m_cam ? m_cam->GetNode()->GetComponentInChildren<engine::AudioListener>(Search::WithInactive) : nullptr)
        listener->SetEnabled(enable);
}

void CameraMgr::OnOverlayCameraChanged() {
    if (!m_cam)
        return;
    m_cam->m_stack.clear();
    for (const auto& [type, cameras] : OverlayCameras)
        std::ranges::copy_if(cameras, std::back_inserter(m_cam->m_stack), [](auto camera) { return !!camera; });
}

void CameraMgr::SetPerspective(bool active) {
    if (!m_cam)
        return;
    if (const Ref<engine::Animator> animator = m_cam->GetNode()->GetComponent<engine::Animator>())
        animator->SetBool("isgo", active);
}

}  // namespace kavo
