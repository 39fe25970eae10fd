/*
 * Runs a list of floating labels from creation to removal. `Add` builds a label node and records
 * when its rise begins; `OnUpdate` then places each entry by its progress, or deletes it at the
 * end. Callbacks may change the list, so the loops work on copies or on a list already taken out
 * of the member.
 */
#include "platform/widgets/hud_text.h"

#include "base/arithmetic.h"
#include "base/console.h"
#include "platform/engine/clock.h"
#include "platform/widgets/label.h"

namespace kavo::widgets {
namespace {

/// As a share of the rise.
constexpr float kDrift = 0.5f;
/// The share of the rise after which an entry starts to fade.
constexpr float kFadeStart = 0.5f;

}  // namespace

Ref<Label> HudText::Add(std::string text, Color color, float stay_seconds, HudSide side, float start_x,
                        Callback on_move, Callback on_delete) {
    return Add(std::move(text), color, stay_seconds, {}, 0, side, start_x, std::move(on_move), std::move(on_delete));
}

Ref<Label> HudText::Add(std::string text, Color color, float stay_seconds, std::string icon_text, int32_t layer,
                        HudSide side, float start_x, Callback on_move, Callback on_delete) {
    if (!IsActiveAndEnabled())
        return {};
    const Ref<Node> node = Node::Create("entry", GetNode());
    node->SetLayer(GetNode()->Layer());
    const Ref<Label> label = node->AddComponent<Label>();
    label->SetFont(m_font);
    label->SetFontSize(m_font_size);
    label->SetEffect(m_effect);
    label->SetEffectColor(m_effect_color);
    label->SetDepth(WrappingAdd(m_depth, layer));
    label->SetColor(color);
    label->SetText(std::move(icon_text) + text);
    // Placed at once, so that the label is right before the first update. The colour's alpha is
    // kept because fading scales it.
    Place(m_entries.emplace_back(Entry{label, color.a, engine::Time::UnscaledTime() + stay_seconds, side, start_x,
                                       std::move(on_move), std::move(on_delete)}));
    return label;
}

float HudText::Progress(const Entry& entry) const {
    const float risen = engine::Time::UnscaledTime() - entry.m_rise_time;
    // Testing for the end first means that a rise time of 0 finishes at once, without
    // interpolating over an empty range.
    return risen >= m_rise_seconds ? 1 : InverseLerp(0, m_rise_seconds, risen);
}

void HudText::Place(const Entry& entry) const {
    const float progress = Progress(entry);
    const float drift = entry.m_side == HudSide::Left ? -kDrift : entry.m_side == HudSide::Right ? kDrift : 0;
    // With a rise of 60, a left entry at progress 0.5 is at (-15, 30) from its start.
    entry.m_label->GetNode()->SetLocalPosition(Vector3(entry.m_start_x, 0, 0) +
                                               Vector3(drift, 1, 0) * m_rise * progress);
    // An alpha of 0.8 is still 0.8 at progress 0.5, 0.4 at 0.75 and 0 at 1.
    entry.m_label->SetAlpha(entry.m_alpha * (1 - InverseLerp(kFadeStart, 1, progress)));
}

void HudText::Delete(const Entry& entry) {
    // When the label was already destroyed elsewhere, `m_on_delete` does not run.
    if (!entry.m_label)
        return;
    const Ref<Node> node = entry.m_label->GetNode();
    engine::Destroy(node);
    entry.m_on_delete(node);
}

void HudText::OnUpdate() {
    // Callbacks may add entries or disable the component, which would upset a loop over
    // `m_entries` itself.
    const std::vector<Entry> entries = m_entries;
    const auto over = [this](const Entry& entry) { return !entry.m_label || Progress(entry) >= 1; };
    std::erase_if(m_entries, over);
    for (const Entry& entry : entries) {
        console::Guarded([&] {
            // Tested again here, since a callback of an earlier entry may have destroyed this
            // label.
            if (over(entry))
                return Delete(entry);
            Place(entry);
            entry.m_on_move(entry.m_label->GetNode());
        });
    }
}

void HudText::OnDisable() {
    // The member is emptied before callbacks run, so they see no entries left.
    for (const Entry& entry : std::exchange(m_entries, {}))
        console::Guarded([&] { Delete(entry); });
}

}  // namespace kavo::widgets
