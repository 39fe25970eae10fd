/*
 * Tests the city scene's manager in two settings: built directly from JSON, and loaded as an
 * entity through the fight's resources. The CityScene tests call the input handlers by hand and
 * then check the camera, the buildings, the guide and the messages sent to scripts. The CityEntity
 * test goes through the static Init, Show and Hide, where loading takes frames and showing or
 * hiding can pause or resume the fight. Both fixtures clear the manager's statics when they end,
 * because the current instance is kept there and would reach the next test.
 */
#include <gmock/gmock.h>

#include "core/bus/msg_manager.h"
#include "fight/sync/game_server_manager.h"
#include "fight/view/entities/entity_mgr.h"
#include "fight/view/resources/fight_assets_fixture.h"
#include "fight/view/stage/mask_mgr.h"
#include "game_support/game_test.h"
#include "map/city/main_city_manager.h"
#include "platform/engine/animation/animator.h"
#include "platform/engine/device.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/render/renderer.h"
#include "ui/facade/components/scene_camera.h"

namespace kavo::test {
namespace {

using testing::ElementsAre;

/// Under a design root, so that the camera's view is its size times the screen's height in design units; the
/// background is 2000 by 1600 units, and two of the three buildings are for sale.
constexpr const char* kCity = R"({"name": "mc_city",
  "components": [{"type": "Root"},
                 {"type": "MainCityManager", "mainCamera": "city_camera", "bgBoxColliderTrans": "background",
                  "clickBuildingEffect": "effects/click_fx", "buyBuildingEffect": "effects/buy_fx"}],
  "children": [
    {"name": "city_camera", "position": [0, 0, -100],
     "components": [{"type": "Camera", "orthographic": true, "orthographic_size": 1}, {"type": "SceneCamera"}]},
    {"name": "background", "components": [{"type": "BoxCollider", "size": [2000, 1600, 1]}]},
    {"name": "effects", "children": [{"name": "click_fx"}, {"name": "buy_fx"}]},
    {"name": "position_root", "children": [
      {"name": "WeakGuide"},
      {"name": "Buildings", "children": [
        {"name": "gate"},
        {"name": "bank", "position": [-300, 0, 0], "children": [
          {"name": "look", "components": [{"type": "SpriteRenderer"}]},
          {"name": "operateRoot", "children": [
            {"name": "bubbleRoot", "position": [0, 100, 0],
             "children": [{"name": "pin", "children": [{"name": "bubble"}]}]},
            {"name": "BuildingCollider", "components": [{"type": "BoxCollider"}]}]}]},
        {"name": "garage", "position": [300, 0, 0], "children": [
          {"name": "look", "components": [{"type": "SpriteRenderer"}]},
          {"name": "operateRoot", "children": [
            {"name": "bubbleRoot", "position": [0, 100, 0],
             "children": [{"name": "pin", "children": [{"name": "bubble"}]}]},
            {"name": "BuildingCollider", "components": [{"type": "BoxCollider"}]}]}]}]}]}]})";

// The mask manager is created before the scene is built, and one frame is stepped so that the
// scene has started before a test touches it.
class CityScene : public GameTest {
protected:
    CityScene() {
        MaskMgr::CreateInstance(false);
        m_city = Build(kCity)->GetComponent<MainCityManager>();
        Step();
        m_camera = m_city->mainCamera;
        m_eye = m_camera->GetNode();
    }
    ~CityScene() override { MainCityManager::UnInitStatics(); }

    /// The camera's centre may lie this far right of the background's centre, and this far up.
    float SlackX() const { return (2000 - m_camera->m_orthographic_size * Height() * m_camera->Aspect()) / 2; }
    // Half of what the background has over the view. A view 1000 units high leaves (1600 - 1000) /
    // 2 = 300 up and as much down. Zooming out shrinks this, and it turns negative once the view
    // is larger than the background.
    float SlackY() const { return (1600 - m_camera->m_orthographic_size * Height()) / 2; }
    float Height() const { return static_cast<float>(m_eye->GetComponent<SceneCamera>()->GetActiveHeight()); }
    /// A drag by hand, in screen pixels, through the touch camera's positions.
    void Drag(Vector2 from, Vector2 to) {
        // The manager takes the positions from the touch camera, so each one has to be set before
        // the call that uses it: the last position before OnDragStart(), the current one before
        // OnDrag().
        const Ref<SceneCamera> touch = m_eye->GetComponent<SceneCamera>();
        touch->lastTouchPosition = from;
        m_city->OnDragStart({});
        touch->curTouchPosition = to;
        m_city->OnDrag({}, to - from);
    }
    Ref<Node> Building(std::string_view name) const {
        return m_city->GetNode()->Find("position_root/Buildings/" + std::string(name));
    }

