#pragma once

#include <optional>
#include <span>
#include <unordered_map>

#include "platform/desktop/gl_object.h"
#include "platform/engine/render/shader.h"
#include "platform/engine/render/texture.h"
#include "platform/widgets/geometry.h"

namespace kavo::desktop {

using widgets::Vertex;

/// All that one draw call fixes.
struct Look {
    bool operator==(const Look&) const = default;

    /// Empty for plain colour.
    Ref<engine::Texture> m_texture;
    Color m_tint = kWhite;
    engine::Blend m_blend = engine::Blend::Alpha;
    bool m_grey = false;
    /// Whether texture coordinates outside 0..1 wrap around.
    bool m_repeat = false;
    /// In world x and y.
    std::optional<Rect> m_clip;
};

/// Indexed triangles in graphics memory.
class TriangleBuffer {
public:
    TriangleBuffer();

    void Upload(std::span<const Vertex> vertices, std::span<const uint32_t> indexes);
    /// Six indexes for each.
    void Upload(std::span<const widgets::Quad> quads);

private:
    friend class Pipeline;

    GlVertexArray m_layout;
    GlBuffer m_vertices;
    GlBuffer m_indexes;
};

/// The one shader program that everything is drawn with, and the engine's textures in graphics memory.
class Pipeline {
public:
    /// Raises `Error`.
    Pipeline();
    Pipeline(const Pipeline&) = delete;
    Pipeline& operator=(const Pipeline&) = delete;
    ~Pipeline();

    /// Clears the picture, and forgets the textures that have been destroyed.
    void BeginPicture();
    /// `viewport` is in pixels. Only opaque looks write depth, and all are tested against it.
    void BeginView(Rect viewport, const Matrix4& world_to_clip, std::optional<Color> clear_color, bool clear_depth);
    void Draw(const TriangleBuffer& triangles, uint32_t first_index, uint32_t index_count, const Look& look);

    int32_t DrawCallCount() const { return m_draw_calls; }

private:
    struct Uploaded {
        GlTexture m_texture;
        uint32_t m_version = 0;
    };

    void Bind(Ref<engine::Texture> texture, bool repeat);

    GLuint m_program;
    GLint m_world_to_clip;
    GLint m_tint;
    GLint m_grey;
    GLint m_clip;
    GlTexture m_white;
    std::unordered_map<Ref<engine::Texture>, Uploaded> m_textures;
    int32_t m_draw_calls = 0;
};

}  // namespace kavo::desktop
