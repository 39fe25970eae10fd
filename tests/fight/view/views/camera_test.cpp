/*
 * Tests the camera manager on small node trees written as JSON, so the names, parents and resting
 * angles of the rig are known exactly. The fixture builds the trees and then runs Init; the tests
 * drive the manager directly, through fight events, through a moving hero or through Lua, and read
 * its fields. Blends, shakes and following advance with Frame and Frames, so a check made before a
 * frame sees what the call itself did. The last test loads the shipped scene data in place of the
 * handmade rig.
 */
#include "platform/engine/render/camera.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "base/files.h"
#include "fight/sync/fg_event_system_mgr.h"
#include "fight/view/views/views_fixture.h"
#include "platform/engine/animation/animator.h"

namespace kavo::test {
namespace {

const Vector3 kRun{0.4f, 1.75f, -1.8f};
const Vector3 kShoot{0.68f, 1.65f, -1};

/// The fight's camera rig under a second "FightGame", the world-map camera and the fight UI camera.
class FightCamera : public FightViews {
protected:
    FightCamera() {
        AddResource("ctl_camera.controller.json",
                    R"({"parameters": [{"name": "isattack", "type": "Bool"}, {"name": "isgo", "type": "Bool"},
                        {"name": "skill", "type": "Trigger"}, {"name": "skill02", "type": "Trigger"},
                        {"name": "skill03", "type": "Trigger"}], "states": [{"name": "idle"}]})");
        // The listener is turned by 30 degrees here, which lets a test see that Init sets its
        // rotation back to none.
        Build(R"({"name": "FightGame", "children": [{"name": "CameraRoot", "children": [
                    {"name": "CameraContorl", "children": [
                      {"name": "camera", "components": [{"type": "Camera"},
                                                        {"type": "Animator", "controller": "ctl_camera"}],
                       "children": [{"name": "audio", "rotation": [0, 30, 0],
                                     "components": [{"type": "AudioListener"}]}]}]}]}]})");
        Build(R"({"name": "BaseCamera", "components": [{"type": "Camera"}]})");
        Build(R"({"name": "ui_root", "children": [{"name": "camera", "components": [{"type": "Camera"}]}]})");
        // Init looks its cameras up among the existing nodes, so the three trees have to be built
        // before it.
        m_camera.Init();
    }

    static Ref<engine::Camera> Camera(const std::string& name) {
        return Node::Create(name)->AddComponent<engine::Camera>();
    }
    // Checks one blend value in three places that must agree: the tween, the offset and the yaw.
    // At 0.5 the x offset is 0.4 + 0.28 * 0.5 = 0.54 and RotateY is -4.5.
    void ExpectBlend(float value) const {
        EXPECT_NEAR(m_camera.shootTweenerTime, value, 1e-4);
        EXPECT_NEAR(m_camera.m_cameraOffset.x, kRun.x + (kShoot.x - kRun.x) * value, 1e-4);
        EXPECT_NEAR(m_camera.RotateY, -9 * value, 1e-3);
    }

    CameraMgr& m_camera = *CameraMgr::CreateInstance(true);
};

TEST_F(FightCamera, FindsItsRigAndStacksTheOverlaysByGroup) {
    ASSERT_TRUE(m_camera.m_cam && m_camera.m_slgCamera && m_camera.m_uiCamera);
    EXPECT_EQ(m_camera.m_CameraRoot->Name(), "CameraRoot");
    EXPECT_EQ(m_camera.m_CameraParentTrans->Name(), "CameraContorl");
    EXPECT_EQ(m_camera.m_cam->m_culling_mask, 29952);
    EXPECT_TRUE(m_camera._audioListener);
    EXPECT_TRUE(Approximately(m_camera.m_audioListener->LocalRotation(), Quaternion(1, 0, 0, 0)));
    EXPECT_FALSE(m_camera.m_uiCamera->GetNode()->ActiveSelf());

    const auto slg = Camera("slg");
    const auto timeline = Camera("timeline");
    // The null in the list is skipped. SLG_Game is added first, yet the stack puts Timeline before
    // it and the UI camera last, so the group decides the order and not the time of the call.
    CameraMgr::AddOverlayCamera(OverlayCameraType::SLG_Game, {slg, nullptr});
    CameraMgr::AddOverlayCamera(OverlayCameraType::Timeline, {timeline});
    EXPECT_EQ(m_camera.m_cam->m_stack, (std::vector<Ref<engine::Camera>>{timeline, slg, m_camera.m_uiCamera}));
    EXPECT_EQ(slg->m_render_type, engine::CameraRenderType::Overlay);
    CameraMgr::RemoveOverlayCamera(OverlayCameraType::SLGUI, {timeline});
    CameraMgr::RemoveOverlayCamera(OverlayCameraType::Timeline, {timeline});
    // This camera is not taken out of its group first; the rebuild after the frame has to drop the
    // destroyed one by itself.
    engine::Destroy(slg->GetNode());
    Frame();
    m_camera.OnOverlayCameraChanged();
    EXPECT_EQ(m_camera.m_cam->m_stack, (std::vector<Ref<engine::Camera>>{m_camera.m_uiCamera}));

    m_camera.SwitchCamera(false);
    EXPECT_TRUE(m_camera.m_cam->GetNode()->ActiveSelf());
    EXPECT_TRUE(m_camera.m_uiCamera->GetNode()->ActiveSelf());
    EXPECT_FALSE(m_camera.m_slgCamera->GetNode()->ActiveSelf());
}