    Ref<MainCityManager> m_city;
    Ref<engine::Camera> m_camera;
    Ref<Node> m_eye;
};

TEST_F(CityScene, ADragOverscrollsUpToFiftyUnitsAndTheReleaseGlidesBackInside) {
    ASSERT_GT(Height(), 0);
    // With no slack the case of the small background would apply, where the camera is held at one
    // place and cannot overscroll.
    ASSERT_GT(SlackX(), 0);
    // Far to the left on the screen: the camera goes right, past the edge by the overscroll.
    Drag({500, 300}, {-4000, 300});
    EXPECT_TRUE(m_city->IsDraggingCamera());
    EXPECT_NEAR(m_eye->LocalPosition().x, SlackX() + 50, 1e-2f);
    EXPECT_FLOAT_EQ(m_eye->LocalPosition().y, 0);
    EXPECT_FLOAT_EQ(m_eye->LocalPosition().z, -100);
    m_city->OnDragEnd({});
    EXPECT_FALSE(m_city->IsDraggingCamera());
    // The release only starts the glide, so the camera is back at the edge after some frames and
    // not directly after OnDragEnd().
    RunFor(0.5);
    EXPECT_NEAR(m_eye->LocalPosition().x, SlackX(), 1e-2f);
}

TEST_F(CityScene, TheZoomStepsByTheWheelStaysInItsRangeAndSpringsBackToTheSoftBounds) {
    m_city->OnScaleStart({}, {270, 480});
    m_city->OnScroll({}, 1);
    // One notch of the wheel counts as a pinch of 50: 50 * 10 / 2307.5528 is about 0.217, which
    // takes the size from 1 to 0.783.
    EXPECT_NEAR(m_camera->m_orthographic_size, 1 - 50 * 10 / 2307.5528f, 1e-5f);
    // A hundred notches would add about 21.7, far beyond the largest size, so both steps must stop
    // exactly at it, the second one starting from there.
    for (const float delta : {-100.0f, -1000.0f}) {
        m_city->OnScroll({}, delta);
        EXPECT_FLOAT_EQ(m_camera->m_orthographic_size, MainCityManager::CameraSizeMax);
    }
    // Beyond 2.8 it eases towards 2.7 until it is back within.
    RunFor(2);
    EXPECT_LE(m_camera->m_orthographic_size, MainCityManager::CameraSizeStaticMax);
    // The easing stops as soon as the size is within the soft bound, so it ends between 2.7 and
    // 2.8 and does not arrive at 2.7. The lower side does the same, stopping short of 0.9.
    EXPECT_GT(m_camera->m_orthographic_size, 2.7f);
    m_city->OnScale({}, 100000);
    EXPECT_FLOAT_EQ(m_camera->m_orthographic_size, MainCityManager::CameraSizeMin);
    RunFor(2);
    EXPECT_GE(m_camera->m_orthographic_size, MainCityManager::CameraSizeStaticMin);
    EXPECT_LT(m_camera->m_orthographic_size, 0.9f);
}

TEST_F(CityScene, APinchKeepsThePointUnderItsCentreWhereItWas) {
    // A point off the middle in both axes, since a pinch at the middle would leave the camera in
    // place and prove nothing about the shift.
    const Vector2 centre(static_cast<float>(engine::Screen::Width()) * 0.75f,
                         static_cast<float>(engine::Screen::Height()) * 0.25f);
    m_city->OnScaleStart({}, centre);
    // Has to be taken before the zoom, as the same screen point shows another place of the world
    // afterwards.
    const Vector3 pinched = m_camera->ScreenToWorldPoint(Vector3(centre, 0));
    const Vector3 before = m_eye->Position();
    m_city->OnScale({}, 50);
    ASSERT_NEAR(m_camera->m_orthographic_size, 1 - 50 * 10 / 2307.5528f, 1e-5f) << "zoomed in, so inside the bounds";
    const Vector3 seen = m_camera->WorldToScreenPoint(pinched);
    EXPECT_NEAR(seen.x, centre.x, 0.05f);
    EXPECT_NEAR(seen.y, centre.y, 0.05f);
    // The camera went a share of the way towards the pinched point: the share its view shrank by.
    const float shrunk = 50 * 10 / 2307.5528f;
    // A point 300 to the right of the centre must end up at 300 * 0.783 = 235 in the smaller view
    // to keep its place on the screen, so the camera moves 300 * 0.217 = 65 towards it. The share
    // equals the change of size because the size starts at 1.
    EXPECT_NEAR(m_eye->Position().x - before.x, (pinched.x - before.x) * shrunk, 0.05f);
    EXPECT_NEAR(m_eye->Position().y - before.y, (pinched.y - before.y) * shrunk, 0.05f);
    EXPECT_EQ(m_eye->Position().z, before.z);
}

