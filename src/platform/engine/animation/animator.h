#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/animation/animator_controller.h"
#include "platform/engine/listed.h"

namespace kavo::engine {

KAVO_ENUM(AnimatorUpdateMode, Normal, AnimatePhysics, UnscaledTime);

/// A snapshot of where an animator is in a state. The default one is no state.
struct AnimatorStateInfo {
    /// By name or full path.
    bool IsName(std::string_view name) const { return !m_name.empty() && (name == m_name || name == FullPath()); }
    std::string FullPath() const { return std::string(kBaseLayerPrefix) + m_name; }

    std::string m_name;
    /// Of one cycle at the state's speed, in seconds.
    float m_length = 0;
    /// In cycles; it runs past 1, also when the clip does not loop.
    float m_normalized_time = 0;
    bool m_loop = false;
};

/// Plays a controller on its node: poses the nodes below and sends the clips' events. Unknown states and parameters
/// are ignored. Deactivating the node starts it over; disabling the component only pauses it.
class Animator final : public Listed<Animator> {
public:
    Ref<AnimatorController> Controller() const { return m_controller; }
    void SetController(Ref<AnimatorController> controller);
    /// Back to the first state and the parameters' first values.
    void Rebind();

    /// With their present values.
    const std::vector<AnimatorParameter>& Parameters() const { return m_parameters; }
    float GetFloat(std::string_view name) const { return static_cast<float>(Get(name)); }
    int32_t GetInteger(std::string_view name) const { return Truncate(Get(name)); }
    bool GetBool(std::string_view name) const { return Get(name) != 0; }
    void SetFloat(std::string_view name, float value) { Set(name, AnimatorParameterType::Float, value); }
    void SetInteger(std::string_view name, int32_t value) { Set(name, AnimatorParameterType::Int, value); }
    void SetBool(std::string_view name, bool value) { Set(name, AnimatorParameterType::Bool, value); }
    /// A trigger stays set until a transition uses it.
    void SetTrigger(std::string_view name) { Set(name, AnimatorParameterType::Trigger, 1); }
    void ResetTrigger(std::string_view name) { Set(name, AnimatorParameterType::Trigger, 0); }

    bool HasState(std::string_view state) const { return m_controller && m_controller->FindState(state); }
    /// Enters the state at once. Without a time, a state that is already playing just goes on.
    void Play(std::string_view state, std::optional<float> normalized_time = {});
    /// Starts a transition of that many seconds.
    void CrossFade(std::string_view state, float duration);

    AnimatorStateInfo CurrentState() const { return Describe(m_current); }
    /// A transition, however short, shows for at least one update.
    bool IsInTransition() const { return m_next.has_value(); }
    AnimatorStateInfo NextState() const { return m_next ? Describe(*m_next) : AnimatorStateInfo(); }

    /// Advances at once, also while disabled.
    void Update(float seconds);
    /// The frame's step.
    static void UpdateAll();

    void OnListedDisable() override;

    float m_speed = 1;
    AnimatorUpdateMode m_update_mode = AnimatorUpdateMode::Normal;

private:
    struct Playback {
        size_t m_state = 0;
        double m_cycles = 0;
        /// Whether the events at `m_cycles` itself are still to be sent.
        bool m_fresh = true;
    };

    double Get(std::string_view name) const;
    void Set(std::string_view name, AnimatorParameterType type, double value);

    const AnimatorState* StateOf(const Playback& playback) const;
    float SpeedOf(const AnimatorState& state) const;
    AnimatorStateInfo Describe(const Playback& playback) const;
    void Advance(Playback& playback, float seconds, std::vector<AnimationEvent>& events) const;
    bool TryTake(const AnimatorTransition& transition, double cycles_before);
    void ChooseTransition(double cycles_before);
    void Pose(const Playback& playback) const;

    Ref<AnimatorController> m_controller;
    std::vector<AnimatorParameter> m_parameters;
    Playback m_current;
    std::optional<Playback> m_next;
    float m_transition_left = 0;
};

}  // namespace kavo::engine
