#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/animation/animation_clip.h"

namespace kavo::engine {

KAVO_ENUM(AnimatorParameterType, Float = 1, Int = 3, Bool, Trigger = 9);
KAVO_ENUM(ConditionMode, If = 1, IfNot, Greater, Less, Equals = 6, NotEqual);

struct AnimatorParameter {
    void Fields(auto&& field) {
        field("name", m_name);
        field("type", m_type);
        field("value", m_value);
    }

    std::string m_name;
    AnimatorParameterType m_type = AnimatorParameterType::Float;
    /// 1 and 0 for true and false.
    double m_value = 0;
};

struct AnimatorCondition {
    void Fields(auto&& field) {
        field("parameter", m_parameter);
        field("mode", m_mode);
        field("threshold", m_threshold);
    }

    std::string m_parameter;
    ConditionMode m_mode = ConditionMode::If;
    double m_threshold = 0;
};

/// Taken when all its conditions hold and its exit time, a normalised time, has been reached.
struct AnimatorTransition {
    void Fields(auto&& field) {
        field("to", m_to);
        field("conditions", m_conditions);
        field("exit_time", m_exit_time);
        field("duration", m_duration);
    }

    std::string m_to;
    std::vector<AnimatorCondition> m_conditions;
    std::optional<float> m_exit_time;
    /// In seconds.
    float m_duration = 0;
};

struct AnimatorState {
    void Fields(auto&& field) {
        field("name", m_name);
        field("clip", m_clip);
        field("speed", m_speed);
        field("speed_parameter", m_speed_parameter);
        field("transitions", m_transitions);
    }

    std::string m_name;
    /// A state without one lasts a second.
    Ref<AnimationClip> m_clip;
    float m_speed = 1;
    /// A float parameter that multiplies the speed.
    std::string m_speed_parameter;
    std::vector<AnimatorTransition> m_transitions;
};

/// A state machine of one layer, named "Base Layer". It starts in its first state.
class AnimatorController final : public Object {
public:
    void Fields(auto&& field) {
        field("parameters", m_parameters);
        field("states", m_states);
        field("any_state", m_any_state);
    }

    /// Those of the states, in order, each once.
    std::vector<Ref<AnimationClip>> Clips() const;
    /// By name or full path ("Base Layer.Idle").
    std::optional<size_t> FindState(std::string_view name) const;
    /// Raises `FormatError` when a transition names a state or parameter that does not exist.
    void Validate() const;

    std::vector<AnimatorParameter> m_parameters;
    std::vector<AnimatorState> m_states;
    /// Transitions that every state has, before its own.
    std::vector<AnimatorTransition> m_any_state;
};

inline constexpr std::string_view kBaseLayerPrefix = "Base Layer.";

}  // namespace kavo::engine
