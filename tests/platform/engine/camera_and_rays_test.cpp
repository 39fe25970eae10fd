/*
 * Checks cameras, rays, triggers and ribbon meshes with numbers that can be worked out by hand on
 * a screen of 400 by 200. Place gives a fresh node a position and one component. Rays and
 * visibility are asked right after a node is moved and must see its new place, while contacts and
 * trails are followed from Step to Step.
 */
#include "platform/engine/device.h"
#include "platform/engine/physics/physics.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/render/renderer.h"
#include "support/engine_test.h"

namespace kavo::engine {
namespace {

using testing::ElementsAre;

MATCHER_P3(IsNear, x, y, z, "") {
    *result_listener << arg.x << ", " << arg.y << ", " << arg.z;
    return glm::distance(arg, Vector3(x, y, z)) < 1e-2f;
}

class Space : public test::EngineTest {
protected:
    Space() { Screen::SetResolution(400, 200); }

    template <class T>
    static Ref<T> Place(Vector3 position) {
        const Ref<Node> node = Node::Create("node");
        node->SetPosition(position);
        return node->AddComponent<T>();
    }
};

TEST_F(Space, AnOrthographicCameraMapsItsViewportWhateverItsScale) {
    const auto camera = Build(R"({"position": [10, 0, 0], "scale": [0.01, 0.01, 0], "components": [{"type": "Camera",
        "orthographic": true, "orthographic_size": 1, "near": -5, "rect": [0.5, 0, 0.5, 1]}]})")
                            ->GetComponent<Camera>();
    // The viewport is the right half, 200 by 200 pixels, and shows 1 unit each way from x = 10. So
    // x = 11 falls on the right edge, 400, and y = -1 on the bottom. The node's scale, which is
    // zero along z, must not enter into it.
    EXPECT_THAT(camera->WorldToScreenPoint({11, -1, 3}), IsNear(400, 0, 3));
    EXPECT_THAT(camera->ScreenToWorldPoint({200, 200, 0}), IsNear(9, 1, 0));
    EXPECT_THAT(camera->ScreenPointToRay({300, 100}).origin, IsNear(10, 0, -5));
}

TEST_F(Space, APerspectiveCamerasPointsRaysAndMatricesAgree) {
    const auto camera = Place<Camera>({0, 10, -10});
    camera->GetNode()->SetEulerAngles({45, 20, 0});
    const Vector3 world(3, 0, 2);
    const Vector3 screen = camera->WorldToScreenPoint(world);
    EXPECT_THAT(camera->ScreenToWorldPoint(screen), IsNear(3, 0, 2));

    const Ray ray = camera->ScreenPointToRay(screen);
    EXPECT_THAT(ray.PointAt(glm::distance(ray.origin, world)), IsNear(3, 0, 2));

    const Vector4 clip = camera->ProjectionMatrix() * camera->ViewMatrix() * Vector4(world, 1);
    // Clip coordinates divided by w run from -1 to 1 across the view, so adding 1 and multiplying
    // by half the screen gives pixels; w itself is the depth in front of the camera.
    EXPECT_THAT(screen, IsNear((clip.x / clip.w + 1) * 200, (clip.y / clip.w + 1) * 100, clip.w));
}

TEST_F(Space, OverlaysDrawOnlyThroughAStackAndReportEvenWithoutADisplay) {
    const auto base = Place<Camera>({});
    const std::array overlays{Place<Camera>({}), Place<Camera>({}), Place<Camera>({}), Place<Camera>({})};
    for (const Ref<Camera> overlay : overlays)
        overlay->m_render_type = CameraRenderType::Overlay;
    base->m_stack = {overlays[2], overlays[1], overlays[0]};
    DestroyNow(overlays[1]);
    // Overlay 1 was destroyed while in the stack and is passed over; overlay 3 is in no stack and
    // isn't drawn.
    EXPECT_THAT(Camera::DrawOrder(), ElementsAre(base, overlays[2], overlays[0]));

    overlays[0]->m_on_rendered = [&] { overlays[0]->SetEnabled(false); };
    Step();
    EXPECT_THAT(Camera::DrawOrder(), ElementsAre(base, overlays[2]));
}

