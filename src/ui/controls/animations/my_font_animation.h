#pragma once

#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/tween/tween.h"
#include "platform/widgets/fwd.h"

namespace kavo {

/// Grows a label to a larger font, runs through a list of texts, shrinks it back and removes itself. Enabling,
/// disabling or destroying the component cuts the effect short, and then only the label's scale is reset.
class MyFontAnimation final : public engine::Component {
public:
    void Init(Ref<widgets::Label> label, int32_t from_font, int32_t to_font, float duration,
              std::vector<std::string> text_list, float text_duration);
    void UnInit();
    /// Without a label it only reports the end.
    void Play();

    void OnEnable() override { Interrupt(); }
    void OnDisable() override { Interrupt(); }
    void OnDestroy() override { Interrupt(); }

    Ref<widgets::Label> m_label;
    int32_t m_from_font = kFromFont;
    int32_t m_to_font = kToFont;
    /// Of the growing, and again of the shrinking.
    float m_font_duration = 1;
    std::vector<std::string> m_text_list;
    /// In real seconds.
    float m_text_duration = 1;
    /// Called once.
    Action animationOver;

private:
    static constexpr int32_t kFromFont = 16;
    static constexpr int32_t kToFont = 48;

    Routine Animate(Ref<widgets::Label> label);
    Routine Scale(Ref<Node> node, float from, float to);
    void Interrupt();

    tween::Tween m_scaling;
};

}  // namespace kavo