TEST_F(CityScene, ABackgroundSmallerThanTheViewHoldsTheCameraAtTheLowerBound) {
    m_city->bgBoxColliderTrans->GetComponent<engine::BoxCollider>()->m_size = {100, 100, 1};
    // The bounds come from the collider's size at start, so the start is run again after the size
    // was changed.
    m_city->OnStart();
    // With a view larger than the background the lower bound lies above the upper one: at a view
    // height of 1000 they are 450 and -450. The lower one wins whatever position is asked for, and
    // z passes through.
    EXPECT_EQ(m_city->ValidCameraPos({400, -400, -100}),
              Vector3(-(100 - Height() * m_camera->Aspect()) / 2, -(100 - Height()) / 2, -100));
}

TEST_F(CityScene, BuyingABuildingWhitensItAndMovesTheGuideToTheNext) {
    const Ref<Node> guide = m_city->GetNode()->Find("position_root/WeakGuide");
    // The bubble's position is brought into the space of the guide's parent, which cancels the
    // scale of the design root. For the bank that is (-300, 100, 0), and 150 more upwards gives
    // (-300, 250, 0).
    const auto guide_over = [&](std::string_view building) {
        const Vector3 bubble = Building(building)->Find("operateRoot/bubbleRoot")->Position();
        return guide->Parent()->InverseTransformPoint(bubble) + Vector3(0, 150, 0);
    };
    const auto look = [&](std::string_view building) {
        return Building(building)->Find("look")->GetComponent<engine::SpriteRenderer>()->m_color;
    };
    // The gate has no operateRoot and is not for sale. The other two start grey, and the guide
    // stands over the first of them.
    ASSERT_EQ(m_city->ToBuyBuildings().size(), 2u);
    EXPECT_EQ(look("bank"), Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_EQ(guide->LocalPosition(), guide_over("bank"));

    m_city->OnClick(Building("bank")->Find("operateRoot/BuildingCollider"));
    EXPECT_EQ(look("bank"), kWhite);
    EXPECT_EQ(m_city->ClickCount(), 1);
    EXPECT_EQ(guide->LocalPosition(), guide_over("garage"));
    RunFor(0.3);
    EXPECT_NEAR(Building("bank")->Find("operateRoot/bubbleRoot")->LocalScale().x, 0, 1e-5f);
    // The touch effect shows at once and the purchase effect half a second later, each for its time.
    const Ref<Node> effects = m_city->GetNode()->Find("position_root");
    EXPECT_TRUE(effects->Find("click_fx(Clone)"));
    // 0.7 s after the click: the touch effect has run out, while the purchase effect, which began
    // at 0.5 s, is still there.
    RunFor(0.4);
    EXPECT_FALSE(effects->Find("click_fx(Clone)"));
    EXPECT_TRUE(effects->Find("buy_fx(Clone)"));

    // A bought building, and a node that is neither collider nor bubble, change nothing.
    m_city->OnClick(Building("bank")->Find("operateRoot/BuildingCollider"));
    m_city->OnClick(Building("garage")->Find("look"));
    EXPECT_EQ(m_city->ClickCount(), 1);

    m_city->OnClick(Building("garage")->Find("operateRoot/bubbleRoot/pin/bubble"));
    EXPECT_EQ(m_city->ClickCount(), 2);
    // With nothing left to buy the guide has no next building, so it is hidden.
    EXPECT_FALSE(guide->ActiveSelf());
    EXPECT_TRUE(m_city->IsAllBuildingBought());
}

TEST_F(CityScene, TheAnimationsEndEventsReachTheScriptsAsMessages) {
    std::vector<std::string> notices;
    // The callback gets the key and the text of each message to the scripts. Events without data
    // carry the text "nothing".
    MsgManager::SetMsgToLuaCbk([&](std::string key, std::string text) { notices.push_back(key + " " + text); });
    const Ref<Node> node = m_city->GetNode();
    node->AddComponent<MainCityAnimatorCtl>();
    node->AddComponent<MainSceneAnimationEvent>();
    for (const char* method : {"NearToFarOver", "FarToNearOver", "TimeAgeOVer"})
        node->SendMessage(method);
    node->SendMessage("TriggerEvent", Value("12"));
    node->SendMessage("TriggerEvent", Value("door_open"));
    // This is 2^53 + 1, which a double cannot hold, so whole numbers have to be read as integers
    // to arrive unchanged. Text that is no number stays a string in the JSON.
    node->SendMessage("TriggerEvent", Value("9007199254740993"));
    node->SendMessage("TriggerEvent", Value("2.5"));
    EXPECT_THAT(notices,
                ElementsAre("MainCity:action_near_to_far_over nothing", "MainCity:action_far_to_near_over nothing",
                            "MainCity:action_time_age_over nothing",
                            R"(MainCity:action_anim_event {"event_id":12,"event_name":"cg_animation"})",
                            R"(MainCity:action_anim_event {"event_id":"door_open","event_name":"cg_animation"})",
                            R"(MainCity:action_anim_event {"event_id":9007199254740993,"event_name":"cg_animation"})",
                            R"(MainCity:action_anim_event {"event_id":2.5,"event_name":"cg_animation"})"));
    node->AddComponent<engine::Animator>();
    node->SendMessage("DestroyAnimator");
    // The component is gone only after a frame, so the check has to wait for one.
    Step();
    EXPECT_FALSE(node->GetComponent<engine::Animator>());
}

/// The scene as the fight's entity of its resource, from the fight's file server.
class CityEntity : public FightAssetsTest {
protected:
    CityEntity() {
        const ResInfo entry{
            .nResID = 200020, .strUrl = "model/mc_city", .strName = "mc_city", .iType = "ModelInfo", .m_size = 100};
        AddFightBundle(entry, "mc_city.node.json", kCity);
        Ready();
        m_entities = EntityMgr::CreateInstance(true);
        MaskMgr::CreateInstance(false);
    }
    // The entities go before the statics that refer to the scene, and the fight is resumed in case
    // the test stopped while it was paused.
    ~CityEntity() override {
        m_entities->ClearCache();
        m_entities->Destroy();
        MainCityManager::UnInitStatics();
        GameServerManager::Instance()->PauseOrResume(false, false);
    }

    // Loading goes on only while both the engine and the entity manager advance, so each round
    // ticks one and updates the other. After 600 frames it gives up and returns the last answer.
    bool Until(const std::function<bool()>& done) {
        for (int frame = 0; frame < 600 && !done(); ++frame) {
            Tick();
            m_entities->Update(0, static_cast<float>(kFrameTime));
        }
        return done();
    }

    EntityMgr* m_entities = nullptr;
};

TEST_F(CityEntity, LoadsOnceHiddenAndShowsAndHidesWithTheFightPausedOnlyWhenAsked) {
    // Before Init() there is nothing to show, so the call must do nothing, and above all not pause
    // a fight that no later Hide() would resume.
    MainCityManager::Show(true);
    EXPECT_FALSE(MainCityManager::Instance());
    EXPECT_FALSE(GameServerManager::Instance()->IsPaused());

    MainCityManager::Init();
    ASSERT_TRUE(Until([] { return !!MainCityManager::Instance(); }));
    const Ref<Node> scene = MainCityManager::Instance()->GetNode();
    EXPECT_FALSE(scene->ActiveSelf());
    EXPECT_EQ(scene->Layer(), 12);
    MainCityManager::Init();
    // 30 frames give a second load, had Init() started one, time to appear in the count below.
    for (int frame = 0; frame < 30; ++frame)
        Tick();
    EXPECT_EQ(m_entities->GetEntitysNum(), 1u);

    MainCityManager::Show(true);
    EXPECT_TRUE(scene->ActiveSelf());
    EXPECT_TRUE(GameServerManager::Instance()->IsPaused());
    // Hiding without the request to resume leaves the fight paused; the second Hide() resumes it
    // although the scene is already hidden.
    MainCityManager::Hide(false);
    EXPECT_FALSE(scene->ActiveSelf());
    EXPECT_TRUE(GameServerManager::Instance()->IsPaused());
    MainCityManager::Hide(true);
    EXPECT_FALSE(GameServerManager::Instance()->IsPaused());

    // Once both buildings are bought the scene fades away: a second's wait, then a second's fade.
    MainCityManager::Show(false);
    // A frame with the scene shown lets it start and collect its buildings, which the clicks below
    // depend on.
    Tick();
    const Ref<MainCityManager> city = MainCityManager::Instance();
    ASSERT_EQ(city->ToBuyBuildings().size(), 2u);
    for (const char* building : {"bank", "garage"})
        city->OnClick(
            scene->Find(std::string("position_root/Buildings/") + building + "/operateRoot/BuildingCollider"));
    const auto run = [this](double seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds / kFrameTime); ++frame)
            Tick();
    };
    EXPECT_EQ(city->ClickCount(), 2);
    // 1.8 s lies inside the two seconds of wait and fade, so the scene is still active; 0.4 s more
    // makes 2.2 s, past the end.
    run(1.8);
    EXPECT_TRUE(scene->ActiveSelf());
    run(0.4);
    EXPECT_FALSE(scene->ActiveSelf());
}

}  // namespace
}  // namespace kavo::test