TEST_F(Space, ARendererIsVisibleOnlyInViewOfACameraThatSeesItsLayer) {
    const auto camera = Place<Camera>({});
    const auto renderer = Place<MeshRenderer>({0, 0, 5});
    EXPECT_TRUE(renderer->IsVisible());
    camera->m_culling_mask = LayerMask(31);
    EXPECT_FALSE(renderer->IsVisible());
    renderer->GetNode()->SetLayer(31);
    // The layer now fits the mask, but the node has moved behind the camera.
    renderer->GetNode()->SetPosition({0, 0, -5});
    EXPECT_FALSE(renderer->IsVisible());
}

TEST_F(Space, RaysHitEachShapeWhereItsNodeIsNow) {
    struct Case {
        const char* m_node;
        float m_x;
        std::optional<float> m_distance;
    };
    AddResource("slab.mesh.json", R"({"vertices": [[-1, -1, -2], [1, 1, 0], [0, 0, 0]], "triangles": [0, 1, 2]})");
    // The nodes stand at z 10, so a unit box is met at 9.5. The box turned by 90 degrees reaches 3
    // towards the ray, 10 - 3 = 7, and the one 30 deep holds the ray's origin and isn't hit. At x
    // 0.3 a capsule of radius 0.5 is met at 10 - sqrt(0.25 - 0.09) = 9.6. The slab's triangle is
    // edge on and the ray passes beside it: 8 is the front of its bounding box.
    const Case cases[] = {
        {R"("components": [{"type": "BoxCollider", "is_trigger": true}])", 0.4f, 9.5f},
        {R"("components": [{"type": "BoxCollider"}])", 0.6f, {}},
        {R"("components": [{"type": "BoxCollider", "size": [1, 1, 0]}])", 0, 10},
        {R"("scale": [4, 4, 0], "components": [{"type": "BoxCollider"}])", 1.9f, 10},
        {R"("scale": [0, 0, 0], "components": [{"type": "BoxCollider"}])", 0, {}},
        {R"("rotation": [0, 90, 0], "components": [{"type": "BoxCollider", "size": [6, 1, 1]}])", 0, 7},
        {R"("components": [{"type": "BoxCollider", "size": [1, 1, 30]}])", 0, {}},
        {R"("components": [{"type": "BoxCollider", "enabled": false}])", 0, {}},
        {R"("layer": 2, "components": [{"type": "BoxCollider"}])", 0, {}},
        {R"("components": [{"type": "CapsuleCollider"}])", 0.3f, 9.6f},
        {R"("components": [{"type": "CapsuleCollider", "direction": 0}])", 0.8f, 9.6f},
        {R"("components": [{"type": "CapsuleCollider", "direction": 2}])", 0, 9},
        {R"("components": [{"type": "MeshCollider", "mesh": "slab"}])", 0.9f, 8},
    };
    for (const Case& test : cases) {
        const Ref<Node> node = Build(std::string("{") + test.m_node + "}");
        node->SetPosition({0, 0, 10});
        // The direction has length 3, and distances must still come out in units.
        const auto hit = Physics::Raycast({{test.m_x, 0, 0}, {0, 0, 3}});
        EXPECT_NEAR(hit ? hit->m_distance : -1, test.m_distance.value_or(-1), 1e-3) << test.m_node;
        // A node left here could stop the rays of the next cases.
        DestroyNow(node);
    }
}

