/*
 * Runs a city scene that is laid over the fight: the player drags and zooms a camera, buys two
 * buildings, and the opening timeline then continues. Init loads the scene once as an entity, and
 * the load callback stores the instance and hides it until Show. SceneCamera delivers the gestures
 * through callbacks hooked up in OnStart. Clicks lead through OnClick to OnClickBuilding, and the
 * last purchase to EndPurchase, which hides the city again. The static entry points find the scene
 * through the shared s_city state and do nothing while no instance is stored.
 */
#include "map/city/main_city_manager.h"

#include <cmath>

#include "base/parse.h"
#include "base/restart_state.h"
#include "core/bus/msg_manager.h"
#include "fight/sync/game_server_manager.h"
#include "fight/ui/guide/stat.h"
#include "fight/view/camera_mgr.h"
#include "fight/view/entities/entity_mgr.h"
#include "fight/view/entities/sound_mgr.h"
#include "fight/view/stage/mask_mgr.h"
#include "fight/view/stage/timeline_manager.h"
#include "platform/engine/animation/animator.h"
#include "platform/engine/clock.h"
#include "platform/engine/node.h"
#include "platform/engine/object.h"
#include "platform/engine/physics/collider.h"
#include "platform/engine/record.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/render/renderer.h"
#include "platform/engine/routine.h"
#include "platform/tween/shortcuts.h"
#include "ui/facade/components/scene_camera.h"

namespace kavo {
namespace {

constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1};
constexpr float kFadeSeconds = 1;
constexpr float kGuideLift = 150;

// State that outlives a single component: the loaded scene, the load-once flag and the animation
// callback. UnInitStatics resets the three together, so that no stale instance stays behind beside
// a cleared flag.
struct CityState {
    Ref<MainCityManager> _instance;
    bool _inited = false;
    MainSceneAnimationEvent::AnimCallback AnimAction;
};
RestartState<CityState> s_city;

// Inactive cameras are included because Hide calls this after switching the root off. A search of
// active nodes alone would find nothing then, and the overlay cameras would stay registered.
std::vector<Ref<engine::Camera>> CamerasOf(const Ref<Node>& root) {
    return root->GetComponentsInChildren<engine::Camera>(Search::WithInactive);
}

// Both parameters are taken by value, so they live in the coroutine's frame. A reference would
// dangle after the first suspension, when the caller has already returned.
Routine AfterSeconds(float seconds, std::function<void()> action) {
    co_await engine::Seconds(seconds);
    action();
}

}  // namespace

// The scene and its entry points.

void MainCityManager::Init() {
    if (s_city->_inited)
        return;
    // Set before loading, because the entity arrives through a callback: a second Init before that
    // callback has run must not create a second city.
    s_city->_inited = true;
    LoadMainCity();
}

void MainCityManager::LoadMainCity() {
    EntityMgr* entities = EntityMgr::Instance();
    if (!entities)
        return;
    auto info = std::make_shared<EntityBaseInfo>();
    info->m_resID = kSceneResId;
    info->m_ilayer = kSceneLayer;
    entities->CreateEntity(eEntityType::eNone, info, [](const NewEntityPtr& entity) {
        const Ref<Node> scene = entity ? entity->GetObject() : Ref<Node>();
        const Ref<MainCityManager> manager = scene ? scene->GetComponent<MainCityManager>() : Ref<MainCityManager>();
        if (!manager)
            return;
        // The instance has to be stored before Hide, which looks it up through Instance(). Hide
        // gets false because loading has paused nothing that would need resuming.
        s_city->_instance = manager;
        manager->_clickCount = 0;
        Hide(false);
    });
}

Ref<MainCityManager> MainCityManager::Instance() {
    return s_city->_instance;
}

void MainCityManager::UnInitStatics() {
    s_city.Reset();
}

