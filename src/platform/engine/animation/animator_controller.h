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

/// A state machine above the base layer, which poses over the layers below while its weight is above zero.
struct AnimatorLayer {
    void Fields(auto&& field) {
        field("name", m_name);
        field("weight", m_weight);
        field("states", m_states);
        field("any_state", m_any_state);
    }

    std::string m_name;
    /// The weight that an animator starts with.
    float m_weight = 0;
    std::vector<AnimatorState> m_states;
    std::vector<AnimatorTransition> m_any_state;
};

inline constexpr std::string_view kBaseLayerName = "Base Layer";
inline constexpr std::string_view kBaseLayerPrefix = "Base Layer.";

/// State machines that run side by side on one animator, sharing the parameters: the base layer, named "Base Layer",
/// and the further `layers`. Each starts in its first state.
class AnimatorController final : public Object {
public:
    void Fields(auto&& field) {
        field("parameters", m_parameters);
        field("states", m_states);
        field("any_state", m_any_state);
        field("layers", m_layers);
    }

    int32_t LayerCount() const { return static_cast<int32_t>(m_layers.size()) + 1; }
    /// Empty past the last layer.
    std::string_view LayerName(int32_t layer) const;
    /// -1 when there is none of that name.
    int32_t LayerIndex(std::string_view name) const;
    /// Empty past the last layer.
    const std::vector<AnimatorState>& States(int32_t layer) const;
    /// Transitions that every state of the layer has, before its own.
    const std::vector<AnimatorTransition>& AnyState(int32_t layer) const;

    /// Those of the states of all layers, in order, each once.
    std::vector<Ref<AnimationClip>> Clips() const;
    /// By name or full path ("Base Layer.Idle", "upperbody.attack").
    std::optional<size_t> FindState(std::string_view name, int32_t layer = 0) const;
    /// By the hash of the name or of the full path.
    std::optional<size_t> FindState(int32_t hash, int32_t layer) const;
    /// Raises `FormatError` when a transition names a state or parameter that does not exist.
    void Validate() const;

    std::vector<AnimatorParameter> m_parameters;
    /// Those of the base layer.
    std::vector<AnimatorState> m_states;
    std::vector<AnimatorTransition> m_any_state;
    std::vector<AnimatorLayer> m_layers;
};

/// The hash by which states are known: of the name alone, or of the full path "<layer>.<state>". It is computed
/// each time from the name, so that renaming a state can never leave a stale hash behind.
int32_t StateNameHash(std::string_view name);

}  // namespace kavo::engine