TEST_F(FightCamera, ShootViewBlendsAndAnInterruptedChangeTurnsBackFromWhereItStood) {
    m_camera.PlayEnterShoot(true);
    ExpectBlend(1);
    EXPECT_EQ(m_camera.m_cameraOffset, kShoot);
    m_camera.PlayExitShoot(true);
    ExpectBlend(0);
    EXPECT_EQ(m_camera.m_cameraOffset, kRun);

    // A smooth change takes 18 frames, 0.3 s at sixty a second. Twenty frames therefore finish it,
    // and nine frames of the way back leave 1 - 9/18 = 0.5.
    m_camera.PlayEnterShoot(false);
    Frames(20);
    ExpectBlend(1);
    m_camera.PlayExitShoot(false);
    Frames(9);
    ExpectBlend(0.5f);
    // Back into the shoot view from half way: no snap, and half the time to go.
    m_camera.PlayEnterShoot(false);
    ExpectBlend(0.5f);
    // Nine frames remain from 0.5: three bring it to about 0.667 and six more to 1. A blend begun
    // again from 0 would stand at 0.167 after these three.
    Frames(3);
    ExpectBlend(0.5f + 3.0f / 18);
    Frames(6);
    ExpectBlend(1);
}

TEST_F(FightCamera, APauseEndsTheShootViewAndKeepsItFromStarting) {
    ASSERT_TRUE(Start());
    m_camera.PlayEnterShoot(true);
    m_logic.PauseOrResume(true, false);
    // Twenty frames outlast a smooth return of 18, so the check holds whether the pause snaps the
    // view back or blends it.
    Frames(20);
    ExpectBlend(0);
    m_camera.PlayEnterShoot(true);
    ExpectBlend(0);
    m_logic.PauseOrResume(false, false);
    m_camera.PlayEnterShoot(true);
    ExpectBlend(1);
}

TEST_F(FightCamera, ShakesOfKindTwoAndThreeComeBackToTheRestingPlace) {
    const Ref<Node> parent = m_camera.m_CameraParentTrans;
    for (const int32_t kind : {1, 4})
        m_camera.ShakeCamera(kind);
    Frames(5);
    EXPECT_EQ(parent->LocalPosition(), Vector3(0)) << "other kinds do not shake";

    m_camera.ShakeCamera(2);
    Frames(5);
    EXPECT_NE(parent->LocalPosition(), Vector3(0));
    // No frame passes between this call and the check, so the new shake itself must put the parent
    // back. Taking the shaken position as its rest would leave the rig displaced at the end.
    m_camera.ShakeCamera(3);
    EXPECT_EQ(parent->LocalPosition(), Vector3(0)) << "a second shake starts from rest";
    Frames(5);
    const Vector3 off = parent->LocalPosition() - Vector3(0);
    EXPECT_LE(std::abs(off.x), 0.1f + 1e-4f);
    EXPECT_EQ(off.z, 0);
    Frames(60);
    EXPECT_EQ(parent->LocalPosition(), Vector3(0));
}

TEST_F(FightCamera, CameraEventsFireTheirTriggers) {
    const Ref<engine::Animator> animator = m_camera.m_CamAnimator;
    ASSERT_TRUE(animator);
    const auto event = [](int32_t id) { FG_EventSystemMgr::Instance()->DispatchEvent(FG_GameEvent::CameraEvent, id); };
    event(1000013);
    EXPECT_TRUE(animator->GetBool("skill"));
    event(1000015);
    EXPECT_TRUE(animator->GetBool("skill02"));
    EXPECT_FALSE(animator->GetBool("skill03"));
    // With isattack set the same id fires skill03 in place of skill02. skill02 is still set from
    // the event before, so skill03 is the parameter that tells the two cases apart.
    animator->SetBool("isattack", true);
    event(1000015);
    EXPECT_TRUE(animator->GetBool("skill03"));
    event(42);
    m_camera.SetPerspective(true);
    EXPECT_TRUE(animator->GetBool("isgo"));
}