// Pairs with Hide: the cameras added here are removed there under the same overlay type. Pausing
// is optional, so a caller that pauses here has to ask for the resume itself.
void MainCityManager::Show(bool pauseGame) {
    const Ref<MainCityManager> city = Instance();
    if (!city)
        return;
    const Ref<Node> root = city->GetNode();
    root->SetActive(true);
    CameraMgr::AddOverlayCamera(OverlayCameraType::SLG_Game, CamerasOf(root));
    if (MaskMgr* mask = MaskMgr::Instance())
        mask->ShowFadeOutEffect(nullptr, kFadeSeconds);
    if (pauseGame)
        GameServerManager::Instance()->PauseOrResume(true, false);
}

void MainCityManager::Hide(bool resumeGame) {
    const Ref<MainCityManager> city = Instance();
    if (!city)
        return;
    const Ref<Node> root = city->GetNode();
    root->SetActive(false);
    CameraMgr::RemoveOverlayCamera(OverlayCameraType::SLG_Game, CamerasOf(root));
    if (resumeGame)
        GameServerManager::Instance()->PauseOrResume(false, false);
}

void MainCityManager::OnStart() {
    if (mainCamera) {
        _cameraTrans = mainCamera->GetNode();
        _sceneCamera = _cameraTrans->GetComponent<SceneCamera>();
    }
    if (_sceneCamera) {
        // The callbacks carry a Ref to this component together with the method, so SceneCamera
        // needs to know nothing about the city.
        const Ref<MainCityManager> self(this);
        _sceneCamera->onDragStart = {self, &MainCityManager::OnDragStart};
        _sceneCamera->onDrag = {self, &MainCityManager::OnDrag};
        _sceneCamera->onDragEnd = {self, &MainCityManager::OnDragEnd};
        _sceneCamera->onScroll = {self, &MainCityManager::OnScroll};
        _sceneCamera->onScaleStart = {self, &MainCityManager::OnScaleStart};
        _sceneCamera->onScale = {self, &MainCityManager::OnScale};
        _sceneCamera->onClick = {self, &MainCityManager::OnClick};
    }
    // The background's box collider serves as the measure of the scene. Its size and centre are
    // taken unscaled and later compared with the camera's local position, so both have to be in
    // the same units.
    if (const Ref<engine::BoxCollider> bounds =
            bgBoxColliderTrans ? bgBoxColliderTrans->GetComponent<engine::BoxCollider>() : nullptr) {
        _sceneHeight = bounds->m_size.y;
        _sceneWidth = bounds->m_size.x;
        _sceneBoundCenterX = bounds->m_center.x;
        _sceneBoundCenterY = bounds->m_center.y;
    }
    _weakGuideTrans = GetNode()->Find("position_root/WeakGuide");
    _mainCityRoot = GetNode()->Find("position_root");
    // The buildings come first, since the guide is placed at the first unbought one in the list
    // built here.
    InitBuildings();
    UpdateWeakGuidePosition();
}

void MainCityManager::OnUpdate() {
    // While a pinch is running the spring rests, or it would pull against the fingers.
    if (!mainCamera || (_sceneCamera && _sceneCamera->isZooming))
        return;
    // Past the soft bounds the zoom springs back towards them.
    const float step = engine::Time::DeltaTime() * 4;
    // The target lies 0.1 inside the bound, so that the size really crosses it and the spring
    // stops; aimed at the bound itself it would creep closer without end. One unit too large with
    // a step of 0.2, the size moves by 1.1 * 0.2 = 0.22, to 0.78 above the bound.
    if (mainCamera->m_orthographic_size > CameraSizeStaticMax) {
        mainCamera->m_orthographic_size = Lerp(mainCamera->m_orthographic_size, CameraSizeStaticMax - 0.1f, step);
        CheckCameraCenter();
    }
    if (mainCamera->m_orthographic_size < CameraSizeStaticMin) {
        mainCamera->m_orthographic_size = Lerp(mainCamera->m_orthographic_size, CameraSizeStaticMin + 0.1f, step);
        CheckCameraCenter();
    }
}

// The camera.

