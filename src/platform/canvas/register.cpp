/*
 * Publishes the canvas components to the engine's class registry, each under a string name with
 * its named fields, and hooks the canvas into the frame loop. RegisterCanvas calls Layout for the
 * components, then Graphics for what is drawn, and then adds the two steps that run every frame.
 * Most names lead straight to a member, so they bypass the class's setter with its clamping and
 * callbacks; two go through accessors instead.
 */
#include "platform/canvas/register.h"

#include "platform/canvas/button.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/canvas_skeleton.h"
#include "platform/canvas/content_size_fitter.h"
#include "platform/canvas/dropdown.h"
#include "platform/canvas/event_system.h"
#include "platform/canvas/image.h"
#include "platform/canvas/input_field.h"
#include "platform/canvas/mesh_graphic.h"
#include "platform/canvas/scroll_rect.h"
#include "platform/canvas/slider.h"
#include "platform/canvas/text.h"
#include "platform/canvas/toggle.h"
#include "platform/engine/application.h"
#include "platform/engine/class_registry.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/render/material.h"
#include "platform/engine/render/sprite.h"

namespace kavo::canvas {

using engine::RegisterClass;

// One struct holds all the registrations so that classes such as RectTransform and Slider need a
// single friend declaration to let it take pointers to their private members.
struct TemplateFields {
    static void Layout() {
        // The anchored position is only noted as wanted here, not applied through
        // SetAnchoredPosition. The next Arrange, such as the one in OnCreate, turns it into a
        // local position with the anchors, pivot and parent of that moment, so it does not matter
        // in which order the fields were written. Until then the getter returns the wanted value.
        RegisterClass<RectTransform>("RectTransform")
            .Field("anchor_min", &RectTransform::m_anchor_min)
            .Field("anchor_max", &RectTransform::m_anchor_max)
            .Field("pivot", &RectTransform::m_pivot)
            .Field("size_delta", &RectTransform::m_size_delta)
            .Property("anchored_position", &RectTransform::AnchoredPosition,
                      [](RectTransform& rect, Vector2 position) { rect.m_wanted_position = position; });
        RegisterClass<Canvas>("Canvas")
            .Field("sorting_layer", &Canvas::m_sorting_layer)
            .Field("sorting_order", &Canvas::m_sorting_order)
            .Field("override_sorting", &Canvas::m_override_sorting)
            .Field("camera", &Canvas::m_camera)
            .Field("plane_distance", &Canvas::m_plane_distance)
            .Field("reference_height", &Canvas::m_reference_height);
        RegisterClass<ContentSizeFitter>("ContentSizeFitter")
            .Field("fit_width", &ContentSizeFitter::m_fit_width)
            .Field("fit_height", &ContentSizeFitter::m_fit_height);
        RegisterClass<GraphicRaycaster>("GraphicRaycaster");
        RegisterClass<CanvasGroup>("CanvasGroup")
            .Field("alpha", &CanvasGroup::m_alpha)
            .Field("blocks_raycasts", &CanvasGroup::m_blocks_raycasts);
        RegisterClass<GridLayoutGroup>("GridLayoutGroup")
            .Field("cell_size", &GridLayoutGroup::m_cell_size)
            .Field("spacing", &GridLayoutGroup::m_spacing)
            .Field("columns", &GridLayoutGroup::m_columns);
        RegisterClass<EventSystem>("EventSystem");
        RegisterClass<StandaloneInputModule>("StandaloneInputModule");
        // The registered string differs from the C++ name, as it does for the toggle, slider and
        // input field below, so renaming the class does not rename the entry.
        RegisterClass<Button>("CanvasButton").Field("interactable", &Button::m_interactable);
        // The state goes to the member without SetIsOn, so m_on_value_changed does not run;
        // OnEnable brings the check mark in line.
        RegisterClass<Toggle>("CanvasToggle")
            .Field("is_on", &Toggle::m_is_on)
            .Field("interactable", &Toggle::m_interactable)
            .Field("graphic", &Toggle::m_graphic);
        RegisterClass<Dropdown>("Dropdown")
            .Field("options", &Dropdown::m_options)
            .Field("value", &Dropdown::m_value)
            .Field("interactable", &Dropdown::m_interactable)
            .Field("caption_text", &Dropdown::m_caption_text)
            .Field("template", &Dropdown::m_template);
        RegisterClass<RectMask>("RectMask");
        RegisterClass<ScrollRect>("ScrollRect").Field("content", &ScrollRect::m_content);
        // The value is stored as it stands, neither held between min and max nor reported to
        // m_on_change, so the three can be written in any order. OnEnable then places the fill and
        // the handle.
        RegisterClass<Slider>("CanvasSlider")
            .Field("value", &Slider::m_value)
            .Field("min", &Slider::m_min)
            .Field("max", &Slider::m_max)
            .Field("interactable", &Slider::m_interactable)
            .Field("fill", &Slider::m_fill)
            .Field("handle", &Slider::m_handle);
        // The text goes through SetText, unlike the plain members before it, so whatever the
        // setter does on a change happens here too.
        RegisterClass<InputField>("CanvasInputField")
            .Field("text_component", &InputField::m_text_component)
            .Field("placeholder", &InputField::m_placeholder)
            .Field("content_type", &InputField::m_content_type)
            .Field("line_type", &InputField::m_line_type)
            .Property("text", &InputField::GetText, &InputField::SetText);
    }

