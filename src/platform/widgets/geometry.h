#pragma once

#include <array>
#include <span>
#include <vector>

#include "platform/engine/fwd.h"
#include "platform/engine/maths.h"

/// What one widget or canvas graphic draws: textured, coloured quads in its node's space.
namespace kavo::widgets {

struct Vertex {
    Vector3 m_position{0};
    /// (0, 0) is the texture's bottom left.
    Vector2 m_uv{0};
    Color m_color = kWhite;
};

/// Bottom left, top left, top right, bottom right; the triangles are 0-1-2 and 2-3-0.
using Quad = std::array<Vertex, 4>;

Quad MakeQuad(const Rect& box, const Rect& uv, Color color);

class Geometry {
public:
    /// Consecutive quads of one texture. With no texture they are plain colour.
    struct Run {
        Ref<engine::Texture> m_texture;
        uint32_t m_count = 0;
    };

    /// Begins a new version.
    void Clear();
    void Add(Ref<engine::Texture> texture, const Quad& quad);
    /// Puts a copy of everything, moved by each offset and in `color`, behind what is there: a shadow or an outline.
    void AddBackdrop(std::span<const Vector2> offsets, Color color);

    std::span<Quad> Quads() { return m_quads; }
    std::span<const Quad> Quads() const { return m_quads; }
    std::span<const Run> Runs() const { return m_runs; }

    /// No two builds, of this or any other geometry, have the same version.
    uint64_t Version() const { return m_version; }
    /// How many times any geometry has been built.
    static uint64_t BuildCount();

private:
    std::vector<Quad> m_quads;
    std::vector<Run> m_runs;
    uint64_t m_version = 0;
};

}  // namespace kavo::widgets
