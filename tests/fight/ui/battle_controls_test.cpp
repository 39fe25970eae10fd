/*
 * Plays pointer, key and event input into the battle controls and checks what follows in the
 * stick, the panel and the input messages filed in the replay frames. The stick tests use a lone
 * stick and a list of the events it reported. The fight tests call StartOn first, which starts the
 * fight, adds the master and opens the panel; then they poke widgets, advance time with Frame and
 * count messages with Sent. Much of the state sits in singletons and statics, so anything the
 * panel's set-up reads, such as the Client node or the auto-fight status, has to be in place
 * before StartOn.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "base/settings.h"
#include "core/bus/msg_manager.h"
#include "fight/config/tables/guide_tables.h"
#include "fight/core/c_global_common_mgr.h"
#include "fight/core/c_map.h"
#include "fight/core/c_player_mgr.h"
#include "fight/core/c_thing_mgr.h"
#include "fight/core/debuger.h"
#include "fight/core/game_shot_mgr.h"
#include "fight/fight_tables_support.h"
#include "fight/host/client.h"
#include "fight/sync/fg_event_system_mgr.h"
#include "fight/sync/fsp_messages.h"
#include "fight/sync/game_server_manager.h"
#include "fight/ui/bridge/util_fg_notify_lua.h"
#include "fight/ui/controls/battle_control_module.h"
#include "fight/ui/controls/key_mgr.h"
#include "fight/ui/frame/scene_switch.h"
#include "fight/ui/guide/guide_mgr.h"
#include "fight/ui/panels/mask_module.h"
#include "fight/view/camera_mgr.h"
#include "fight/view/override_function.h"
#include "game_support/game_test.h"
#include "platform/canvas/button.h"
#include "platform/canvas/image.h"
#include "platform/canvas/slider.h"
#include "platform/canvas/text.h"
#include "platform/engine/input/input.h"
#include "platform/engine/render/camera.h"
#include "tests/fight/ui/battle_panels_fixture.h"

namespace kavo::test {
namespace {

using enum LogicModuleIndex;
using KavoGame::OverrideFunction::ActiveSelfNew;

// The delta defaults to zero, so an event made from a position alone carries no movement.
canvas::PointerEvent At(Vector2 position, Vector2 delta = Vector2(0)) {
    canvas::PointerEvent event;
    event.m_position = position;
    event.m_delta = delta;
    return event;
}

// One stick without a panel or a fight, so its arithmetic can be checked with plain numbers and
// its events read back in order.
class JoyStick : public GameTest {
protected:
    JoyStick() {
        m_stick = Build(R"({"name": "stick", "components": [{"type": "RectTransform"}, {"type": "MoveJoyStick"}],
            "children": [{"name": "JoyStick", "components": [{"type": "RectTransform"}],
                          "children": [{"name": "Core", "components": [{"type": "RectTransform"}]}]}]})")
                      ->GetComponent<MoveJoyStick>();
        // Turned on so that a press shows in the knob's scale: 0.6 while held, 1 at rest.
        m_stick->m_touchScale = true;
        // The handler copies the offset and the knob's position at the moment of the call. That is
        // how a test can tell whether an event came before or after the stick reset itself.
        m_stick->SetJoyStickEvent([this](eJoyStickEvent event, MoveJoyStick& stick) {
            m_events.push_back({event, stick.GetOffset(), stick.JoyCore->AnchoredPosition()});
        });
        Step();
    }

    // A snapshot rather than a reference to the stick, whose values move on after the event.
    // Equality is exact, which suits the whole numbers used here.
    struct Seen {
        eJoyStickEvent event;
        Vector2 offset;
        Vector2 core;
        bool operator==(const Seen&) const = default;
    };

    Ref<MoveJoyStick> m_stick;
    std::vector<Seen> m_events;
};

// One press, a row of drags and one release on the same stick. Each drag is measured from the
// start point of the press, not from the previous drag.
TEST_F(JoyStick, KeepsTheOffsetWithADeadZoneAndClampsTheKnobToItsRadius) {
    // A press left of and below the least start point starts there.
    m_stick->OnPointerDown(At({100, 320}));
    // Only x is raised, from 100 to 300; y stays at 320 because it is not below the least point.
    // The offsets in the table are therefore the finger minus (300, 320).
    EXPECT_EQ(m_stick->m_startPos, Vector2(300, 320));
    EXPECT_EQ(m_stick->JoyCore->GetNode()->LocalScale(), Vector3(0.6f));

    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    // The offset is the raw distance from the start, while core is the knob after clamping to the
    // radius. The angle is in whole degrees, clockwise from up and negative to the left. Rows that
    // leave out the last two fields expect the movement (1, 2) to pass through unchanged.
    struct Case {
        Vector2 finger;
        Vector2 offset;
        Vector2 core;
        int32_t angle;
        Vector2 move{1, 2};
        Vector2 frameOffset{1, 2};
    };
    // A position or a movement that is not a number counts as none.
    for (const Case& c : {Case{{305, 323}, {0, 0}, {0, 0}, 0}, Case{{306, 320}, {6, 0}, {6, 0}, 90},
                          Case{{600, 320}, {300, 0}, {150, 0}, 90}, Case{{kNaN, 320}, {0, 0}, {0, 0}, 0},
                          Case{{400, kInfinity}, {0, 0}, {0, 0}, 0, {kNaN, 2}, {0, 0}},
                          Case{{300, 200}, {0, -120}, {0, -120}, 180, {1, -kInfinity}, {0, 0}},
                          Case{{200, 320}, {-100, 0}, {-100, 0}, -90}}) {
        // A finger at (305, 323) is 5 and 3 off the start and falls in the dead zone, while 6 to
        // the right is already out of it. At 600 the offset stays 300 but the knob stops at 150.
        // Position and movement are judged apart: a bad position still passes a good movement, and
        // a bad movement leaves a good offset. One bad component drops its whole vector.
        m_stick->OnDrag(At(c.finger, c.move));
        EXPECT_EQ(m_stick->GetOffset(), c.offset) << c.finger.x << "," << c.finger.y;
        EXPECT_EQ(m_stick->JoyCore->AnchoredPosition(), c.core);
        EXPECT_EQ(m_stick->GetMoveAngle(), c.angle);
        EXPECT_EQ(m_stick->GetCurFrameOffset(), c.frameOffset);
        // The normalized offset comes from the clamped knob, so a finger 300 away gives 1 and not
        // 2.
        EXPECT_EQ(m_stick->GetOffsetNormalize(), c.core / m_stick->m_moveRadius);
    }
    // Repeats the last row with the radius written out, which pins it at 150 instead of trusting
    // the field used in the loop.
    EXPECT_EQ(m_stick->GetOffsetNormalize(), Vector2(-100.0f / 150, 0));

    m_stick->OnPointerUp(At({200, 320}));
    // One press, seven drags and one release. Drags inside the dead zone or with a bad position
    // are reported too, with a zero offset.
    ASSERT_EQ(m_events.size(), 9u);
    EXPECT_EQ(m_events.front(), (Seen{eJoyStickEvent::Down, {0, 0}, {0, 0}}));
    // The handler runs before the reset: the snapshot still holds -100 where the checks below read
    // 0.
    EXPECT_EQ(m_events.back(), (Seen{eJoyStickEvent::Up, {-100, 0}, {-100, 0}})) << "the release carries the offset";
    EXPECT_EQ(m_stick->GetOffset(), Vector2(0));
    EXPECT_EQ(m_stick->JoyCore->AnchoredPosition(), Vector2(0));
    EXPECT_EQ(m_stick->JoyStick->AnchoredPosition(), m_stick->m_maxMinStartPos);
    EXPECT_EQ(m_stick->JoyCore->GetNode()->LocalScale(), Vector3(1));

    // With a dynamic position the base moves to where the press starts. The bad x here discards
    // the good y of 500 as well, so the base stays at the least point.
    m_stick->isDynamicPos = true;
    m_stick->OnPointerDown(At({kInfinity, 500}));
    EXPECT_EQ(m_stick->m_startPos, m_stick->m_maxMinStartPos)
        << "a press that is not a number starts at the least point";
    EXPECT_EQ(m_stick->JoyStick->AnchoredPosition(), m_stick->m_maxMinStartPos);
}

// Going inactive in the middle of a drag has to reset the stick, since the release may not reach a
// hidden node.
TEST_F(JoyStick, HiddenUnderTheFingerItShowsAtRestAgain) {
    m_stick->isDynamicPos = true;
    m_stick->OnPointerDown(At({400, 400}));
    // 70 to the right is out of the dead zone and within the radius of 150, so the knob sits
    // exactly under the finger.
    m_stick->OnDrag(At({470, 400}));
    ASSERT_EQ(m_stick->JoyCore->AnchoredPosition(), Vector2(70, 0));
    m_stick->GetNode()->SetActive(false);
    m_stick->GetNode()->SetActive(true);
    EXPECT_EQ(m_stick->JoyCore->AnchoredPosition(), Vector2(0));
    EXPECT_EQ(m_stick->JoyCore->GetNode()->LocalScale(), Vector3(1));
    EXPECT_EQ(m_stick->JoyStick->AnchoredPosition(), m_stick->m_maxMinStartPos);
    EXPECT_EQ(m_stick->GetOffset(), Vector2(0));
    // The reset is silent: the last recorded event is still the drag, so a handler must not count
    // on a release after each press.
    EXPECT_EQ(m_events.back().event, eJoyStickEvent::Drag) << "its handler hears nothing of it";
}

/// The battle controls over a running single-player fight whose master hero has uid 5.
class BattleControls : public BattlePanelsTest {
protected:
    // Also the key of the master's icon in the panel's dictionary.
    static constexpr int64_t kMaster = 5;

    // The order matters. The tables are loaded before the fight starts on the map, and the master
    // is registered before the panel opens, because the panel builds the hero icons when it shows.
    void StartOn(int32_t mapId) {
        GameServerManager& logic = *GameServerManager::Instance();
        logic.InitServerLogic();
        // The map table has rows for maps 1 and 6 only, so mapId must be one of them.
        LoadTables({{KavoGame::eAC_CsvMapCfg, kMapsWithMinimap}, {KavoGame::eAC_CsvSceneCfg, kScenes}});
        KavoGame::PVPStartParam param;
        param.gameParam = {0, mapId, 7, 1, 1};
        logic.Start(param);
        m_master = CPlayerMgr::CreateMaster(kMaster);
        // Health starts full at 100 of 100, so a test can bring on the hero's death by setting the
        // current value to 0.
        m_master->InitPropNum(CREATURE_PROPID_HPMAXCUR, 100);
        m_master->InitPropNum(CREATURE_PROPID_HPCUR, 100);
        CThingMgr::AddThing(EThingType::THINGCLASS_ACTOR, kMaster, m_master);
        AddBattlePanels();
        StartPanels();
        // Open returns after the panel shows, so its widgets can be used straight away through
        // m_ui.
        m_controls = Open<BattleControlModule>(eLM_PanelJoyStick);
        m_ui = m_controls->m_ui;
    }

    /// One rendered frame and one logic step.
    void Frame() {
        // The panels update before the logic steps, so input they gather in this frame is there
        // for the step that follows.
        Tick();
        LayoutMgr::Instance()->Update(0, static_cast<float>(kFrameTime));
        GameServerManager::Instance()->FixedUpdate();
    }

    /// Of that kind, among the inputs filed so far.
    template <class Message>
    int32_t Sent() const {
        // Counts over the whole fight, so the tests compare running totals and not the messages of
        // one frame. A message shows up once a logic step has filed it, which is why a Frame comes
        // before each count.
        int32_t count = 0;
        for (const KavoGame::FSPFramePtr& frame : GameServerManager::Instance()->GetReplayFrames().Values())
            for (const KavoGame::NetMessagePtr& message : frame->vkeys)
                count += std::dynamic_pointer_cast<Message>(message) != nullptr;
        return count;
    }

    std::shared_ptr<CMasterPlayer> m_master;
    std::shared_ptr<BattleControlModule> m_controls;
    Ref<UIPanelBattleControl> m_ui;
};

// The drag handler fires each frame, but the direction stays the same, so sixty drags must not
// become sixty messages.
TEST_F(BattleControls, AStickHeldRightSendsOneMoveAndItsReleaseOneStop) {
    StartOn(1);
    EXPECT_TRUE(m_ui->isAutoPlay) << "the panel starts in auto play";
    m_ui->ShowOperationUI(true);
    const Ref<MoveJoyStick> stick = m_ui->m_JoyStickMove;
    stick->OnPointerDown(At({400, 400}));
    for (int frame = 0; frame < 60; ++frame) {
        stick->OnDrag(At({500, 400}));
        Frame();
    }
    EXPECT_EQ(Sent<KavoGame::FspPlayerMove>(), 1);
    EXPECT_EQ(Sent<KavoGame::FspPlayerMoveStop>(), 0);
    stick->OnPointerUp(At({500, 400}));
    // The first frame files the stop; the second shows that a resting stick does not send it
    // again.
    Frame();
    Frame();
    EXPECT_EQ(Sent<KavoGame::FspPlayerMove>(), 1);
    EXPECT_EQ(Sent<KavoGame::FspPlayerMoveStop>(), 1);
}

// Calls OnMove directly with a stick direction, leaving out the stick and its own dead zone, to
// test how a direction becomes a ground angle and when it is sent.
TEST_F(BattleControls, UnderAPitchedCameraAStickBackInItsDeadZoneSendsNothingAndTurnsResendOnlyPastFiveDegrees) {
    StartOn(1);
    // The module takes its directions from the camera with this tag. The pitch of 40 degrees is
    // the point of the test: an upward stick must still mean level movement straight ahead.
    const Ref<Node> eye = Node::Create("eye");
    eye->SetTag("MainCamera");
    eye->AddComponent<engine::Camera>();
    eye->SetEulerAngles({40, 0, 0});
    m_controls->OnMove(false, {1, 0});
    EXPECT_FLOAT_EQ(m_controls->m_moveAngle, 90) << "clockwise from straight ahead";
    m_controls->OnMove(false, {0, 1});
    EXPECT_FLOAT_EQ(m_controls->m_moveAngle, 0);
    Frame();
    // Two calls followed by a single frame give two messages, so the sending happens in OnMove and
    // not once per frame. The second is a turn of 90 degrees, well past the threshold.
    EXPECT_EQ(Sent<KavoGame::FspPlayerMove>(), 2);

    // The pitch tilts the last direction out of the ground; the stick back at the centre is still no direction.
    m_controls->OnMove(false, {0, 0});
    Frame();
    EXPECT_EQ(m_controls->m_moveDir, Vector3(0));
    EXPECT_EQ(Sent<KavoGame::FspPlayerMove>(), 2);

    // Both angles are measured from straight ahead, the last direction sent. The second is only 3
    // degrees from the first yet goes out, because a turn is compared with the last direction sent
    // and not with the last one seen.
    const float small = glm::radians(4.0f);
    const float large = glm::radians(7.0f);
    // Sine for x and cosine for y give an angle clockwise from straight ahead, matching
    // m_moveAngle.
    m_controls->OnMove(false, {std::sin(small), std::cos(small)});
    Frame();
    EXPECT_EQ(Sent<KavoGame::FspPlayerMove>(), 2);
    m_controls->OnMove(false, {std::sin(large), std::cos(large)});
    Frame();
    EXPECT_EQ(Sent<KavoGame::FspPlayerMove>(), 3);
}

// A drag across the full screen height is worth one radian. The test keeps a running angle: it
// reaches 0.3, must stay there through the input that does not count, and then grows by the
// stick's share.
TEST_F(BattleControls, DragsTurnTheMasterByTheirShareOfTheScreenHeightOnTheNextStep) {
    Node::Create("FightGame")->AddComponent<Client>();
    StartOn(1);
    CameraMgr::CreateInstance(true);
    // The height is a divisor below, so a zero would make the later numbers meaningless.
    ASSERT_GT(GUIMgr::m_screenHeight, 0);
    const float height = GUIMgr::m_screenHeight;
    // The facing's angle clockwise from straight ahead, after one more logic step.
    const auto turned = [&] {
        // Each call advances the fight by a frame, so it has a side effect and can be used once
        // per expected step. Passing x before y to atan2 gives radians clockwise from straight
        // ahead.
        Frame();
        const KavoGame::Vector2d dir = m_master->GetDir();
        return std::atan2(KavoGame::FixedMath::ToFloat(dir.x), KavoGame::FixedMath::ToFloat(dir.y));
    };
    // Starts the running angle at 0.
    m_master->SetFacing(KavoGame::Vector2d::FromInts(0, 1));
    const Ref<UIDragListener> area = m_ui->m_DragListener;

    // 0.3 of the height gives 0.3 radians, whatever the screen's size. The 40 in y is there to
    // show that it has no part in it.
    area->OnDrag(At({0, 0}, {height * 0.3f, 40}));
    EXPECT_EQ(m_master->GetDir(), KavoGame::Vector2d::FromInts(0, 1)) << "a command, not a turn at once";
    EXPECT_NEAR(turned(), 0.3f, 1e-3f) << "the height does not turn";
    // If presses or releases counted, each of these would add a full radian.
    area->OnPointerDown(At({0, 0}, {height, 0}));
    area->OnPointerUp(At({0, 0}, {height, 0}));
    EXPECT_NEAR(turned(), 0.3f, 1e-3f) << "only a drag turns";
    m_ui->m_BtnShoot->OnPointerDown(At({0, 0}));
    area->OnDrag(At({0, 0}, {height * 0.3f, 0}));
    EXPECT_NEAR(turned(), 0.3f, 1e-3f) << "not while shooting";
    // Let go before the stick is tried, so that a held shot cannot be the reason a drag has no
    // effect.
    m_ui->m_BtnShoot->OnPointerUp(At({0, 0}));

    // The shoot stick turns a third as far, and only in free aim.
    const Ref<MoveJoyStick> stick = m_ui->m_JoyStickShoot;
    // Set by hand because the panel's set-up turns this flag over. If it were ignored, the drag
    // below would add about 0.3 radians.
    Client::Inst()->m_FreeMode = false;
    stick->OnPointerDown(At({400, 400}));
    stick->OnDrag(At({460, 400}, {height * 0.9f, 0}));
    EXPECT_NEAR(turned(), 0.3f, 1e-3f);
    Client::Inst()->m_FreeMode = true;
    stick->OnDrag(At({520, 400}, {height * 0.9f, 0}));
    // The stick measures in canvas units.
    const float third = stick->GetCurFrameOffset().x / height / 3;
    // Guards the next check: with a share near the tolerance of 1e-3 it would pass even if nothing
    // turned.
    ASSERT_GT(third, 0.01f);
    EXPECT_NEAR(turned(), 0.3f + third, 1e-3f);
    stick->OnPointerUp(At({520, 400}));
}

// The same click is made twice, before and after the stage's shots begin, and only the second may
// have an effect.
TEST_F(BattleControls, TheLeaveButtonOnMapSixShowsTheMaskPausesAndAsksTheScripts) {
    std::vector<std::string> notices;
    // Notices are kept as key=text, so one without text ends in an equals sign, as in the string
    // expected below.
    MsgManager::SetMsgToLuaCbk([&](std::string key, std::string text) { notices.push_back(key + "=" + text); });
    StartOn(6);
    m_ui->_leaveBtnGO->GetComponent<canvas::Button>()->OnPointerClick({});
    EXPECT_TRUE(notices.empty()) << "nothing before the stage's shots begin";
    // A single shot is enough: BeginShot is what brings the button up.
    KavoGame::GameShotCSV shot;
    shot.WaveId = 1;
    GameShotMgr::CreateInstance(false)->SetShots({shot});
    GameShotMgr::Instance()->BeginShot();
    ASSERT_TRUE(m_ui->IsShowLeaveBtn());
    EXPECT_TRUE(ActiveSelfNew(m_ui->_leaveBtnGO));
    m_ui->_leaveBtnGO->GetComponent<canvas::Button>()->OnPointerClick({});
    const auto mask = LayoutMgr::Instance()->GetLogicModule(eLM_PanelMask);
    // The mask panel needs time to load after the click, so the test ticks until it shows.
    ASSERT_TRUE(TickUntil([&] { return mask->IsShow(); }));
    EXPECT_TRUE(GameServerManager::Instance()->IsPause());
    // Comparing the whole list also proves that the scripts were asked once.
    EXPECT_EQ(notices, (std::vector<std::string>{"user:action_on_leave_btn_clicked="}));
}

TEST_F(BattleControls, TheLeaveButtonHidesOnTheFirstMaps) {
    StartOn(1);
    EXPECT_FALSE(m_ui->IsShowLeaveBtn());
    EXPECT_FALSE(ActiveSelfNew(m_ui->_leaveBtnGO));
}

// Sets properties on the hero and reads the icon at once, with no Frame between: the panel follows
// the change itself and not a later update.
TEST_F(BattleControls, EachHeroGetsAnIconThatFollowsItsHealthAndEnergy) {
    StartOn(1);
    ASSERT_EQ(m_ui->m_IconDic.size(), 1u) << "the master's icon, built on show";
    const UIPanelBattleControl::IconPtr icon = m_ui->m_IconDic.Get(kMaster, nullptr);
    ASSERT_TRUE(icon);
    EXPECT_TRUE(ActiveSelfNew(icon->trans));

    // The maximum goes first, so that the second line is judged as 50 of 50 and fills the slider
    // to 1.
    m_master->SetPropNum(CREATURE_PROPID_ENERGYMAX, 50);
    m_master->SetPropNum(CREATURE_PROPID_ENERGY, 50);
    EXPECT_FLOAT_EQ(icon->Skill_Slider->GetValue(), 1);
    // Full energy is what makes the skill button usable; the icon grows to 1.2 to show it.
    EXPECT_TRUE(icon->UseSkillBtn->m_interactable);
    EXPECT_EQ(icon->Icon->GetNode()->LocalScale(), Vector3(1.2f));

    // Death overrides the energy: the property still holds 50, yet the slider is emptied and the
    // button locked.
    m_master->SetPropNum(CREATURE_PROPID_HPCUR, 0);
    EXPECT_FLOAT_EQ(icon->HP_Slider->GetValue(), 0);
    EXPECT_FLOAT_EQ(icon->Skill_Slider->GetValue(), 0);
    EXPECT_FALSE(icon->UseSkillBtn->m_interactable);
    EXPECT_EQ(icon->Icon->GetMaterial(), m_ui->GrayMat);
    EXPECT_TRUE(ActiveSelfNew(icon->DeadIcon));

    // A maximum of 0 shows nothing rather than a division by it; an unknown id changes nothing.
    m_ui->SetEnergyNum(kMaster, 7, 0);
    EXPECT_FLOAT_EQ(icon->Skill_Slider->GetValue(), 0);
    m_ui->SetIconHP(99, 1, 1);
    // Two labels show the bullets left, and neither shows the maximum of 30.
    m_master->SetPropNum(CREATURE_PROPID_BULLETMAX, 30);
    m_master->SetPropNum(CREATURE_PROPID_BULLETNUM, 12);
    EXPECT_EQ(m_ui->m_BulletNum1->GetText(), "12");
    EXPECT_EQ(m_ui->m_BulletNum2->GetText(), "12");

    // The test's own pointer keeps the icon reachable after the dictionary has let it go.
    LayoutMgr::Instance()->ClosePanel(eLM_PanelJoyStick);
    EXPECT_TRUE(m_ui->m_IconDic.empty());
    EXPECT_FALSE(ActiveSelfNew(icon->trans)) << "kept for reuse, hidden";
}

// Full energy sets off the guide, which pauses the fight until the icon is tapped.
TEST_F(BattleControls, ASkillGuidePointsAtTheHerosIconAndItsTapUsesTheSkill) {
    StartOn(1);
    const UIPanelBattleControl::IconPtr icon = m_ui->m_IconDic.Get(kMaster, nullptr);
    ASSERT_TRUE(icon);
    // The hero type is read from the icon, so the row matches whatever type the master has.
    const std::string row = "1," + std::to_string(icon->heroType) + ",1,0,tip,0";
    ASSERT_TRUE(
        KavoGame::CsvMgr::Find<KavoGame::CsvSkillGuideCfg>(KavoGame::eAC_CsvSkillGuideCfg)->Load(CsvText(6, {row})));
    GuideMgr& guides = *GuideMgr::CreateInstance(false);
    // Comes after the row is loaded, so that the guide is known when the game starts.
    guides.OnStartGame(1);
    // A position found nowhere else in the test, so the guide can only have taken it from this
    // icon.
    icon->trans->SetPosition(Vector3(7, 8, 0));

    m_master->SetPropNum(CREATURE_PROPID_ENERGYMAX, 50);
    m_master->SetPropNum(CREATURE_PROPID_ENERGY, 50);
    EXPECT_TRUE(GameServerManager::Instance()->IsPause());
    EXPECT_EQ(guides.GetForceGuideWorldPos(), Vector3(7, 8, 0));
    EXPECT_TRUE(m_ui->isShowForceGuide);
    guides.OnClickForceGuide();
    EXPECT_FALSE(m_ui->isShowForceGuide) << "the tap went to the hero's skill";
    EXPECT_FALSE(GameServerManager::Instance()->IsPause());
}

// The pressed state is static in the module, so a button that goes away has to clear it itself; no
// pointer release is sent here.
TEST_F(BattleControls, AHiddenShootAndCollectButtonReleasesItsPress) {
    StartOn(1);
    m_ui->SetShootCollectBtnActive(true);
    m_ui->mBtnSubShootBtn->OnPointerDown(At({0, 0}));
    EXPECT_TRUE(BattleControlModule::isPressShootAndCollet());
    // Cleared first, so that finding it set below proves that the hiding asked for a new scan.
    m_master->needReScan = false;
    m_ui->SetShootCollectBtnActive(false);
    EXPECT_FALSE(BattleControlModule::isPressShootAndCollet());
    EXPECT_TRUE(m_master->needReScan);

    m_ui->m_BtnShoot->OnPointerDown(At({0, 0}));
    EXPECT_TRUE(BattleControlModule::isPressShooting());
    EXPECT_TRUE(ActiveSelfNew(m_ui->BtnShoot_Select));
    // Here the button stays where it is; the event alone must end the press and change the
    // highlight back.
    FG_EventSystemMgr::Instance()->DispatchEvent(FG_GameEvent::PlayTimeline, 3);
    EXPECT_FALSE(BattleControlModule::isPressShooting()) << "a timeline lets go of the shot";
    EXPECT_FALSE(ActiveSelfNew(m_ui->BtnShoot_Select));
}

// The flags are static and would outlive the fight that set them, leaving the next hero shooting
// with no finger down.
TEST_F(BattleControls, ShootingHeldAsAFightEndsIsNotHeldInTheNext) {
    StartOn(1);
    m_ui->SetShootCollectBtnActive(true);
    m_ui->mBtnSubShootBtn->OnPointerDown(At({0, 0}));
    m_ui->m_BtnShoot->OnPointerDown(At({0, 0}));
    ASSERT_TRUE(BattleControlModule::isPressShooting() && BattleControlModule::isPressShootAndCollet());
    CGlobalCommonMgr::ForceLeaveMapDestroy(false, false);
    EXPECT_FALSE(BattleControlModule::isPressShooting());
    EXPECT_FALSE(BattleControlModule::isPressShootAndCollet());

    // A start over a running fight, without leaving it, begins as fresh.
    m_ui->mBtnSubShootBtn->OnPointerDown(At({0, 0}));
    // The panel object still takes a press after the fight was left, which sets up the second way
    // a fight can begin.
    ASSERT_TRUE(BattleControlModule::isPressShootAndCollet());
    KavoGame::PVPStartParam param;
    param.gameParam = {0, 1, 7, 1, 1};
    // Starts map 1 again with no leave in between, so the start itself has to clear the flag.
    GameServerManager::Instance()->Start(param);
    EXPECT_FALSE(BattleControlModule::isPressShootAndCollet());
}

// The Right key goes down once at the top and stays down until the stop is tested, so the steps
// between show what keeps it from steering.
TEST_F(BattleControls, KeysSteerAndPauseWhereAKeyboardIsAtHand) {
    StartOn(1);
    KeyMgr& keys = *KeyMgr::CreateInstance(true);
    const auto frame = [&] {
        // The keys are read after the logic step, so what they ask for waits for the next one.
        // That is why an extra frame comes before the counts.
        Frame();
        keys.Update(0, 0);
    };
    engine::Inject::KeyDown(engine::Key::Right);
    frame();
    Frame();
    EXPECT_EQ(Sent<KavoGame::FspPlayerMove>(), 0) << "a phone reads no keys";

    // The desktop window reports a phone too, but its keyboard is real.
    engine::Inject::AttachKeyboard(true);
    // A number key for a slot without a skill ends the frame's keys before the steering.
    engine::Inject::KeyDown(engine::KeyOf('3'));
    frame();
    // The index counts from 0, so key 3 selects 2. Right is still down, yet no steering starts in
    // this frame.
    EXPECT_EQ(keys.m_curIndex, 2);
    EXPECT_FALSE(keys.isMove);
    engine::Inject::KeyUp(engine::KeyOf('3'));
    // Right was not pressed again: steering resumes once the number key is up. The first frame
    // reads the key and the second files the move.
    frame();
    frame();
    EXPECT_TRUE(keys.isMove);
    EXPECT_EQ(Sent<KavoGame::FspPlayerMove>(), 1);
    engine::Inject::KeyUp(engine::Key::Right);
    // More frames than the stop needs, so a repeated one would be counted.
    for (int i = 0; i < 3; ++i)
        frame();
    EXPECT_EQ(Sent<KavoGame::FspPlayerMoveStop>(), 1) << "one release";

    engine::Inject::KeyDown(engine::Key::Space);
    frame();
    EXPECT_TRUE(GameServerManager::Instance()->IsPause());
    // Pausing happens on the press, so the key must be seen up for a frame before the second press
    // can resume the fight.
    engine::Inject::KeyUp(engine::Key::Space);
    frame();
    engine::Inject::KeyDown(engine::Key::Space);
    frame();
    EXPECT_FALSE(GameServerManager::Instance()->IsPause());
}

TEST_F(BattleControls, EachSetUpTurnsFreeAimOverAndTheAutoFightButtonFollowsItsState) {
    Node::Create("FightGame")->AddComponent<Client>();
    // The starting value matters, because the set-up inverts the flag instead of assigning it:
    // true here becomes false after StartOn.
    ASSERT_TRUE(Client::Inst()->m_FreeMode);
    std::vector<std::string> notices;
    MsgManager::SetMsgToLuaCbk([&](std::string key, std::string text) { notices.push_back(key + "=" + text); });
    using Status = CGlobalCommonMgr::eAutoFightStatus;
    // Static, and read when the panel shows, so it is set before StartOn. Locked brings up the
    // lock button.
    CGlobalCommonMgr::autoFightStatus = Status::Locked;
    // With the level at -1, a click on the lock asks the scripts for it and unlocks nothing.
    CGlobalCommonMgr::AutoFightCastleLev = -1;
    StartOn(1);
    EXPECT_FALSE(Client::Inst()->m_FreeMode);
    EXPECT_FALSE(ActiveSelfNew(m_ui->m_CrossHair));
    // The label reads "mode: automatic shooting", the text for free aim switched off.
    EXPECT_EQ(m_ui->m_ModeBtnText->GetText(), "模式:\n自动射击");

    // Goes straight to the button component and would work on a hidden one too, so visibility has
    // its own checks.
    const auto click = [&](const Ref<Node>& button) { button->GetComponent<canvas::Button>()->OnPointerClick({}); };
    EXPECT_TRUE(ActiveSelfNew(m_ui->_LockBtn));
    click(m_ui->_LockBtn);
    EXPECT_EQ(notices, (std::vector<std::string>{"user:action_get_autofight_castlelev="}));
    EXPECT_EQ(CGlobalCommonMgr::autoFightStatus, Status::Locked);

    CGlobalCommonMgr::autoFightStatus = Status::Enable;
    // The panel does not watch the static, so a status changed from outside needs this call to
    // show.
    m_ui->RefreshAutoFightBtn();
    click(m_ui->_AutoBtn);
    // Each button stands for the current state and a click leaves it: auto goes to Disable and
    // sends 0, manual goes to Enable and sends 1.
    EXPECT_EQ(CGlobalCommonMgr::autoFightStatus, Status::Disable);
    EXPECT_EQ(notices.back(), "user:action_update_auto_fight_status=0");
    EXPECT_TRUE(ActiveSelfNew(m_ui->_ManualBtn));
    EXPECT_FALSE(ActiveSelfNew(m_ui->_AutoBtn));
    click(m_ui->_ManualBtn);
    EXPECT_EQ(CGlobalCommonMgr::autoFightStatus, Status::Enable);
    EXPECT_EQ(notices.back(), "user:action_update_auto_fight_status=1");
    // The status outlives this test, so it is not left enabled for the ones that follow.
    CGlobalCommonMgr::autoFightStatus = Status::Hide;
}

// Fills the one shared info object and sends it round. The four fields are set anew each time, so
// nothing remains from the report before; a listener has to read them during the dispatch.
void Report(int64_t uid, int32_t type, MiniMapEvent event, Vector2 pos) {
    const std::shared_ptr<MiniMapObjectInfo>& info = MiniMapObjectInfo::GetInstance();
    info->uid = uid;
    info->ObjectType = type;
    info->eventType = event;
    info->curPos = pos;
    FG_EventSystemMgr::Instance()->DispatchEvent(FG_GameEvent::MiniMapInfo, info);
}

// Map 1 covers a world area of 100 by 50 from (-50, -25), drawn on an image of 400 by 300. An
// icon's place is its share of that area times the image's size.
TEST_F(BattleControls, TheMinimapShowsMovesAndDropsAMonsterAndKeepsTheMasterInTheMiddle) {
    StartOn(1);
    // The template named "boss" is not a number, so it is logged and skipped, leaving types 1 and
    // 2.
    EXPECT_TRUE(m_log.Contains("IconTemplateRoot下的节点名不为整数"));
    EXPECT_EQ(m_ui->MapIconDic.Keys(), (std::vector<int32_t>{1, 2}));
    const Ref<Node> image = m_ui->MapImage;
    // The image already holds the player icon and the template root, so the new icon is counted
    // against this.
    const int32_t before = image->ChildCount();

    Report(40, 2, MiniMapEvent::Appear, {0, 0});
    ASSERT_EQ(image->ChildCount(), before + 1);
    const Ref<Node> icon = m_ui->instantMapIconDic.Get(40, nullptr);
    // World (0, 0) is (50, 25) from the image's origin of (-50, -25), a half of its world size.
    EXPECT_EQ(icon->LocalPosition(), Vector3(200, 150, 0));
    Report(40, 2, MiniMapEvent::Appear, {100, 50});
    EXPECT_EQ(image->ChildCount(), before + 1);
    EXPECT_EQ(icon->LocalPosition(), Vector3(200, 150, 0)) << "a second appearance changes nothing";
    Report(40, 2, MiniMapEvent::Move, {100, 50});
    // (100, 50) lies 150 and 75 from the origin, one and a half times the area, and is held at the
    // image's far edge of (400, 300) instead of landing at (600, 450).
    EXPECT_EQ(icon->LocalPosition(), Vector3(400, 300, 0));
    Report(41, 7, MiniMapEvent::Appear, {0, 0});
    Report(42, 1, MiniMapEvent::Move, {0, 0});
    EXPECT_EQ(m_ui->instantMapIconDic.size(), 1u) << "no template, no icon; no icon, no move";
    Report(40, 2, MiniMapEvent::Disppear, {0, 0});
    EXPECT_FALSE(m_ui->instantMapIconDic.Contains(40));
    // The dictionary drops the icon at once, but its node is destroyed with the next tick, after
    // which the reference reads as empty.
    Tick();
    EXPECT_FALSE(icon) << "the icon goes";

    // This lies outside the area on the low side, so the icon is held at (0, 0). The map moves
    // instead of the player: the image shifts by half of the 200 by 100 mask to bring that corner
    // to the middle.
    m_master->SetPos(KavoGame::Vector2d::FromInts(-100, -50));
    m_ui->RefreshMap();
    EXPECT_EQ(m_ui->mainPlayerIcon->LocalPosition(), Vector3(0));
    EXPECT_EQ(image->LocalPosition(), Vector3(100, 50, 0)) << "half the mask";
}

}  // namespace
}  // namespace kavo::test
