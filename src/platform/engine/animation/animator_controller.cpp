#include "platform/engine/animation/animator_controller.h"

namespace kavo::engine {

std::vector<Ref<AnimationClip>> AnimatorController::Clips() const {
    std::vector<Ref<AnimationClip>> clips;
    for (const AnimatorState& state : m_states)
        if (state.m_clip && std::ranges::count(clips, state.m_clip) == 0)
            clips.push_back(state.m_clip);
    return clips;
}

std::optional<size_t> AnimatorController::FindState(std::string_view name) const {
    if (name.starts_with(kBaseLayerPrefix))
        name.remove_prefix(kBaseLayerPrefix.size());
    const auto found = std::ranges::find(m_states, name, &AnimatorState::m_name);
    return found == m_states.end() ? std::nullopt : std::optional<size_t>(found - m_states.begin());
}

void AnimatorController::Validate() const {
    const auto check = [this](const std::string& place, const std::vector<AnimatorTransition>& transitions) {
        for (const AnimatorTransition& transition : transitions) {
            if (!FindState(transition.m_to))
                throw FormatError(place + ": there is no state \"" + transition.m_to + "\"");
            for (const AnimatorCondition& condition : transition.m_conditions)
                if (std::ranges::count(m_parameters, condition.m_parameter, &AnimatorParameter::m_name) == 0)
                    throw FormatError(place + ": there is no parameter \"" + condition.m_parameter + "\"");
        }
    };
    check("any_state", m_any_state);
    for (const AnimatorState& state : m_states)
        check("state " + state.m_name, state.m_transitions);
}

}  // namespace kavo::engine
