/*
 * Checks layout, drawing and touch on the 800 by 600 canvas of the Canvases fixture. Tests of
 * layout groups, fitters and fades let frames pass with Step or RunFor before they compare
 * positions, sizes or the quads of a draw list. A new node is 100 by 100 and sits in the centre of
 * its parent, which is where the sums below start.
 */
#include "platform/canvas/canvas.h"

#include "canvases.h"
#include "platform/canvas/content_size_fitter.h"
#include "platform/canvas/image.h"
#include "platform/canvas/slider.h"
#include "platform/canvas/text.h"
#include "platform/engine/clock.h"
#include "platform/engine/device.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/render/sprite.h"
#include "platform/widgets/draw_list.h"
#include "support/touches.h"

namespace kavo::canvas {
namespace {

TEST_F(Canvases, RectanglesFollowTheirAnchorsAlsoInCopies) {
    const auto bar = Add<RectTransform>();
    bar->SetAnchors({0, 1}, {1, 1});
    bar->SetPivot({0.5f, 1});
    bar->SetSizeDelta({-20, 50});
    bar->SetAnchoredPosition({0, -10});
    // Between anchors at both sides the size delta is added to the parent's width: 800 - 20 = 780.
    // The pivot hangs 10 below the top edge, which is 300 above the centre, so y is 290.
    EXPECT_EQ(bar->Size(), Vector2(780, 50));
    EXPECT_EQ(bar->GetNode()->LocalPosition(), Vector3(0, 290, 0));

    const Ref<Node> copy = engine::Instantiate(bar->GetNode(), m_canvas->GetNode());
    // A move by local position is turned back into an anchored one, 280 - 300 = -20, and that is
    // what survives the new resolution. The copy was made before the move and keeps -10: 500 - 10
    // = 490.
    bar->GetNode()->SetLocalPosition({5, 280, 0});
    engine::Screen::SetResolution(400, 1000);
    Step();
    EXPECT_EQ(bar->Size(), Vector2(380, 50));
    EXPECT_EQ(bar->AnchoredPosition(), Vector2(5, -20));
    EXPECT_EQ(copy->LocalPosition(), Vector3(0, 490, 0));
}

TEST_F(Canvases, ACanvasCarryingItsOwnCameraTakesTheViewsSizeAndStaysPut) {
    const Ref<engine::Camera> eye = Node::Create("eye", m_canvas->GetNode())->AddComponent<engine::Camera>();
    eye->m_orthographic = true;
    eye->m_orthographic_size = 1;
    m_canvas->m_camera = eye;
    m_canvas->m_reference_height = 720;
    m_canvas->GetNode()->SetPosition({0, 0, 0});
    Step(3);
    EXPECT_EQ(m_canvas->GetNode()->Position(), Vector3(0)) << "following its own camera would run away";
    // The height comes from the reference, the width from the screen's shape: 720 * 800 / 600 =
    // 960. An orthographic size of 1 shows 2 units of height, hence the scale 2 / 720.
    EXPECT_EQ(m_canvas->GetComponent<RectTransform>()->Size(), Vector2(960, 720));
    EXPECT_FLOAT_EQ(m_canvas->GetNode()->LocalScale().y, 2.0f / 720);
}

TEST_F(Canvases, AGridLaysOutItsShownChildrenFromItsTopLeftInRowsAndFollowsANewOrder) {
    const auto grid = Add<RectTransform>();
    grid->SetSizeDelta({300, 200});
    const Ref<GridLayoutGroup> layout = grid->GetNode()->AddComponent<GridLayoutGroup>();
    layout->m_cell_size = {100, 80};
    layout->m_spacing = {10, 20};
    layout->m_columns = 2;
    std::vector<Ref<Node>> cells;
    for (int i = 0; i < 5; ++i)
        cells.push_back(Add<RectTransform>(grid->GetNode())->GetNode());
    cells[1]->SetLocalScale(Vector3(0));
    cells[3]->SetActive(false);
    Step();
    // The grid's top left is (-150, 100), so the first cell of 100 by 80 has its centre at (-100,
    // 60). The next column is 100 + 10 to the right, the next row 80 + 20 down.
    EXPECT_EQ(cells[0]->LocalPosition(), Vector3(-100, 60, 0));
    EXPECT_EQ(cells[2]->LocalPosition(), Vector3(10, 60, 0)) << "the flattened one takes no cell";
    EXPECT_EQ(cells[4]->LocalPosition(), Vector3(-100, -40, 0)) << "nor does the inactive one";

    cells[0]->SetSiblingIndex(4);
    Step();
    EXPECT_EQ(cells[2]->LocalPosition(), Vector3(-100, 60, 0));
    EXPECT_EQ(cells[4]->LocalPosition(), Vector3(10, 60, 0));
    EXPECT_EQ(cells[0]->LocalPosition(), Vector3(-100, -40, 0));
}

struct CountingFitter final : ContentSizeFitter {
    void OnDimensionsChanged() override { ++m_changes; }

