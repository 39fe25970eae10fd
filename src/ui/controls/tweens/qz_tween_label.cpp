/*
 * Shows changing text on a label, either as a series from tweenParams or as a count that
 * RollThrough paces. Both run as a routine under one name, so Play stops whichever is running
 * before it starts the next. A series ends by running onFinished, a count by destroying the
 * component.
 */
#include "ui/controls/tweens/qz_tween_label.h"

#include "platform/widgets/label.h"
#include "platform/widgets/tweener.h"
#include "ui/controls/tweens/roll.h"

namespace kavo {
namespace {

using widgets::TweenScale;

constexpr const char* kShowing = "Show";
constexpr float kPulseSeconds = 0.25f;
constexpr int64_t kMostListedNumbers = 100'000;

}  // namespace

void QZTweenLabel::Begin(Ref<Node> node, std::string text, float scale, float show_time) {
    QZTweenLabel& tween = *node->GetOrAddComponent<QZTweenLabel>();
    tween.tweenParams = {{std::move(text), scale, show_time}};
    tween.Play(tween.ShowSeries());
}

void QZTweenLabel::TweenNum(Ref<Node> /*obj*/, int32_t from_num, int32_t to_num, float scale, float show_time) {
    m_scale = scale;
    // A count above kMostListedNumbers leaves the list empty, so a later enabling shows no text
    // and goes straight to onFinished.
    tweenParams.clear();
    // In 64 bits, as the span of two 32-bit numbers can overflow; 5 to 8 gives 4. With from_num
    // above to_num no number is shown, yet the component is still removed.
    const int64_t count = int64_t{to_num} - from_num + 1;
    // A count that is cut short by hiding the node goes on as a series of these.
    if (count <= kMostListedNumbers)
        for (int64_t number = from_num; number <= to_num; ++number)
            tweenParams.push_back({std::to_string(number), 1, 0});
    Play(CountUp(from_num, count, show_time));
}

void QZTweenLabel::OnEnable() {
    Play(ShowSeries());
}

void QZTweenLabel::EndShowTween() {
    StopRoutine(kShowing);
}

void QZTweenLabel::FinishShowTween() {
    // Walks a copy, so a callback may replace onFinished.
    for (const Action& callback : std::vector(onFinished))
        callback();
}

void QZTweenLabel::Play(Routine steps) {
    EndShowTween();
    StartRoutine(std::move(steps), kShowing);
}

void QZTweenLabel::Show(std::string text) const {
    GetComponent<widgets::Label>()->SetText(std::move(text));
}

Routine QZTweenLabel::ShowSeries() {
    GetNode()->SetLocalScale(Vector3(1));
    // A copy, because tweenParams can be reassigned while the routine waits.
    const std::vector<TweenParam> series = tweenParams;
    for (const TweenParam& entry : series) {
        TweenScale::Begin(GetNode(), entry.showTime, Vector3(entry.scale));
        Show(entry.text);
        co_await Seconds(entry.showTime);
    }
    FinishShowTween();
}

Routine QZTweenLabel::CountUp(int64_t first, int64_t count, float show_time) {
    GetNode()->SetLocalScale(Vector3(1));
    TweenScale::Begin(GetNode(), kPulseSeconds, Vector3(m_scale));
    co_await RollThrough(count, show_time, [this, first](int64_t index) { Show(std::to_string(first + index)); });
    TweenScale::Begin(GetNode(), kPulseSeconds, Vector3(1));
    // At once, so that a count which starts later in this frame gets a component that lasts.
    engine::DestroyNow(this);
}

}  // namespace kavo
