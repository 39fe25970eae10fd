/*
 * Combines quads under a root into one batch per material and compares what the batch draws with
 * what each source still draws itself. The rule behind the checks is that a visible piece is drawn
 * exactly once, either by its batch or by its own renderer. Combine() fixes which pieces belong to
 * a batch; whether a piece is drawn there is decided anew at each Triangulate(). Hiding a piece,
 * changing its look or switching off the batch therefore takes effect without combining again.
 */
#include "platform/engine/render/static_batching.h"

#include "platform/engine/node.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/render/shader.h"
#include "support/engine_test.h"

namespace kavo::engine {
namespace {

class StaticBatches : public test::EngineTest {
protected:
    StaticBatches() {
        m_root = Node::Create("scene");
        // The offset of 100 sets world positions apart from local ones, so a batch that forgot the
        // root's placement would fail the vertex checks.
        m_root->SetPosition({100, 0, 0});
        m_quad = Create<Mesh>();
        m_quad->m_vertices = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
        m_quad->m_uv = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        m_quad->m_triangles = {0, 1, 2, 2, 3, 0};
        m_quad->RecalculateBounds();
    }

    // Creates a quad below the given parent, or below the root when there is none. `at` is local
    // to that parent, and all pieces share one mesh.
    Ref<MeshRenderer> Piece(std::string name, Ref<Material> material, Vector3 at, Ref<Node> parent = {}) {
        const Ref<Node> node = Node::Create(std::move(name), parent ? parent : m_root);
        node->SetLocalPosition(at);
        const Ref<MeshRenderer> renderer = node->AddComponent<MeshRenderer>();
        renderer->m_mesh = m_quad;
        renderer->SetMaterial(material);
        return renderer;
    }

    // Starts from an empty MeshData at each call, so the counts belong to this one renderer.
    MeshData Drawn(const Renderer& renderer) const {
        MeshData out;
        renderer.Triangulate(*m_camera, out);
        return out;
    }

    Ref<Node> m_root;
    Ref<Mesh> m_quad;
    Ref<Camera> m_camera = Node::Create("camera")->AddComponent<Camera>();
    // Both materials use the same shader. Two batches can thus come only from telling the material
    // objects apart.
    Ref<Material> m_stone = Create<Material>(Shader::Find(Shader::kGrey));
    Ref<Material> m_grass = Create<Material>(Shader::Find(Shader::kGrey));
};

TEST_F(StaticBatches, CombineTheMeshesUnderARootByMaterialOnceAndDrawThemInPlace) {
    const Ref<MeshRenderer> wall = Piece("wall", m_stone, {0, 0, 0});
    const Ref<Node> group = Node::Create("group", m_root);
    group->SetLocalPosition({0, 0, 5});
    const Ref<MeshRenderer> tower = Piece("tower", m_stone, {2, 0, 0}, group);
    const Ref<MeshRenderer> lawn = Piece("lawn", m_grass, {0, 3, 0});
    const Ref<MeshRenderer> hidden = Piece("hidden", m_grass, {0, 6, 0});
    hidden->GetNode()->SetActive(false);

    const std::vector<Ref<CombinedMeshRenderer>> batches = StaticBatching::Combine(m_root);
    ASSERT_EQ(batches.size(), 2u);
    EXPECT_EQ(batches[0]->SharedMaterial(), m_stone);
    EXPECT_EQ(batches[0]->GetNode()->Parent(), m_root);
    EXPECT_EQ(batches[1]->Parts().size(), 2u) << "an inactive piece is taken in for when it shows";

    const MeshData stone = Drawn(*batches[0]);
    ASSERT_EQ(stone.m_vertices.size(), 8u);
    EXPECT_EQ(stone.m_vertices[1], Vector3(101, 0, 0));
    // Index 4 is the first corner of the tower, after the wall's four: 100 from the root and 2 of
    // its own in x, 5 from the group in z.
    EXPECT_EQ(stone.m_vertices[4], Vector3(102, 0, 5));
    EXPECT_EQ(stone.m_uv.size(), 8u);
    // The tower's indices are the quad's own raised by 4, the number of vertices already written
    // for the wall.
    EXPECT_EQ(stone.m_triangles, (std::vector<int32_t>{0, 1, 2, 2, 3, 0, 4, 5, 6, 6, 7, 4}));
    for (const Ref<MeshRenderer>& source : {wall, tower, lawn})
        EXPECT_TRUE(Drawn(*source).m_vertices.empty()) << source->GetNode()->Name();
    // The batch has two parts, lawn and hidden, but only the lawn's four vertices come out.
    EXPECT_EQ(Drawn(*batches[1]).m_vertices.size(), 4u) << "the inactive piece is not drawn";

    EXPECT_TRUE(StaticBatching::Combine(m_root).empty()) << "a second pass combines nothing more";
    // The batch follows its root.
    m_root->SetPosition({0, 0, 0});
    EXPECT_EQ(Drawn(*batches[0]).m_vertices[1], Vector3(1, 0, 0));
}

TEST_F(StaticBatches, APieceThatIsHiddenOrChangesItsLookLeavesTheBatchAndDrawsItself) {
    const Ref<MeshRenderer> wall = Piece("wall", m_stone, {0, 0, 0});
    const Ref<MeshRenderer> gate = Piece("gate", m_stone, {2, 0, 0});
    const Ref<MeshRenderer> tinted = Piece("tinted", m_stone, {4, 0, 0});
    // One material is drawn with one set of properties, so a piece with an override cannot share
    // the batch.
    tinted->m_property_block.SetColor("_Color", kWhite);
    const std::vector<Ref<CombinedMeshRenderer>> batches = StaticBatching::Combine(m_root);
    ASSERT_EQ(batches.size(), 1u);
    EXPECT_EQ(batches[0]->Parts().size(), 2u) << "a piece with overrides of its own stays out";
    EXPECT_EQ(Drawn(*tinted).m_vertices.size(), 4u);

    gate->SetEnabled(false);
    MeshData drawn = Drawn(*batches[0]);
    ASSERT_EQ(drawn.m_vertices.size(), 4u);
    EXPECT_EQ(drawn.m_vertices[1], Vector3(101, 0, 0));
    gate->SetEnabled(true);
    EXPECT_EQ(Drawn(*batches[0]).m_vertices.size(), 8u);

    // The gate now differs from the batch's material. The batch leaves it out, and the gate's own
    // renderer draws it at x = 100 + 2.
    gate->SetMaterial(m_grass);
    drawn = Drawn(*batches[0]);
    EXPECT_EQ(drawn.m_vertices.size(), 4u);
    EXPECT_EQ(drawn.m_triangles, (std::vector<int32_t>{0, 1, 2, 2, 3, 0}));
    const MeshData own = Drawn(*gate);
    ASSERT_EQ(own.m_vertices.size(), 4u);
    EXPECT_EQ(own.m_vertices[0], Vector3(102, 0, 0));

    // A different sorting order also takes the wall out. The gate has already left, so the batch
    // has nothing to draw.
    wall->m_sorting_order = 3;
    EXPECT_EQ(Drawn(*wall).m_vertices.size(), 4u);
    EXPECT_TRUE(Drawn(*batches[0]).m_vertices.empty());
    batches[0]->SetEnabled(false);
    // With its old order back the wall would fit the batch again, but the batch is disabled, so
    // the wall has to draw itself or it would vanish.
    wall->m_sorting_order = 0;
    EXPECT_EQ(Drawn(*wall).m_vertices.size(), 4u) << "a batch switched off draws nobody";
}

}  // namespace
}  // namespace kavo::engine