    int32_t m_changes = 0;
};

TEST_F(Canvases, TextIsMeasuredCutAndFitted) {
    const auto text = Add<Text>();
    text->SetFontSize(20);
    text->SetText("abcdefghijklmnopqrst");
    EXPECT_EQ(text->PreferredWidth(), 200);
    TextGenerator generator;
    generator.Populate(text->GetText(), text->GenerationSettings({60, 45}));
    EXPECT_EQ(generator.VisibleCharacterCount(), 12);

    const auto fitter = text->GetNode()->AddComponent<CountingFitter>();
    fitter->m_fit_height = true;
    Step(3);
    EXPECT_EQ(text->GetRectTransform()->SizeDelta(), Vector2(100, 40));
    // Three frames passed, but the height was changed once. A fitter that wrote its size again in
    // each frame would count more.
    EXPECT_EQ(fitter->m_changes, 1);
}

TEST_F(Canvases, GraphicsDrawByCanvasAndHierarchyWithEffectsAndFades) {
    const auto front = Add<Canvas>();
    front->m_sorting_order = 1;
    const auto faded = Add<RawImage>(front->GetNode());
    const auto outlined = Add<Image>();
    const auto outline = outlined->GetNode()->AddComponent<Outline8>();
    widgets::DrawList list;
    const auto draw = [&] {
        list.Begin();
        AddGraphics(list, engine::kAllLayers);
        list.End();
        return list.Quads();
    };

    engine::Time::SetTimeScale(0);
    faded->CrossFadeAlpha(0, 1);
    RunFor(0.5);
    // The outlined image gives eight copies and itself, the faded one a single quad. That quad
    // comes last because its canvas has the higher sorting order, although it was added first.
    ASSERT_EQ(draw().size(), 10u);
    EXPECT_NEAR(draw().back()[0].m_color.a, 0.5, 0.04);
    EXPECT_EQ(faded->Alpha(), 1);
    outline->SetEnabled(false);
    RunFor(0.6);
    // The fade ran on while game time stood still and is over after 1.1 seconds. A fully faded
    // graphic gives no quad, so the image without its outline is left.
    EXPECT_EQ(draw().size(), 1u);
}

struct Recorder final : engine::Component, PointerHandler {
    void OnPointerEnter(const PointerEvent&) override { m_events += "enter "; }
    void OnPointerExit(const PointerEvent&) override { m_events += "exit "; }
    void OnPointerDown(const PointerEvent&) override { m_events += "down "; }
    void OnDrag(const PointerEvent& event) override { m_events += fmt::format("drag{} ", event.m_delta.x); }
    void OnPointerUp(const PointerEvent&) override { m_events += "up "; }

    std::string m_events;
};

TEST_F(Canvases, PointersRiseToAHandlerAndPassThroughClearPixels) {
    const auto recorder = Add<Recorder>();
    const auto image = Add<Image>(recorder->GetNode());
    const auto texture = engine::Create<engine::Texture>(2, 1);
    texture->SetPixel(0, 0, kClear);
    image->SetSprite(engine::Create<engine::Sprite>(texture));
    image->m_alpha_hit_threshold = 0.1f;

    // The image covers x from 350 to 450 and its left half shows the clear pixel, so 380 misses
    // and 420 hits. The image handles no events itself; they go up to its parent.
    test::Tap({380, 300});
    EXPECT_EQ(recorder->m_events, "");
    test::Flick({420, 300}, {520, 300}, 1);
    EXPECT_EQ(recorder->m_events, "enter down exit drag100 up ");
}

TEST_F(Canvases, ASliderStretchesItsFillToThePointer) {
    const auto slider = Add<Image>()->GetNode()->AddComponent<Slider>();
    const auto fill = Add<RectTransform>(slider->GetNode());
    fill->SetSizeDelta({0, 0});
    slider->m_fill = fill->GetNode();
    test::Tap({375, 300});
    // The slider begins at x = 350 and is 100 wide, so 375 is a quarter. The fill is then 25 wide
    // with its centre at -50 + 12.5.
    EXPECT_NEAR(slider->GetValue(), 0.25, 0.001);
    EXPECT_NEAR(fill->Size().x, 25, 0.1);
    EXPECT_NEAR(fill->GetNode()->LocalPosition().x, -37.5, 0.1);
}

}  // namespace
}  // namespace kavo::canvas
