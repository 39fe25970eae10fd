/*
 * Runs a coroutine that plays a font-growing effect on a label. Play starts Animate, which notes
 * the label's state, awaits Scale, the roll through the texts and Scale again, then restores the
 * label, reports the end and destroys the component. Interrupt is the other way out: the enable,
 * disable and destroy hooks call it, so Play has to come after enabling or its routine is stopped
 * at once.
 */
#include "ui/controls/animations/my_font_animation.h"

#include "base/console.h"
#include "base/error.h"
#include "platform/tween/shortcuts.h"
#include "platform/widgets/label.h"
#include "ui/controls/tweens/roll.h"

namespace kavo {
namespace {

using widgets::Label;

/// All that the effect changes of a label, apart from its text.
class SavedLabel {
public:
    explicit SavedLabel(const Label& label)
        : m_overflow(label.GetOverflow()),
          m_size(label.Width(), label.Height()),
          m_font_size(label.FontSize()),
          m_pivot(label.GetPivot()),
          m_scale(label.GetNode()->LocalScale()),
          m_position(label.GetNode()->LocalPosition()) {}

    // The overflow mode goes back first, so that font size and size are set under the label's own
    // mode and not under ResizeFreely. The position comes last and overrides any shift that the
    // earlier steps cause.
    void Restore(Label& label) const {
        label.SetOverflow(m_overflow);
        label.SetFontSize(m_font_size);
        label.SetSize(m_size.x, m_size.y);
        label.SetRawPivot(m_pivot);
        label.GetNode()->SetLocalScale(m_scale);
        label.GetNode()->SetLocalPosition(m_position);
    }

private:
    widgets::Overflow m_overflow;
    glm::ivec2 m_size;
    int32_t m_font_size;
    widgets::Pivot m_pivot;
    Vector3 m_scale;
    Vector3 m_position;
};

}  // namespace

void MyFontAnimation::Init(Ref<Label> label, int32_t from_font, int32_t to_font, float duration,
                           std::vector<std::string> text_list, float text_duration) {
    m_label = label;
    m_from_font = from_font;
    m_to_font = to_font;
    m_font_duration = duration;
    m_text_list = std::move(text_list);
    m_text_duration = text_duration;
}

void MyFontAnimation::UnInit() {
    Init(nullptr, kFromFont, kToFont, 1, {}, 1);
    animationOver = nullptr;
}

void MyFontAnimation::Play() {
    if (m_label)
        StartRoutine(Animate(m_label));
    else
        std::exchange(animationOver, {})();
}

Routine MyFontAnimation::Animate(Ref<Label> label) {
    const SavedLabel saved(*label);
    label->SetOverflow(widgets::Overflow::ResizeFreely);
    label->SetPivot(widgets::Pivot::Center);
    // Scaling the large font down keeps the text sharp all the way.
    label->SetFontSize(m_to_font);
    // The label has the large font throughout, so the small look is a scale: from 16 to 48 it is
    // 16 / 48, about 0.33. A target of 0 gives 1, which avoids the division.
    const float small = m_to_font == 0 ? 1 : static_cast<float>(m_from_font) / static_cast<float>(m_to_font);

    co_await Scale(label->GetNode(), small, 1);
    // The roll's lambda refers to this copy, so a call of Init or UnInit during the roll can't
    // change the list under it.
    const std::vector<std::string> texts = m_text_list;
    co_await RollThrough(std::ssize(texts), m_text_duration, [&](int64_t index) { label->SetText(At(texts, index)); });
    co_await Scale(label->GetNode(), 1, small);

    saved.Restore(*label);
    console::Guarded(std::exchange(animationOver, {}));
    // Or the removal would reset the scale that has just been restored.
    m_label = nullptr;
    engine::DestroyNow(this);
}

// Waits by time and not for the tween's end. Killing the tween and setting the target outright
// makes the final scale exact, even if the last step fell short.
Routine MyFontAnimation::Scale(Ref<Node> node, float from, float to) {
    m_scaling.Kill();
    node->SetLocalScale(Vector3(from));
    m_scaling = tween::Scale(node, Vector3(to), m_font_duration);
    co_await Seconds(m_font_duration);
    m_scaling.Kill();
    node->SetLocalScale(Vector3(to));
}

// A stopped Animate doesn't resume, so neither Restore nor animationOver is reached from here. The
// tween isn't part of the routine and has to be killed by itself.
void MyFontAnimation::Interrupt() {
    StopAllRoutines();
    m_scaling.Kill();
    if (m_label)
        m_label->GetNode()->SetLocalScale(Vector3(1));
}

}  // namespace kavo