Vector3 MainCityManager::ValidCameraPos(Vector3 pos) const {
    if (!mainCamera)
        return pos;
    const float active_height = _sceneCamera ? static_cast<float>(_sceneCamera->GetActiveHeight()) : 1.0f;
    const float size = mainCamera->m_orthographic_size * active_height;
    const float offset = CameraMoveOffset();
    // Slack is how far the view's centre may leave the scene's centre before an edge shows. A
    // scene height of 2000 and a view of 1000 give 500 each way, plus the offset. With a scene of
    // 800 the slack is -100, and with no offset the position ends 100 above the centre, whatever
    // it was before.
    const float slack_y = (_sceneHeight - size) / 2;
    const float slack_x = (_sceneWidth - size * mainCamera->Aspect()) / 2;
    // The upper bound first: with a background smaller than the view the lower one wins.
    pos.y = std::max(std::min(pos.y, _sceneBoundCenterY + slack_y + offset), _sceneBoundCenterY - slack_y - offset);
    pos.x = std::max(std::min(pos.x, _sceneBoundCenterX + slack_x + offset), _sceneBoundCenterX - slack_x - offset);
    return pos;
}

// Seconds of the last drag speed that a release carries on for. It grows with the zoom size and is
// capped: an eighth of CameraSizeStaticMax gives 0.1, a quarter or more gives 0.2. The camera is
// used unchecked, so callers test it first.
float MainCityManager::GetMoveCameraFator() const {
    return std::min(0.2f, mainCamera->m_orthographic_size / CameraSizeStaticMax * 0.8f);
}

// Measures a touch in the camera's own space. There a finger that rests keeps its coordinates even
// though the camera moves, so the difference of two results is finger movement alone.
Vector3 MainCityManager::TouchToCameraLocal(Vector2 screen) const {
    const Vector3 world = mainCamera->ScreenToWorldPoint(Vector3(screen, 0));
    return _cameraTrans->InverseTransformPoint(world);
}

void MainCityManager::OnDragStart(Ref<Node>) {
    if (!_sceneCamera || !mainCamera)
        return;
    // Sets the baseline for the first OnDrag; otherwise that one would measure from where the
    // previous drag ended and the view would jump.
    _lastDragLocalPos = TouchToCameraLocal(_sceneCamera->lastTouchPosition);
}

void MainCityManager::OnDrag(Ref<Node>, Vector2) {
    if (!_sceneCamera || !mainCamera)
        return;
    _isDraggingCamera = true;
    // Stops a glide still running from an earlier release, which would otherwise keep writing the
    // same position as the drag.
    tween::Kill(_cameraTrans);
    const Vector3 now = TouchToCameraLocal(_sceneCamera->curTouchPosition);
    const Vector3 moved{now.x - _lastDragLocalPos.x, now.y - _lastDragLocalPos.y, 0};
    _lastDragLocalPos = now;
    const float frame = engine::Time::DeltaTime();
    // The camera moves against the finger, hence the minus sign. A finger movement of 10 in a
    // frame of 0.02 seconds gives a speed of -500 per second. A frame of zero length counts as no
    // speed instead of dividing by zero.
    _lastDragSpeed = frame > 0 ? -moved / frame : Vector3(0);
    // The shift is measured along the camera's axes but applied in its parent's space, which
    // agrees as long as the camera is neither rotated nor scaled against the parent.
    _cameraTrans->SetLocalPosition(ValidCameraPos(_cameraTrans->LocalPosition() - moved));
}

void MainCityManager::OnDragEnd(Ref<Node>) {
    _isDraggingCamera = false;
    if (!mainCamera)
        return;
    const float glide = GetMoveCameraFator();
    // The end point is clamped before the tween starts, so the glide comes to rest inside the
    // bounds. With a speed of -500 and a factor of 0.2 it aims 100 units further on.
    const Vector3 target =
        ValidCameraPos(_cameraTrans->LocalPosition() + Vector3(_lastDragSpeed.x * glide, _lastDragSpeed.y * glide, 0));
    tween::Kill(_cameraTrans);
    tween::LocalMove(_cameraTrans, target, 0.4f).SetEase(tween::Ease::OutQuart);
}

void MainCityManager::OnScroll(Ref<Node>, float delta) {
    RealScale(delta * 50);
}

