/*
 * Collects quads in drawing order and groups neighbours that share a texture into runs. The run
 * counts add up to the number of quads, so walking the runs and the quads side by side finds each
 * quad's texture; `AddBackdrop` relies on this.
 */
#include "platform/widgets/geometry.h"

namespace kavo::widgets {
namespace {

// Shared by all geometries, which is what keeps their versions distinct.
uint64_t g_builds = 0;

}  // namespace

Quad MakeQuad(const Rect& box, const Rect& uv, Color color) {
    const auto corner = [&](Vector2 at) {
        return Vertex{Vector3(box.Min() + box.Size() * at, 0), uv.Min() + uv.Size() * at, color};
    };
    return {corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})};
}

void Geometry::Clear() {
    m_quads.clear();
    m_runs.clear();
    m_version = ++g_builds;
}

void Geometry::Add(Ref<engine::Texture> texture, const Quad& quad) {
    // Comparing with just the last run keeps the drawing order: textures A, B, A make three runs.
    if (m_runs.empty() || m_runs.back().m_texture.Id() != texture.Id())
        m_runs.push_back({texture, 0});
    ++m_runs.back().m_count;
    m_quads.push_back(quad);
}

void Geometry::AddBackdrop(std::span<const Vector2> offsets, Color color) {
    // Emptied first, so that the copies go in before the originals: 10 quads with 4 offsets become
    // 50, the last 10 unchanged.
    const std::vector<Quad> front = std::exchange(m_quads, {});
    const std::vector<Run> runs = std::exchange(m_runs, {});
    const auto add_copy = [&](const auto& edit) {
        auto next = front.begin();
        for (const Run& run : runs) {
            for (uint32_t i = 0; i < run.m_count; ++i) {
                Quad quad = *next++;
                std::ranges::for_each(quad, edit);
                Add(run.m_texture, quad);
            }
        }
    };
    for (const Vector2& offset : offsets) {
        add_copy([&](Vertex& vertex) {
            vertex.m_position += Vector3(offset, 0);
            vertex.m_color = color.WithAlpha(color.a * vertex.m_color.a);
        });
    }
    add_copy([](Vertex&) {});
}

uint64_t Geometry::BuildCount() {
    return g_builds;
}

}  // namespace kavo::widgets
