/*
 * Draws small scenes without a window and compares pixels of the result with expected colours. A
 * test adds its resources, builds nodes and calls Draw, which steps the engine, takes the
 * presenter's screenshot and decodes it into m_picture; At and Count read that picture, so they
 * need a Draw before them. Both count from the middle of the screen with y upwards. The world
 * camera sees 4 units over 400 pixels, so a unit there is 100 pixels, against one for a widget
 * under m_ui.
 */
#include "desktop_test.h"
#include "platform/engine/gui/gui.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/render/image_effect.h"
#include "platform/widgets/geometry.h"

namespace kavo::desktop {
namespace {

// Alpha is left out. The widest gap of the three channels has to stay below 0.03, between 7 and 8
// steps of 255.
bool IsNear(Color a, Color b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) < 0.03f;
}

MATCHER_P(Shows, color, "") {
    *result_listener << arg.r << ", " << arg.g << ", " << arg.b;
    return IsNear(arg, color);
}

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};

class Drawing : public DesktopTest {
protected:
    Drawing() { Open(Presenter::Mode::Offscreen); }

    /// Set KAVO_PICTURES to a folder to look at the pictures.
    void Draw() {
        Step();
        const Bytes file = m_presenter->Screenshot();
        m_picture = engine::Texture::FromImage(file);
        if (const char* folder = std::getenv("KAVO_PICTURES"))
            files::Replace(
                fmt::format("{}/{}.png", folder, testing::UnitTest::GetInstance()->current_test_info()->name()), file);
    }

    /// From the middle of the screen.
    Color At(int32_t x, int32_t y) const { return m_picture->GetPixel(200 + x, 200 + y); }

    // min is included and max is not, so {-200, -200} to {200, 200} covers the 400 by 400 pixels
    // once and stays inside the picture.
    int32_t Count(Color color, glm::ivec2 min, glm::ivec2 max) const {
        int32_t count = 0;
        for (int32_t y = min.y; y < max.y; ++y)
            for (int32_t x = min.x; x < max.x; ++x)
                count += IsNear(At(x, y), color);
        return count;
    }

    Ref<engine::Texture> m_picture;
};

TEST_F(Drawing, AWindowOfSlicedSpritesClippedRowsAndText) {
    AddResource("grey.material.json", R"({"shader": "Unlit/Grey"})");
    AddResource("frame.node.json", R"({"components": [{"type": "SpriteWidget", "atlas": "skin", "sprite": "frame",
        "draw_type": "Sliced", "width": 130, "height": 44, "depth": 1}]})");
    AddResource("row.node.json", R"({"components": [{"type": "SpriteWidget", "atlas": "skin", "sprite": "white",
        "color": "#663300", "width": 280, "height": 56}], "children": [{"components": [{"type": "Label", "depth": 1,
        "text": "Lumber mill [00ff00]+120[-] Лес", "markup": true, "font_size": 20, "width": 270, "height": 24}]}]})");
    Build(R"({"components": [{"type": "SpriteWidget", "atlas": "skin", "sprite": "frame", "draw_type": "Sliced",
        "width": 340, "height": 340}], "children": [
        {"position": [0, 130, 0], "components": [{"type": "Label", "text": "Castle 城堡", "font_size": 36, "depth": 2,
            "font_style": "Bold", "effect": "Outline", "width": 300, "height": 40}]},
        {"template": "frame", "position": [-75, -130, 0], "children": [{"components": [{"type": "Label",
            "text": "Upgrade", "font_size": 22, "effect": "Shadow", "depth": 2, "width": 120, "height": 24}]}]},
        {"position": [75, -130, 0], "components": [{"type": "SpriteWidget", "atlas": "skin", "sprite": "frame",
            "draw_type": "Sliced", "width": 130, "height": 44, "depth": 1, "material": "grey"}]},
        {"components": [{"type": "Panel", "depth": 1, "clipping": "Soft", "clip_region": [0, 0, 300, 180]}], "children": [
            {"template": "row", "position": [0, 60, 0]}, {"template": "row", "position": [0, -5, 0]},
            {"template": "row", "position": [0, -80, 0]}]}]})",
          m_ui);
    Draw();

    EXPECT_THAT(At(-190, 0), Shows(kSky));
    // The frame is 340 wide and starts at -170. Its rim is the 3 pixels -170 to -168 however far
    // the middle is stretched, so -165 is wood already.
    EXPECT_THAT(At(-169, 0), Shows(kGold));
    EXPECT_THAT(At(-165, 0), Shows(kWood)) << "the rim keeps its width";
    // The clip region is 180 high and ends at -90. The last row is centred on -80 and would reach
    // down to -108, so its brown shows at -88 and the frame behind it at -93.
    EXPECT_THAT(At(-138, -88), Shows(Color{0.4f, 0.2f, 0}));
    EXPECT_THAT(At(-138, -93), Shows(kWood)) << "the last row is cut off";
    EXPECT_THAT(At(75, -109), Shows(Color{0.79f, 0.79f, 0.79f}));
    EXPECT_GT(Count(kWhite, {-110, 110}, {10, 150}), 400);
    EXPECT_GT(Count(kGreen, {-140, 45}, {140, 75}), 10);
    EXPECT_GT(Count(kWhite, {90, 110}, {105, 150}), 40) << "the boxes of missing characters would not reach so far";
}

