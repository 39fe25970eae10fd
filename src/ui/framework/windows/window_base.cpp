/*
 * Runs a native window's cycle: the controller's actions log, render and wait for frames, while
 * the view beside it borrows a camera as long as it is enabled. Enabling loads the backgrounds and
 * takes a camera slot; disabling gives the slot back and counts the nodes. Camera changes go
 * through SetCamera and ReturnCamera, which keep m_camera_obj, the URP overlay cameras and the
 * window's layer in step. The plugin name that action_init derives goes into message keys and
 * logs, so that action has to run before those that use it. The last few methods convert sprite
 * templates to textures.
 */
#include "ui/framework/windows/window_base.h"

#include <fmt/format.h>

#include "base/console.h"
#include "base/text.h"
#include "core/bus/msg_manager.h"
#include "core/config/const.h"
#include "core/log/debuger.h"
#include "core/util/util_nodes.h"
#include "net/log/log_manager.h"
#include "net/log/log_util.h"
#include "platform/engine/assets/resources.h"
#include "platform/engine/render/atlas.h"
#include "platform/engine/render/texture.h"
#include "platform/sdk/crash_reports.h"
#include "platform/widgets/play_tween.h"
#include "platform/widgets/slider.h"
#include "platform/widgets/sprite_widget.h"
#include "ui/controls/icons/icon_ctrl.h"
#include "ui/facade/wrappers/ui_util.h"
#include "ui/framework/windows/urp_base_camera.h"

