/*
 * Runs a controller's state machine layer by layer and poses the node from it. Playback is counted
 * in cycles, where 1 is one run through the clip, and the fraction gives the place within a loop.
 * For each layer `Update` advances the playback, starts or finishes a transition and samples the
 * current state over the layers below; the collected events are sent after the last layer.
 * Transitions do not blend: the old state goes on posing until the time is up, while the next one
 * already advances unseen.
 */
#include "platform/engine/animation/animator.h"

#include "platform/engine/clock.h"

namespace kavo::engine {
namespace {

/// A huge step through a short looping clip sends the events of its last cycles only.
constexpr double kMaxEventCycles = 16;

// Never zero or less, because callers divide by it. A state without a clip lasts one second, so it
// too can reach an exit time.
float LengthOf(const AnimatorState& state) {
    return state.m_clip && state.m_clip->m_length > 0 ? state.m_clip->m_length : 1;
}

bool Loops(const AnimatorState& state) {
    return state.m_clip && state.m_clip->m_loop;
}

// A parameter that does not exist reads as 0, so `IfNot` holds for it.
bool Holds(const AnimatorCondition& condition, double value) {
    switch (condition.m_mode) {
        case ConditionMode::If:
            return value != 0;
        case ConditionMode::IfNot:
            return value == 0;
        case ConditionMode::Greater:
            return value > condition.m_threshold;
        case ConditionMode::Less:
            return value < condition.m_threshold;
        case ConditionMode::Equals:
            return value == condition.m_threshold;
        case ConditionMode::NotEqual:
            return value != condition.m_threshold;
    }
    return false;
}

/// In a loop, an exit time below 1 comes round in every cycle.
bool HasReached(float exit_time, bool loops, double before, double now) {
    // Without a loop, or from 1 up, the exit time stays reached once it has been passed.
    if (!loops || exit_time >= 1)
        return now >= exit_time;
    // Finds the last time the exit point came round and asks whether that was within this step.
    // With an exit time of 0.75, a step from 2.6 to 2.8 passes 2.75 and counts; one from 2.8 to
    // 2.9 does not.
    return std::floor(now - exit_time) + exit_time >= before;
}

}  // namespace

void Animator::SetController(Ref<AnimatorController> controller) {
    m_controller = controller;
    Rebind();
}

void Animator::Rebind() {
    m_parameters = m_controller ? m_controller->m_parameters : std::vector<AnimatorParameter>();
    m_layers.assign(m_controller ? static_cast<size_t>(m_controller->LayerCount()) : 0, Layer());
    // The controller lists only the layers above the base, hence the shift by one; layer 0 keeps
    // its default weight of 1.
    for (size_t i = 1; i < m_layers.size(); ++i)
        m_layers[i].m_weight = m_controller->m_layers[i - 1].m_weight;
}

const Animator::Layer* Animator::LayerAt(int32_t layer) const {
    return layer >= 0 && layer < LayerCount() ? &m_layers[static_cast<size_t>(layer)] : nullptr;
}

std::string Animator::LayerName(int32_t layer) const {
    return m_controller ? std::string(m_controller->LayerName(layer)) : std::string();
}

float Animator::LayerWeight(int32_t layer) const {
    const Layer* found = LayerAt(layer);
    return found ? found->m_weight : 0;
}

void Animator::SetLayerWeight(int32_t layer, float weight) {
    // The base layer's weight cannot be changed, and a weight that is not finite counts as 0.
    if (layer > 0 && LayerAt(layer))
        m_layers[static_cast<size_t>(layer)].m_weight = std::isfinite(weight) ? Clamp01(weight) : 0;
}

AnimatorStateInfo Animator::CurrentState(int32_t layer) const {
    const Layer* found = LayerAt(layer);
    return found ? Describe(layer, found->m_current) : AnimatorStateInfo();
}

bool Animator::IsInTransition(int32_t layer) const {
    const Layer* found = LayerAt(layer);
    return found && found->m_next;
}

AnimatorStateInfo Animator::NextState(int32_t layer) const {
    const Layer* found = LayerAt(layer);
    return found && found->m_next ? Describe(layer, *found->m_next) : AnimatorStateInfo();
}

void Animator::OnDisable() {
    Listed::OnDisable();
    // Disabling the component alone also comes here, but then the node is still active and the
    // playback is kept.
    if (!GetNode()->ActiveInHierarchy())
        Rebind();
}

double Animator::Get(std::string_view name) const {
    const auto found = std::ranges::find(m_parameters, name, &AnimatorParameter::m_name);
    return found == m_parameters.end() ? 0 : found->m_value;
}

void Animator::Set(std::string_view name, AnimatorParameterType type, double value) {
    // The type has to match too, so `ResetTrigger` on a parameter of another type changes nothing.
    for (AnimatorParameter& parameter : m_parameters)
        if (parameter.m_name == name && parameter.m_type == type)
            parameter.m_value = value;
}

void Animator::Play(std::string_view state, std::optional<float> normalized_time, int32_t layer) {
    if (!HasState(state, layer))
        return;
    Layer& played = m_layers[static_cast<size_t>(layer)];
    const size_t index = *m_controller->FindState(state, layer);
    // A new playback is fresh, so events lying exactly at its starting time are still sent.
    if (normalized_time || index != played.m_current.m_state)
        played.m_current = {index, normalized_time && std::isfinite(*normalized_time) ? *normalized_time : 0};
    // A transition under way is dropped even when the state itself just goes on.
    played.m_next.reset();
}

void Animator::CrossFade(std::string_view state, float duration, int32_t layer) {
    if (!HasState(state, layer))
        return;
    Layer& faded = m_layers[static_cast<size_t>(layer)];
    // Replaces a transition already under way; the next state begins at cycle 0.
    faded.m_next = {*m_controller->FindState(state, layer)};
    faded.m_transition_left = duration;
}

const AnimatorState* Animator::StateOf(int32_t layer, const Playback& playback) const {
    if (!m_controller)
        return nullptr;
    const std::vector<AnimatorState>& states = m_controller->States(layer);
    // Null for a layer without states, which callers take as nothing to play.
    return playback.m_state < states.size() ? &states[playback.m_state] : nullptr;
}

float Animator::SpeedOf(const AnimatorState& state) const {
    return state.m_speed * (state.m_speed_parameter.empty() ? 1 : GetFloat(state.m_speed_parameter));
}

AnimatorStateInfo Animator::Describe(int32_t layer, const Playback& playback) const {
    const AnimatorState* state = StateOf(layer, playback);
    if (!state)
        return {};
    // A clip of 2 seconds at speed 4 or -4 reports 0.5; at speed 0 it reports its plain length.
    const float speed = std::abs(SpeedOf(*state));
    return {state->m_name, LayerName(layer), LengthOf(*state) / (speed > 0 ? speed : 1),
            static_cast<float>(playback.m_cycles), Loops(*state)};
}

void Animator::Advance(int32_t layer, Playback& playback, float seconds, std::vector<AnimationEvent>& events) const {
    const AnimatorState* state = StateOf(layer, playback);
    // Seconds become cycles: half a second at speed 2 in a clip of 4 seconds is a step of 0.25.
    const double step = state ? double{seconds} * SpeedOf(*state) / LengthOf(*state) : 0;
    // Returns before the fresh mark is cleared, so a step of no time does not use up the events at
    // the start.
    if (step == 0 || !std::isfinite(step))
        return;
    const double from = playback.m_cycles;
    const double to = playback.m_cycles += step;
    const bool fresh = std::exchange(playback.m_fresh, false);
    // Playing backwards moves the time but sends no events.
    if (!state->m_clip || step < 0)
        return;

    // The search starts at the beginning of the cycle that holds `from`. A step from 2.9 to 3.1
    // looks through cycles 2 and 3, and so finds an event at time 0 at 3.
    const double first = Loops(*state) ? std::floor(std::max(from, to - kMaxEventCycles)) : 0;
    const int32_t cycles = Loops(*state) ? Truncate(std::min(to - first, kMaxEventCycles)) : 0;
    for (int32_t cycle = 0; cycle <= cycles; ++cycle) {
        for (const AnimationEvent& event : state->m_clip->m_events) {
            // An event placed after the clip's end counts as being at its end.
            const double at = first + cycle + Clamp01(event.m_time / LengthOf(*state));
            // The step's start is excluded and its end included, so an event on the border of two
            // steps is sent once.
            if ((at > from || (fresh && at == from)) && at <= to)
                events.push_back(event);
        }
    }
}

bool Animator::TryTake(int32_t layer, const AnimatorTransition& transition, double cycles_before) {
    const Playback& current = m_layers[static_cast<size_t>(layer)].m_current;
    // One with no condition at all waits for the end of the clip.
    const auto exit_time =
        transition.m_conditions.empty() ? transition.m_exit_time.value_or(1) : transition.m_exit_time;
    if (exit_time && !HasReached(*exit_time, Loops(*StateOf(layer, current)), cycles_before, current.m_cycles))
        return false;
    for (const AnimatorCondition& condition : transition.m_conditions)
        if (!Holds(condition, Get(condition.m_parameter)))
            return false;
    // Triggers are used up only after all conditions have held; a failed attempt leaves them set
    // for later.
    for (const AnimatorCondition& condition : transition.m_conditions)
        ResetTrigger(condition.m_parameter);
    CrossFade(transition.m_to, transition.m_duration, layer);
    return true;
}

void Animator::ChooseTransition(int32_t layer, double cycles_before) {
    // Relies on `UpdateLayer` having checked that there is a current state, and with it a
    // controller.
    const AnimatorState* state = StateOf(layer, m_layers[static_cast<size_t>(layer)].m_current);
    // The transitions from any state come before the state's own, and the first that can be taken
    // wins.
    for (const auto* transitions : {&m_controller->AnyState(layer), &state->m_transitions})
        for (const AnimatorTransition& transition : *transitions)
            if (TryTake(layer, transition, cycles_before))
                return;
}

void Animator::Pose(int32_t layer, const Playback& playback) const {
    const AnimatorState* state = StateOf(layer, playback);
    if (!state || !state->m_clip)
        return;
    const double cycles = playback.m_cycles;
    // At 2.25 cycles a loop is posed at 0.25, while a clip that does not loop stays at its end.
    // Taking the floor also keeps the phase of a loop played backwards positive: -0.25 gives 0.75.
    const double phase = Loops(*state) ? cycles - std::floor(cycles) : Clamp(cycles, 0, 1);
    state->m_clip->Sample(*GetNode(), static_cast<float>(phase) * LengthOf(*state));
}

void Animator::UpdateLayer(int32_t layer, float seconds, std::vector<AnimationEvent>& events) {
    Layer& updated = m_layers[static_cast<size_t>(layer)];
    if (!StateOf(layer, updated.m_current))
        return;
    const double cycles_before = updated.m_current.m_cycles;
    Advance(layer, updated.m_current, seconds, events);
    // No other transition is looked for while one is under way, and a new one starts to run down
    // at the next update.
    if (!updated.m_next) {
        ChooseTransition(layer, cycles_before);
    } else {
        Advance(layer, *updated.m_next, seconds, events);
        // The absolute value lets a transition end under a negative speed too. The next state
        // keeps the cycles it has gathered, so its events are not sent twice.
        if ((updated.m_transition_left -= std::abs(seconds)) <= 0)
            updated.m_current = *std::exchange(updated.m_next, std::nullopt);
    }
}

void Animator::Update(float seconds) {
    seconds *= m_speed;
    std::vector<AnimationEvent> events;
    // The layers above pose over the base while they weigh anything.
    for (int32_t layer = 0; layer < LayerCount(); ++layer) {
        std::vector<AnimationEvent> layer_events;
        UpdateLayer(layer, seconds, layer_events);
        // A layer without weight has still advanced and changed states above; only its pose and
        // events are left out.
        if (layer > 0 && !(m_layers[static_cast<size_t>(layer)].m_weight > 0))
            continue;
        Pose(layer, m_layers[static_cast<size_t>(layer)].m_current);
        events.insert(events.end(), layer_events.begin(), layer_events.end());
    }

    // Last, because a receiver may do anything to this animator.
    const Ref<Node> node = GetNode();
    // The events are copies and the node is checked before each one, because a receiver may
    // replace the controller or destroy the node.
    for (const AnimationEvent& event : events)
        if (node)
            node->SendMessage(event.m_method, event.m_argument);
}

void Animator::UpdateAll() {
    static std::vector<Ref<Animator>> animators;
    // A copy, because events sent on the way may enable or disable animators; each is checked
    // again before its turn.
    animators = AllEnabled();
    for (const Ref<Animator> animator : animators) {
        if (!animator || !animator->IsActiveAndEnabled())
            continue;
        // `AnimatePhysics` advances with the scaled frame time, just as `Normal` does.
        const bool unscaled = animator->m_update_mode == AnimatorUpdateMode::UnscaledTime;
        animator->Update(unscaled ? Time::UnscaledDeltaTime() : Time::DeltaTime());
    }
}

}  // namespace kavo::engine
