#pragma once

#include <optional>

#include "platform/engine/component.h"
#include "platform/widgets/fwd.h"

namespace kavo::widgets {

/// Lets touches reach the colliders that its node's camera sees. The deepest camera whose viewport holds the point
/// and whose ray hits something takes the touch.
class EventCamera final : public engine::Component {
public:
    struct Hit {
        Ref<Node> m_node;
        Vector3 m_point{0};
        Ref<EventCamera> m_camera;
    };

    Ref<engine::Camera> GetCamera() const;

    /// What a touch at that screen position would reach.
    static std::optional<Hit> Raycast(Vector2 screen_position);
    /// Orders the event cameras by the depths that their cameras have now.
    static void SortByDepth();
    /// A camera whose culling mask holds the layer; event cameras come first.
    static Ref<engine::Camera> FindCameraForLayer(int32_t layer);
    static Vector2 ScreenSize();

    /// The event camera of the latest touch that hit something, and its camera.
    static Ref<EventCamera> Current();
    static Ref<engine::Camera> CurrentCamera();
    /// The node that was pressed last, and so has the keyboard.
    static Ref<Node> SelectedObject();
    static void SetSelectedObject(Ref<Node> node);
    /// The node under the latest touch or the mouse.
    static Ref<Node> HoveredObject();
    /// Whether the pointer is on, or holds, a node under a `Root`.
    static bool IsOverUI();
    /// In pixels from the bottom left.
    static Vector2 LastTouchPosition();
    /// Where a ray last met a collider.
    static Vector3 LastHitPosition();
    /// The latest touch in the world as the current camera sees it, also when it is on no collider.
    static Vector3 LastTouchWorldPosition();
    /// Where the latest touch meets the node's x-y plane, in the node's space.
    static std::optional<Vector2> TouchPointOn(Ref<Node> node);

    /// Turns this frame's input into events. It runs in every frame's input phase.
    static void ProcessInput();

    void OnEnable() override;
    void OnDisable() override;

    /// The layers that take touches, as far as the camera draws them.
    int32_t m_receiver_mask = -1;
    bool m_accepts_events = true;

    /// Whether the game may report touches to its analytics.
    static inline bool need_send_log = true;

private:
    std::optional<Hit> Pick(Vector2 screen_position);
};

}  // namespace kavo::widgets
