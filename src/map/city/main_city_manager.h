#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/component.h"

namespace kavo {

namespace engine {
class BoxCollider;
class Camera;
class SpriteRenderer;
}  // namespace engine
class SceneCamera;

/// The small home-city scene that the opening sequence lays over the fight: the player drags and pinches its camera
/// over the city and buys its two highlighted buildings by touching them; when both are bought the scene fades away
/// and the paused sequence goes on. The scene is a fight entity, loaded once and then shown and hidden.
class MainCityManager final : public engine::Component {
public:
    /// One of the buildings to buy.
    struct Building {
        explicit Building(Ref<Node> node) : trans(std::move(node)) {}
        /// Finds the sprite, the bubble and the collider.
        void Init();
        void SetColor(Color color);
        /// Shrinks the bubble away in a quarter of a second.
        void HideBubble();

        Ref<Node> trans;
        bool hasBought = false;
        Ref<engine::SpriteRenderer> _sprite;
        Ref<Node> _bubbleTrans;
        Ref<engine::BoxCollider> _boxCollider;
    };

    static constexpr float _CameraMoveOffset = 50.0f;
    static constexpr float CameraSizeMin = 0.7f;
    static constexpr float CameraSizeMax = 3.0f;
    static constexpr float CameraSizeStaticMin = 0.8f;
    static constexpr float CameraSizeStaticMax = 2.8f;
    static constexpr float ScreenDigonalLineLen = 1153.7764f;
    /// The fight resource of the scene, and the layer that it is drawn on.
    static constexpr int32_t kSceneResId = 200020;
    static constexpr int32_t kSceneLayer = 12;
    static constexpr int32_t kTouchSound = 400056;
    static constexpr int32_t kBoughtSound = 400057;

    /// Loads the scene, once in a process's run.
    static void Init();
    static void LoadMainCity();
    /// Shows the scene with a fade, and pauses the fight when asked. Nothing before the scene has loaded.
    static void Show(bool pauseGame);
    static void Hide(bool resumeGame);
    /// The loaded scene's manager, or none.
    static Ref<MainCityManager> Instance();
    static void UnInitStatics();

    void OnStart() override;
    void OnUpdate() override;

    // The touch camera's callbacks.
    void OnDragStart(Ref<Node> node);
    void OnDrag(Ref<Node> node, Vector2 delta);
    void OnDragEnd(Ref<Node> node);
    void OnScroll(Ref<Node> node, float delta);
    void OnScaleStart(Ref<Node> node, Vector2 screenPos);
    void OnScale(Ref<Node> node, float delta);
    void OnClick(Ref<Node> node);

    /// Held within the background, with room to overscroll while a drag is in progress.
    Vector3 ValidCameraPos(Vector3 pos) const;
    /// How far a released drag glides on.
    float GetMoveCameraFator() const;
    void RealScale(float delta);
    /// Keeps the point under the pinch centre where it was.
    void CheckCameraCenter();
    void OnClickBuilding(Ref<Node> building, Vector3 effect_point);
    Building* FindBuildingByTrans(const Ref<Node>& node);
    Building* FindFirstUnBoughtBuilding();
    bool IsAllBuildingBought() const;
    void UpdateWeakGuidePosition();
    void InitBuildings();
    /// An instance of the template at a world position after `delay` seconds, gone `lifetime` seconds later.
    void PlayEffect(Ref<Node> effect_template, Vector3 pos, float delay, float lifetime);
    void Delay(std::function<void()> action, float seconds);
    float CameraMoveOffset() const { return _isDraggingCamera ? _CameraMoveOffset : 0.0f; }

    const std::vector<Building>& ToBuyBuildings() const { return _toBuyBuildingList; }
    int32_t ClickCount() const { return _clickCount; }
    bool IsDraggingCamera() const { return _isDraggingCamera; }

    Ref<engine::Camera> mainCamera;
    Ref<Node> bgBoxColliderTrans;
    Ref<Node> clickBuildingEffect;
    Ref<Node> buyBuildingEffect;

private:
    Vector3 TouchToCameraLocal(Vector2 screen) const;
    void EndPurchase();

    Ref<SceneCamera> _sceneCamera;
    Ref<Node> _cameraTrans;
    Vector3 _lastDragLocalPos{0};
    float _sceneHeight = 0;
    float _sceneWidth = 0;
    float _sceneBoundCenterX = 0;
    float _sceneBoundCenterY = 0;
    Vector3 _lastDragSpeed{0};
    bool _isDraggingCamera = false;
    Vector3 _scaleCenterWorldPos{0};
    Vector2 _scaleCenterScreenPos{0};
    Ref<Node> _weakGuideTrans;
    std::vector<Building> _toBuyBuildingList;
    Ref<Node> _mainCityRoot;
    int32_t _clickCount = 0;
};

/// Takes the end events of the city's three camera animations and tells the scripts.
class MainCityAnimatorCtl final : public engine::Component {
public:
    void NearToFarOver();
    void FarToNearOver();
    void TimeAgeOVer();
    /// Removes the animator of its own node, if it has one.
    void DestroyAnimator();
};

/// Hands the named events of the city's animation clips to the scripts.
class MainSceneAnimationEvent final : public engine::Component {
public:
    using AnimCallback = Delegate<void(std::string, std::string, std::string)>;

    /// Sends "MainCity:action_anim_event" with the event's text, as a number when it reads as one.
    void TriggerEvent(const std::string& event_id);
    /// Kept for the scripts; nothing calls it back.
    static void SetAnimCallback(const AnimCallback& callback);

    Ref<Component> animator;
};

}  // namespace kavo
