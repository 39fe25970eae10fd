/*
 * Turns finger or mouse state into press, drag, click, hover and pinch notifications for scene
 * nodes. OnUpdate first reports a new first touch through CallTouchOther, then stops if the UI has
 * the pointer, and otherwise runs ProcessTouches or ProcessMouse. Both fill a pointer record,
 * raycast for the node under it and call ProcessTouch, which drives ProcessPress and
 * ProcessRelease. These steps share currentTouch, currentCamera, hoveredObject and isDragging, so
 * a record must be filled before ProcessTouch runs. OnSceneEventHandle raises the click and press
 * notifications by hand.
 */
#include "ui/facade/components/scene_camera.h"

#include <cmath>

#include "base/error.h"
#include "platform/engine/clock.h"
#include "platform/engine/device.h"
#include "platform/engine/physics/physics.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/value.h"
#include "platform/script/function.h"
#include "platform/widgets/event_camera.h"
#include "platform/widgets/root.h"

namespace kavo {

using engine::Input::Touches;

namespace {

constexpr float kClickSeconds = 0.2f;
constexpr float kDoubleClickSeconds = 0.35f;
constexpr float kMouseRaycastInterval = 0.02f;
constexpr float kPinchEpsilon = 0.01f;
constexpr int32_t kMouseButtonKey = 323;

// Travel is compared squared to save a root, so the thresholds it is held against must be squared
// too.
float SquaredLength(Vector2 v) {
    return v.x * v.x + v.y * v.y;
}

Ref<Node> NodeOf(const engine::RaycastHit& hit) {
    return hit.m_collider ? hit.m_collider->GetNode() : Ref<Node>();
}

}  // namespace

float SceneCamera::MouseOrTouch::deltaTime() const {
    return engine::Time::RealTime() - pressTime;
}

// The three mouse records and the controller's exist from the start because OnCreate and IsPressed
// dereference them without a test.
SceneCamera::SceneCamera() {
    for (Pointer& mouse : mMouse)
        mouse = std::make_shared<MouseOrTouch>();
    controller = std::make_shared<MouseOrTouch>();
}

void SceneCamera::OnCreate() {
    mWidth = engine::Screen::Width();
    mHeight = engine::Screen::Height();
    // The desktop is driven like a device, with the pointer as the first finger, unless it runs as the editor.
    useMouse = engine::Device::IsEditor();
    useTouch = !useMouse;
    // The records start at the pointer's present place, or the first frame would see a jump from
    // the origin as movement.
    const Vector2 mouse = engine::Input::MousePosition();
    for (size_t i = 0; i < mMouse.size(); ++i) {
        mMouse[i]->pos = mouse;
        if (i > 0)
            mMouse[i]->lastPos = mouse;
    }
    curTouchPosition = mouse;
}

void SceneCamera::OnStart() {
    const Ref<widgets::Root> root = widgets::Root::Of(GetNode());
    if (root)
        mActiveHeight = root->ActiveHeight();
    // A node set beforehand wins. Otherwise the widget root's node, the parent or, last, this node
    // itself receives whatever the raycasts miss.
    if (!fallThrough) {
        if (root)
            fallThrough = root->GetNode();
        else
            fallThrough = GetNode()->Parent() ? GetNode()->Parent() : GetNode();
    }
    if (const Ref<engine::Camera> camera = cachedCamera())
        camera->m_event_mask = 0;
}

Ref<engine::Camera> SceneCamera::cachedCamera() {
    if (!mCam)
        mCam = GetComponent<engine::Camera>();
    return mCam;
}

// The processing code clears currentTouch once a pointer is handled, so the ray is useful inside
// press, drag and click notifications, but empty in the pinch ones.
Ray SceneCamera::currentRay() const {
    if (!currentCamera || !currentTouch)
        return {};
    return currentCamera->ScreenPointToRay(currentTouch->pos);
}

bool SceneCamera::IsPressed(Ref<Node> go) const {
    // Idle pointers hold an empty pressed node, so an empty argument would otherwise match them.
    if (!go)
        return false;
    for (const Pointer& mouse : mMouse)
        if (mouse->pressed == go)
            return true;
    for (const Pointer& touch : activeTouches)
        if (touch->pressed == go)
            return true;
    return controller->pressed == go;
}

// Records the hit in lastHit, lastWorldPosition and hoveredObject. A miss leaves all three as they
// were, which is why the callers then put fallThrough into hoveredObject themselves.
bool SceneCamera::Raycast(Vector3 position) {
    currentCamera = cachedCamera();
    if (!currentCamera)
        return false;
    const Vector3 viewport = currentCamera->ScreenToViewportPoint(position);
    // NaN fails both comparisons, so it needs its own test to count as outside.
    const auto outside = [](float v) { return std::isnan(v) || v < 0 || v > 1; };
    if (outside(viewport.x) || outside(viewport.y))
        return false;
    const Ray ray = currentCamera->ScreenPointToRay(Vector2(position));
    const auto hit = engine::Physics::Raycast(ray, currentCamera->m_far - currentCamera->m_near, eventReceiverMask);
    if (!hit)
        return false;
    lastHit = *hit;
    lastWorldPosition = hit->m_point;
    hoveredObject = NodeOf(*hit);
    return true;
}

SceneCamera::Pointer SceneCamera::GetMouse(int32_t button) const {
    return mMouse.at(static_cast<size_t>(button));
}

SceneCamera::Pointer SceneCamera::GetTouch(int32_t id) {
    // Negative ids are mouse buttons: -1 gives button 0 and -3 gives button 2. Anything below -3
    // makes the array's at() throw.
    if (id < 0)
        return GetMouse(-1 - id);
    for (size_t i = 0; i < mTouchIDs.size(); ++i)
        if (mTouchIDs[i] == id)
            return activeTouches[i];
    // An unknown finger gets a new record, and its press time is taken here, so a click is timed
    // from the frame in which the finger was first seen. Both vectors grow together because an id
    // and its record share an index.
    auto touch = std::make_shared<MouseOrTouch>();
    touch->pressTime = engine::Time::RealTime();
    touch->touchBegan = true;
    activeTouches.push_back(touch);
    mTouchIDs.push_back(id);
    return touch;
}

// Erases the same index from both vectors to keep them parallel. An unknown id changes nothing.
void SceneCamera::RemoveTouch(int32_t id) {
    for (size_t i = 0; i < mTouchIDs.size(); ++i) {
        if (mTouchIDs[i] == id) {
            mTouchIDs.erase(mTouchIDs.begin() + static_cast<ptrdiff_t>(i));
            activeTouches.erase(activeTouches.begin() + static_cast<ptrdiff_t>(i));
            return;
        }
    }
}

void SceneCamera::OnUpdate() {
    // Runs before the UI test, so the callback also hears of touches that land on widgets.
    CallTouchOther();
    // A drag or zoom already under way goes on across widgets; only a new gesture is held back.
    if (!isDragging && !isZooming && widgets::EventCamera::IsOverUI())
        return;
    if (useTouch)
        ProcessTouches();
    else if (useMouse)
        ProcessMouse();
    if (useMouse || useTouch)
        ProcessWheel();
    lastTouchPosition = curTouchPosition;
    // Back to its initial value, which is none of the mouse ids -1 to -3.
    currentTouchID = -100;
}

void SceneCamera::OnLateUpdate() {
    const int32_t width = engine::Screen::Width();
    const int32_t height = engine::Screen::Height();
    if (width == mWidth && height == mHeight)
        return;
    mWidth = width;
    mHeight = height;
    onScreenResize();
}

// Only the first touch counts, and only in the frame it begins. The callback runs even when there
// is no camera or nothing is hit, and then gets an empty node.
void SceneCamera::CallTouchOther() {
    const auto& touches = Touches();
    if (!m_touch_other_callback || touches.empty() || touches[0].m_phase != engine::TouchPhase::Began)
        return;
    Ref<Node> hit_node;
    if (const Ref<engine::Camera> camera = widgets::EventCamera::CurrentCamera()) {
        const auto hit = engine::Physics::Raycast(camera->ScreenPointToRay(touches[0].m_position),
                                                  engine::Physics::kUnlimited, camera->m_culling_mask);
        if (hit)
            hit_node = NodeOf(*hit);
    }
    m_touch_other_callback(hit_node);
}

void SceneCamera::ProcessWheel() {
    if (!useMouse || !mHover)
        return;
    const Vector2 mouse = engine::Input::MousePosition();
    if (mouse.x < 0 || mouse.y < 0 || mouse.x > static_cast<float>(engine::Screen::Width()) ||
        mouse.y > static_cast<float>(engine::Screen::Height()))
        return;
    const float value = scrollAxisName.empty() ? 0 : engine::Input::GetAxis(scrollAxisName);
    if (value == 0) {
        isZooming = false;
        return;
    }
    // A run of frames with wheel movement raises one scale start; a frame with no movement ends
    // the run.
    if (!isZooming)
        onScaleStart({}, mouse);
    isZooming = true;
    onScroll(mHover, value);
}

void SceneCamera::ProcessTouches() {
    const auto& touches = Touches();
    // Fingers beyond the second are ignored.
    const size_t count = std::min<size_t>(touches.size(), 2);
    if (count < 2) {
        if (isZooming)
            onScaleEnd({});
        isZooming = false;
        // With no finger left, all records go, including those that a pinch kept from being
        // removed on release.
        if (count == 0) {
            mTouchIDs.clear();
            activeTouches.clear();
            isDragging = false;
        }
    } else {
        isDragging = false;
    }
    for (size_t i = 0; i < count; ++i) {
        const engine::Touch touch = touches[i];
        // Without multi-touch every finger shares id 1 and so one record, which also rules out a
        // pinch, since that needs two.
        currentTouchID = allowMultiTouch ? touch.m_finger : 1;
        currentTouch = GetTouch(currentTouchID);
        const Pointer record = currentTouch;
        // A new record counts as pressed even if the touch's first phase was missed, for instance
        // while the UI held the pointer. A finger already lifted is never pressed.
        const bool pressed = (touch.m_phase == engine::TouchPhase::Began || record->touchBegan) && !touch.IsLifted();
        const bool released = touch.IsLifted();
        record->touchBegan = false;
        currentScheme = ControlScheme::Touch;
        // A new record's position is the origin, so a finger landing at (300, 200) would otherwise
        // report that whole distance as movement.
        record->delta = pressed ? Vector2(0) : touch.m_position - record->pos;
        record->pos = touch.m_position;
        if (!Raycast(Vector3(record->pos, 0)))
            hoveredObject = fallThrough;
        record->last = record->current;
        record->current = hoveredObject;
        curTouchPosition = record->pos;
        // currentCamera is static and the raycast has just set it, so the camera of the press is
        // put back for the rest of the gesture.
        if (pressed)
            record->pressedCam = currentCamera;
        else if (record->pressed)
            currentCamera = record->pressedCam;
        // A finger's record is removed when it lifts and takes its click time along. The engine's
        // tap count stands in: setting the time to now lets ProcessRelease see a double click.
        if (touch.m_tap_count > 1)
            record->clickTime = engine::Time::RealTime();
        // During a pinch the fingers raise no press, drag or release.
        if (!isZooming) {
            ProcessTouch(pressed, released);
            if (released)
                RemoveTouch(currentTouchID);
        }
        record->last = {};
        currentTouch = nullptr;
        // Cleared so that the second finger is read too and the pinch test below can run.
        if (count == 2)
            isDragging = false;
        if (!allowMultiTouch || isDragging)
            break;
    }
    if (count == 2 && activeTouches.size() >= 2 && !isDragging) {
        const MouseOrTouch& a = *activeTouches[0];
        const MouseOrTouch& b = *activeTouches[1];
        // The scale is the change in the fingers' distance since the last frame: from 100 to 104
        // apart gives 4, and closing gives a negative value.
        const float now = glm::length(a.pos - b.pos);
        const float before = glm::length(a.lastPos - b.lastPos);
        if (std::abs(now - before) > kPinchEpsilon) {
            if (!isZooming)
                onScaleStart({}, (a.pos + b.pos) / 2.0f);
            onScale(a.pressed, now - before);
            isZooming = true;
        }
    }
    // Must follow the pinch test, which needs the positions of the previous frame.
    for (const Pointer& touch : activeTouches)
        touch->lastPos = touch->pos;
}

void SceneCamera::ProcessMouse() {
    bool held = false;
    bool went_down = false;
    for (int32_t b = 0; b < 3; ++b) {
        if (engine::Input::GetMouseButtonDown(b)) {
            currentScheme = ControlScheme::Mouse;
            went_down = held = true;
        } else if (engine::Input::GetMouseButton(b)) {
            currentScheme = ControlScheme::Mouse;
            held = true;
        }
    }
    if (currentScheme == ControlScheme::Touch)
        return;
    const Vector2 p = engine::Input::MousePosition();
    const Vector2 d = p - mMouse[0]->pos;
    const float s = SquaredLength(d);
    bool moved;
    // Until the mouse is the current scheme, it has to move or have a button held before it is
    // processed.
    if (currentScheme != ControlScheme::Mouse) {
        if (s < 0.001f)
            return;
        currentScheme = ControlScheme::Mouse;
        moved = true;
    } else {
        moved = s > 0.001f;
    }
    curTouchPosition = p;
    for (const Pointer& mouse : mMouse) {
        mouse->pos = p;
        mouse->delta = d;
    }
    const float now = engine::Time::RealTime();
    // An idle mouse still raycasts at intervals, so that nodes moving under it are noticed.
    if (held || moved || now > mNextRaycast) {
        mNextRaycast = now + kMouseRaycastInterval;
        if (!Raycast(Vector3(p, 0)))
            hoveredObject = fallThrough;
        for (const Pointer& mouse : mMouse)
            mouse->current = hoveredObject;
    }
    const bool hover_changed = mMouse[0]->last != mMouse[0]->current;
    if (hover_changed)
        currentScheme = ControlScheme::Mouse;
    currentTouchID = -1;
    currentTouch = mMouse[0];
    if (moved)
        onMouseMove(mMouse[0]->delta);
    // The old node loses its hover before any press is raised. The new one gains it after the
    // buttons are handled, and only while none is held.
    if ((went_down || !held) && hover_changed && mHover) {
        onHover(mHover, false);
        mHover = {};
    }
    for (int32_t b = 0; b < 3; ++b) {
        const bool down = engine::Input::GetMouseButtonDown(b);
        const bool up = engine::Input::GetMouseButtonUp(b);
        if (down || up)
            currentScheme = ControlScheme::Mouse;
        currentTouch = mMouse[static_cast<size_t>(b)];
        currentTouchID = -1 - b;
        // Buttons 0 to 2 become keys 323 to 325 while they are processed.
        currentKey = kMouseButtonKey + b;
        if (down) {
            currentTouch->pressedCam = currentCamera;
            currentTouch->pressTime = now;
        } else if (currentTouch->pressed) {
            currentCamera = currentTouch->pressedCam;
        }
        ProcessTouch(down, up);
        currentKey = 0;
    }
    if (!held && hover_changed) {
        currentScheme = ControlScheme::Mouse;
        mHover = mMouse[0]->current;
        currentTouchID = -1;
        currentTouch = mMouse[0];
        onHover(mHover, true);
    }
    currentTouch = nullptr;
    // Ends the hover change; otherwise it would be raised again in the next frame.
    for (const Pointer& mouse : mMouse)
        mouse->last = mMouse[0]->current;
}

void SceneCamera::ProcessTouch(bool pressed, bool released) {
    if (!currentTouch)
        return;
    const bool is_mouse = currentScheme == ControlScheme::Mouse;
    const float drag = is_mouse ? mouseDragThreshold * mouseDragThreshold : touchDragThreshold * touchDragThreshold;
    const float click =
        is_mouse ? mouseClickThreshold * mouseClickThreshold : touchClickThreshold * touchClickThreshold;
    // A held pointer is released first, which empties its pressed node, so movement in the release
    // frame is not added to the drag. A pointer not yet held is pressed first, so a mouse button
    // that goes down and up within one frame still gives both notifications.
    if (currentTouch->pressed) {
        if (released)
            ProcessRelease(is_mouse, drag);
        ProcessPress(pressed, click, drag);
    } else if (is_mouse || pressed || released) {
        ProcessPress(pressed, click, drag);
        if (released)
            ProcessRelease(is_mouse, drag);
    }
}

void SceneCamera::RaiseDragStart(const MouseOrTouch& touch) {
    onDragStart(touch.dragged);
    onAllDragStart(touch.dragged);
    onDragOver(touch.last, touch.dragged);
}

void SceneCamera::ProcessPress(bool pressed, float click, float drag) {
    // A notification may end this component's pointer records, so hold this one.
    const Pointer touch = currentTouch;
    if (pressed) {
        touch->pressStarted = true;
        // A second press without a release between them first ends the old one.
        if (onPress && touch->pressed)
            onPress(touch->pressed, false);
        touch->pressed = touch->current;
        touch->dragged = touch->current;
        touch->clickNotification = ClickNotification::BasedOnDelta;
        touch->totalDelta = Vector2(0);
        touch->dragStarted = false;
        // Gives the pinch test a starting point, so a finger that has just landed adds no change
        // of distance.
        touch->lastPos = touch->pos;
        isDragging = false;
        if (touch->pressed)
            onPress(touch->pressed, true);
        return;
    }
    if (!touch->pressed)
        return;
    if (touch->delta == Vector2(0) && touch->current == touch->last)
        return;
    touch->totalDelta += touch->delta;
    const float m = SquaredLength(touch->totalDelta);
    const bool one_pointer = !useTouch || Touches().size() < 2;
    bool started_now = false;
    // Reaching another node starts a drag however short the way; on the same node the travel must
    // pass the threshold. A second finger prevents both.
    if (!touch->dragStarted && touch->last != touch->current && one_pointer) {
        touch->dragStarted = true;
        touch->delta = touch->totalDelta;
        isDragging = true;
        RaiseDragStart(*touch);
    } else if (!touch->dragStarted && m > drag && one_pointer) {
        touch->dragStarted = true;
        // The first drag carries all travel since the press. A mouse with threshold 4 that moves 3
        // and then 2 pixels along a line has 9, then 25 against 16, so the drag starts in the
        // second frame with a delta of 5.
        touch->delta = touch->totalDelta;
        started_now = true;
    }
    if (!touch->dragStarted)
        return;
    isDragging = true;
    const bool was_none = touch->clickNotification == ClickNotification::None;
    // Scripts see a drag start again whenever the node under the pointer changes.
    if (started_now || touch->last != touch->current)
        RaiseDragStart(*touch);
    onDrag(touch->dragged, touch->delta);
    touch->last = touch->current;
    // Past the click threshold the click is off until the next press, even if the pointer comes
    // back.
    if (was_none || (m > click && touch->clickNotification == ClickNotification::BasedOnDelta))
        touch->clickNotification = ClickNotification::None;
}

void SceneCamera::ProcessRelease(bool is_mouse, float drag) {
    const Pointer touch = currentTouch;
    if (!touch)
        return;
    touch->pressStarted = false;
    if (touch->pressed) {
        // The drag's end is told before the press's end, while the record still names both nodes.
        if (touch->dragStarted) {
            onDragOut(touch->last, touch->dragged);
            onDragEnd(touch->dragged);
            onAllDragEnd(touch->dragged);
        }
        onPress(touch->pressed, false);
        if (is_mouse)
            onHover(touch->current, true);
        mHover = touch->current;
        const float now = engine::Time::RealTime();
        const bool still = SquaredLength(touch->totalDelta) < drag;
        // A click needs a release within 0.2 seconds and travel under the drag threshold. A mouse
        // moved 3 pixels passes with 9 against 16, but one held for 0.3 seconds does not.
        const bool is_click =
            now - touch->pressTime < kClickSeconds && ((touch->dragged == touch->current && still) ||
                                                       (currentScheme != ControlScheme::Controller &&
                                                        touch->clickNotification != ClickNotification::None && still));
        if (is_click) {
            // The pointer must also still be over the node it pressed.
            if (touch->clickNotification != ClickNotification::None && touch->pressed == touch->current) {
                onClick(touch->pressed);
                onAllClick(touch->pressed);
                if (now < touch->clickTime + kDoubleClickSeconds)
                    onDoubleClick(touch->pressed);
                // Stored after the comparison above, or every click would count as double.
                touch->clickTime = now;
            }
        } else if (touch->dragStarted) {
            onDrop(touch->current, touch->dragged);
        }
    }
    // Runs even when nothing was pressed, so the record is always left idle.
    touch->dragStarted = false;
    touch->pressed = {};
    touch->dragged = {};
    isDragging = false;
}

void OnSceneEventHandle::OnClick(const Value& value) {
    if (!SceneCamera || !SceneCamera->onClick)
        return;
    // A value that is not an object still raises the click, with an empty node.
    const Ref<Node> node = value.GetKind() == Value::Kind::Object ? value.AsObject().As<Node>() : Ref<Node>();
    SceneCamera->onClick(node);
}

void OnSceneEventHandle::OnPress(const Value& value) {
    // A script's table when it comes by message, a list when native code sends it.
    const std::vector<Value> list =
        value.GetKind() == Value::Kind::List ? value.AsList() : script::Table(value).Elements();
    const Value first = list.empty() ? Value() : list[0];
    const Ref<Node> node = first.GetKind() == Value::Kind::Object ? first.AsObject().As<Node>() : Ref<Node>();
    // Checked before the camera, so a malformed call throws even when nobody listens. The node may
    // be empty, but the state must be a boolean.
    if (list.size() < 2 || list[1].GetKind() != Value::Kind::Bool)
        throw Error("InvalidCastException", "OnPress takes a node and a boolean");
    const bool state = list[1].AsBool();
    if (SceneCamera && SceneCamera->onPress)
        SceneCamera->onPress(node, state);
}

}  // namespace kavo