void MainCityManager::OnScaleStart(Ref<Node>, Vector2 screenPos) {
    if (!mainCamera)
        return;
    // The screen point and the world point under it are stored as a pair; CheckCameraCenter uses
    // them to keep that spot under the fingers while the size changes.
    _scaleCenterScreenPos = screenPos;
    _scaleCenterWorldPos = mainCamera->ScreenToWorldPoint(Vector3(screenPos, 0));
    _scaleCenterWorldPos.z = _cameraTrans->Position().z;
}

void MainCityManager::OnScale(Ref<Node>, float delta) {
    RealScale(delta);
}

void MainCityManager::RealScale(float delta) {
    // A NaN would pass through the clamp below and stay in the camera size for good, so such input
    // is dropped here.
    if (!mainCamera || !std::isfinite(delta))
        return;
    const float sign = delta > 0 ? 1.0f : (delta < 0 ? -1.0f : 0.0f);
    // A positive delta makes the size smaller and so zooms in. A delta of a fifth of
    // ScreenDigonalLineLen changes the size by 1. The clamp below uses the outer limits; OnUpdate
    // then draws the size back to the narrower static ones.
    const float size = mainCamera->m_orthographic_size - sign * (std::abs(delta) * 10 / (ScreenDigonalLineLen * 2));
    mainCamera->m_orthographic_size = std::clamp(size, CameraSizeMin, CameraSizeMax);
    CheckCameraCenter();
}

void MainCityManager::CheckCameraCenter() {
    if (!mainCamera)
        return;
    const Vector3 pinched = mainCamera->WorldToScreenPoint(_scaleCenterWorldPos);
    const Vector3 centre = mainCamera->WorldToScreenPoint(_cameraTrans->Position());
    // After a zoom the pinched world point has slid on screen, and the camera moves by the same
    // amount to bring it back. If the fingers were at x = 300, the point now shows at 340 and the
    // camera's centre at 500, the new centre is 500 - 300 + 340 = 540.
    const Vector2 screen = Vector2(centre.x, centre.y) - _scaleCenterScreenPos + Vector2(pinched.x, pinched.y);
    Vector3 world = mainCamera->ScreenToWorldPoint(Vector3(screen, 0));
    world.z = _cameraTrans->Position().z;
    _cameraTrans->SetPosition(world);
    // Clamping comes last, so at the edge of the scene the bounds win over the pinched point.
    _cameraTrans->SetLocalPosition(ValidCameraPos(_cameraTrans->LocalPosition()));
}

// Buying.

void MainCityManager::Building::Init() {
    // The first sprite found in the subtree stands for the building and takes the tint. A part
    // that is not found stays null, and the code that uses it checks for that.
    for (const Ref<Node>& node : trans->Subtree())
        if (const Ref<engine::SpriteRenderer> sprite = node->GetComponent<engine::SpriteRenderer>()) {
            _sprite = sprite;
            break;
        }
    _bubbleTrans = trans->Find("operateRoot/bubbleRoot");
    if (const Ref<Node> collider = trans->Find("operateRoot/BuildingCollider"))
        _boxCollider = collider->GetComponent<engine::BoxCollider>();
}

void MainCityManager::Building::SetColor(Color color) {
    if (_sprite)
        _sprite->m_color = color;
}

void MainCityManager::Building::HideBubble() {
    if (_bubbleTrans)
        tween::Scale(_bubbleTrans, Vector3(0), 0.25f).SetEase(tween::Ease::Linear);
}

void MainCityManager::InitBuildings() {
    _toBuyBuildingList.clear();
    const Ref<Node> buildings = GetNode()->Find("position_root/Buildings");
    if (!buildings)
        return;
    // The first child is not for sale.
    for (int32_t index = 1; index <= 2 && index < buildings->ChildCount(); ++index) {
        Building building(buildings->Child(index));
        building.Init();
        building.SetColor(kGrey);
        _toBuyBuildingList.push_back(std::move(building));
    }
}

