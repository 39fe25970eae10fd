/*
 * Checks how overlay cameras enter and leave the base camera's stack, and how a camera can draw at
 * a fixed rate. The fixture loads the base camera first, since StackDepths reads the stack through
 * the URPBaseCamera instance.
 */
#include "app/camera/fixed_render_camera.h"
#include "game_support/game_test.h"
#include "platform/engine/assets/resources.h"
#include "ui/framework/windows/urp_base_camera.h"

namespace kavo {
namespace {

using engine::Camera;
using testing::ElementsAre;

struct Cameras : test::GameTest {
    Cameras() { Instantiate(engine::Resources::Load<Node>("BaseCameraRoot")); }

    static Ref<Camera> Place(float depth) {
        const auto camera = Node::Create("camera")->AddComponent<Camera>();
        camera->m_depth = depth;
        return camera;
    }

    static std::vector<float> StackDepths() {
        std::vector<float> depths;
        for (const Ref<Camera> camera : URPBaseCamera::GetInstance()->GetComponent<Camera>()->m_stack)
            depths.push_back(camera->m_depth);
        return depths;
    }
};

TEST_F(Cameras, TheBaseStackHoldsEachUiCameraOnceInDepthOrderAndLeavesFightOverlaysOut) {
    const std::array cameras{Place(34), Place(20), Place(2092), Place(4999), Place(5000)};
    for (const Ref<Camera> camera : cameras)
        URPBaseCamera::AddOverlayCamera(camera);
    // A second add of the camera at 34 must not give a second entry.
    URPBaseCamera::AddOverlayCamera(cameras[0]);
    EXPECT_THAT(StackDepths(), ElementsAre(20, 34, 2092, 4999));
    EXPECT_EQ(cameras[4]->m_render_type, engine::CameraRenderType::Overlay);

    // Destroyed without being removed, so its entry must be gone before StackDepths reads through
    // it.
    DestroyNow(cameras[1]);
    URPBaseCamera::RemoveOverlayCamera(cameras[2]);
    // The camera at 5000 never joined the stack, and removing it must change nothing.
    URPBaseCamera::RemoveOverlayCamera(cameras[4]);
    URPBaseCamera::UpdateOverlayCamera();
    EXPECT_THAT(StackDepths(), ElementsAre(34, 4999));
}

TEST_F(Cameras, AFixedRateCameraDrawsThirtyTimesASecond) {
    const auto camera = Place(20);
    int32_t drawn = 0;
    camera->m_on_rendered += [&drawn] { ++drawn; };
    camera->GetNode()->AddComponent<FixedRenderCamera>();
    RunFor(1);
    EXPECT_NEAR(drawn, 30, 1);
    // The thirty draws were counted although the camera itself is disabled.
    EXPECT_FALSE(camera->IsEnabled());
}

}  // namespace
}  // namespace kavo
