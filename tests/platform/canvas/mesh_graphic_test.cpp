/*
 * Checks when a MeshGraphic builds its mesh and how the triangles become quads. A changed graphic
 * is built once, after the late updates of the frame, and stays as it is until SetVerticesDirty
 * asks for a new mesh. Probe writes down its calls, so the test can compare their order as one
 * string.
 */
#include "platform/canvas/mesh_graphic.h"

#include "base/error.h"
#include "canvases.h"
#include "platform/engine/render/texture.h"
#include "platform/widgets/draw_list.h"

namespace kavo::canvas {
namespace {

/// Builds a square and a lone triangle, and notes the order of its calls.
struct Probe final : MeshGraphic {
    void OnUpdate() override {
        m_calls += "update ";
        // Clears the mark while reading it, so a mesh is noted in the first update after it was
        // built and not again.
        if (std::exchange(m_built, false))
            m_calls += "sees-mesh ";
    }
    void OnLateUpdate() override { m_calls += "late "; }
    Ref<engine::Texture> MainTexture() const override { return m_texture; }
    void OnPopulateMesh(VertexHelper& helper, const Rect&) override {
        m_calls += "mesh ";
        m_built = true;
        EXPECT_EQ(helper.VertexCount(), 0);
        for (const Vector2& corner : {Vector2(0, 1), Vector2(1, 1), Vector2(1, 0), Vector2(0, 0), Vector2(2, 0)})
            helper.AddVert({corner, 0}, kWhite, corner);
        // The first two triangles share the edge from 0 to 2 and become one quad. The third has no
        // partner and becomes a quad of its own.
        helper.AddTriangle(0, 1, 2);
        helper.AddTriangle(0, 2, 3);
        helper.AddTriangle(2, 4, 3);
    }

    std::string m_calls;
    bool m_built = false;
    Ref<engine::Texture> m_texture = engine::Create<engine::Texture>(2, 2);
};

TEST_F(Canvases, AChangedGraphicsMeshIsBuiltAfterTheLateUpdateAndSeenInTheNextUpdate) {
    const auto probe = Add<Probe>();
    Step();
    EXPECT_EQ(probe->m_calls, "update late mesh ");
    Step();
    probe->SetVerticesDirty();
    Step();
    EXPECT_EQ(probe->m_calls, "update late mesh update sees-mesh late update late mesh ");

    const widgets::Geometry& geometry = probe->GetGeometry();
    ASSERT_EQ(geometry.Quads().size(), 2u);
    EXPECT_EQ(geometry.Runs()[0].m_texture, probe->m_texture);
    // The square keeps its corners in turn; the triangle doubles its last.
    EXPECT_EQ(geometry.Quads()[0][3].m_uv, Vector2(0, 0));
    EXPECT_EQ(geometry.Quads()[1][2].m_position, geometry.Quads()[1][3].m_position);
}

TEST_F(Canvases, ATriangleMayNameOnlyVerticesThatExist) {
    VertexHelper helper;
    helper.AddVert({}, kWhite, {});
    // With one vertex, 0 is the highest index allowed. The indices are checked before they are
    // stored, so a refused triangle leaves nothing behind.
    EXPECT_THROW(helper.AddTriangle(0, 0, 1), Error);
    EXPECT_THROW(helper.AddTriangle(-1, 0, 0), Error);
    EXPECT_EQ(helper.IndexCount(), 0);
}

}  // namespace
}  // namespace kavo::canvas
