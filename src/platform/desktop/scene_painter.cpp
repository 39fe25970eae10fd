/*
 * Paints each camera in turn and then the immediate-mode GUI on top. A camera's renderers and
 * interface calls are merged into one sorted list; renderers are collected in a batch, while
 * interface calls are drawn straight from their own buffer. The batch and its look are shared by
 * all the painting methods, so it must be flushed before the view changes or anything is drawn
 * without it.
 */
#include "platform/desktop/scene_painter.h"

#include <glm/gtc/matrix_transform.hpp>

#include "base/utf16.h"
#include "platform/canvas/canvas.h"
#include "platform/engine/device.h"
#include "platform/engine/gui/gui.h"
#include "platform/engine/render/image_effect.h"
#include "platform/widgets/glyph_source.h"

namespace kavo::desktop {

using engine::Camera;
using engine::Material;
using engine::Renderer;

namespace {

// Also the queue of renderers without a material, which therefore sort among the interface's
// calls.
constexpr int32_t kInterfaceQueue = 3000;
constexpr uint32_t kIndexesPerQuad = 6;
constexpr Vector4 kUntransformedTexture{1, 1, 0, 0};

Look LookOf(Ref<Material> material, Ref<engine::Texture> texture) {
    // Without a material the look keeps its defaults: white, alpha blended and not grey.
    if (!material)
        return {texture};
    const Ref<engine::Shader> shader = material->GetShader();
    return {texture, material->MainColor(), shader->m_blend, shader->m_grey};
}

Look LookOf(const widgets::DrawCall& call) {
    Look look = LookOf(call.m_state.m_material, call.m_texture);
    look.m_clip = call.m_state.m_clip;
    // Clipping and panel alpha work through blending.
    if (look.m_blend == engine::Blend::Opaque)
        look.m_blend = engine::Blend::Alpha;
    return look;
}

// A mesh may have fewer texture coordinates or colours than vertices, and the fallback fills in
// the rest.
template <class T>
T ElementOr(const std::vector<T>& list, size_t index, T fallback) {
    return index < list.size() ? list[index] : fallback;
}

/// The GUI counts y from the top.
Rect FromBottom(Rect rect) {
    // On a screen 600 high, a rectangle at y 10 with height 20 has its lower edge at 570.
    return {rect.x, static_cast<float>(engine::Screen::Height()) - rect.y - rect.height, rect.width, rect.height};
}

}  // namespace

void ScenePainter::Paint(const std::vector<Ref<Camera>>& cameras) {
    std::erase_if(m_interfaces, [](const auto& entry) { return !entry.first; });
    m_pipeline.BeginPicture();
    for (const Ref<Camera> camera : cameras)
        if (camera)
            PaintCamera(*camera);
    PaintGui();
}

void ScenePainter::PaintCamera(Camera& camera) {
    using engine::CameraClear;
    // Cameras of other types leave the colours of earlier cameras in place, so they draw over
    // them. Skybox gets the plain background colour, just as SolidColor does.
    const bool clears_color = camera.m_render_type == engine::CameraRenderType::Base &&
                              (camera.m_clear == CameraClear::SolidColor || camera.m_clear == CameraClear::Skybox);
    m_pipeline.BeginView(camera.PixelRect(), camera.ProjectionMatrix() * camera.ViewMatrix(),
                         clears_color ? std::optional(camera.m_background) : std::nullopt,
                         camera.m_clear != CameraClear::Nothing);

    const Interface& interface = UpdateInterface(camera);
    ListItems(camera, interface);
    for (const Item& item : m_items) {
        if (item.m_renderer) {
            AddRenderer(*item.m_renderer, camera);
            continue;
        }
        // The batch holds renderers that rank below this call, so they have to be drawn before it.
        FlushBatch();
        // Quads are turned into indexes: a call for 2 quads from quad 5 draws 12 indexes from
        // index 30.
        m_pipeline.Draw(interface.m_triangles, item.m_call->m_first_quad * kIndexesPerQuad,
                        item.m_call->m_quad_count * kIndexesPerQuad, LookOf(*item.m_call));
    }
    // The next BeginView replaces the matrix, and a batch left over would be drawn with the wrong
    // one.
    FlushBatch();
    PaintImageEffects(camera);
}

// Each effect on the camera's own node becomes one quad over its whole view, in the main colour of
// the effect's material. The projection runs from 0 to 1, so the unit rectangle fills the view,
// and the depth is cleared so that the scene cannot hide it.
void ScenePainter::PaintImageEffects(const Camera& camera) {
    for (const Ref<engine::ImageEffect> effect : engine::ImageEffect::AllEnabled()) {
        const Ref<Material> material = effect->EffectMaterial();
        if (!material || effect->GetNode() != camera.GetNode())
            continue;
        m_pipeline.BeginView(camera.PixelRect(), glm::ortho(0.0f, 1.0f, 0.0f, 1.0f), std::nullopt, true);
        AddQuad(widgets::MakeQuad({0, 0, 1, 1}, {}, material->MainColor()), {});
        FlushBatch();
    }
}

ScenePainter::Interface& ScenePainter::UpdateInterface(Camera& camera) {
    Interface& interface = m_interfaces[&camera];
    widgets::DrawList& list = interface.m_list;
    list.Begin();
    widgets::AddWidgets(list, camera.m_culling_mask);
    canvas::AddGraphics(list, camera.m_culling_mask);
    list.End();
    // The list is rebuilt for every picture, but its quads are uploaded only when the version has
    // moved on.
    if (std::exchange(interface.m_uploaded_version, list.Version()) != list.Version())
        interface.m_triangles.Upload(list.Quads());
    return interface;
}

// The items point into the interface's list of calls, so they are valid only until that list is
// next rebuilt.
void ScenePainter::ListItems(const Camera& camera, const Interface& interface) {
    m_items.clear();
    for (const Ref<Renderer> renderer : Renderer::AllEnabled()) {
        if (!camera.Sees(renderer->GetNode()->Layer()))
            continue;
        const Bounds bounds = renderer->WorldBounds();
        const float distance = camera.WorldToViewportPoint(bounds.center).z;
        // NaN compares with nothing, and a rank that contains it would break the ordering that the
        // sort needs.
        if (std::isnan(distance) || !camera.Sees(bounds))
            continue;
        const Ref<Material> material = renderer->SharedMaterial();
        // Ranks compare field by field in the order they are declared. False sorts before true, so
        // opaque renderers come first and lay down the depth that blended ones are tested against.
        // Distances 10 and 4 become -10 and -4, so the farther one is drawn first. The instance id
        // settles ties, which keeps the order the same from picture to picture.
        m_items.push_back({{LookOf(material, {}).m_blend != engine::Blend::Opaque, renderer->SortingLayerId(),
                            renderer->m_sorting_order, material ? material->RenderQueue() : kInterfaceQueue, -distance,
                            renderer->InstanceId()},
                           renderer.Get()});
    }
    // Among equals the interface is in front, and keeps its own order.
    for (const widgets::DrawCall& call : interface.m_list.Calls())
        m_items.push_back({{true, call.m_state.m_sorting_layer, call.m_state.m_sorting_order, kInterfaceQueue,
                            std::numeric_limits<float>::infinity(), CountOf(m_items)},
                           nullptr,
                           &call});
    // The sort does not preserve the order of equals, so the interface's calls carry their
    // position in the list as the last field. Their infinite nearness puts them after renderers of
    // the same layer, order and queue.
    std::ranges::sort(m_items, {}, &Item::m_rank);
}

void ScenePainter::AddRenderer(const Renderer& renderer, const Camera& camera) {
    // The mesh is a member and is cleared, not made anew, so that its lists keep their memory from
    // one renderer to the next.
    m_mesh.m_vertices.clear();
    m_mesh.m_triangles.clear();
    m_mesh.m_uv.clear();
    m_mesh.m_colors.clear();
    renderer.Triangulate(camera, m_mesh);
    // Leaves before a look is chosen, so a renderer with nothing to draw does not split the batch.
    if (m_mesh.m_triangles.empty())
        return;

    const Ref<Material> material = renderer.SharedMaterial();
    // Values set on the renderer win over those of its material.
    const engine::PropertyBlock& overrides = renderer.m_property_block;
    const Vector4 transform =
        overrides.GetVector(engine::kMainTextureTransformProperty,
                            material ? material->GetVector(engine::kMainTextureTransformProperty, kUntransformedTexture)
                                     : kUntransformedTexture);
    Look look = LookOf(material, renderer.MainTexture());
    // Wrapping is used only where it may be needed, such as for a coordinate of 1.2. Otherwise
    // clamping keeps filtering at one edge from picking up the opposite one.
    look.m_repeat = transform != kUntransformedTexture || std::ranges::any_of(m_mesh.m_uv, [](const Vector2& uv) {
                        return uv != glm::clamp(uv, 0.0f, 1.0f);
                    });
    // The tint goes into the vertices, so that it does not split the batch.
    const Color tint = overrides.GetColor(engine::kColorProperty, std::exchange(look.m_tint, kWhite));

    // The mesh counts its vertices from 0, so its indexes are shifted by those already in the
    // batch: with 40 there, index 2 becomes 42.
    const uint32_t first = BeginBatch(look);
    // The first two numbers of the transform scale and the last two shift: (0.5, 1) under (2, 2,
    // 0.25, 0) gives (1.25, 2).
    for (size_t i = 0; i < m_mesh.m_vertices.size(); ++i)
        m_batch_vertices.push_back(
            {m_mesh.m_vertices[i],
             ElementOr(m_mesh.m_uv, i, {}) * Vector2(transform) + Vector2(transform.z, transform.w),
             ElementOr(m_mesh.m_colors, i, kWhite) * tint});
    // Triples that HasTriangleAt turns down are left out, but their vertices stay, so the other
    // indexes remain right.
    for (size_t start = 0; start < m_mesh.m_triangles.size(); start += 3)
        if (m_mesh.HasTriangleAt(start))
            for (const int32_t index : std::span(m_mesh.m_triangles).subspan(start, 3))
                m_batch_indexes.push_back(first + index);
}

void ScenePainter::PaintGui() {
    if (engine::Gui::Commands().empty())
        return;
    const Rect screen = Rect::FromMinMax({0, 0}, {engine::Screen::Width(), engine::Screen::Height()});
    // One unit is one pixel, with the origin at the bottom left. Clearing the depth keeps the
    // scene from hiding the GUI.
    m_pipeline.BeginView(screen, glm::ortho(0.0f, screen.width, 0.0f, screen.height), std::nullopt, true);
    engine::FontMetrics& metrics = engine::GetFontMetrics();
    for (const engine::Gui::Command& command : engine::Gui::Commands()) {
        const Rect box = FromBottom(command.m_rect);
        const Rect clip = FromBottom(command.m_clip);
        if (command.m_text.empty())
            AddQuad(widgets::MakeQuad(box, {}, command.m_color), {.m_clip = clip});

        const int32_t size = command.m_font_size;
        // The pen sits on the baseline, one ascent below the top of the box. It moves only
        // sideways, so the text stays on one line.
        Vector2 pen(box.x, box.Max().y - metrics.Ascent({}, size));
        for (std::string_view rest = command.m_text; !rest.empty();) {
            const char32_t character = TakeCodePoint(rest);
            if (const auto glyph = widgets::GetGlyphSource().Find({}, character, size, engine::FontStyle::Normal)) {
                // Only the place is rounded, to line pictures up with the screen's pixels, while
                // the pen keeps its fraction so that errors do not add up. With advances of 7.4
                // from 0, the third character is at 14.8 and drawn at 15; a pen rounded at each
                // step would be at 14.
                const Rect place =
                    Rect::FromMinMax(glm::round(pen) + glyph->m_box.Min(), glm::round(pen) + glyph->m_box.Max());
                AddQuad(widgets::MakeQuad(place, glyph->m_uv, command.m_color),
                        {.m_texture = glyph->m_texture, .m_clip = clip});
            }
            // Characters without a picture, such as spaces, still move the pen.
            pen.x += metrics.Advance({}, character, size, engine::FontStyle::Normal);
        }
    }
    FlushBatch();
}

void ScenePainter::AddQuad(const widgets::Quad& quad, const Look& look) {
    const uint32_t first = BeginBatch(look);
    m_batch_vertices.insert(m_batch_vertices.end(), quad.begin(), quad.end());
    // Two triangles that share a diagonal: from vertex 4 they are 4, 5, 6 and 6, 7, 4.
    m_batch_indexes.insert(m_batch_indexes.end(), {first, first + 1, first + 2, first + 2, first + 3, first});
}

uint32_t ScenePainter::BeginBatch(const Look& look) {
    // The flush must come before the new look is stored, because it draws with the old one, and
    // before the size is read, because it empties the vertices and numbering starts again at 0.
    if (look != m_batch_look)
        FlushBatch();
    m_batch_look = look;
    return static_cast<uint32_t>(m_batch_vertices.size());
}

void ScenePainter::FlushBatch() {
    // With no indexes nothing is drawn, so callers may flush at any time.
    if (!m_batch_indexes.empty()) {
        m_batch_triangles.Upload(m_batch_vertices, m_batch_indexes);
        m_pipeline.Draw(m_batch_triangles, 0, static_cast<uint32_t>(m_batch_indexes.size()), m_batch_look);
    }
    // Cleared even when nothing was drawn, since a mesh may have added vertices without a single
    // triangle.
    m_batch_vertices.clear();
    m_batch_indexes.clear();
}

}  // namespace kavo::desktop