namespace kavo {
namespace {

using widgets::SpriteWidget;
using widgets::TextureWidget;

constexpr std::string_view TEXTURE_PATH = "test_texture/";
// DecorateBackgrounds loads this icon, and SetTexture passes over a widget whose texture already
// has this name.
constexpr const char* kBackgroundIcon = "1001-31";
constexpr const char* kFrameIcon = "1001-32";
/// Development builds report windows with more nodes than this.
constexpr int32_t kLargeWindow = 500;

// The match is exact and case-sensitive, so callers list each spelling they accept.
bool IsOneOf(std::string_view name, std::initializer_list<std::string_view> names) {
    return std::ranges::count(names, name) > 0;
}

}  // namespace

// Reads m_cur_plugin, which is empty until action_init has run.
std::string WindowBaseCtl::OwnKey(std::string_view action) const {
    return MsgHelper::Action(m_cur_plugin, action);
}

Routine WindowBaseCtl::action_init(Params param) {
    // A class named "ChatCtl" gives "Chat". ReplaceAll takes out each "Ctl" it finds, not just the
    // ending, so one in the middle of a class name would go too.
    m_cur_plugin = ReplaceAll(ClassName(), "Ctl", "");
    RenderView(param);
    co_await NextFrame();
}

Routine WindowBaseCtl::action_uninit(Params param) {
    Debuger::LogWarning(Name() + " action_uninit.");
    RenderView(param);
    // There is nothing to wait for here; the co_return is what makes the function a coroutine.
    co_return;
}

Routine WindowBaseCtl::action_open(Params param) {
    const std::string event = fmt::format("window_open:{0}", m_cur_plugin);
    LogManager::CBLog(CB_LOG_TYPE::OTHER, event);
    sdk::CrashReports::LogWarning(event);
    // A "top" that is no boolean is refused here, where the window is already shown, so that the open still ends
    // with a whole window rather than the template's every part.
    if (const Value top = param.Get("top"); top.GetKind() == Value::Kind::Bool)
        AddParam(param, "top", top.AsBool());
    else if (!top.IsNil())
        Debuger::LogError(fmt::format(R"({} takes a boolean as "top", not {} {:?})",
                                      MsgHelper::Action(Name(), "action_open"), top.KindName(), top.ToString()));
    co_await EndOfFrame();
}

Routine WindowBaseCtl::action_close(Params) {
    co_await NextFrame();
}

void WindowBaseCtl::action_refresh_adv_window(Params param) {
    AddParam(param, "cur_plugin", m_cur_plugin);
    RenderView(param);
}

// Only a boolean true counts; without it the window keeps the camera that OnEnable took. Taking a
// fresh one puts a window of depth 0 above the others that ask for 0, even if they were enabled
// later.
Routine WindowBaseView::view_open(Params view_table) {
    if (view_table.Get("top") == Value(true))
        SetCamera(false);
    co_return;
}

Routine WindowBaseView::view_close(Params) {
    co_return;
}

void WindowBaseView::view_gem_btn() {
    MsgManager::Broadcast("Iap:action_open", Params::New());
}

void WindowBaseView::view_refresh_adv_window(Params view_table) {
    if (!m_ui_container["adv_info_content_root"].active())
        return;
    // The name is the one action_refresh_adv_window added under "cur_plugin", so the message goes
    // back to the window that asked for the refresh.
    const std::string plugin = view_table.Get("cur_plugin").ToString();
    console::Log(plugin);
    MsgManager::Broadcast(MsgHelper::Action(plugin, "action_open"), {{"refresh_adv", false}});
}

void WindowBaseView::OnEnable() {
    DecorateBackgrounds();
    GetNode()->SetLocalPosition(Vector3(0));
    SetCamera(true);
}

void WindowBaseView::OnDisable() {
    ReturnCamera(true);
    // Counted at each hide, because WindowPreAddCallback later reads the number through
    // TotalNodeCount to decide which hidden windows go first. The report needs more than the
    // limit: 500 nodes pass silently, 501 are logged.
    m_total_node = Util::GetChildCount(GetNode());
    if (!Const::State().IS_RELEASE && m_total_node > kLargeWindow)
        LogUtil::OperateLog(fmt::format("PREFAB_NODE_STAT:{}, node:{}", Name(), m_total_node));
}

// A root without a "bg" node is skipped. The pivot is centred only where "bg" has a sprite, but
// the icon is loaded either way.
void WindowBaseView::DecorateBackgrounds() {
    for (const Ref<Node> root : Util::GetAllTransContains(GetNode(), "window_bg_root")) {
        const Ref<Node> background = Util::GetTrans(root, "bg");
        if (!background)
            continue;
        if (const Ref<SpriteWidget> sprite = background->GetComponent<SpriteWidget>())
            sprite->SetPivot(widgets::Pivot::Center);
        IconCtrl::LoadIcon(background, kBackgroundIcon, false);
    }
    // A frame without a TextureWidget is left as it is.
    for (const Ref<Node> frame : Util::GetAllTransContains(GetNode(), "frame_front_bg_root"))
        if (frame->GetComponent<TextureWidget>())
            IconCtrl::LoadIcon(frame, kFrameIcon, false);
}

void WindowBaseView::SetWindowDepth(int32_t depth) {
    // Stored before the call, since SetCamera asks for a camera at m_window_depth.
    m_window_depth = depth;
    SetCamera(true);
}

// Null when the window holds no slot, or when its slot has no camera.
Ref<engine::Camera> WindowBaseView::WindowCamera() const {
    return m_camera_obj && m_camera_obj->m_camera ? m_camera_obj->m_camera->GetComponent<engine::Camera>() : nullptr;
}

// Does nothing when no slot is held, so SetCamera can call it for the first camera as well as for
// a change.
void WindowBaseView::ReturnCamera(bool consider_active) {
    if (!m_camera_obj)
        return;
    // The overlay is removed first because WindowCamera finds the camera through m_camera_obj,
    // which the exchange on the next line empties.
    URPBaseCamera::RemoveOverlayCamera(WindowCamera());
    UICameraManeger::ReturnCamera(std::exchange(m_camera_obj, {}), consider_active);
}

// Gives the old slot back before asking for another, so the window never holds two. The new slot
// can come with another layer, which is why the window's layer is set again at the end.
void WindowBaseView::SetCamera(bool consider_active) {
    ReturnCamera(consider_active);
    m_camera_obj = UICameraManeger::GetCamera(GetNode(), true, m_window_depth);
    URPBaseCamera::AddOverlayCamera(WindowCamera());
    Util::SetLayer(GetNode(), m_camera_obj->m_layer);
}

void WindowBaseView::SetSelfText(const std::string& text, std::string_view path) const {
    if (!text.empty())
        UiUtil::SetLabel(GetNode()->Find(path), text);
}

bool WindowBaseView::PlayWindowTween(bool forward) const {
    const Ref<widgets::PlayTween> player = GetComponent<widgets::PlayTween>();
    if (player) {
        // Aimed at the window's own node before each play, whatever target the template had set.
        player->m_target = GetNode();
        player->Play(forward);
    }
    return static_cast<bool>(player);
}

Ref<engine::Texture> WindowBaseView::LoadTexture(std::string_view sprite_name) {
    return engine::Resources::Load<engine::Texture>(fmt::format("{}{}", TEXTURE_PATH, sprite_name));
}

// Links each slider to the textures below it by their names. If several textures match the same
// part, the last one found wins.
void WindowBaseView::AddSlide() {
    for (const auto slider : GetNode()->GetComponentsInChildren<widgets::Slider>()) {
        for (const auto texture : slider->GetNode()->GetComponentsInChildren<TextureWidget>()) {
            if (IsOneOf(texture->Name(), {"fg_sp", "Foreground", "foreground", "hero_energy_fg"}))
                slider->m_foreground = texture;
            else if (IsOneOf(texture->Name(), {"bg_sp", "Background", "backround", "hero_energy_bg"}))
                slider->m_background = texture;
        }
    }
}

// Swaps sprites, hidden ones included, for textures with the same size, depth, colour and border.
// A sprite stays when it has no atlas or its atlas lacks the name. One named "star" gets the
// texture "test_texture/star".
void WindowBaseView::TransformSPToTex() {
    for (const auto sprite : GetNode()->GetComponentsInChildren<SpriteWidget>(Search::WithInactive)) {
        if (!sprite->GetAtlas() || !sprite->GetAtlas()->FindSprite(sprite->SpriteName()))
            continue;
        const Ref<TextureWidget> texture = sprite->GetNode()->AddComponent<TextureWidget>();
        texture->SetRawPivot(sprite->GetPivot());
        texture->SetDepth(sprite->Depth());
        texture->SetSize(sprite->Width(), sprite->Height());
        texture->SetColor(sprite->GetColor());
        texture->SetDrawType(sprite->GetDrawType());
        texture->SetBorder(sprite->Border());
        texture->SetMainTexture(LoadTexture(sprite->SpriteName()));
        // Destroyed last, because the lines above still read the sprite.
        DestroyNow(sprite);
    }
}

// Uses the name of the texture a widget shows as the name of the icon to load, so widgets without
// a texture are skipped.
void WindowBaseView::SetTexture() {
    for (const auto widget : GetNode()->GetComponentsInChildren<TextureWidget>())
        if (const Ref<engine::Texture> texture = widget->MainTexture(); texture && texture->Name() != kBackgroundIcon)
            IconCtrl::LoadIcon(widget->GetNode(), std::string(texture->Name()), false);
}

}  // namespace kavo