TEST_F(Drawing, RenderersGoByDepthOrderAndLayer) {
    AddResource("solid.shader.json", R"({"blend": "Opaque"})");
    AddResource("red.material.json", R"({"shader": "solid", "colors": {"_Color": "red"}})");
    AddResource("dot.sprite.json", R"({"texture": "sheet", "rect": [20, 4, 8, 8], "pixels_per_unit": 8})");
    AddResource("wedge.mesh.json", R"({"vertices": [[-1, 0, 0], [-1, 1, 0], [0, 0, 0]], "triangles": [0, 1, 2]})");
    Build(R"({"children": [
        {"layer": 1, "components": [{"type": "MeshRenderer", "mesh": "wedge", "material": "red"}]},
        {"layer": 1, "position": [-0.5, 0.5, 1], "components": [{"type": "SpriteRenderer", "sprite": "dot"}]},
        {"layer": 1, "position": [1, 1, 2], "components": [{"type": "SpriteRenderer", "sprite": "dot",
            "color": "#00000080", "sorting_order": 1}]},
        {"layer": 1, "position": [1, 1, 1], "components": [{"type": "SpriteRenderer", "sprite": "dot"}]},
        {"layer": 3, "position": [1, -1, 0], "components": [{"type": "SpriteRenderer", "sprite": "dot"}]},
        {"layer": 1, "components": [{"type": "LineRenderer", "positions": [[-2, -1, 0], [0, -1, 0]],
            "start_width": 0.2, "end_width": 0.2, "start_color": "lime", "end_color": "lime"}]}]})");
    Draw();
    // The wedge has its corners at (-100, 0), (-100, 100) and (0, 0), and the first sprite fills
    // the square around it. (-80, 20) is below the slanted edge, where the wedge at z 0 hides the
    // sprite at z 1; (-20, 80) is above it and shows the sprite.
    EXPECT_THAT(At(-80, 20), Shows(kRed));
    EXPECT_THAT(At(-20, 80), Shows(kWhite));
    // The half-black sprite lies farther away, at z 2 against 1, yet its sorting order puts it on
    // top: white times about 0.5.
    EXPECT_THAT(At(100, 100), Shows(Color{0.5f, 0.5f, 0.5f}));
    // The world camera's mask of 2 holds layer 1 alone, so layer 3 is not drawn.
    EXPECT_THAT(At(100, -100), Shows(kSky));
    EXPECT_THAT(At(-100, -92), Shows(kGreen));
    EXPECT_THAT(At(-100, -88), Shows(kSky));
}

TEST_F(Drawing, AnOverlayStaysInsideItsViewport) {
    // The uv rectangle lies inside the white patch, so the tint gives plain red. The widget is far
    // larger than the screen, so only the viewport can limit it.
    Build(R"({"components": [{"type": "TextureWidget", "texture": "sheet", "uv_rect": [0.7, 0.4, 0.1, 0.1],
        "width": 4000, "height": 4000, "color": "red"}]})",
          m_ui);
    m_ui->GetComponentInChildren<engine::Camera>()->m_rect = {0.5f, 0.5f, 0.5f, 0.25f};
    Draw();
    EXPECT_EQ(Count(kRed, {-200, -200}, {200, 200}), 200 * 100);
    EXPECT_THAT(At(1, 1), Shows(kRed));
}

