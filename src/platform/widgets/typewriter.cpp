/*
 * Raises the number of characters that a label shows until the whole text is there. The label's
 * text is compared with a copy in each late update, and a difference starts the count again.
 */
#include "platform/widgets/typewriter.h"

#include "base/arithmetic.h"
#include "platform/engine/clock.h"
#include "platform/widgets/label.h"

namespace kavo::widgets {

void Typewriter::Restart() {
    m_label = GetComponent<Label>();
    m_typing = m_label && IsEnabled();
    if (!m_typing)
        return;
    m_text = m_label->Text();
    m_progress = 0;
    m_label->SetRevealedCount(0);
}

void Typewriter::Finish() {
    if (!m_label)
        return;
    // A text that changed since the last update counts as being typed, so finishing it still runs
    // m_on_finished.
    const bool was_typing = std::exchange(m_typing, false) || m_text != m_label->Text();
    m_text = m_label->Text();
    m_label->SetRevealedCount({});
    if (was_typing)
        m_on_finished();
}

void Typewriter::OnDisable() {
    m_typing = false;
    if (m_label)
        m_label->SetRevealedCount({});
}

void Typewriter::OnLateUpdate() {
    if (!m_label || m_label->Text() != m_text)
        Restart();
    if (!m_typing)
        return;
    m_progress += m_characters_per_second * engine::Time::UnscaledDeltaTime();
    // The fraction stays in m_progress: 2.4 shows two characters. An empty text finishes at once,
    // as 0 is not below 0.
    if (const int32_t count = Truncate(m_progress); count < m_label->CharacterCount())
        m_label->SetRevealedCount(count);
    else
        Finish();
}

}  // namespace kavo::widgets
