/*
 * Draws a toggle and, while it is on, a draggable window of figures. Every update counts a frame
 * for the meter. The drawing pass takes a new sample when one is due, keeps it as finished lines
 * of text, and then draws the window from them. The frame rate and the fight's frame index are
 * read afresh at each drawing, so they can be newer than the lines below them.
 */
#include "app/debug/game_info.h"

#include <fmt/format.h>

#include "app/debug/memory_sample.h"
#include "app/qz_util/environment.h"
#include "base/logic/custom_math.h"
#include "base/number_format.h"
#include "fight/sync/game_server_manager.h"
#include "fight/view/c_effect_mgr.h"
#include "fight/view/entities/entity_mgr.h"
#include "fight/view/resource_factory.h"
#include "fight/view/views/c_view_object_mgr.h"
#include "platform/engine/device.h"
#include "platform/engine/gui/gui.h"

namespace kavo {
namespace {

namespace Gui = engine::Gui;

constexpr int32_t kPhoneFontSize = 30;
constexpr int32_t kDesktopFontSize = 24;
constexpr float kSampleInterval = 0.2f;
constexpr Rect kWholeWindow{0, 0, 10000, 10000};

constexpr int32_t kDesignWidth = 1920;
constexpr int32_t kDesignHeight = 1080;

/// A size that was chosen for a screen of 1920 by 1080.
Vector2 ScaledToScreen(int32_t width, int32_t height) {
    // Multiplies before dividing, because in whole numbers the ratio alone would be 0 on a smaller
    // screen. At 960 by 540, 1300 by 900 becomes 650 by 450.
    return {engine::Screen::Width() * width / kDesignWidth, engine::Screen::Height() * height / kDesignHeight};
}

std::string WholeMegabytes(int64_t bytes) {
    // The shift divides by 1048576 and drops the remainder, so 1572864 bytes read "1MB".
    return fmt::format("{}MB", bytes >> 20);
}

/// Empty before the fight mode has made the service.
template <class Service>
std::string Listing(std::string (Service::*list)() const) {
    return Service::Instance() ? (Service::Instance()->*list)() : "";
}

std::vector<std::string> Sample() {
    // Taken before the collection, so that the heap's peak takes in the garbage that is about to
    // go.
    const int64_t managed_heap = MemorySample::Take().m_managed_heap;
    QZUtil::ReleaseMemory();
    // The second sample shows what is left after the collection.
    const MemorySample memory = MemorySample::Take();
    return {
        "应用程序使用堆大小: " + WholeMegabytes(memory.m_allocated),
        "mono堆栈大小: " + WholeMegabytes(managed_heap),
        "mono托管代码使用的大小(GC TotalMemory): " + WholeMegabytes(memory.m_managed),
        "",
        "mono游戏总内存: " + KavoGame::CustomMath::GetSize(memory.m_reserved),
        "mono已分配的内存: " + KavoGame::CustomMath::GetSize(memory.m_allocated),
        "mono未分配(临时)的内存: " + KavoGame::CustomMath::GetSize(memory.UnusedReserved()),
        "",
        "正在使用的资源：" + Listing(&ResourceFactory::GetLoadResource),
        "正在卸载的资源：" + Listing(&ResourceFactory::GetUnLoadResource),
        "所有实体：" + Listing(&EntityMgr::GetDynamicEntityInfo),
        "缓存实体：" + Listing(&EntityMgr::GetCahceEntityInfo),
        "特效对象：" + Listing(&CEffectMgr::GetEffectInfo),
        "mt对象：" + CViewObjectMgr::GetMtInfo(),
    };
}

bool IsWindowsEditor() {
    return engine::Device::Platform() == engine::PlatformKind::Windows && engine::Device::IsEditor();
}

}  // namespace

void GameInfo::OnStart() {
    m_style = {.m_font_size = engine::Device::IsMobilePlatform() ? kPhoneFontSize : kDesktopFontSize};
    m_meter.Restart();
}

void GameInfo::OnGui() {
    m_openWin = Gui::Toggle({10, 10, 400, 100}, m_openWin, "打开调试界面", m_style);
    if (!m_openWin)
        return;
    // The editor's window is resized at will, so its text follows the height.
    if (IsWindowsEditor())
        m_style.m_font_size = engine::Screen::Height() * kDesktopFontSize / kDesignHeight;
    // The first opening samples at once. Time counts only while the window is open, so a reopened
    // panel shows its old lines until the rest of the interval has passed.
    if (m_sample_lines.empty() || fSample > kSampleInterval) {
        m_sample_lines = Sample();
        fSample = 0;
    }
    fSample += engine::Time::DeltaTime();
    DrawWindow();
}

void GameInfo::DrawWindow() {
    const Vector2 size = ScaledToScreen(1300, 900);
    const auto content = [this] {
        scrollPosition = Gui::LayoutScrollView(scrollPosition, ScaledToScreen(1280, 880), [this] { DrawLines(); });
        Gui::DragWindow(kWholeWindow);
    };
    // The position is the one the last call returned, which keeps a drag. The size is worked out
    // anew each time, so it follows the screen.
    windowRect = Gui::Window({windowRect.x, windowRect.y, size.x, size.y}, "开发者面板", content, kBlack);
}

void GameInfo::DrawLines() const {
    Gui::LayoutLabel("FPS: " + FormatNumber(m_meter.Fps(), "f2"), m_style);
    if (const auto& context = GameServerManager::Instance()->Context())
        Gui::LayoutLabel(fmt::format("帧序号：{}", context->currentFrameIndex), m_style);
    for (const std::string& line : m_sample_lines)
        Gui::LayoutLabel(line, line.empty() ? Gui::Style() : m_style);
}

}  // namespace kavo
