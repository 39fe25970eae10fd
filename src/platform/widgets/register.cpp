/*
 * Describes the toolkit's components to the engine's class registry by tying text names to
 * members, then hooks up touch input and the script bindings. `RegisterWidgets` runs the groups
 * one after another, and their order matters to the reader of a class: a toolkit base is
 * registered ahead of the classes that name it, across groups too, as with `Widget` among the
 * images and `Label` among the texts. Delegates and callbacks such as `PlayTween::m_on_finished`
 * are not listed, and are joined from code.
 */
#include "platform/widgets/register.h"

#include "platform/engine/application.h"
#include "platform/engine/class_registry.h"
#include "platform/engine/render/atlas.h"
#include "platform/engine/render/texture.h"
#include "platform/widgets/button.h"
#include "platform/widgets/draggable_camera.h"
#include "platform/widgets/event_camera.h"
#include "platform/widgets/hud_text.h"
#include "platform/widgets/input_field.h"
#include "platform/widgets/label.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/play_tween.h"
#include "platform/widgets/root.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/slider.h"
#include "platform/widgets/spring.h"
#include "platform/widgets/sprite_widget.h"
#include "platform/widgets/text_mesh.h"
#include "platform/widgets/toggle.h"
#include "platform/widgets/tweener.h"
#include "platform/widgets/typewriter.h"

namespace kavo::widgets {

using engine::RegisterClass;

// A struct instead of free functions, because `Slider` and `ScrollBar` name it as a friend and so
// let it take the address of private members such as `m_value`. A class that keeps a listed field
// private needs the same friend line.
struct TemplateFields {
    static void Frames() {
        // `Root` reads both sizes again at each update, so a later change takes effect by itself.
        // A size of zero or less counts as 1 in its arithmetic.
        RegisterClass<Root>("Root")
            .Field("manual_width", &Root::m_manual_width)
            .Field("manual_height", &Root::m_manual_height);
        // Scrolling shifts the clip offset against the node's own movement, so under a scroll view
        // the value given here is only where it starts.
        RegisterClass<Panel>("Panel")
            .Field("depth", &Panel::m_depth)
            .Field("sorting_layer", &Panel::m_sorting_layer)
            .Field("sorting_order", &Panel::m_sorting_order)
            .Field("alpha", &Panel::m_alpha)
            .Field("clipping", &Panel::m_clipping)
            .Field("clip_region", &Panel::m_clip_region)
            .Field("clip_offset", &Panel::m_clip_offset);
        RegisterClass<EventCamera>("EventCamera")
            .Field("receiver_mask", &EventCamera::m_receiver_mask)
            .Field("accepts_events", &EventCamera::m_accepts_events);
        // Has no fields, as its three delegates are filled at run time by code that reaches the
        // component through `Get`.
        RegisterClass<EventListener>("EventListener");
    }

    static void Images() {
        // Size, pivot, colour and depth are listed once here. The classes below that name `Widget`
        // as their base, directly or through `BasicSprite`, do not list them again.
        RegisterClass<Widget>("Widget")
            .Field("width", &Widget::m_width)
            .Field("height", &Widget::m_height)
            .Field("pivot", &Widget::m_pivot)
            .Field("color", &Widget::m_color)
            .Field("depth", &Widget::m_depth)
            .Field("material", &Widget::m_material);
        // A slider whose foreground is drawn as `Filled` sets the fill amount from its own value,
        // so a number given here for such a sprite lasts until the slider next draws.
        RegisterClass<BasicSprite, Widget>("BasicSprite")
            .Field("draw_type", &BasicSprite::m_type)
            .Field("fill_direction", &BasicSprite::m_fill_direction)
            .Field("fill_amount", &BasicSprite::m_fill_amount)
            .Field("invert", &BasicSprite::m_invert);
        // The text is what the registry knows a field by, and it need not match the member:
        // "sprite" stands for `m_sprite_name`. A member can be renamed alone, but a changed text
        // no longer matches data that uses the old one.
        RegisterClass<SpriteWidget, BasicSprite>("SpriteWidget")
            .Field("atlas", &SpriteWidget::m_atlas)
            .Field("sprite", &SpriteWidget::m_sprite_name);
        RegisterClass<TextureWidget, BasicSprite>("TextureWidget")
            .Field("texture", &TextureWidget::m_texture)
            .Field("border", &TextureWidget::m_border)
            .Field("uv_rect", &TextureWidget::m_uv);
    }

