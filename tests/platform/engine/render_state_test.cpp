/*
 * Checks what rendering objects keep between calls: the meshes and colliders of primitives,
 * numbered properties, the aspect and drawing order of cameras, and debug lines that expire. A
 * primitive is followed from its MeshFilter, which holds the geometry, to its MeshRenderer, which
 * writes it into a MeshData in world space. The camera test fixes the screen size first, because
 * an aspect without an override is derived from it. Debug lines age as the fixture steps time.
 */
#include "platform/engine/clock.h"
#include "platform/engine/device.h"
#include "platform/engine/physics/collider.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/render/debug_lines.h"
#include "platform/engine/render/primitives.h"
#include "platform/engine/render/renderer.h"
#include "support/engine_test.h"

namespace kavo::engine {
namespace {

using RenderState = test::EngineTest;

TEST_F(RenderState, PrimitivesShareTheirMeshAndDrawThroughTheirFilter) {
    const Ref<Node> cube = CreatePrimitive(PrimitiveType::Cube);
    const Ref<Node> sphere = CreatePrimitive(PrimitiveType::Sphere);
    EXPECT_EQ(cube->Name(), "Cube");
    const Ref<Mesh> mesh = cube->GetComponent<MeshFilter>()->m_mesh;
    EXPECT_EQ(CreatePrimitive(PrimitiveType::Cube)->GetComponent<MeshFilter>()->m_mesh, mesh);
    // Six faces with four corners of their own make 24 vertices; a cube whose faces shared corners
    // would have 8.
    EXPECT_EQ(mesh->m_vertices.size(), 24u);
    EXPECT_TRUE(Approximately(mesh->m_bounds.size, Vector3(1)));
    const Ref<Mesh> ball = sphere->GetComponent<MeshFilter>()->m_mesh;
    EXPECT_TRUE(Approximately(ball->m_bounds.size, Vector3(1)));
    for (const Vector3& vertex : ball->m_vertices)
        ASSERT_NEAR(glm::length(vertex), 0.5f, 1e-5f);
    EXPECT_TRUE(cube->GetComponent<BoxCollider>());
    EXPECT_TRUE(sphere->GetComponent<CapsuleCollider>());
    EXPECT_THROW(CreatePrimitive(static_cast<PrimitiveType>(7)), RangeError);

    cube->SetPosition({10, 0, 0});
    const Ref<Camera> camera = Node::Create("camera")->AddComponent<Camera>();
    MeshData drawn;
    cube->GetComponent<MeshRenderer>()->Triangulate(*camera, drawn);
    ASSERT_EQ(drawn.m_vertices.size(), 24u);
    // With the cube at x = 10 and an edge of 1, a corner lies at 9.5 or 10.5. The margin of 0.51
    // admits both and leaves room for rounding.
    EXPECT_NEAR(drawn.m_vertices[0].x, 10, 0.51f);

    // The shared mesh stays as it is when one filter takes a copy of its own and clears it.
    const Ref<MeshFilter> filter = cube->GetComponent<MeshFilter>();
    filter->OwnMesh()->Clear();
    EXPECT_TRUE(filter->m_mesh->m_vertices.empty());
    EXPECT_EQ(filter->m_mesh->m_bounds.size, Vector3(0));
    EXPECT_EQ(mesh->m_vertices.size(), 24u);
    // The renderer follows the filter's current mesh, so the cleared copy now yields nothing to
    // draw.
    MeshData none;
    cube->GetComponent<MeshRenderer>()->Triangulate(*camera, none);
    EXPECT_TRUE(none.m_vertices.empty());
}

TEST_F(RenderState, PropertiesAreReachedByNumberAsByName) {
    const int32_t tint = PropertyToId("_TintColor");
    EXPECT_NE(tint, 0);
    EXPECT_EQ(PropertyToId("_TintColor"), tint);
    EXPECT_NE(PropertyToId("_Opacity"), tint);
    EXPECT_EQ(PropertyName(tint), "_TintColor");
    PropertyBlock block;
    block.SetColor(tint, kBlack);
    block.SetFloat(PropertyToId("_Opacity"), 0.5f);
    EXPECT_EQ(block.GetColor("_TintColor"), kBlack);
    EXPECT_EQ(block.GetFloat("_Opacity"), 0.5f);
    EXPECT_TRUE(block.HasProperty(tint));
    // The zero is given a type because a bare 0 could also convert to a null pointer and so
    // compete with the overload that takes a name.
    EXPECT_THROW(block.GetFloat(int32_t{0}), RangeError);
    EXPECT_THROW(block.SetFloat(1'000'000, 1), RangeError);
}

TEST_F(RenderState, ACameraWithATargetTextureLeavesTheScreenAndTakesItsAspect) {
    Screen::SetResolution(400, 200);
    const Ref<Camera> screen = Node::Create("screen")->AddComponent<Camera>();
    const Ref<Camera> showcase = Node::Create("showcase")->AddComponent<Camera>();
    const Ref<RenderTexture> target = Create<RenderTexture>(300, 600);
    showcase->m_target_texture = target;
    EXPECT_THAT(Camera::DrawOrder(), testing::ElementsAre(screen));
    // The aspect is width over height: 300 / 600 = 0.5 for the texture, 400 / 200 = 2 for the
    // screen.
    EXPECT_EQ(showcase->Aspect(), 0.5f);
    EXPECT_EQ(screen->Aspect(), 2);
    screen->SetAspect(1.5f);
    EXPECT_EQ(screen->Aspect(), 1.5f);
    // A negative aspect drops the override of 1.5, and the value comes from the screen again.
    screen->SetAspect(-1);
    EXPECT_EQ(screen->Aspect(), 2);
    EXPECT_EQ(target->DepthBits(), 24);
    EXPECT_FALSE(target->IsCreated());
    target->Create();
    EXPECT_TRUE(target->IsCreated());

    const Ref<Texture> white = Texture::White();
    EXPECT_EQ(white->GetPixel(1, 1), kWhite);
    EXPECT_EQ(Texture::White(), white);
    // The shared texture can be destroyed by anyone who holds it, so White() has to notice that
    // and supply a live one at the next call.
    DestroyNow(white);
    EXPECT_TRUE(Texture::White());
    EXPECT_EQ(Texture::White()->m_filter_mode, FilterMode::Bilinear);
}

TEST_F(RenderState, DebugLinesLastTheirDuration) {
    DebugLines::DrawLine({0, 0, 0}, {1, 0, 0}, kWhite, 1);
    DebugLines::DrawRay({0, 0, 0}, {0, 2, 0});
    ASSERT_EQ(DebugLines::Current().size(), 2u);
    EXPECT_EQ(DebugLines::Current()[1].m_end, Vector3(0, 2, 0));
    // The ray was given no duration and is gone after one step. The line has used 0.5 of its 1
    // second; the next step brings it to 1.1 and removes it.
    Step(1, 0.5);
    EXPECT_EQ(DebugLines::Current().size(), 1u);
    Step(1, 0.6);
    EXPECT_TRUE(DebugLines::Current().empty());
}

}  // namespace
}  // namespace kavo::engine
