#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/animation/animator_controller.h"
#include "platform/engine/listed.h"

namespace kavo::engine {

KAVO_ENUM(AnimatorUpdateMode, Normal, AnimatePhysics, UnscaledTime);

/// A snapshot of where an animator is in a state of one layer. The default one is no state.
struct AnimatorStateInfo {
    /// By name or full path.
    bool IsName(std::string_view name) const { return !m_name.empty() && (name == m_name || name == FullPath()); }
    std::string FullPath() const { return m_layer + "." + m_name; }
    /// 0 for no state.
    int32_t ShortNameHash() const { return m_name.empty() ? 0 : StateNameHash(m_name); }
    int32_t FullPathHash() const { return m_name.empty() ? 0 : StateNameHash(FullPath()); }

    std::string m_name;
    std::string m_layer{kBaseLayerName};
    /// Of one cycle at the state's speed, in seconds.
    float m_length = 0;
    /// In cycles; it runs past 1, also when the clip does not loop.
    float m_normalized_time = 0;
    bool m_loop = false;
};

/// Plays a controller on its node: poses the nodes below and sends the clips' events, layer by layer. Unknown states,
/// layers and parameters are ignored. Deactivating the node starts it over; disabling the component only pauses it.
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

    int32_t LayerCount() const { return static_cast<int32_t>(m_layers.size()); }
    /// -1 when there is none of that name.
    int32_t LayerIndex(std::string_view name) const { return m_controller ? m_controller->LayerIndex(name) : -1; }
    std::string LayerName(int32_t layer) const;
    /// The base layer always weighs 1; 0 past the last layer.
    float LayerWeight(int32_t layer) const;
    void SetLayerWeight(int32_t layer, float weight);

    bool HasState(std::string_view state, int32_t layer = 0) const {
        return m_controller && m_controller->FindState(state, layer);
    }
    /// By the hash of the name or the full path.
    bool HasState(int32_t layer, int32_t hash) const { return m_controller && m_controller->FindState(hash, layer); }
    /// Enters the state at once. Without a time, a state that is already playing just goes on.
    void Play(std::string_view state, std::optional<float> normalized_time = {}, int32_t layer = 0);
    /// Starts a transition of that many seconds.
    void CrossFade(std::string_view state, float duration, int32_t layer = 0);

    AnimatorStateInfo CurrentState(int32_t layer = 0) const;
    /// A transition, however short, shows for at least one update.
    bool IsInTransition(int32_t layer = 0) const;
    AnimatorStateInfo NextState(int32_t layer = 0) const;

    /// Advances at once, also while disabled.
    void Update(float seconds);
    /// The frame's step.
    static void UpdateAll();

    void OnDisable() override;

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

    struct Layer {
        Playback m_current;
        std::optional<Playback> m_next;
        float m_transition_left = 0;
        float m_weight = 1;
    };

    const Layer* LayerAt(int32_t layer) const;
    const AnimatorState* StateOf(int32_t layer, const Playback& playback) const;
    float SpeedOf(const AnimatorState& state) const;
    AnimatorStateInfo Describe(int32_t layer, const Playback& playback) const;
    void Advance(int32_t layer, Playback& playback, float seconds, std::vector<AnimationEvent>& events) const;
    bool TryTake(int32_t layer, const AnimatorTransition& transition, double cycles_before);
    void ChooseTransition(int32_t layer, double cycles_before);
    void UpdateLayer(int32_t layer, float seconds, std::vector<AnimationEvent>& events);
    void Pose(int32_t layer, const Playback& playback) const;

    Ref<AnimatorController> m_controller;
    std::vector<AnimatorParameter> m_parameters;
    std::vector<Layer> m_layers;
};

}  // namespace kavo::engine
