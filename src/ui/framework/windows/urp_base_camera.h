#pragma once

#include "platform/engine/render/camera.h"

namespace kavo {

/// Sits on the base camera and keeps its stack of overlay cameras, which holds every UI camera, sorted by depth.
class URPBaseCamera final : public engine::Component {
public:
    /// Empty until the base camera exists; the stack cannot be used before that.
    static Ref<URPBaseCamera> GetInstance();

    /// A camera of depth 5000 or more goes over the fight camera instead.
    static void AddOverlayCamera(Ref<engine::Camera> camera);
    static void RemoveOverlayCamera(Ref<engine::Camera> camera);
    /// Drops destroyed cameras and sorts the rest.
    static void UpdateOverlayCamera();
    static void SetCameraRenderType(Ref<engine::Camera> camera, engine::CameraRenderType type);

    void OnCreate() override;

    /// Where a camera of depth 5000 or more goes instead: the fight's overlay stack, which the fight sets at its
    /// registration. Unset, such a camera is left as it is.
    static inline void (*s_add_fight_overlay)(Ref<engine::Camera> camera) = nullptr;
    static inline void (*s_remove_fight_overlay)(Ref<engine::Camera> camera) = nullptr;

private:
    static std::vector<Ref<engine::Camera>>& Stack() { return GetInstance()->_baseCam->m_stack; }

    Ref<engine::Camera> _baseCam;
};

}  // namespace kavo
