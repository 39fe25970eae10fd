/*
 * Checks that a CanvasSkeleton built from JSON keeps its colour and can be faded, yet adds nothing
 * to the draw list and isn't hit by a pointer.
 */
#include "platform/canvas/canvas_skeleton.h"

#include "platform/canvas/canvas.h"
#include "platform/engine/render/camera.h"
#include "platform/tween/shortcuts.h"
#include "platform/widgets/draw_list.h"
#include "support/engine_test.h"

namespace kavo::canvas {
namespace {

using CanvasSkeletons = test::EngineTest;

TEST_F(CanvasSkeletons, KeepTheirColourButDrawAndTakeNothing) {
    const auto canvas = Node::Create("canvas")->AddComponent<Canvas>();
    canvas->m_camera = Node::Create("camera")->AddComponent<engine::Camera>();
    const auto figure =
        Build(R"({"components": [{"type": "CanvasSkeleton", "color": [1, 0, 0, 0.5]}]})", canvas->GetNode())
            ->GetComponent<CanvasSkeleton>();
    ASSERT_TRUE(figure);
    EXPECT_EQ(figure->GetColor(), Color(1, 0, 0, 0.5f));
    // The fade takes the alpha from its present 0.5 to 0 within one second, so half a second
    // leaves 0.25.
    tween::Fade(figure, 0, 1).SetEase(tween::Ease::Linear);
    tween::Step(0.5f);
    EXPECT_EQ(figure->Alpha(), 0.25f);

    widgets::DrawList list;
    list.Begin();
    AddGraphics(list, engine::kAllLayers);
    list.End();
    EXPECT_TRUE(list.Quads().empty());
    EXPECT_FALSE(figure->IsHit({0, 0}));
}

}  // namespace
}  // namespace kavo::canvas
