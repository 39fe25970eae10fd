/*
 * Runs RIVO's fades on one small window and checks them from two sides: the alpha a widget holds
 * after some stepped time, and whether a simulated tap still reaches a button. Calls go in through
 * Lua or straight through C++, and both act on the same node tree. Time moves in steps chosen by
 * the test, so a fade can be caught at an exact point: four steps of 0.25 s are half of a 2 s
 * fade.
 */
#include "ui/facade/rivo/fades.h"

#include "facade_test.h"
#include "platform/canvas/image.h"
#include "platform/engine/render/camera.h"
#include "platform/widgets/button.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/widget.h"
#include "support/touches.h"
#include "ui/framework/windows/view_base.h"

namespace kavo::test {
namespace {

class Fades : public FacadeTest {
protected:
    // Tap needs the root, the event camera and the collider on "ok". The panel's 0.5 and the
    // shade's 0.4 differ from 1, so a fade that returns to a widget's own alpha can be told from
    // one that ends fully opaque. "bare" has a button but no widget to fade.
    Fades() {
        Open(R"({"name": "window", "components": [{"type": "Root"}, {"type": "Panel", "alpha": 0.5}], "children": [
            {"name": "camera", "components": [
                {"type": "Camera", "orthographic": true, "orthographic_size": 1, "near": -10}, {"type": "EventCamera"}]},
            {"name": "ok", "components": [{"type": "SpriteWidget"}, {"type": "Button"},
                                          {"type": "BoxCollider", "size": [100, 100, 0]}]},
            {"name": "shade", "components": [{"type": "Widget", "color": [0, 0, 0, 0.4]}]},
            {"name": "bare", "components": [{"type": "Button"}]}]})");
        Get<widgets::Button>("ok")->m_on_click = [this] { ++m_clicks; };
    }

    float Alpha(std::string_view path) const { return Get<widgets::Widget>(path)->Alpha(); }
    // Compares with the count before the tap, because m_clicks keeps growing in tests that call
    // this more than once.
    bool ButtonWorks() {
        const int before = m_clicks;
        Tap(m_ui->Find("ok"));
        return m_clicks > before;
    }

    int m_clicks = 0;
};

TEST_F(Fades, AFadeIsHalfDoneAtHalfTimeAndUnlocksItsButtonsAtTheEnd) {
    RunLua("RIVO.TweenTransAlpha(ui, 0, 1, 2)");
    EXPECT_EQ(Alpha("ok"), 0);
    Step(4, 0.25);
    EXPECT_FLOAT_EQ(Alpha("ok"), 0.5f);
    EXPECT_FALSE(ButtonWorks());

    // One of the faded widgets disappears halfway. The fade must still run its last second and
    // unlock the button.
    engine::DestroyNow(m_ui->Find("shade"));
    RunFor(1);
    EXPECT_EQ(Alpha("ok"), 1);
    EXPECT_TRUE(ButtonWorks());
}

TEST_F(Fades, AKilledFadeLeavesItsButtonsDisabled) {
    RunLua("RIVO.TweenTransAlpha(ui, 1, 0.5, 1, Ease.OutQuad, false):Kill()");
    // Runs past the 1 s duration, so an unlock that merely came late would be noticed.
    RunFor(2);
    EXPECT_FALSE(ButtonWorks());
}

TEST_F(Fades, AFadeFromAValueReturnsEachWidgetToItsOwnAlpha) {
    // Without an end value the fade jumps to 0 and climbs back to what each widget had, 0.4 for
    // the shade.
    RunLua("RIVO.TweenTransAlpha(ui, 0, 1)");
    EXPECT_EQ(Alpha("shade"), 0);
    EXPECT_FALSE(ButtonWorks());
    RunFor(1.1);
    EXPECT_FLOAT_EQ(Alpha("shade"), 0.4f);
    EXPECT_TRUE(ButtonWorks());
}

TEST_F(Fades, AFadeToAValueUnlocksAtOnceWhenThereIsNoWidget) {
    EXPECT_TRUE(RIVO::TweenTransAlpha(m_ui->Find("bare"), 0, 1, tween::Ease::Linear).empty());
    EXPECT_TRUE(Get<widgets::Button>("bare")->IsEnabled());

    // One tween each for "ok" and "shade". After 0.5 s of 1 s the shade is halfway from 0.4 to
    // 0.8, at 0.6.
    EXPECT_EQ(RIVO::TweenTransAlpha(m_ui, 0.8f, 1, tween::Ease::Linear).size(), 2u);
    Step(2, 0.25);
    EXPECT_FLOAT_EQ(Alpha("shade"), 0.6f);
    EXPECT_FALSE(ButtonWorks());
    RunFor(1);
    EXPECT_TRUE(ButtonWorks());
}

