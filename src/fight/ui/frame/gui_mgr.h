#pragma once

#include <string>

#include "base/singleton.h"
#include "fight/sync/c_frame_time_mgr.h"
#include "platform/engine/maths.h"
#include "platform/engine/node.h"

namespace kavo {

namespace canvas {
class Text;
}
namespace engine {
class Camera;
}
namespace KavoGame {
class UIEventListener;
}

/// Binds the fight UI to the scene's canvas "ui_root": the parents of panels and cut-scene UI, the global listener,
/// the caption line, the UI's size against the screen, and the UI event system of the platform.
class GUIMgr final : public ServerSingleton<GUIMgr> {
public:
    static inline Ref<Node> ms_UIRoot;
    static inline Ref<Node> m_PanelRoot;
    static inline Ref<Node> m_TimelineRoot;
    static inline Ref<KavoGame::UIEventListener> GlobalEventListener;
    static inline float m_screenWidth = 0;
    static inline float m_screenHeight = 0;
    static inline Vector2 m_screenHalf{0};
    static inline float m_uiWidthScale = 1;
    static inline float m_uiHeightScale = 1;
    static inline Vector2 m_uiScreenScale{1};
    static inline Vector2 m_UISize{0};

    void Init() override;
    void Update(float fTime, float fDTime) override;
    /// Stops the rich text's emoji cache and removes the UI root.
    void Destroy() override;

    static void InitParam();
    static void InitEvent();
    /// The editor measures again first, so that a resized editor window is followed.
    static float GetWidthScale();
    static float GetHeightScale();
    static Vector2 GetScale() { return m_uiScreenScale; }

    /// In UI units from the centre of the UI root, for a point in front of the camera.
    Vector2 GetUIPosByWorldPos(Vector3 worldPos, const Ref<engine::Camera>& camera) const;

    /// Shows `info` for `duration` fight milliseconds; a new caption restarts the time.
    void ShowCaption(const std::string& info, int32_t duration);
    void HideCaption();

    Ref<canvas::Text> CaptionText;
    /// Carries its generation, so a handle kept from an earlier fight never removes a timer of this one.
    FrameTimerHandle curTimer;
};

}  // namespace kavo