    static void Texts() {
        // The base is an engine class and not `Widget`, so this entry relies on the engine having
        // been registered before the toolkit.
        RegisterClass<TextMesh, engine::Renderer>("TextMesh")
            .Field("text", &TextMesh::m_text)
            .Field("font_size", &TextMesh::m_font_size)
            .Field("font_style", &TextMesh::m_font_style)
            .Field("character_size", &TextMesh::m_character_size);
        RegisterClass<Label, Widget>("Label")
            .Field("text", &Label::m_text)
            .Field("font", &Label::m_font)
            .Field("font_size", &Label::m_font_size)
            .Field("font_style", &Label::m_font_style)
            .Field("effect", &Label::m_effect)
            .Field("effect_color", &Label::m_effect_color)
            .Field("effect_distance", &Label::m_effect_distance)
            .Field("spacing_x", &Label::m_spacing_x)
            .Field("spacing_y", &Label::m_spacing_y)
            .Field("alignment", &Label::m_alignment)
            .Field("markup", &Label::m_markup)
            .Field("overflow", &Label::m_overflow)
            .Field("max_lines", &Label::m_max_lines)
            .Field("use_emoji", &Label::m_use_emoji)
            .Field("emoji_alignment", &Label::m_emoji_alignment);
        RegisterClass<Typewriter>("Typewriter").Field("characters_per_second", &Typewriter::m_characters_per_second);
        RegisterClass<HudText>("HudText")
            .Field("font", &HudText::m_font)
            .Field("font_size", &HudText::m_font_size)
            .Field("effect", &HudText::m_effect)
            .Field("effect_color", &HudText::m_effect_color)
            .Field("depth", &HudText::m_depth)
            .Field("rise", &HudText::m_rise)
            .Field("rise_seconds", &HudText::m_rise_seconds);
    }

    static void Scrolling() {
        RegisterClass<Dragger>("Dragger").Field("drag_effect", &Dragger::m_drag_effect);
        RegisterClass<DraggableCamera, Dragger>("DraggableCamera")
            .Field("bounds_root", &DraggableCamera::m_bounds_root)
            .Field("scale", &DraggableCamera::m_scale);
        RegisterClass<DragCamera>("DragCamera").Field("draggable_camera", &DragCamera::m_draggable_camera);
        // `MovementScale` reads the custom movement only under `Movement::Custom`. Under
        // `Vertical` it gives (0, 1), whatever that field holds.
        RegisterClass<ScrollView, Dragger>("ScrollView")
            .Field("movement", &ScrollView::m_movement)
            .Field("custom_movement", &ScrollView::m_custom_movement)
            .Field("content_pivot", &ScrollView::m_content_pivot);
        RegisterClass<DragScrollView>("DragScrollView").Field("scroll_view", &DragScrollView::m_scroll_view);
        // `Spring` is abstract, since its `MoveTo` is pure, so no object of this class itself can
        // exist. The entry holds the fields that its two derived classes share.
        RegisterClass<Spring>("Spring")
            .Field("target", &Spring::m_target)
            .Field("strength", &Spring::m_strength)
            .Field("ignore_time_scale", &Spring::m_ignore_time_scale);
        // This flag changes what the inherited target means: a point in world space when it is
        // set, otherwise one in the space of the node's parent.
        RegisterClass<SpringPosition, Spring>("SpringPosition").Field("world_space", &SpringPosition::m_world_space);
        RegisterClass<SpringPanel, Spring>("SpringPanel");
    }

