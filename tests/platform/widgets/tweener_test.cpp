/*
 * Runs tweens for known spans of time and compares the value they drive with the share of the way
 * they should have gone. The fixture supplies the scene, and RunFor lets the time pass; tweens
 * here take one second unless Begin names another span. The callback counts tell a run that was
 * completed from one that was cut short.
 */
#include "platform/widgets/tweener.h"

#include "platform/engine/audio/audio_source.h"
#include "platform/widgets/play_tween.h"
#include "widgets_test.h"

namespace kavo::widgets {
namespace {

using Tweeners = WidgetsTest;

TEST_F(Tweeners, BeginReusesTheComponentFromThePresentValue) {
    const auto box = AddBox(m_root);
    const auto tween = TweenAlpha::Begin(box->GetNode(), 1, 0);
    int32_t finished = 0;
    tween->m_on_finished = [&] { ++finished; };
    RunFor(0.5);
    EXPECT_EQ(TweenAlpha::Begin(box->GetNode(), 1, 1), tween);
    // The new run starts at the value the old one had reached, so nothing jumps. The old run never
    // finishes, which leaves the count at 1.
    EXPECT_NEAR(box->Alpha(), 0.5, 0.03);
    RunFor(1.5);
    EXPECT_EQ(box->Alpha(), 1);
    EXPECT_FALSE(tween->IsEnabled());
    EXPECT_EQ(finished, 1);

    TweenAlpha::Begin(box->GetNode(), 0, 0.25f);
    EXPECT_EQ(box->Alpha(), 0.25f);
    EXPECT_FALSE(tween->IsEnabled());
}

TEST_F(Tweeners, StylesRepeatAfterTheDelay) {
    for (const auto& [style, x] :
         {std::pair(TweenStyle::Once, 100), {TweenStyle::Loop, 25}, {TweenStyle::PingPong, 75}}) {
        const auto tween = Add<TweenPosition>(m_root);
        tween->m_to = {100, 0, 0};
        tween->m_style = style;
        tween->m_delay = 0.5f;
        // After the delay 1.25 seconds remain: Once rests at 100, Loop is a quarter into its
        // second round, and PingPong is a quarter on its way back.
        RunFor(1.75);
        EXPECT_NEAR(tween->GetNode()->LocalPosition().x, x, 3) << EnumName(style);
    }
}

TEST_F(Tweeners, APlayerShowsItsTargetAndHidesItAfterPlayingBack) {
    const auto panel = Add<Panel>(m_root);
    const Ref<Node> window = panel->GetNode();
    window->SetActive(false);
    window->AddComponent<TweenAlpha>()->m_from = 0;
    const auto player = window->AddComponent<PlayTween>();
    int32_t finished = 0;
    player->m_on_finished = [&] { ++finished; };

    player->Play(true);
    // No frame has passed, yet the window is already at its first value, so it does not flash up
    // opaque.
    EXPECT_EQ(panel->Alpha(), 0);
    RunFor(1.1);
    EXPECT_EQ(finished, 1);

    // Opened again while it closes, it stays.
    player->Play(false);
    RunFor(0.5);
    player->Play(true);
    RunFor(1.1);
    EXPECT_TRUE(window->ActiveSelf());
    EXPECT_EQ(panel->Alpha(), 1);

    player->Play(false);
    RunFor(1.1);
    EXPECT_FALSE(window->ActiveSelf());
    // Two openings and the last closing; the closing that was turned round does not count.
    EXPECT_EQ(finished, 3);
}

TEST_F(Tweeners, DestroyingAVolumeTweenCancelsItsCallback) {
    const auto source = Add<engine::AudioSource>(m_root);
    const auto tween = Add<TweenVolume>(m_root);
    tween->m_source = source;
    tween->m_to = 0;
    tween->m_on_finished = [] { FAIL(); };
    RunFor(0.5);
    engine::DestroyNow(tween);
    RunFor(1);
    EXPECT_NEAR(source->Volume(), 0.5, 0.03);
}

}  // namespace
}  // namespace kavo::widgets