// The pointer leads into _toBuyBuildingList and holds only until that list changes, so use it at
// once and do not keep it for a delayed action.
MainCityManager::Building* MainCityManager::FindBuildingByTrans(const Ref<Node>& node) {
    for (Building& building : _toBuyBuildingList)
        if (building.trans == node)
            return &building;
    return nullptr;
}

MainCityManager::Building* MainCityManager::FindFirstUnBoughtBuilding() {
    for (Building& building : _toBuyBuildingList)
        if (!building.hasBought)
            return &building;
    return nullptr;
}

// An empty list counts as fully bought. OnClickBuilding asks only after a purchase, when the list
// has at least one entry.
bool MainCityManager::IsAllBuildingBought() const {
    return std::ranges::all_of(_toBuyBuildingList, [](const Building& building) { return building.hasBought; });
}

void MainCityManager::UpdateWeakGuidePosition() {
    const Building* next = FindFirstUnBoughtBuilding();
    if (!_weakGuideTrans || !next || !next->_bubbleTrans)
        return;
    // Two steps on purpose: the bubble's place is taken over in world space, and the lift is then
    // added in the guide's local space, where it follows the scale of its parents.
    _weakGuideTrans->SetPosition(next->_bubbleTrans->Position());
    const Vector3 local = _weakGuideTrans->LocalPosition();
    _weakGuideTrans->SetLocalPosition({local.x, local.y + kGuideLift, local.z});
}

void MainCityManager::OnClick(Ref<Node> node) {
    if (!node)
        return;
    // Walks up the given number of parents and yields null if the hierarchy ends sooner. The
    // counts mirror the node paths used in Building::Init: a collider under operateRoot is two
    // levels below its building, and a bubble is four below it, with bubbleRoot halfway. Moving
    // these nodes in the scene means changing the counts.
    const auto above = [](Ref<Node> from, int32_t levels) {
        for (; from && levels > 0; --levels)
            from = from->Parent();
        return from;
    };
    if (node->Name() == "BuildingCollider") {
        if (const Ref<Node> building = above(node, 2))
            OnClickBuilding(building, node->Position());
    } else if (node->Name() == "bubble") {
        const Ref<Node> building = above(node, 4);
        const Ref<Node> anchor = above(node, 2);
        if (building && anchor)
            OnClickBuilding(building, anchor->TransformPoint({0, kGuideLift, 0}));
    }
}

void MainCityManager::OnClickBuilding(Ref<Node> building_node, Vector3 effect_point) {
    // The touch sound comes before the checks, so a building that is already bought or not for
    // sale still answers a tap.
    if (SoundMgr* sounds = SoundMgr::Instance())
        sounds->PlaySound(kTouchSound, nullptr);
    Building* building = FindBuildingByTrans(building_node);
    if (!building || building->hasBought)
        return;
    building->SetColor(kWhite);
    building->HideBubble();
    // Set before the guide and the all-bought test below, which both read it. It also makes a
    // further tap on the same building return early, so a purchase counts once.
    building->hasBought = true;
    PlayEffect(clickBuildingEffect, effect_point, 0, 0.5f);
    const Vector3 bought_at =
        building->_boxCollider ? building->_boxCollider->GetNode()->Position() : building->trans->Position();
    PlayEffect(buyBuildingEffect, bought_at, 0.5f, 2);
    Delay(
        [] {
            // The manager is looked up again when the sound is due, since it may be gone half a
            // second later.
            if (SoundMgr* sounds = SoundMgr::Instance())
                sounds->PlaySound(kBoughtSound, nullptr);
        },
        0.5f);
    ++_clickCount;
    if (_clickCount == 1)
        KavoGame::Stat::TrackFacebookEvent(KavoGame::StatEvent::BUY_BUILDING_1);
    else if (_clickCount == 2)
        KavoGame::Stat::TrackFacebookEvent(KavoGame::StatEvent::BUY_BUILDING_2);
    if (!IsAllBuildingBought()) {
        UpdateWeakGuidePosition();
        return;
    }
    if (_weakGuideTrans)
        _weakGuideTrans->SetActive(false);
    // The wait lets the purchase effect and sound, which start after 0.5 seconds, come through
    // before the screen starts to fade.
    Delay([this] { EndPurchase(); }, 1);
}