TEST_F(FightCamera, FollowsTheLivingHeroFromBehind) {
    Client::Inst()->CameraOffset = Vector3(0, 2, -3);
    m_camera.SetClientConfigData();
    ASSERT_TRUE(Start());
    const std::shared_ptr<CMasterPlayer> hero = LoadedHero();
    EXPECT_EQ(m_camera.m_hero.lock(), ViewOf(*hero)) << "the master's view is handed over";
    const std::shared_ptr<BattleEntity> model = ModelOf(*hero);
    model->SetPos(Vector3(4, 0, 4));
    model->SetRot(FromEuler(Vector3(0, 90, 0)));
    Frame();
    // Turned by 90 degrees, the offset (0, 2, -3) becomes (-3, 2, 0), which is behind a hero
    // facing +x. Added to (4, 0, 4) it gives (1, 2, 4).
    EXPECT_LT(glm::length(m_camera.GetPos() - Vector3(4 - 3, 2, 4)), 1e-3);
    EXPECT_NEAR(m_camera.m_CameraRoot->EulerAngles().y, 90, 1e-3);
    // The listener is placed in the update and the rig moves after it, in the late update.
    Frame();
    EXPECT_LT(glm::length(m_camera.m_audioListener->Position() - Vector3(4, 0, 4)), 1e-3)
        << "the hero's view carries the listener";

    // The flag is set straight on the view, without a death command, so it is the rig's own look
    // at the flag that is tested.
    ViewOf(*hero)->m_bDead = true;
    model->SetPos(Vector3(9, 0, 9));
    Frame();
    EXPECT_LT(glm::length(m_camera.GetPos() - Vector3(1, 2, 4)), 1e-3) << "a dead hero leaves the rig where it is";
}

TEST_F(FightCamera, ScriptsReachTheCameraWithListsOrLooseCameras) {
    const auto timeline = Camera("timeline");
    const auto extra = Camera("extra");
    Lua().SetGlobal("timeline", timeline);
    Lua().SetGlobal("extra", extra);
    // The overlay calls take one table or loose cameras, and ShakeCamera takes a kind or three
    // arguments. timeline joins two groups and leaves one, so it stays in the stack through SLGUI,
    // which lies behind the UI camera. The assert climbs two parents, from camera over
    // CameraContorl to CameraRoot.
    RunLua(R"lua(
        local camera = KavoGame.CameraMgr.Instance
        local Type = KavoGame.OverlayCameraType
        camera:AddOverlayCamera(Type.Timeline, { timeline })
        camera:AddOverlayCamera(Type.SLGUI, timeline, extra)
        camera:RemoveOverlayCamera(Type.Timeline, timeline)
        camera:ShakeCamera(2)
        camera:ShakeCamera(0.5, Vector3.New(1, 0, 0), 10)
        camera:StopShake()
        camera:PlayEnterShoot(true)
        assert(camera.m_CameraRoot == camera.m_cam.node.parent.parent)
    )lua");
    EXPECT_EQ(m_camera.m_cam->m_stack, (std::vector<Ref<engine::Camera>>{m_camera.m_uiCamera, timeline, extra}));
    EXPECT_EQ(m_camera.m_CameraParentTrans->LocalPosition(), Vector3(0));
    ExpectBlend(1);
}

/// A root node of the shipped scene, without its components, as JSON.
std::string ShippedSceneRoot(std::string_view name) {
    nlohmann::json scene = nlohmann::json::parse(files::Read(KAVO_SOURCE_DIR "/content/scenes/main.json"));
    // The reference is not const because the match is edited in place before it is dumped. Only
    // the root's own components go; its children keep theirs.
    for (nlohmann::json& node : scene.at("nodes"))
        if (node.at("name") == name) {
            node.erase("components");
            return node.dump();
        }
    return "{}";
}

// The battle controls turn the stick by the main camera: in a fight that must be the camera that shows it.
TEST_F(FightViews, TheShippedFightCameraIsTheMainCameraWhileAFightShowsAndTheCitysOtherwise) {
    // The fixture is FightViews and not FightCamera, so no handmade rig stands beside the shipped
    // one when Init searches.
    Build(ShippedSceneRoot("FightGame"));
    Build(files::Read(KAVO_SOURCE_DIR "/content/resources/BaseCameraRoot.node.json"));
    CameraMgr& cameras = *CameraMgr::CreateInstance(true);
    cameras.Init();
    ASSERT_TRUE(cameras.m_cam && cameras.m_slgCamera);
    cameras.SwitchCamera(false);
    EXPECT_EQ(engine::Camera::Main(), cameras.m_cam);
    cameras.SwitchCamera(true);
    EXPECT_EQ(engine::Camera::Main(), cameras.m_slgCamera);
}

}  // namespace
}  // namespace kavo::test