TEST_F(Fades, ABlinkGoesOnUntilItIsEnded) {
    RunLua("RIVO.TweenBeginChatNewMessage(ui, 1)");
    Step(7, 0.25);
    EXPECT_NEAR(Alpha("shade"), 0.25f, 0.01f);
    // Ending the blink leaves the shade at 1, not at the 0.4 it started with.
    RunLua("RIVO.TweenEndChatNewMessage(ui)");
    Step(2, 0.25);
    EXPECT_EQ(Alpha("shade"), 1);
}

TEST_F(Fades, RawImagesTurnWhiteWithTheirNewAlphaAtOnceOrOverTheDuration) {
    std::vector<Ref<canvas::RawImage>> images;
    for (const char* name : {"photo", "banner"})
        images.push_back(Node::Create(name, m_ui)->AddComponent<canvas::RawImage>());
    // Resets both images to a colour that is not white, so that each call has to change every
    // channel again.
    const auto tinted = [&] {
        for (const auto image : images)
            image->SetColor({0.2f, 0.4f, 0.6f, 1});
    };
    const auto all_white_with = [&](float alpha) {
        return std::ranges::all_of(images, [&](auto image) { return image->GetColor() == kWhite.WithAlpha(alpha); });
    };

    tinted();
    // A duration of 0 sets the colour at once and gives an empty list instead of tweens.
    RunLua("assert(RIVO.TweenAllRawImageAlpha(ui, 0.3, 0).Count == 0)");
    EXPECT_TRUE(all_white_with(0.3f));

    tinted();
    RunLua("assert(RIVO.TweenAllRawImageAlpha(ui, 0.3, 0.2).Count == 2)");
    EXPECT_FALSE(all_white_with(0.3f));
    RunFor(0.3);
    EXPECT_TRUE(all_white_with(0.3f));

    tinted();
    images[1]->GetNode()->SetActive(false);
    RunLua("RIVO.SetAllRawImageAlpha(ui, 0.7) RIVO.SetFade(nil, true, 1)");
    EXPECT_TRUE(all_white_with(0.7f)) << "hidden ones too";
    EXPECT_THAT(m_log.Errors(), testing::ElementsAre());
}

TEST_F(Fades, AReportedFadeGivesNoTween) {
    RunLua(R"(
        assert(RIVO.TweenWidgetAlpha(0, 1, ui, 'bare') == nil)
        assert(RIVO.TweenColorRecursion(ui:Find('bare'), Color(0, 0, 0, 1), Color(1, 1, 1, 1), 1) == nil))");
    EXPECT_EQ(m_log.Errors().back(), "[RIVO Error]:TweenProgressBarCover widget len is 0 (at test:3)");
}

TEST_F(Fades, AWindowFadesInNoFurtherThanItsOwnAlpha) {
    const auto view = m_ui->AddComponent<ViewBase>();
    RIVO::TweenViewFadeIn(view, 0, 2, 1, tween::Ease::Linear);
    Step(1, 0.25);
    EXPECT_FLOAT_EQ(Get<widgets::Panel>()->Alpha(), 0.25f);
    // At 0.75 s the panel stands at its own 0.5, yet the tween is still alive, as Kill finds one
    // to stop.
    Step(2, 0.25);
    EXPECT_FLOAT_EQ(Get<widgets::Panel>()->Alpha(), 0.5f);
    EXPECT_EQ(tween::Kill(view), 1);
}

TEST_F(Fades, AScreenFadeTakesTheFrontSceneCamerasAndThoseOfTheInterface) {
    // Each camera is named after its depth, so the Lua check can tell by name which one comes
    // first. The one at depth 3 gets no controller.
    for (const int depth : {3, 10, 12, 1500})
        Node::Create(std::to_string(depth), m_ui)->AddComponent<engine::Camera>()->m_depth = static_cast<float>(depth);
    RunLua(R"(
        RIVO.PlayScreenFade(true, 1)
        local fades = RIVO.GetComponentList('ScreenFadeController', ui)
        assert(fades.Count == 3 and fades[0].name == '10'))");
}

}  // namespace
}  // namespace kavo::test