void MainCityManager::EndPurchase() {
    MaskMgr* mask = MaskMgr::Instance();
    // Passed to the fade-in as its callback, so that the switch from city to fight happens behind
    // the mask; with no mask it runs directly. It hides the city first, then continues the
    // timeline, then uncovers the picture. Hide gets false and so leaves the game's pause state
    // alone.
    const auto resume = [] {
        Hide(false);
        if (TimelineManager* timeline = TimelineManager::Instance())
            timeline->ContinueTimeline();
        if (MaskMgr* fading = MaskMgr::Instance())
            fading->ShowFadeOutEffect(nullptr, kFadeSeconds);
    };
    if (mask)
        mask->ShowFadeInEffect(resume, kFadeSeconds);
    else
        resume();
}

void MainCityManager::PlayEffect(Ref<Node> effect_template, Vector3 pos, float delay, float lifetime) {
    if (!effect_template)
        return;
    const Ref<MainCityManager> self(this);
    Delay(
        [self, effect_template, pos, lifetime] {
            // The component or the template may have been destroyed during the delay, so both are
            // tested again.
            if (!self || !effect_template)
                return;
            const Ref<Node> effect = engine::Instantiate(effect_template, self->_mainCityRoot);
            effect->SetPosition(pos);
            // The copy takes over the city's layer on all its nodes, so that cameras which draw by
            // layer treat it like the rest of the scene.
            const int32_t layer = self->_mainCityRoot ? self->_mainCityRoot->Layer() : self->GetNode()->Layer();
            for (const Ref<Node>& node : effect->Subtree())
                node->SetLayer(layer);
            // The lifetime counts from the moment the copy is made. The purchase effect, with a
            // delay of 0.5 and a lifetime of 2, is gone 2.5 seconds after the click.
            engine::Destroy(effect, lifetime);
        },
        delay);
}

void MainCityManager::Delay(std::function<void()> action, float seconds) {
    StartRoutine(AfterSeconds(seconds, std::move(action)));
}

// The animation events.

void MainCityAnimatorCtl::NearToFarOver() {
    // Script listeners find the event by this text, so it must match theirs exactly. The second
    // argument is a fixed filler, as the event has no data.
    MsgManager::BroadcastToLua("MainCity:action_near_to_far_over", "nothing");
}

void MainCityAnimatorCtl::FarToNearOver() {
    MsgManager::BroadcastToLua("MainCity:action_far_to_near_over", "nothing");
}

void MainCityAnimatorCtl::TimeAgeOVer() {
    MsgManager::BroadcastToLua("MainCity:action_time_age_over", "nothing");
}

void MainCityAnimatorCtl::DestroyAnimator() {
    // Removes the animator component alone; the node and its other components remain.
    if (const Ref<engine::Animator> animator = GetComponent<engine::Animator>())
        engine::Destroy(animator);
}

void MainSceneAnimationEvent::TriggerEvent(const std::string& event_id) {
    if (!animator)
        animator = GetComponent<engine::Animator>();
    // A number keeps its own form: a whole one has no decimals, and one written in digits keeps every digit, also
    // beyond what a double holds.
    const std::optional<int64_t> whole = TryParseLong(event_id);
    const std::optional<double> number = TryParseDouble(event_id);
    Value id(event_id);
    if (whole)
        id = Value(*whole);
    else if (number && std::trunc(*number) == *number && std::abs(*number) < 9e15)
        id = Value(static_cast<int64_t>(*number));
    else if (number && std::isfinite(*number))
        id = Value(*number);
    const Params payload{{"event_id", id}, {"event_name", Value("cg_animation")}};
    MsgManager::BroadcastToLua(MsgHelper::Action("MainCity", "action_anim_event"), engine::PrintJson(Value(payload)));
}

void MainSceneAnimationEvent::SetAnimCallback(const AnimCallback& callback) {
    // One callback is shared by all instances, so setting another replaces it.
    s_city->AnimAction = callback;
}

}  // namespace kavo
