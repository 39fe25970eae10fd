/*
 * Binds the fight's UI to nodes that it finds in the scene by name, measures the UI root against
 * the screen and shows a timed caption. The nodes and measurements are static, so the scale
 * getters read them without an instance, while the caption text and its timer belong to the
 * instance. Init looks the root up before it measures, because InitParam can set the scales only
 * from the root's rectangle. The rich text is started, ticked and stopped along with this manager.
 */
#include "fight/ui/frame/gui_mgr.h"

#include "fight/ui/components/ui_event_listener.h"
#include "fight/ui/rich_text/ui_rich_text_mgr.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/event_system.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "platform/engine/device.h"
#include "platform/engine/render/camera.h"

namespace kavo {

void GUIMgr::Init() {
    ms_UIRoot = Node::FindInScene("ui_root");
    if (ms_UIRoot) {
        if (const Ref<canvas::Canvas> canvas = ms_UIRoot->GetComponent<canvas::Canvas>())
            canvas->m_sorting_order = 0;
        m_PanelRoot = ms_UIRoot->Find("panel_root");
        m_TimelineRoot = ms_UIRoot->Find("timeline_root");
        if (const Ref<Node> listener = ms_UIRoot->Find("GlobalEventListener"))
            GlobalEventListener = KavoGame::UIEventListener::Get(listener);
        if (const Ref<Node> caption = ms_UIRoot->Find("CaptionText"))
            CaptionText = caption->GetComponent<canvas::Text>();
    }
    InitParam();
    InitEvent();
    KavoGame::UIRichTextMgr::Init();
}

void GUIMgr::Update(float /*fTime*/, float /*fDTime*/) {
    KavoGame::UIRichTextMgr::Update();
}

void GUIMgr::Destroy() {
    KavoGame::UIRichTextMgr::Destroy();
    engine::Destroy(ms_UIRoot);
    ms_UIRoot = {};
}

void GUIMgr::InitParam() {
    m_screenWidth = static_cast<float>(engine::Screen::Width());
    m_screenHeight = static_cast<float>(engine::Screen::Height());
    m_screenHalf = Vector2(m_screenWidth, m_screenHeight) * 0.5f;
    const Ref<canvas::RectTransform> rect = ms_UIRoot ? ms_UIRoot->GetComponent<canvas::RectTransform>() : nullptr;
    if (!rect)
        return;
    const Vector2 size = rect->Size();
    // UI units per screen pixel: a root 1280 units wide on a screen of 2560 pixels gives 0.5.
    // Without a root the scales and the UI size keep their former values, at first 1 and 0.
    m_uiWidthScale = size.x / m_screenWidth;
    m_uiHeightScale = size.y / m_screenHeight;
    m_uiScreenScale = Vector2(m_uiWidthScale, m_uiHeightScale);
    m_UISize = size;
}

float GUIMgr::GetWidthScale() {
    if (engine::Device::IsEditor())
        InitParam();
    return m_uiWidthScale;
}

float GUIMgr::GetHeightScale() {
    if (engine::Device::IsEditor())
        InitParam();
    return m_uiHeightScale;
}

// The desktops play with the mouse and keys, the phones with touches.
void GUIMgr::InitEvent() {
    const Ref<Node> node = Node::FindInScene("EventSystem");
    if (!node)
        return;
    if (const Ref<canvas::EventSystem> events = node->GetComponent<canvas::EventSystem>()) {
        events->SetEnabled(false);
        events->SetEnabled(true);
    }
    const Ref<canvas::StandaloneInputModule> input = node->GetComponent<canvas::StandaloneInputModule>();
    if (!input)
        return;
    // The editor plays with the mouse. Every other platform keeps the module as the scene gave it; the phones too,
    // since the module carries the touches as well as the mouse: switched off, it would leave the fight without any
    // touch, and the desktop window, which reports itself as a phone, without its pointer.
    if (engine::Device::Platform() == engine::PlatformKind::Windows && engine::Device::IsEditor())
        input->SetEnabled(true);
}

Vector2 GUIMgr::GetUIPosByWorldPos(Vector3 worldPos, const Ref<engine::Camera>& camera) const {
    const Vector3 point = camera->WorldToScreenPoint(worldPos);
    const Vector2 screen(static_cast<float>(engine::Screen::Width()), static_cast<float>(engine::Screen::Height()));
    // The pixel position becomes a fraction of the screen, then UI units, and taking off half the
    // size moves the origin from the corner to the centre. With a 1920x1080 screen and a 1280x720
    // UI, the pixel (1440, 540) gives (0.75, 0.5), then (960, 360), and in the end (320, 0).
    return Vector2(point.x / screen.x, point.y / screen.y) * m_UISize - m_UISize / 2.0f;
}

void GUIMgr::ShowCaption(const std::string& info, int32_t duration) {
    CFrameTimeMgr& timers = *CFrameTimeMgr::CreateInstance(true);
    // The earlier caption's timer has to go first, or it would hide the new text too soon: after
    // two captions of 3000 ms, the second shown at 2000, it would fire at 3000 and leave the
    // second only 1000 ms.
    if (curTimer.IsValid()) {
        timers.UnRegisterEvent(curTimer);
        curTimer = {};
    }
    curTimer = timers.RegisterEvent(duration, [] { GUIMgr::Instance()->HideCaption(); });
    if (!CaptionText)
        return;
    CaptionText->SetEnabled(true);
    CaptionText->SetText(info);
}

void GUIMgr::HideCaption() {
    curTimer = {};
    if (CaptionText)
        CaptionText->SetEnabled(false);
}

}  // namespace kavo