    static void Graphics() {
        // Comes ahead of the classes that name Graphic as their second template argument; those
        // list just the fields they add, and MeshGraphic and CanvasSkeleton add none.
        RegisterClass<Graphic>("Graphic")
            .Field("color", &Graphic::m_color)
            .Field("material", &Graphic::m_material)
            .Field("raycast_target", &Graphic::m_raycast_target);
        RegisterClass<MeshGraphic, Graphic>("MeshGraphic");
        RegisterClass<Image, Graphic>("Image")
            .Field("sprite", &Image::m_sprite)
            .Field("draw_type", &Image::m_type)
            .Field("fill_direction", &Image::m_fill_direction)
            .Field("fill_amount", &Image::m_fill_amount)
            .Field("alpha_hit_threshold", &Image::m_alpha_hit_threshold);
        RegisterClass<CanvasSkeleton, Graphic>("CanvasSkeleton");
        RegisterClass<RawImage, Graphic>("RawImage").Field("texture", &RawImage::m_texture);
        RegisterClass<Text, Graphic>("Text")
            .Field("text", &Text::m_text)
            .Field("font", &Text::m_font)
            .Field("font_size", &Text::m_font_size)
            .Field("font_style", &Text::m_font_style)
            .Field("alignment", &Text::m_alignment)
            .Field("wrap", &Text::m_wrap)
            .Field("truncate", &Text::m_truncate)
            .Field("rich_text", &Text::m_rich_text);
        // Shadow, Outline and Outline8 name this class as their base and list no fields of their
        // own.
        RegisterClass<Backdrop>("Backdrop").Field("color", &Backdrop::m_color).Field("distance", &Backdrop::m_distance);
        RegisterClass<Shadow, Backdrop>("Shadow");
        RegisterClass<Outline, Backdrop>("Outline");
        RegisterClass<Outline8, Backdrop>("Outline8");
    }
};

void RegisterCanvas(script::Module&) {
    TemplateFields::Layout();
    TemplateFields::Graphics();
    // Both steps belong to the application rather than to one canvas or event system, so
    // ProcessInput itself has to check whether an event system holds it back.
    engine::Application::EveryFrame(engine::Application::Phase::Input, ProcessInput);
    engine::Application::EveryFrame(engine::Application::Phase::BeforeGui, RebuildGraphics);
}

}  // namespace kavo::canvas
