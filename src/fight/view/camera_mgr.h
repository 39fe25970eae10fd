#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/enum_names.h"
#include "base/ordered_map.h"
#include "base/singleton.h"
#include "fight/sync/fg_event_arg.h"
#include "platform/engine/audio/audio_source.h"
#include "platform/engine/fwd.h"
#include "platform/engine/maths.h"
#include "platform/engine/value.h"
#include "platform/tween/tween.h"

namespace kavo {

class CViewCreature;

KAVO_ENUM(OverlayCameraType, Timeline, SLG_Game, UI, SLGUI, End);
KAVO_ENUM(ECameraViewType, eFollowHero);

/// The fight camera: a rig that follows the user's hero from behind, with a run offset or a shoulder offset for
/// shooting, camera shakes, the overlay cameras drawn over it, the audio listener, and the switch between it and
/// the world-map camera. Its per-frame work is in the late update, after every view has moved. The scene need not
/// have a fight camera.
class CameraMgr final : public ServerSingleton<CameraMgr> {
public:
    using Cameras = std::vector<Ref<engine::Camera>>;

    /// Cameras without render data are skipped; the stack is rebuilt.
    static void AddOverlayCamera(OverlayCameraType type, const Cameras& cameras);
    /// A missing group does nothing.
    static void RemoveOverlayCamera(OverlayCameraType type, const Cameras& cameras);

    /// Finds the cameras and the rig in the scene and reads the host's settings.
    void Init() override;
    /// Follows the hero.
    void LateUpdate(float fTime, float fDTime) override;

    void InitCamera(const std::shared_ptr<CViewCreature>& hero);
    void SetViewType(ECameraViewType type) { m_viewType = type; }
    void SetClientConfigData();
    /// The hero's model position; zero without one.
    Vector3 GetViewPos() const;
    /// The rig root's world position; zero without a root.
    void SetPos(Vector3 pos);
    Vector3 GetPos() const;
    void SetAudioListenerPos(Vector3 pos);
    void SetAudioListenerEnable(bool enable);
    /// Turns the user's hero by the drag.
    void OnCameraDrag(Vector2 offset);
    /// Ignored while the logic is paused.
    void PlayEnterShoot(bool immediately);
    void PlayExitShoot(bool immediately);
    /// 0 is the run view, 1 the shoot view.
    void OnTweenValue(float value);
    void OnEnterShootEnd() { ShowCrossHair(true); }
    void OnExitShootEnd() {}
    void ShowCrossHair(bool isShow);
    /// A running shake stops first; the camera comes back when it ends.
    void ShakeCamera(float duration, Vector3 strength, int32_t vibrato);
    /// Kind 2 shakes hard, 3 lightly; others not at all.
    void ShakeCamera(int32_t shakeType);
    void StopShake();
    void ResetCameraPos();
    void OnCameraEvent(const FGEventArg& id);
    void OnGamePause(const FGEventArg& obj);
    void SetPerspective(bool active);
    /// True for the world map, false for the fight.
    void SwitchCamera(bool isslg);
    void OnOverlayCameraChanged();
    /// Empty when the scene has none.
    const Ref<engine::Camera>& GetFightCamera() const { return m_cam; }
    /// Puts the fight UI camera over `baseCamera`; the second camera is not used.
    void AddOverlyCameraToCamera(const Ref<engine::Camera>& baseCamera, const Ref<engine::Camera>& UICamera);
    void AddUIOverlyCameraToCamera(const Ref<engine::Camera>& baseCamera);

    std::map<int32_t, std::string> AnimTriggerName;
    Ref<engine::Camera> m_cam;
    Ref<Node> m_CameraRoot;
    Ref<Node> m_CameraParentTrans;
    Ref<Node> m_audioListener;
    Ref<engine::AudioListener> _audioListener;
    Ref<engine::Animator> m_CamAnimator;
    ECameraViewType m_viewType = ECameraViewType::eFollowHero;
    std::weak_ptr<CViewCreature> m_hero;
    Vector3 m_cameraOffset{0};
    Vector3 RunOffset{0};
    Vector3 ShootOffset{0};
    Vector3 CameraParentOffset{0};
    float RotateX = 0;
    float RotateY = 0;
    float RotateYMax = 0;
    tween::Tween shootTweener;
    float shootTweenerTime = 0;
    tween::Tween shakeTweener;
    bool isDebug = false;
    bool UseAnimator = false;
    std::map<OverlayCameraType, Cameras> OverlayCameras;
    Ref<engine::Camera> m_slgCamera;
    Ref<engine::Camera> m_uiCamera;

private:
    /// The shoot blend from one end to the other, over 0.3 s and linear, so that a time in it is a blend value.
    tween::Tween Blend(float from, float to);
};

}  // namespace kavo
