#pragma once

#include <compare>
#include <unordered_map>
#include <vector>

#include "platform/desktop/pipeline.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/render/renderer.h"
#include "platform/widgets/draw_list.h"

namespace kavo::desktop {

/// Draws what the cameras see, and the immediate-mode GUI over it. The user interface stays in graphics memory while
/// it is unchanged; renderers are gathered anew for each picture, and neighbours that look alike share a draw call.
class ScenePainter {
public:
    void Paint(const std::vector<Ref<engine::Camera>>& cameras);
    int32_t DrawCallCount() const { return m_pipeline.DrawCallCount(); }

private:
    /// What one camera shows of the user interface.
    struct Interface {
        widgets::DrawList m_list;
        TriangleBuffer m_triangles;
        uint32_t m_uploaded_version = 0;
    };

    /// A renderer or one of the interface's calls. Lower ranks draw first.
    struct Item {
        struct Rank {
            auto operator<=>(const Rank&) const = default;

            bool m_blended = true;
            int32_t m_sorting_layer = 0;
            int32_t m_sorting_order = 0;
            int32_t m_render_queue = 0;
            /// Minus the distance from the camera.
            float m_nearness = 0;
            int32_t m_sequence = 0;
        };

        Rank m_rank;
        const engine::Renderer* m_renderer = nullptr;
        const widgets::DrawCall* m_call = nullptr;
    };

    void PaintCamera(engine::Camera& camera);
    Interface& UpdateInterface(engine::Camera& camera);
    void ListItems(const engine::Camera& camera, const Interface& interface);
    void PaintImageEffects(const engine::Camera& camera);
    void PaintGui();

    void AddRenderer(const engine::Renderer& renderer, const engine::Camera& camera);
    void AddQuad(const widgets::Quad& quad, const Look& look);
    /// Gives the index that the next vertex will have.
    uint32_t BeginBatch(const Look& look);
    void FlushBatch();

    Pipeline m_pipeline;
    std::unordered_map<Ref<engine::Camera>, Interface> m_interfaces;
    std::vector<Item> m_items;

    Look m_batch_look;
    std::vector<Vertex> m_batch_vertices;
    std::vector<uint32_t> m_batch_indexes;
    TriangleBuffer m_batch_triangles;
    engine::MeshData m_mesh;
};

}  // namespace kavo::desktop