TEST_F(Space, AFullBufferKeepsTheNearestHits) {
    for (const float z : {9, 3, 7, 5})
        Place<BoxCollider>({0, 0, z});
    std::array<RaycastHit, 2> hits;
    // The faces towards the ray are at 2.5, 4.5, 6.5 and 8.5. Two places in the buffer keep the
    // first two, and a range of 7 leaves out the last alone.
    ASSERT_EQ(Physics::RaycastInto(hits, {}), 2);
    EXPECT_THAT(hits[0].m_point, IsNear(0, 0, 2.5));
    EXPECT_THAT(hits[0].m_normal, IsNear(0, 0, -1));
    EXPECT_THAT(hits[1].m_point, IsNear(0, 0, 4.5));
    EXPECT_EQ(Physics::RaycastAll({}, 7).size(), 3u);
}

TEST_F(Space, ATriggerTellsOfEnteringAndLeavingOnce) {
    const auto trigger = Place<BoxCollider>({});
    const auto walker = Place<CapsuleCollider>({5, 0, 0});
    trigger->m_is_trigger = true;
    std::string heard;
    trigger->WatchContacts([&](Ref<Collider>) { heard += "+"; }, [&](Ref<Collider>) { heard += "-"; });
    // Box and capsule each reach 0.5 along x, so they overlap at 0.5 and 0 but not at 5 or -5.
    // Staying inside adds nothing.
    for (const float x : {5.0f, 0.5f, 0.0f, -5.0f}) {
        walker->GetNode()->SetPosition({x, 0, 0});
        Step(2);
    }
    EXPECT_EQ(heard, "+-");
}

TEST_F(Space, ScriptsUseCameras) {
    Build(R"({"tag": "MainCamera", "components": [{"type": "Camera", "orthographic": true}]})");
    // Size 2 shows 4 units over 200 pixels, 50 for each, so the point is at 200 + 2 * 50 and 100 +
    // 2 * 50.
    RunLua(R"(
        Camera.main.orthographicSize = 2
        local point = Camera.main:WorldToScreenPoint(Vector3(2, 2, 1))
        assert(point.x == 300 and point.y == Screen.height))");
}

}  // namespace
}  // namespace kavo::engine

namespace kavo::engine {
namespace {

TEST_F(Space, RibbonsCloseTheirLoopsScaleTheirWidthAndTrailTheirNode) {
    const auto camera = Place<Camera>({0, 0, -10});
    const auto line = Build(R"({"components": [{"type": "LineRenderer", "loop": true, "width_multiplier": 3,
        "positions": [[0, 0, 0], [1, 0, 0], [1, 1, 0]]}]})")
                          ->GetComponent<LineRenderer>();
    MeshData mesh;
    line->Triangulate(*camera, mesh);
    // The loop returns to its first point, so three positions make four pairs of vertices. The
    // width of 3 puts the first pair 1.5 to either side of the start, and the last pair lies
    // around it again.
    ASSERT_EQ(mesh.m_vertices.size(), 8);
    EXPECT_TRUE(Approximately(mesh.m_vertices[0], Vector3(0, 1.5f, 0)) ||
                Approximately(mesh.m_vertices[0], Vector3(0, -1.5f, 0)));
    EXPECT_TRUE(Approximately(mesh.m_vertices[6] + mesh.m_vertices[7], Vector3(0)));

    const auto trail = Build(R"({"components": [{"type": "TrailRenderer", "time": 1, "min_vertex_distance": 0.5}]})");
    const auto renderer = trail->GetComponent<TrailRenderer>();
    for (int32_t x = 1; x <= 4; ++x) {
        trail->SetPosition({static_cast<float>(x) * 0.3f, 0, 0});
        test::EngineTest::Step(1, 0.25);
    }
    // A move of 0.3 is below the least distance of 0.5 and two make 0.6, so four moves don't leave
    // four points.
    EXPECT_EQ(renderer->PositionCount(), 2);
    // Points already more than 0.1 seconds old pass their life of 1 second in this step.
    test::EngineTest::Step(1, 0.9);
    EXPECT_EQ(renderer->PositionCount(), 1);
    renderer->Clear();
    EXPECT_EQ(renderer->PositionCount(), 0);
    MeshData none;
    renderer->Triangulate(*camera, none);
    EXPECT_TRUE(none.m_vertices.empty());
}

}  // namespace
}  // namespace kavo::engine