    static void Controls() {
        RegisterClass<InputField>("InputField")
            .Field("value", &InputField::m_value)
            .Field("placeholder", &InputField::m_placeholder)
            .Field("label", &InputField::m_label)
            .Field("character_limit", &InputField::m_character_limit)
            .Field("validation", &InputField::m_validation)
            .Field("input_type", &InputField::m_input_type)
            .Field("keyboard_type", &InputField::m_keyboard_type)
            .Field("select_all_on_focus", &InputField::m_select_all_on_focus)
            .Field("hide_input", &InputField::userHideInput)
            .Field("native_editor", &InputField::m_native_editor);
        RegisterClass<ButtonColor>("ButtonColor")
            .Field("tween_target", &ButtonColor::m_target)
            .Field("hover", &ButtonColor::m_hover)
            .Field("pressed", &ButtonColor::m_pressed);
        RegisterClass<Button, ButtonColor>("Button");
        RegisterClass<Toggle>("Toggle")
            .Field("value", &Toggle::m_value)
            .Field("group", &Toggle::m_group)
            .Field("instant", &Toggle::m_instant)
            .Field("active_sprite", &Toggle::m_active_sprite);
        // These are pointers to the members themselves and do not lead through `SetValue`, which
        // is where snapping, the range and `m_on_change` are handled. The range is not listed, and
        // stays at 0 to 1 until `SetValueRange` is called.
        RegisterClass<Slider>("Slider")
            .Field("value", &Slider::m_value)
            .Field("steps", &Slider::m_steps)
            .Field("direction", &Slider::m_direction)
            .Field("foreground", &Slider::m_foreground)
            .Field("background", &Slider::m_background)
            .Field("thumb", &Slider::m_thumb);
        // A share of the track from 0 to 1. At the default of 1 the bar fills the track and has
        // nowhere to travel, so touches give it no value.
        RegisterClass<ScrollBar, Slider>("ScrollBar").Field("bar_size", &ScrollBar::m_bar_size);
    }

    // Registers a tween with its two end values. They are listed for each class because
    // `&T::m_from` belongs to `T`, and may have another type in each. The builder is returned so
    // that a caller can chain further fields, which the calls below do not need.
    template <class T>
    static engine::ClassBuilder<T> ValueTween(std::string name) {
        return RegisterClass<T, Tweener>(std::move(name)).Field("from", &T::m_from).Field("to", &T::m_to);
    }

    static void Tweens() {
        // Two of these also steer `PlayTween`: it starts only tweens whose group equals its own,
        // and waits only for those whose style is `Once`.
        RegisterClass<Tweener>("Tweener")
            .Field("duration", &Tweener::m_duration)
            .Field("delay", &Tweener::m_delay)
            .Field("style", &Tweener::m_style)
            .Field("curve", &Tweener::m_curve)
            .Field("ignore_time_scale", &Tweener::m_ignore_time_scale)
            .Field("group", &Tweener::m_group);
        ValueTween<TweenAlpha>("TweenAlpha");
        ValueTween<TweenColor>("TweenColor");
        ValueTween<TweenScale>("TweenScale");
        ValueTween<TweenPosition>("TweenPosition");
        ValueTween<TweenVolume>("TweenVolume");
        // The group has to agree with that of the tweens: with 2 here, a tween left in group 0 is
        // passed over.
        RegisterClass<PlayTween>("PlayTween")
            .Field("target", &PlayTween::m_target)
            .Field("include_children", &PlayTween::m_include_children)
            .Field("group", &PlayTween::m_group)
            .Field("direction", &PlayTween::m_direction)
            .Field("hide_after_reverse", &PlayTween::m_hide_after_reverse);
    }
};

void RegisterWidgets(script::Module& lua) {
    TemplateFields::Frames();
    TemplateFields::Images();
    TemplateFields::Texts();
    TemplateFields::Scrolling();
    TemplateFields::Controls();
    TemplateFields::Tweens();
    // The input step is a static function that serves no single camera, so it is hooked here and
    // not by a component.
    engine::Application::EveryFrame(engine::Application::Phase::Input, EventCamera::ProcessInput);
    // Scripts are bound last, when the classes above are already registered.
    BindWidgets(lua);
}

}  // namespace kavo::widgets
