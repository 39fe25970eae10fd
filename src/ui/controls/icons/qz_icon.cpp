/*
 * Shows a named icon on a node, with a default icon when the load reports failure. QZIcon saves
 * the widget's look at the first enabling, applies it again when a texture arrives, and runs its
 * callback from a routine that waits for the wanted texture. Disabling releases a large texture,
 * and the next enabling loads it again.
 */
#include "ui/controls/icons/qz_icon.h"

#include "base/arithmetic.h"
#include "platform/engine/device.h"
#include "platform/engine/render/texture.h"
#include "platform/widgets/sprite_widget.h"
#include "resources/facade/res_mgr_icons.h"

namespace kavo {
namespace {

using widgets::BasicSprite;
using widgets::TextureWidget;
using widgets::Widget;

/// Smaller icons stay loaded for reuse.
constexpr int32_t kLargeIcon = 256;
constexpr float kDesignHeight = 750;

template <class Picture>
bool IsLarge(Ref<Picture> picture) {
    // One side is enough: 300 × 100 is large, 256 × 256 is not.
    return picture && (picture->Width() > kLargeIcon || picture->Height() > kLargeIcon);
}

}  // namespace

void IconUtil::LoadIcon(Ref<Node> obj, const std::string& icon_name, const TextureCallback& call_back, bool is_syn,
                        const std::string& default_icon_name) {
    const std::string fallback = default_icon_name.empty() ? m_default_icon : default_icon_name;
    if (!ResMgr::LoadIcon(obj, icon_name, "", false, call_back, is_syn))
        ResMgr::LoadIcon(obj, fallback, fallback, true, {}, true);
}

WidgetLook WidgetLook::Of(const BasicSprite& widget) {
    return {widget.Border(), widget.GetDrawType()};
}

void WidgetLook::ApplyTo(BasicSprite& widget) const {
    widget.SetDrawType(m_type);
    // Other sprites take only the draw type; their border stays as it is.
    if (auto* texture = dynamic_cast<TextureWidget*>(&widget))
        texture->SetBorder(m_border);
}

void QZIcon::OnEnable() {
    if (!std::exchange(m_has_init, true))
        InitTexRef();
    // Merging takes the place of a callback that was set earlier.
    if (m_need_merge)
        LoadedCallback = {this, &QZIcon::Merge};
    const Ref<Widget> widget = GetComponent<Widget>();
    is_syn = is_syn || widget;
    // A small icon that is not static keeps its texture through disabling and needs no new load.
    if (m_icon_name.empty() || !(m_is_static || IsLarge(widget)))
        return;
    Load();
    SetLoadedCallback(LoadedCallback);
}

void QZIcon::InitTexRef() {
    // The look is saved before the texture is cleared and before a load can alter it.
    if (const Ref<BasicSprite> widget = GetComponent<BasicSprite>())
        m_look = WidgetLook::Of(*widget);
    ClearTexture();
}

void QZIcon::ClearTexture() {
    if (const Ref<TextureWidget> widget = GetComponent<TextureWidget>())
        widget->SetMainTexture(nullptr);
}

void QZIcon::UnInit() {
    if (const Ref<Widget> widget = GetComponent<Widget>(); widget && IsLarge(widget->MainTexture()))
        ResMgr::AsynUnloadIcon(m_icon_name);
}

void QZIcon::Load() {
    IconUtil::LoadIcon(GetNode(), std::string(m_icon_name), {this, &QZIcon::OnLoaded}, is_syn, m_default_icon_name);
}

void QZIcon::SetIconName(const std::string& icon_name, bool is_static, bool is_editor) {
    if (!is_editor) {
        if (icon_name.empty())
            return;
        // Has to come before the new name is stored, because it unloads by m_icon_name.
        UnInit();
    }
    m_is_static = is_static;
    m_icon_name = icon_name;
    if (!is_editor)
        Load();
    if (m_need_merge)
        SetLoadedCallback({this, &QZIcon::Merge});
}

void QZIcon::CleanIcon() {
    m_icon_name.clear();
    ClearTexture();
}

void QZIcon::SetLoadedCallback(WidgetCallback callback) {
    LoadedCallback = std::move(callback);
    // On an inactive node the wait starts with the next enabling.
    if (LoadedCallback && GetNode()->ActiveInHierarchy())
        StartRoutine(WaitLoaded());
}

void QZIcon::SetLoadMergeSize(bool need_merge, int32_t width, int32_t height) {
    m_need_merge = need_merge;
    m_limit_width = width;
    m_limit_height = height;
}

void QZIcon::SetIsBg(bool is_bg) {
    m_is_bg = is_bg;
    bg_has_init = false;
}

void QZIcon::OnLoaded(Ref<engine::Texture>) {
    const Ref<BasicSprite> widget = GetComponent<BasicSprite>();
    if (!widget)
        return;
    // Before the first enabling no look has been saved, and the widget still has its own.
    if (m_has_init)
        m_look.ApplyTo(*widget);
    // The flag is set only for a background, so the enlargement happens at the first load after
    // SetIsBg and not again at later ones.
    if (!m_is_bg || std::exchange(bg_has_init, true))
        return;
    // On a 2000 × 1000 screen the width is 2 * 750 = 1500 units: a widget 1000 wide is scaled by
    // 1.5, and one 1600 wide is left alone.
    const float aspect = static_cast<float>(engine::Screen::Width()) / static_cast<float>(engine::Screen::Height());
    if (const float stretch = aspect * kDesignHeight / static_cast<float>(widget->Width()); stretch > 1)
        GetNode()->SetLocalScale({Vector2(GetNode()->LocalScale()) * stretch, 1});
}

// A 400 × 200 texture in a 100 × 100 box has room (0.25, 0.5); the smaller factor gives 100 × 50.
// Small textures are enlarged in the same way. The texture must be present, which WaitLoaded
// checks before the call.
void QZIcon::Merge(Ref<Widget> widget) {
    const Vector2 size(widget->MainTexture()->Width(), widget->MainTexture()->Height());
    const Vector2 room = Vector2(m_limit_width, m_limit_height) / size;
    const Vector2 fitted = size * std::min(room.x, room.y);
    widget->SetSize(Truncate(fitted.x), Truncate(fitted.y));
}

Routine QZIcon::WaitLoaded() {
    // Looks once a frame and ends without a call when the widget is gone. The name is read anew
    // each time, so after a change the routine waits for the new icon.
    while (GetComponent<Widget>()) {
        co_await EndOfFrame();
        const Ref<Widget> widget = GetComponent<Widget>();
        // A texture from the icon package has a prefix.
        if (widget && widget->MainTexture() && widget->MainTexture()->Name().ends_with(m_icon_name))
            co_return LoadedCallback(widget);
    }
}

}  // namespace kavo
