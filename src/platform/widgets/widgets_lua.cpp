/*
 * Publishes the widget classes to Lua: `BindWidgets` runs three groups, for what is seen, for
 * input and for tweens, each chaining registrations on the module it is given. The strings are the
 * names scripts use, so renaming a C++ member leaves scripts working, while changing a string
 * breaks them. Properties go through getters and setters and keep their side effects, whereas
 * `Field` and `Event` take the data member itself. Within a group, a base such as `Widget` or
 * `Tweener` is registered ahead of its derived classes.
 */
#include "platform/engine/render/camera.h"
#include "platform/engine/render/texture.h"
#include "platform/script/module.h"
#include "platform/widgets/button.h"
#include "platform/widgets/draggable_camera.h"
#include "platform/widgets/event_camera.h"
#include "platform/widgets/hud_text.h"
#include "platform/widgets/input_field.h"
#include "platform/widgets/label.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/play_tween.h"
#include "platform/widgets/register.h"
#include "platform/widgets/slider.h"
#include "platform/widgets/sprite_widget.h"
#include "platform/widgets/toggle.h"
#include "platform/widgets/tweener.h"

namespace kavo::widgets {
namespace {

using engine::Component;

void BindLooks(script::Module& lua) {
    lua.Enum<Pivot>("Widget.Pivot");
    // Scripts get the setters with their effects: `width` keeps the height and clamps at 0,
    // `pivot` moves the node so that the box stays put, `color` marks the geometry stale only if
    // more than the alpha changed, and `depth` makes the next draw list sort again.
    // `MakePixelPerfect` is virtual, so this one entry also reaches the overrides of derived
    // classes.
    lua.Class<Widget, Component>("Widget")
        .Property("width", &Widget::Width, &Widget::SetWidth)
        .Property("height", &Widget::Height, &Widget::SetHeight)
        .Property("pivot", &Widget::GetPivot, &Widget::SetPivot)
        .Property("color", &Widget::GetColor, &Widget::SetColor)
        .Property("alpha", &Widget::Alpha, &Widget::SetAlpha)
        .Property("depth", &Widget::Depth, &Widget::SetDepth)
        .Method("MakePixelPerfect", &Widget::MakePixelPerfect);
    lua.Class<BasicSprite, Widget>("BasicSprite")
        .Property("fillAmount", &BasicSprite::FillAmount, &BasicSprite::SetFillAmount);
    lua.Class<SpriteWidget, BasicSprite>("SpriteWidget")
        .Property("spriteName", &SpriteWidget::SpriteName, &SpriteWidget::SetSpriteName);
    lua.Class<TextureWidget, BasicSprite>("TextureWidget")
        .Property("mainTexture", &TextureWidget::MainTexture, &TextureWidget::SetMainTexture);
    lua.Class<Label, Widget>("Label")
        .Property("text", &Label::Text, &Label::SetText)
        .Property("processedText", &Label::ProcessedText)
        .Property("fontSize", &Label::FontSize, &Label::SetFontSize);
    // `width` and `height` are given a getter alone, unlike those of a widget, so a script can
    // read but not assign them.
    lua.Class<Panel, Component>("Panel")
        .Property("depth", &Panel::Depth, &Panel::SetDepth)
        .Property("alpha", &Panel::Alpha, &Panel::SetAlpha)
        .Property("sortingOrder", &Panel::SortingOrder, &Panel::SetSortingOrder)
        .Property("clipOffset", &Panel::ClipOffset, &Panel::SetClipOffset)
        .Property("width", &Panel::Width)
        .Property("height", &Panel::Height);
    lua.Enum<HudSide>("HudText.Side");
    using Plain =
        Ref<Label> (HudText::*)(std::string, Color, float, HudSide, float, HudText::Callback, HudText::Callback);
    using WithIcon = Ref<Label> (HudText::*)(std::string, Color, float, std::string, int32_t, HudSide, float,
                                             HudText::Callback, HudText::Callback);
    // `Add` is overloaded, so each cast picks one signature. The four trailing values stand for
    // the last four parameters: the first form still needs a text, a colour and a number, the
    // second also a string and an integer. The fourth argument, a side or a string, tells the
    // forms apart when both could take the count given.
    lua.Class<HudText, Component>("HudText")
        .Method("Add", static_cast<Plain>(&HudText::Add), HudSide::Center, 0.0f, nullptr, nullptr)
        .Method("Add", static_cast<WithIcon>(&HudText::Add), HudSide::Center, 0.0f, nullptr, nullptr);
}

void BindControls(script::Module& lua) {
    // These are statics of the class, so they need no instance. Of the four properties only
    // `selectedObject` has a setter.
    lua.Class<EventCamera, Component>("EventCamera")
        .StaticProperty("currentCamera", &EventCamera::CurrentCamera)
        .StaticProperty("selectedObject", &EventCamera::SelectedObject, &EventCamera::SetSelectedObject)
        .StaticProperty("hoveredObject", &EventCamera::HoveredObject)
        .StaticProperty("isOverUI", &EventCamera::IsOverUI)
        .StaticField("need_send_log", &EventCamera::need_send_log);
    // `scale` is bound to the member, so a script's write runs no setter; `momentum` goes through
    // one.
    lua.Class<DraggableCamera, Component>("DraggableCamera")
        .Field("scale", &DraggableCamera::m_scale)
        .Property("momentum", &DraggableCamera::GetMomentum, &DraggableCamera::SetMomentum)
        .Property("dragStarted", &DraggableCamera::IsDragStarted)
        .Event("onPress", &DraggableCamera::m_on_press)
        .Event("onDrag", &DraggableCamera::m_on_drag)
        .Method("MeasureBounds", &DraggableCamera::MeasureBounds)
        .Method("ConstrainToBounds", &DraggableCamera::ConstrainToBounds)
        .Method("CameraOffset", &DraggableCamera::CameraOffset);
    lua.Class<InputField, Component>("InputField")
        .Property("value", &InputField::GetValue, &InputField::SetValue)
        .Property("isSelected", &InputField::IsSelected, &InputField::SetSelected)
        .Event("onChange", &InputField::m_on_change)
        .Event("onSubmit", &InputField::m_on_submit);
    lua.Class<Button, Component>("Button").Event("onClick", &Button::m_on_click);
    lua.Class<Toggle, Component>("Toggle")
        .Property("value", &Toggle::GetValue, &Toggle::SetValue)
        .Event("onChange", &Toggle::m_on_change);
    lua.Class<Slider, Component>("Slider")
        .Property("value", &Slider::GetValue, &Slider::SetValue)
        .Event("onChange", &Slider::m_on_change);
}

// Serves a tween that has `m_from`, `m_to` and a static `Begin`. The value type follows from the
// members, so colour and position tweens share this code. Duration, delay, style and playing come
// from the `Tweener` registration.
template <class T>
void BindValueTween(script::Module& lua, const std::string& name) {
    lua.Class<T, Tweener>(name).Field("from", &T::m_from).Field("to", &T::m_to).Static("Begin", &T::Begin);
}

void BindTweens(script::Module& lua) {
    lua.Enum<TweenStyle>("Tweener.Style");
    lua.Class<Tweener, Component>("Tweener")
        .Field("duration", &Tweener::m_duration)
        .Field("delay", &Tweener::m_delay)
        .Field("style", &Tweener::m_style)
        .Event("onFinished", &Tweener::m_on_finished)
        .Method("PlayForward", &Tweener::PlayForward)
        .Method("PlayReverse", &Tweener::PlayReverse);
    BindValueTween<TweenAlpha>(lua, "TweenAlpha");
    BindValueTween<TweenColor>(lua, "TweenColor");
    BindValueTween<TweenScale>(lua, "TweenScale");
    BindValueTween<TweenPosition>(lua, "TweenPosition");
    lua.Class<PlayTween, Component>("PlayTween")
        .Event("onFinished", &PlayTween::m_on_finished)
        .Method("Play", &PlayTween::Play);
}

}  // namespace

void BindWidgets(script::Module& lua) {
    BindLooks(lua);
    BindControls(lua);
    BindTweens(lua);
}

}  // namespace kavo::widgets
