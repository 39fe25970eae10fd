/*
 * Small operations on labels, sliders, sprites and cameras, each of which finds its component from
 * a node and gives up quietly when it is missing. Lookups go through FirstUnder, which adds the
 * null check, and the three sizing functions differ just in the scale they hand to ScaleToTexture.
 * No state is kept.
 */
#include "ui/facade/wrappers/ui_util.h"

#include "base/arithmetic.h"
#include "base/number_format.h"
#include "core/log/debuger.h"
#include "core/util/util_nodes.h"
#include "platform/engine/html_color.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/render/texture.h"
#include "platform/widgets/event_camera.h"
#include "platform/widgets/label.h"
#include "platform/widgets/slider.h"
#include "platform/widgets/sprite_widget.h"

namespace kavo::UiUtil {
namespace {

template <class T>
Ref<T> FirstUnder(Ref<Node> node) {
    return node ? Util::GetOneWidget<T>(node) : nullptr;
}

Ref<widgets::Slider> FindSlider(Ref<Node> root) {
    const auto slider = FirstUnder<widgets::Slider>(root);
    // A null root stays silent; the log is for a node that exists but has no slider at or below
    // it.
    if (root && !slider)
        Debuger::LogError("[SetSliderValue]: slider not exist.");
    return slider;
}

// Sizes are cut to whole units, not rounded: a texture 65 wide at scale 0.5 gives 32. Without a
// widget or a texture the size stays as it was.
void ScaleToTexture(Ref<widgets::Widget> widget, float scale) {
    if (const auto texture = widget ? widget->MainTexture() : nullptr)
        widget->SetSize(Truncate(scale * texture->Size().x), Truncate(scale * texture->Size().y));
}

}  // namespace

Color IntToColor(std::string_view c) {
    return ParseHtmlColor(c).value_or(kWhite);
}

std::string ColorToString(Color color) {
    // Each channel is cut to a whole number and padded to two digits, so red 1, green 0.5 and blue
    // 0 become 255, 127 and 0, written "[FF7F00]". Alpha is dropped.
    const auto hex = [](float channel) { return FormatNumber(Truncate(channel * 255), "X2"); };
    return "[" + hex(color.r) + hex(color.g) + hex(color.b) + "]";
}

void SetLabel(Ref<Node> trans, std::string label) {
    if (const auto widget = FirstUnder<widgets::Label>(trans))
        widget->SetText(std::move(label));
}

std::string GetLabel(Ref<Node> trans) {
    const auto label = FirstUnder<widgets::Label>(trans);
    return label ? label->Text() : "";
}

void SetSlider(Ref<Node> root, float val) {
    if (const auto slider = FindSlider(root))
        slider->SetValue(val);
}

float GetSlider(Ref<Node> root) {
    const auto slider = FindSlider(root);
    return slider ? slider->GetValue() : 0;
}

void SetParent(Ref<Node> obj, Ref<Node> parent) {
    if (!obj || !parent)
        return;
    // The local values set below are relative to the parent, so the move comes first.
    obj->SetParent(parent, Keep::Local);
    obj->SetLocalPosition(Vector3(0));
    obj->SetLocalScale(Vector3(1));
    obj->SetLocalEulerAngles(Vector3(0));
}

void MakePixelPerfect(Ref<Node> icon_tran) {
    if (icon_tran)
        ScaleToTexture(icon_tran->GetComponent<widgets::Widget>(), 1);
}

void AdjustToMaxSize(Ref<Node> icon_tran, float max_size) {
    const auto image = icon_tran ? icon_tran->GetComponent<widgets::BasicSprite>() : nullptr;
    // For a texture of 200 by 100 and a max_size of 50 the scale is 0.25, which gives 50 by 25.
    // Smaller textures are enlarged in the same way.
    if (const auto texture = image ? image->MainTexture() : nullptr)
        ScaleToTexture(image, max_size / std::max(texture->Size().x, texture->Size().y));
}

// Here size is a factor and not a length: 2 doubles the texture's own dimensions.
void SetObjAdaptTexture(Ref<Node> go, float size) {
    ScaleToTexture(FirstUnder<widgets::TextureWidget>(go), size);
}

void SetUICameraLayer(Ref<Node> scroll_view_camera, int32_t layer) {
    if (!scroll_view_camera)
        return;
    Util::SetLayer(scroll_view_camera, layer);
    // The subtree has just moved to this layer, so the camera must draw it and the event camera
    // must accept touches on it. Either component may be absent.
    if (const auto camera = scroll_view_camera->GetComponent<engine::Camera>())
        camera->m_culling_mask = engine::LayerMask(layer);
    if (const auto events = scroll_view_camera->GetComponent<widgets::EventCamera>())
        events->m_receiver_mask = engine::LayerMask(layer);
}

}  // namespace kavo::UiUtil
