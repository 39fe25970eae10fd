#pragma once

#include <string>

#include "platform/engine/component.h"
#include "platform/widgets/fwd.h"

namespace kavo::widgets {

/// Reveals the text of its node's label letter by letter: when it is enabled, and whenever the text changes.
class Typewriter final : public engine::Component {
public:
    void Restart();
    /// Shows the whole text at once.
    void Finish();
    bool IsTyping() const { return m_typing; }

    void OnEnable() override { Restart(); }
    void OnDisable() override;
    void OnLateUpdate() override;

    float m_characters_per_second = 20;
    Action m_on_finished;

private:
    Ref<Label> m_label;
    std::string m_text;
    float m_progress = 0;
    bool m_typing = false;
};

}  // namespace kavo::widgets
