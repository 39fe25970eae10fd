#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/canvas/graphic.h"
#include "platform/engine/animation/clip_player.h"
#include "platform/engine/component.h"
#include "platform/engine/value.h"

namespace kavo::KavoGame {

/// Plays one clip, chosen at random, on a floating text; its outline and shadow fade with the text, and the end of
/// the clip is reported once.
class UIAnimationHelp final : public engine::Component {
public:
    using AnimationHelpEnd = std::function<void(const Value&)>;

    /// On the node or below it; nothing is added.
    static Ref<UIAnimationHelp> Get(const Ref<Node>& go);

    void Init();
    /// Without clip player it does nothing and never reports an end. A name that no clip has, and an empty list,
    /// end the play on the next frame.
    void Play(AnimationHelpEnd end);
    void OnUpdate() override;

    AnimationHelpEnd m_animationHelpEnd;
    Value m_param;
    Ref<engine::ClipPlayer> anima;
    Ref<canvas::Graphic> m_txt;
    Ref<canvas::Outline> m_outLine;
    Ref<canvas::Shadow> m_shadow;
    Color m_outLineColor;
    bool m_bPlay = false;
    float m_curTime = 0;
    float m_maxTime = 0;
    std::vector<std::string> m_animaList;
};

}  // namespace kavo::KavoGame
