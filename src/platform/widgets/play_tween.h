#pragma once

#include <vector>

#include "base/enum_names.h"
#include "platform/engine/component.h"
#include "platform/widgets/fwd.h"

namespace kavo::widgets {

KAVO_ENUM(PlayDirection, Forward, Reverse);

/// Plays the tweens of a node together: a window's opening and closing. A forward play shows the target first, and a
/// backward play hides it at the end.
class PlayTween final : public engine::Component {
public:
    void Play(bool forward);

    void OnLateUpdate() override;

    /// By default the component's own node.
    Ref<Node> m_target;
    bool m_include_children = false;
    /// Only tweens of this group are played.
    int32_t m_group = 0;
    /// `Reverse` runs the tweens backwards for a forward play.
    PlayDirection m_direction = PlayDirection::Forward;
    bool m_hide_after_reverse = true;
    /// Runs when all tweens that have an end have reached it, and never inside `Play`.
    Action m_on_finished;

private:
    Ref<Node> Target() const { return m_target ? m_target : GetNode(); }

    std::vector<Ref<Tweener>> m_awaited;
    bool m_playing = false;
    bool m_forward = true;
};

}  // namespace kavo::widgets
