/*
 * Drives the fight camera: it finds the scene's cameras, keeps the camera root at an offset from
 * the hero, blends between a running and a shooting position, shakes the view and composes the
 * overlay stack. Init has to find the nodes before most calls have an effect, and those calls do
 * nothing while a node is missing. The blend only writes the offset and yaw, which LateUpdate then
 * applies to the root. Shakes move the node between root and camera, so they do not disturb the
 * following.
 */
#include "fight/view/camera_mgr.h"

#include "base/logic/fixed_math.h"
#include "base/logic_math.h"
#include "fight/core/c_player.h"
#include "fight/core/c_player_mgr.h"
#include "fight/sync/fg_event_system_mgr.h"
#include "fight/sync/fsp_commands.h"
#include "fight/sync/game_server_manager.h"
#include "fight/ui/controls/battle_control_module.h"
#include "fight/view/entities/bone_entity.h"
#include "fight/view/fight_settings.h"
#include "fight/view/views/c_view_creature.h"
#include "platform/engine/animation/animator.h"
#include "platform/engine/audio/audio_source.h"
#include "platform/engine/device.h"
#include "platform/engine/node.h"
#include "platform/engine/render/camera.h"
#include "platform/tween/shortcuts.h"

namespace kavo {

namespace {

namespace FixedMath = KavoGame::FixedMath;

/// Layers 8, 10, 12, 13 and 14: effects, the static scene, dynamic objects and the floor among them.
constexpr int32_t kFightCullingMask = 29952;
// The time of a full blend; one that starts partway takes the matching share of it.
constexpr float kShootSeconds = 0.3f;
// Both offsets are turned with the hero in LateUpdate, so the camera keeps its side of him
// whichever way he faces.
constexpr Vector3 kRunOffset{0.4f, 1.75f, -1.8f};
constexpr Vector3 kShootOffset{0.68f, 1.65f, -1};
// Added to the hero's yaw at full blend.
constexpr float kShootYaw = -9;
// This event must also stand in AnimTriggerName, or OnCameraEvent returns before it compares the
// number.
constexpr int32_t kDoubleTriggerEvent = 1000015;

/// A node at a path under the roots, whether active or not.
// A path starts at a root; a bare name is looked for below the roots too, as the city's camera sits under its rig.
Ref<Node> FindAnyway(std::string_view path) {
    // For "ui_root/camera" the first part is "ui_root" and "camera" is looked up below it. Without
    // a slash the whole path is the first part.
    const size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    // Goes on to the next root when one has the right name but lacks the rest of the path.
    for (const Ref<Node>& root : Node::Roots())
        if (root->Name() == first)
            if (const Ref<Node> found = slash == std::string_view::npos ? root : root->Find(path.substr(slash + 1)))
                return found;
    if (slash != std::string_view::npos)
        return {};
    for (const Ref<Node>& root : Node::Roots())
        for (const Ref<Node>& node : root->Subtree(Search::WithInactive))
            if (node->Name() == path)
                return node;
    return {};
}

Ref<engine::Camera> FindCamera(std::string_view path) {
    const Ref<Node> node = FindAnyway(path);
    return node ? node->GetComponent<engine::Camera>() : nullptr;
}

}  // namespace

void CameraMgr::AddOverlayCamera(OverlayCameraType type, const Cameras& cameras) {
    // Creates the manager when there is none, so cameras can be added before Init. They wait in
    // their group until the fight camera is known.
    CameraMgr& self = *CreateInstance(true);
    Cameras& group = self.OverlayCameras[type];
    // A camera is its own render data here: a destroyed one has none.
    for (const Ref<engine::Camera>& camera : cameras) {
        if (!camera)
            continue;
        camera->m_render_type = engine::CameraRenderType::Overlay;
        group.push_back(camera);
    }
    self.OnOverlayCameraChanged();
}

void CameraMgr::RemoveOverlayCamera(OverlayCameraType type, const Cameras& cameras) {
    CameraMgr& self = *CreateInstance(true);
    // Looked up with find, as the index operator would add an empty group for an unknown type.
    const auto group = self.OverlayCameras.find(type);
    if (group == self.OverlayCameras.end())
        return;
    for (const Ref<engine::Camera>& camera : cameras)
        if (const auto found = std::find(group->second.begin(), group->second.end(), camera);
            found != group->second.end())
            group->second.erase(found);
    self.OnOverlayCameraChanged();
}

void CameraMgr::Init() {
    m_slgCamera = FindCamera("BaseCamera");
    m_uiCamera = FindCamera("ui_root/camera");
    // The UI camera starts switched off; SwitchCamera(false) turns it on together with the fight
    // camera.
    if (m_uiCamera)
        m_uiCamera->GetNode()->SetActive(false);
    m_cam = FindCamera("FightGame/CameraRoot/CameraContorl/camera");

    // The test keeps a repeated Init from listing the UI camera twice.
    Cameras& ui = OverlayCameras[OverlayCameraType::UI];
    if (m_uiCamera && std::find(ui.begin(), ui.end(), m_uiCamera) == ui.end())
        ui.push_back(m_uiCamera);

    // Two levels are climbed from the camera: its parent takes the shakes, and the parent of that
    // is the root that follows the hero.
    const Ref<Node> camera = m_cam ? m_cam->GetNode() : nullptr;
    m_CameraParentTrans = camera ? camera->Parent() : nullptr;
    m_CameraRoot = m_CameraParentTrans ? m_CameraParentTrans->Parent() : nullptr;
    m_CamAnimator = camera ? camera->GetComponent<engine::Animator>() : nullptr;
    if (m_CameraParentTrans)
        CameraParentOffset = m_CameraParentTrans->LocalPosition();
    m_audioListener = camera ? camera->Find("audio") : nullptr;
    _audioListener = m_audioListener ? m_audioListener->GetComponent<engine::AudioListener>() : nullptr;
    if (m_audioListener)
        m_audioListener->SetLocalEulerAngles(Vector3(0));

    RotateX = 0;
    if (m_cam) {
        m_cam->m_culling_mask = kFightCullingMask;
        m_cam->m_rendering_path = engine::RenderingPath::Forward;
    }
    // Must come after the lookups above, since it writes to the fight camera and the root.
    SetClientConfigData();
    AnimTriggerName = {{1000013, "skill"}, {1000012, "throw"}, {1000014, "reload"}, {1000015, "skill02"}};

    FG_EventSystemMgr& events = *FG_EventSystemMgr::Instance();
    events.AddListener(FG_GameEvent::CameraEvent, FGEventDelegate(this, &CameraMgr::OnCameraEvent));
    events.AddListener(FG_GameEvent::PauseGame, FGEventDelegate(this, &CameraMgr::OnGamePause));
    // Puts the cameras that were added before the fight camera was found into its stack.
    OnOverlayCameraChanged();
}

void CameraMgr::SetClientConfigData() {
    // Without settings everything stays as it was, the root's rotation included.
    const FightSettings* settings = HostSettings();
    if (!settings)
        return;
    if (m_cam)
        m_cam->m_field_of_view = static_cast<float>(settings->m_mobaCameraFov);
    m_cameraOffset = settings->CameraOffset;
    UseAnimator = settings->CameraUseAnimator;
    RunOffset = kRunOffset;
    ShootOffset = kShootOffset;
    RotateY = 0;
    RotateYMax = kShootYaw;
    // In the editor's debug mode the settings replace the constants, and LateUpdate reads them
    // again each frame so that changes show at once.
    if (isDebug && engine::Device::IsEditor()) {
        RunOffset = settings->RunOffset;
        ShootOffset = settings->ShootOffset;
        RotateY = RotateYMax = settings->RotateY;
    }
    // With the animator in use no offset is added here; without it the root's first child is
    // centred, so that the offset alone places the camera.
    if (UseAnimator)
        m_cameraOffset = Vector3(0);
    else if (m_CameraRoot && m_CameraRoot->ChildCount() > 0)
        m_CameraRoot->Child(0)->SetLocalPosition(Vector3(0));
    if (m_CameraRoot)
        m_CameraRoot->SetRotation(Quaternion(1, 0, 0, 0));
}

void CameraMgr::InitCamera(const std::shared_ptr<CViewCreature>& hero) {
    m_viewType = ECameraViewType::eFollowHero;
    m_hero = hero;
}

void CameraMgr::LateUpdate(float /*fTime*/, float /*fDTime*/) {
    if (isDebug && engine::Device::IsEditor())
        SetClientConfigData();
    // The hero is not owned and may be gone by now. When he is gone, dead or without a model, the
    // camera stays where it last stood.
    const std::shared_ptr<CViewCreature> hero = m_hero.lock();
    const NewEntityPtr model = hero ? hero->CViewBase::GetEnt(0) : nullptr;
    if (!model || hero->m_bDead || !m_CameraRoot)
        return;
    const Quaternion turn = model->GetRotateQua();
    // With an unturned hero at (10, 0, 5) and the offset (0.4, 1.75, -1.8), the root goes to
    // (10.4, 1.75, 3.2).
    m_CameraRoot->SetPosition(model->GetPos() + turn * m_cameraOffset);
    // Only the hero's yaw is taken over, so the view does not pitch or roll with his model.
    m_CameraRoot->SetEulerAngles(Vector3(RotateX, ToEuler(turn).y + RotateY, 0));
}

Vector3 CameraMgr::GetViewPos() const {
    const std::shared_ptr<CViewCreature> hero = m_hero.lock();
    const NewEntityPtr model = hero ? hero->CViewBase::GetEnt(0) : nullptr;
    return model ? model->GetPos() : Vector3(0);
}

void CameraMgr::SetPos(Vector3 pos) {
    if (m_CameraRoot)
        m_CameraRoot->SetPosition(pos);
}

Vector3 CameraMgr::GetPos() const {
    return m_CameraRoot ? m_CameraRoot->Position() : Vector3(0);
}

void CameraMgr::SetAudioListenerPos(Vector3 pos) {
    if (m_audioListener)
        m_audioListener->SetPosition(pos);
}

void CameraMgr::SetAudioListenerEnable(bool enable) {
    if (_audioListener)
        _audioListener->SetEnabled(enable);
}

void CameraMgr::OnCameraDrag(Vector2 offset) {
    CmdFspLogicRotation cmd;
    // The horizontal part is taken as an angle and sent as a fixed-point direction: 0 gives (1,
    // 0). The camera is not turned here; it follows once the hero's model has turned.
    cmd.m_dir = {FixedMath::Create(logic::Cos(offset.x)), FixedMath::Create(logic::Sin(offset.x))};
    cmd.m_direct = true;
    cmd.m_isMove = false;
    cmd.m_needRato = true;
    if (const std::shared_ptr<CMasterPlayer> master = CPlayerMgr::GetMaster())
        master->SendRotationMessage(cmd);
}

tween::Tween CameraMgr::Blend(float from, float to) {
    // The callback looks the manager up at each step instead of capturing it, so a tween that
    // outlives the manager does nothing.
    return tween::FromTo<float>(from, to, kShootSeconds,
                                [](float value) {
                                    if (CameraMgr* self = Instance())
                                        self->OnTweenValue(value);
                                })
        .SetEase(tween::Ease::Linear);
}

void CameraMgr::PlayEnterShoot(bool immediately) {
    // Entering is refused during a pause. Leaving has no such test, because the pause event itself
    // calls PlayExitShoot.
    if (const GameServerManager* logic = GameServerManager::Instance(); logic && logic->IsPause())
        return;
    if (UseAnimator) {
        if (m_CamAnimator)
            m_CamAnimator->SetBool("isattack", true);
        return;
    }
    // Otherwise two tweens would write the same blend value in turn.
    shootTweener.Kill();
    if (immediately) {
        OnTweenValue(1);
        ShowCrossHair(true);
        return;
    }
    // The tween resumes from the blend that stands now, so an interrupted exit turns back where it was.
    shootTweener = Blend(0, 1).OnComplete([] {
        if (CameraMgr* self = Instance())
            self->OnEnterShootEnd();
    });
    // An exit broken off at blend 0.4 resumes 0.12 seconds in and has 0.18 left. This fits because
    // the easing is linear.
    shootTweener.Goto(shootTweenerTime * kShootSeconds, true);
}

void CameraMgr::PlayExitShoot(bool immediately) {
    if (UseAnimator) {
        if (m_CamAnimator)
            m_CamAnimator->SetBool("isattack", false);
        return;
    }
    shootTweener.Kill();
    // Hidden as the exit starts, not when the blend ends.
    ShowCrossHair(false);
    if (immediately) {
        OnTweenValue(0);
        return;
    }
    shootTweener = Blend(1, 0).OnComplete([] {
        if (CameraMgr* self = Instance())
            self->OnExitShootEnd();
    });
    // Mirrors the entry, as this blend runs from 1 down: at 0.4 it starts 0.18 seconds in, where
    // its value is 0.4 again.
    shootTweener.Goto((1 - shootTweenerTime) * kShootSeconds, true);
}

void CameraMgr::OnTweenValue(float value) {
    shootTweenerTime = value;
    // Halfway, the built-in offsets give (0.54, 1.7, -1.4), and the yaw below becomes -4.5.
    m_cameraOffset = RunOffset * (1 - value) + ShootOffset * value;
    RotateY = RotateYMax * value;
}

void CameraMgr::ShowCrossHair(bool isShow) {
    if (const std::shared_ptr<BattleControlModule> controls = BattleControlModule::Get(); controls && controls->m_ui)
        controls->m_ui->ShowCrossHair(isShow);
}

void CameraMgr::ShakeCamera(float duration, Vector3 strength, int32_t vibrato) {
    // Puts the node back at rest first, so that a new shake does not start from a displaced
    // position.
    StopShake();
    if (!m_CameraParentTrans)
        return;
    shakeTweener = tween::ShakePosition(m_CameraParentTrans, duration, strength, vibrato, 90, true).OnComplete([] {
        if (CameraMgr* self = Instance())
            self->ResetCameraPos();
    });
}

void CameraMgr::ShakeCamera(int32_t shakeType) {
    // Kinds other than 2 and 3 do nothing and leave a running shake alone.
    if (shakeType == 2)
        ShakeCamera(1, Vector3(0.3f, 0.3f, 0), 200);
    else if (shakeType == 3)
        ShakeCamera(1, Vector3(0.1f, 0.1f, 0), 200);
}

void CameraMgr::StopShake() {
    if (!shakeTweener.IsPlaying())
        return;
    // Killing the tween leaves the node wherever the shake had moved it, hence the reset that
    // follows.
    shakeTweener.Kill();
    ResetCameraPos();
}

void CameraMgr::ResetCameraPos() {
    if (m_CameraParentTrans)
        m_CameraParentTrans->SetLocalPosition(CameraParentOffset);
}

void CameraMgr::OnCameraEvent(const FGEventArg& id) {
    const auto event = static_cast<int32_t>(id.AsInteger());
    const auto trigger = AnimTriggerName.find(event);
    if (trigger == AnimTriggerName.end() || !m_CamAnimator)
        return;
    // For this event the table entry only lets the number through; the attack state picks the
    // trigger.
    if (event == kDoubleTriggerEvent)
        m_CamAnimator->SetTrigger(m_CamAnimator->GetBool("isattack") ? "skill03" : "skill02");
    else
        m_CamAnimator->SetTrigger(trigger->second);
}

void CameraMgr::OnGamePause(const FGEventArg& obj) {
    // The end of a pause does not bring the shooting view back.
    if (obj.AsBool())
        PlayExitShoot(false);
}

void CameraMgr::SetPerspective(bool active) {
    if (m_cam && m_CamAnimator)
        m_CamAnimator->SetBool("isgo", active);
}

void CameraMgr::SwitchCamera(bool isslg) {
    // The map's camera and the fight's are switched in opposition, and the UI camera goes with the
    // fight's.
    if (m_slgCamera)
        m_slgCamera->GetNode()->SetActive(isslg);
    if (m_cam)
        m_cam->GetNode()->SetActive(!isslg);
    if (m_uiCamera)
        m_uiCamera->GetNode()->SetActive(!isslg);
}

void CameraMgr::OnOverlayCameraChanged() {
    if (!m_cam)
        return;
    m_cam->m_stack.clear();
    // The order of this list sets the order in the stack, whatever order the groups were filled
    // in. A new overlay type has to be added here to be stacked.
    for (const OverlayCameraType type :
         {OverlayCameraType::Timeline, OverlayCameraType::SLG_Game, OverlayCameraType::UI, OverlayCameraType::SLGUI})
        if (const auto group = OverlayCameras.find(type); group != OverlayCameras.end())
            for (const Ref<engine::Camera>& camera : group->second)
                if (camera)
                    m_cam->m_stack.push_back(camera);
}

void CameraMgr::AddOverlyCameraToCamera(const Ref<engine::Camera>& baseCamera,
                                        const Ref<engine::Camera>& /*UICamera*/) {
    // The second camera is ignored; the UI camera found by Init is used.
    AddUIOverlyCameraToCamera(baseCamera);
}

void CameraMgr::AddUIOverlyCameraToCamera(const Ref<engine::Camera>& baseCamera) {
    // Pushed straight onto the given camera's stack without joining a group. On the fight camera
    // the next rebuild would clear it and refill the stack from the groups.
    if (baseCamera && m_uiCamera)
        baseCamera->m_stack.push_back(m_uiCamera);
}

}  // namespace kavo
