#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "base/enum_names.h"
#include "platform/engine/component.h"
#include "platform/engine/input/input.h"
#include "platform/engine/physics/collider.h"

namespace kavo {

/// The input of a 3D scene's camera. Each frame it raycasts the fingers (or, in the editor, the mouse buttons) into
/// the scene and turns presses, releases, movement and two-finger pinches into notifications that scripts and camera
/// code set. It yields to the UI: while the pointer is over a widget and nothing of its own runs, it does nothing.
class SceneCamera final : public engine::Component {
public:
    KAVO_MEMBER_ENUM(ControlScheme, Mouse = 0, Touch = 1, Controller = 2);
    KAVO_MEMBER_ENUM(ClickNotification, None = 0, Always = 1, BasedOnDelta = 2);

    using VoidDelegate = Delegate<void(Ref<Node>)>;
    using BoolDelegate = Delegate<void(Ref<Node>, bool)>;
    using FloatDelegate = Delegate<void(Ref<Node>, float)>;
    using VectorDelegate = Delegate<void(Ref<Node>, Vector2)>;
    using ObjectDelegate = Delegate<void(Ref<Node>, Ref<Node>)>;
    using KeyCodeDelegate = Delegate<void(Ref<Node>, int32_t)>;
    using MoveDelegate = Delegate<void(Vector2)>;
    using OnScreenResize = Delegate<void()>;

    /// One pointer: a mouse button or a finger.
    struct MouseOrTouch {
        Vector2 pos{0};
        Vector2 lastPos{0};
        Vector2 delta{0};
        Vector2 totalDelta{0};
        Ref<engine::Camera> pressedCam;
        Ref<Node> last;
        Ref<Node> current;
        Ref<Node> pressed;
        Ref<Node> dragged;
        float pressTime = 0;
        float clickTime = 0;
        ClickNotification clickNotification = ClickNotification::Always;
        bool touchBegan = true;
        bool pressStarted = false;
        bool dragStarted = false;

        /// Real seconds since the press.
        float deltaTime() const;
    };
    using Pointer = std::shared_ptr<MouseOrTouch>;

    /// Declared for scripts that build touches of their own; the camera reads the engine's.
    struct Touch {
        int32_t fingerId = 0;
        engine::TouchPhase phase = engine::TouchPhase::Began;
        Vector2 position{0};
        int32_t tapCount = 0;
    };

    SceneCamera();

    OnScreenResize onScreenResize;
    int32_t eventReceiverMask = -1;
    bool debug = false;
    bool useMouse = true;
    bool useTouch = true;
    bool allowMultiTouch = true;
    float mouseDragThreshold = 4;
    float mouseClickThreshold = 10;
    float touchDragThreshold = 40;
    float touchClickThreshold = 40;
    std::string scrollAxisName = "Mouse ScrollWheel";
    Vector2 lastTouchPosition{0};
    Vector2 curTouchPosition{0};
    Vector3 lastWorldPosition{0};
    engine::RaycastHit lastHit;
    static inline Ref<engine::Camera> currentCamera;
    ControlScheme currentScheme = ControlScheme::Controller;
    int32_t currentTouchID = -100;
    int32_t currentKey = 0;
    Pointer currentTouch;
    Ref<Node> fallThrough;

    VoidDelegate onClick;
    VoidDelegate onDoubleClick;
    BoolDelegate onHover;
    BoolDelegate onPress;
    FloatDelegate onScroll;
    VectorDelegate onDrag;
    VoidDelegate onDragStart;
    ObjectDelegate onDragOver;
    ObjectDelegate onDragOut;
    VoidDelegate onDragEnd;
    ObjectDelegate onDrop;
    KeyCodeDelegate onKey;
    MoveDelegate onMouseMove;
    FloatDelegate onScale;
    VectorDelegate onScaleStart;
    VoidDelegate onScaleEnd;
    static inline VoidDelegate onAllClick;
    static inline VoidDelegate onAllDragStart;
    static inline VoidDelegate onAllDragEnd;

    std::array<Pointer, 3> mMouse;
    Ref<Node> mHover;
    Pointer controller;
    std::vector<Pointer> activeTouches;
    std::vector<int32_t> mTouchIDs;
    bool isDragging = false;
    bool isZooming = false;
    Ref<Node> hoveredObject;

    /// The ray from the current camera through the current pointer; empty when either is missing.
    Ray currentRay() const;
    Ref<engine::Camera> cachedCamera();
    bool IsPressed(Ref<Node> go) const;
    bool Raycast(Vector3 position);
    Pointer GetMouse(int32_t button) const;
    Pointer GetTouch(int32_t id);
    void RemoveTouch(int32_t id);
    void SetTouchOtherCallback(VoidDelegate callback) { m_touch_other_callback = std::move(callback); }
    void ProcessMouse();
    void ProcessTouches();
    void ProcessTouch(bool pressed, bool released);
    int32_t GetActiveHeight() const { return mActiveHeight; }
    float GetCameraSize() const { return mCamSize; }
    void SetCameraSize(float size) { mCamSize = size; }

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

private:
    void ProcessPress(bool pressed, float click, float drag);
    void ProcessRelease(bool is_mouse, float drag);
    void RaiseDragStart(const MouseOrTouch& touch);
    void CallTouchOther();
    void ProcessWheel();

    int32_t mWidth = 0;
    int32_t mHeight = 0;
    int32_t mActiveHeight = 0;
    Ref<engine::Camera> mCam;
    float mNextRaycast = 0;
    float mCamSize = 1;
    VoidDelegate m_touch_other_callback;
};

/// Lets a script or a node message raise its node's camera click and press by hand.
class OnSceneEventHandle final : public engine::Component {
public:
    void OnCreate() override { SceneCamera = GetComponent<kavo::SceneCamera>(); }
    void OnClick(const Value& value);
    /// Element 1 of the script table or list is the node, element 2 the state.
    void OnPress(const Value& value);

    Ref<kavo::SceneCamera> SceneCamera;
};

}  // namespace kavo
