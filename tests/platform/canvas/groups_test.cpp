/*
 * Checks how groups, nested canvases and ready-made widgets decide what is drawn and which node a
 * touch reaches. Buttons write their names into m_clicks, and Draw collects the current quads,
 * back to front. Nodes of 100 by 100 lie on top of each other at the screen's centre, so a tap at
 * (400, 300) shows which of them is in front.
 */
#include "canvases.h"
#include "platform/canvas/button.h"
#include "platform/canvas/dropdown.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/canvas/toggle.h"
#include "platform/widgets/draw_list.h"
#include "support/touches.h"

namespace kavo::canvas {
namespace {

class Groups : public Canvases {
protected:
    // The span looks into m_list, which the next call fills anew, so read a result before drawing
    // again.
    std::span<const widgets::Quad> Draw() {
        m_list.Begin();
        AddGraphics(m_list, engine::kAllLayers);
        m_list.End();
        return m_list.Quads();
    }

    /// A button with an image, clicked into `m_clicks` under its name.
    Ref<Button> AddButton(const std::string& name, Ref<Node> parent = {}) {
        const auto button = Add<Button>(parent);
        button->GetNode()->SetName(name);
        button->GetNode()->AddComponent<Image>();
        button->m_on_click += [this, name] { m_clicks += name + " "; };
        return button;
    }

