#include "platform/engine/animation/animator.h"

#include "platform/engine/clock.h"

namespace kavo::engine {
namespace {

/// A huge step through a short looping clip sends the events of its last cycles only.
constexpr double kMaxEventCycles = 16;

float LengthOf(const AnimatorState& state) {
    return state.m_clip && state.m_clip->m_length > 0 ? state.m_clip->m_length : 1;
}

bool Loops(const AnimatorState& state) {
    return state.m_clip && state.m_clip->m_loop;
}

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
    if (!loops || exit_time >= 1)
        return now >= exit_time;
    return std::floor(now - exit_time) + exit_time >= before;
}

}  // namespace

void Animator::SetController(Ref<AnimatorController> controller) {
    m_controller = controller;
    Rebind();
}

void Animator::Rebind() {
    m_parameters = m_controller ? m_controller->m_parameters : std::vector<AnimatorParameter>();
    m_current = {};
    m_next.reset();
}

void Animator::OnListedDisable() {
    if (!GetNode()->ActiveInHierarchy())
        Rebind();
}

double Animator::Get(std::string_view name) const {
    const auto found = std::ranges::find(m_parameters, name, &AnimatorParameter::m_name);
    return found == m_parameters.end() ? 0 : found->m_value;
}

void Animator::Set(std::string_view name, AnimatorParameterType type, double value) {
    for (AnimatorParameter& parameter : m_parameters)
        if (parameter.m_name == name && parameter.m_type == type)
            parameter.m_value = value;
}

void Animator::Play(std::string_view state, std::optional<float> normalized_time) {
    if (!HasState(state))
        return;
    const size_t index = *m_controller->FindState(state);
    if (normalized_time || index != m_current.m_state)
        m_current = {index, normalized_time && std::isfinite(*normalized_time) ? *normalized_time : 0};
    m_next.reset();
}

void Animator::CrossFade(std::string_view state, float duration) {
    if (!HasState(state))
        return;
    m_next = {*m_controller->FindState(state)};
    m_transition_left = duration;
}

const AnimatorState* Animator::StateOf(const Playback& playback) const {
    const bool exists = m_controller && playback.m_state < m_controller->m_states.size();
    return exists ? &m_controller->m_states[playback.m_state] : nullptr;
}

float Animator::SpeedOf(const AnimatorState& state) const {
    return state.m_speed * (state.m_speed_parameter.empty() ? 1 : GetFloat(state.m_speed_parameter));
}

AnimatorStateInfo Animator::Describe(const Playback& playback) const {
    const AnimatorState* state = StateOf(playback);
    if (!state)
        return {};
    const float speed = std::abs(SpeedOf(*state));
    return {state->m_name, LengthOf(*state) / (speed > 0 ? speed : 1), static_cast<float>(playback.m_cycles),
            Loops(*state)};
}

void Animator::Advance(Playback& playback, float seconds, std::vector<AnimationEvent>& events) const {
    const AnimatorState* state = StateOf(playback);
    const double step = state ? double{seconds} * SpeedOf(*state) / LengthOf(*state) : 0;
    if (step == 0 || !std::isfinite(step))
        return;
    const double from = playback.m_cycles;
    const double to = playback.m_cycles += step;
    const bool fresh = std::exchange(playback.m_fresh, false);
    if (!state->m_clip || step < 0)
        return;

    const double first = Loops(*state) ? std::floor(std::max(from, to - kMaxEventCycles)) : 0;
    const int32_t cycles = Loops(*state) ? Truncate(std::min(to - first, kMaxEventCycles)) : 0;
    for (int32_t cycle = 0; cycle <= cycles; ++cycle) {
        for (const AnimationEvent& event : state->m_clip->m_events) {
            const double at = first + cycle + Clamp01(event.m_time / LengthOf(*state));
            if ((at > from || (fresh && at == from)) && at <= to)
                events.push_back(event);
        }
    }
}

bool Animator::TryTake(const AnimatorTransition& transition, double cycles_before) {
    // One with no condition at all waits for the end of the clip.
    const auto exit_time =
        transition.m_conditions.empty() ? transition.m_exit_time.value_or(1) : transition.m_exit_time;
    if (exit_time && !HasReached(*exit_time, Loops(*StateOf(m_current)), cycles_before, m_current.m_cycles))
        return false;
    for (const AnimatorCondition& condition : transition.m_conditions)
        if (!Holds(condition, Get(condition.m_parameter)))
            return false;
    for (const AnimatorCondition& condition : transition.m_conditions)
        ResetTrigger(condition.m_parameter);
    CrossFade(transition.m_to, transition.m_duration);
    return true;
}

void Animator::ChooseTransition(double cycles_before) {
    for (const auto* transitions : {&std::as_const(m_controller->m_any_state), &StateOf(m_current)->m_transitions})
        for (const AnimatorTransition& transition : *transitions)
            if (TryTake(transition, cycles_before))
                return;
}

void Animator::Pose(const Playback& playback) const {
    const AnimatorState* state = StateOf(playback);
    if (!state || !state->m_clip)
        return;
    const double cycles = playback.m_cycles;
    const double phase = Loops(*state) ? cycles - std::floor(cycles) : Clamp(cycles, 0, 1);
    state->m_clip->Sample(*GetNode(), static_cast<float>(phase) * LengthOf(*state));
}

void Animator::Update(float seconds) {
    if (!StateOf(m_current))
        return;
    seconds *= m_speed;
    const double cycles_before = m_current.m_cycles;
    std::vector<AnimationEvent> events;
    Advance(m_current, seconds, events);
    if (!m_next) {
        ChooseTransition(cycles_before);
    } else {
        Advance(*m_next, seconds, events);
        if ((m_transition_left -= std::abs(seconds)) <= 0)
            m_current = *std::exchange(m_next, std::nullopt);
    }
    Pose(m_current);

    // Last, because a receiver may do anything to this animator.
    const Ref<Node> node = GetNode();
    for (const AnimationEvent& event : events)
        if (node)
            node->SendMessage(event.m_method, event.m_argument);
}

void Animator::UpdateAll() {
    static std::vector<Ref<Animator>> animators;
    animators = AllEnabled();
    for (const Ref<Animator> animator : animators) {
        if (!animator || !animator->IsActiveAndEnabled())
            continue;
        const bool unscaled = animator->m_update_mode == AnimatorUpdateMode::UnscaledTime;
        animator->Update(unscaled ? Time::UnscaledDeltaTime() : Time::DeltaTime());
    }
}

}  // namespace kavo::engine