TEST_F(Drawing, ACanvasFillsItsCamerasView) {
    Build(R"({"components": [{"type": "Camera", "depth": 1, "clear": "Depth", "culling_mask": 32}], "children": [
        {"layer": 5, "components": [{"type": "Canvas", "camera": ".."}], "children": [{"components": [
            {"type": "RectTransform", "size_delta": [60, 20]}, {"type": "Image", "color": "red"}]}]}]})");
    Draw();
    EXPECT_EQ(Count(kRed, {-50, -50}, {50, 50}), 60 * 20);
    EXPECT_THAT(At(50, 0), Shows(kSky));
}

TEST_F(Drawing, TheImmediateGuiIsOnTop) {
    struct Overlay : engine::Component {
        void OnGui() override {
            namespace Gui = engine::Gui;
            Gui::Label({0, 0, 300, 60}, "FPS:60.00", {55, kRed});
            Gui::Button({10, 70, 100, 40}, "save");
            Gui::Toggle({130, 80, 200, 20}, true, "打开调试界面");
            Gui::TextField({10, 120, 100, 30}, "name");
            Gui::Window({150, 200, 200, 150}, "开发者面板", [] {
                Gui::LayoutScrollView({0, 0}, {200, 60}, [] { Gui::LayoutLabel("HHHH HHHH HHHH", {40, kGreen}); });
            });
        }
    };
    m_scene->AddComponent<Overlay>();
    Draw();
    // The GUI counts from the top left corner with y downwards, so the label's {0, 0, 300, 60} is
    // x -200 to 100 and y 140 to 200 here.
    EXPECT_GT(Count(kRed, {-200, 140}, {100, 200}), 1000);
    EXPECT_GT(Count(kGreen, {-50, -82}, {150, 0}), 500);
    // The scroll view is 60 high, and text that runs on below it must be cut off.
    EXPECT_EQ(Count(kGreen, {-200, -200}, {200, -82}), 0);
}

TEST_F(Drawing, StillWidgetsOfOneAtlasAreOneCallAndAreNotRebuilt) {
    const Ref<Node> first = Build(R"({"components": [{"type": "SpriteWidget", "atlas": "skin", "sprite": "white",
        "width": 4, "height": 4}]})",
                                  m_ui);
    // The first widget is number 0, so the grid is 50 columns by 40 rows of touching squares;
    // number 1999 stands at (49 * 4, 39 * 4), the (196, 156) checked below.
    for (int i = 1; i < 2000; ++i)
        engine::Instantiate(first, m_ui)->SetLocalPosition({i % 50 * 4, i / 50 * 4, 0});
    Draw();
    // The first Draw has to build the geometry. The count is taken after it, so a rebuild in the
    // second, where nothing has moved, would show as a difference.
    const uint64_t builds = widgets::Geometry::BuildCount();
    Draw();
    EXPECT_EQ(widgets::Geometry::BuildCount(), builds);
    EXPECT_EQ(m_presenter->DrawCallCount(), 1);
    EXPECT_THAT(At(196, 156), Shows(kWhite));
}

TEST_F(Drawing, AnImageEffectCoversItsOwnCameraButNotTheOverlaysAbove) {
    struct Veil : engine::ImageEffect {
        Ref<engine::Material> EffectMaterial() const override { return m_material; }
        Ref<engine::Material> m_material = engine::Create<engine::Material>();
    };
    // Half-transparent black halves the sky. The letter is seen by the overlay camera, so it has
    // to stay fully white.
    m_scene->Find("world")->AddComponent<Veil>()->m_material->SetMainColor(kBlack.WithAlpha(0.5f));
    Build(R"({"layer": 0, "components": [{"type": "TextMesh", "text": "H", "font_size": 100, "character_size": 10}]})",
          m_ui);
    Draw();
    EXPECT_THAT(At(150, 150), Shows(kSky * 0.5f));
    EXPECT_GT(Count(kWhite, {-50, -50}, {50, 50}), 500);
}

TEST_F(Drawing, AMaskClipsTheGraphicsBelowIt) {
    Build(R"({"components": [{"type": "Canvas"}, {"type": "RectTransform"}, {"type": "RectMask"}], "children": [
        {"components": [{"type": "RectTransform", "size_delta": [300, 300]}, {"type": "Image", "color": "#ff0000"}]}]})",
          m_ui);
    Draw();
    // The image alone would reach 150 from the middle; only the mask can end the red between 40
    // and 60.
    EXPECT_THAT(At(40, 40), Shows(kRed));
    EXPECT_THAT(At(60, 40), Shows(kSky));
}

}  // namespace
}  // namespace kavo::desktop