    widgets::DrawList m_list;
    std::string m_clicks;
};

TEST_F(Groups, CanvasGroupsMultiplyTheirAlphaAndCanLetTouchesThrough) {
    AddButton("behind");
    const auto group = Add<CanvasGroup>();
    const auto inner = Add<CanvasGroup>(group->GetNode());
    AddButton("front", inner->GetNode());
    group->m_alpha = 0.5f;
    inner->m_alpha = 0.5f;
    ASSERT_EQ(Draw().size(), 2u);
    EXPECT_FLOAT_EQ(Draw()[1][0].m_color.a, 0.25f);

    test::Tap({400, 300});
    inner->m_blocks_raycasts = false;
    test::Tap({400, 300});
    inner->m_blocks_raycasts = true;
    // A disabled group drops out of the product, so the inner 0.5 remains. The last tap finds no
    // button at all, since the canvas's raycaster is off.
    group->SetEnabled(false);
    EXPECT_FLOAT_EQ(Draw()[1][0].m_color.a, 0.5f);
    m_canvas->GetNode()->AddComponent<GraphicRaycaster>()->SetEnabled(false);
    test::Tap({400, 300});
    EXPECT_EQ(m_clicks, "front behind ");
}

TEST_F(Groups, ANestedCanvasSortsByItselfOnlyWithOverrideSorting) {
    AddButton("outer");
    const auto nested = Add<Canvas>();
    nested->m_sorting_order = -1;
    AddButton("nested", nested->GetNode());
    // With its own order of -1 the nested canvas lies behind the outer button. Without the
    // override the hierarchy decides, and the nested button, added later, is in front.
    test::Tap({400, 300});
    nested->m_override_sorting = false;
    test::Tap({400, 300});
    EXPECT_EQ(m_clicks, "outer nested ");
}

TEST_F(Groups, AToggleAnnouncesOnlyRealChangesAndShowsItsMark) {
    const auto toggle = Add<Toggle>();
    toggle->GetNode()->AddComponent<Image>();
    toggle->m_graphic = Add<Image>(toggle->GetNode());
    std::vector<bool> changes;
    toggle->m_on_value_changed += [&](bool on) { changes.push_back(on); };
    // The toggle is on from the start, so this call changes nothing and the first entry in the
    // list is the tap's false. A toggle that isn't interactable ignores taps but still obeys
    // SetIsOn.
    toggle->SetIsOn(true);
    test::Tap({400, 300});
    EXPECT_EQ(toggle->m_graphic->FadeAlpha(), 0);
    toggle->SetIsOn(false);
    toggle->m_interactable = false;
    test::Tap({400, 300});
    toggle->SetIsOn(true);
    EXPECT_EQ(changes, (std::vector{false, true}));
    EXPECT_EQ(toggle->m_graphic->FadeAlpha(), 1);
}

TEST_F(Groups, ADropdownListsItsOptionsAndTheClickedOnePicksItself) {
    const auto dropdown = Add<Dropdown>();
    dropdown->GetNode()->AddComponent<Image>();
    dropdown->m_caption_text = Add<Text>(dropdown->GetNode());
    dropdown->m_caption_text->m_raycast_target = false;
    const auto item = Add<Image>(dropdown->GetNode());
    item->GetRectTransform()->SetAnchoredPosition({0, -100});
    Add<Text>(item->GetNode());
    dropdown->m_template = item->GetNode();
    item->GetNode()->SetActive(false);
    dropdown->m_options = {"tank", "plane"};
    std::vector<int32_t> picks;
    dropdown->m_on_value_changed += [&](int32_t value) { picks.push_back(value); };

    test::Tap({400, 300});
    ASSERT_TRUE(dropdown->IsExpanded());
    const std::vector<Ref<Text>> texts = dropdown->GetNode()->GetComponentsInChildren<Text>();
    // The caption and the two options count; the template's text doesn't, because its node is
    // inactive.
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[2]->GetText(), "plane");
    // The options begin at the template's place, 100 below the dropdown: "tank" is centred at y =
    // 200 and "plane" at y = 100.
    test::Tap({400, 100});
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(dropdown->m_caption_text->GetText(), "plane");
    // Neither call is announced: 7 lies past the last option, and 1 is the value already chosen.
    dropdown->SetValue(7);
    dropdown->SetValue(1);
    EXPECT_EQ(picks, (std::vector{1}));
}

TEST_F(Groups, ShadowAndOutlineDrawCopiesBehindTheGraphic) {
    const auto image = Add<Image>();
    const auto shadow = image->GetNode()->AddComponent<Shadow>();
    shadow->m_color = Color(1, 0, 0, 1);
    ASSERT_EQ(Draw().size(), 2u);
    EXPECT_EQ(Draw()[0][0].m_color, Color(1, 0, 0, 1));
    // Quads hold world positions, so the shadow's distance of (1, -1) has to be scaled like the
    // canvas before the two are compared.
    const Vector3 offset = Draw()[0][0].m_position - Draw()[1][0].m_position;
    EXPECT_LT(glm::distance(offset, Vector3(1, -1, 0) * m_canvas->GetNode()->LossyScale()), 1e-4f);
    image->GetNode()->AddComponent<Outline>();
    // The outline works on what the shadow has left: two quads, each with four copies and itself,
    // make ten.
    EXPECT_EQ(Draw().size(), 10u);
}

TEST_F(Groups, WorldCornersRunFromTheBottomLeftClockwise) {
    const auto rect = Add<RectTransform>();
    rect->SetSizeDelta({20, 10});
    rect->SetPivot({0, 0});
    // Without a camera the canvas keeps the position and scale set by hand. The rectangle of 20 by
    // 10 then measures 40 by 20 in the world.
    m_canvas->m_camera = nullptr;
    m_canvas->GetNode()->SetPosition({0, 0, 0});
    m_canvas->GetNode()->SetLocalScale(Vector3(2));
    EXPECT_EQ(rect->WorldCorners(), (std::array<Vector3, 4>{{{0, 0, 0}, {0, 20, 0}, {40, 20, 0}, {40, 0, 0}}}));
}

TEST_F(Groups, AClearColourTagHidesTheTailButKeepsItsRoom) {
    const auto text = Add<Text>();
    text->SetFontSize(20);
    text->GetRectTransform()->SetSizeDelta({400, 40});
    text->SetText("ab<color=#FFFFFF00>cd</color>e");
    // Tags take no room: five letters at 10 each make 50, the two hidden ones included. Those also
    // keep their quads, with the alpha 0 from the tag's last two digits.
    EXPECT_EQ(text->PreferredWidth(), 50);
    const auto quads = Draw();
    ASSERT_EQ(quads.size(), 5u);
    EXPECT_EQ(quads[1][0].m_color.a, 1);
    EXPECT_EQ(quads[2][0].m_color.a, 0);
    EXPECT_EQ(quads[4][0].m_color.a, 1);
    // The closing tag is misspelt, so its nine characters are drawn as text: with the "x" that
    // makes ten quads. The opening tag colours what follows even though nothing closes it.
    text->SetText("<color=#FF0000>x</colour>");
    EXPECT_EQ(Draw()[0][0].m_color, Color(1, 0, 0, 1));
    EXPECT_EQ(Draw().size(), 10u);
}

}  // namespace
}  // namespace kavo::canvas
