/*
 * Finds layers, states and clips of a controller by index, name or hash, and checks the names its
 * transitions use. Layer 0 is the controller's own m_states and m_any_state, and layer n is
 * m_layers[n - 1]; LayerName, States and AnyState hide that shift, and the searches, Clips and
 * Validate go through them. Results are worked out at each call, so they follow edits to the
 * public fields, but a reference, view or index got earlier may not outlast such an edit.
 */
#include "platform/engine/animation/animator_controller.h"

#include "base/digest.h"

namespace kavo::engine {
namespace {

// States and AnyState return references, so a layer out of range needs an empty vector that
// outlives the call.
const std::vector<AnimatorState> kNoStates;
const std::vector<AnimatorTransition> kNoTransitions;

bool IsLayer(int32_t layer, int32_t count) {
    return layer >= 0 && layer < count;
}

}  // namespace

// A checksum of 0x80000000 or more comes out negative, so a negative hash is as valid as a
// positive one and cannot mean "none".
int32_t StateNameHash(std::string_view name) {
    return static_cast<int32_t>(Crc32(name));
}

std::string_view AnimatorController::LayerName(int32_t layer) const {
    if (!IsLayer(layer, LayerCount()))
        return {};
    return layer == 0 ? kBaseLayerName : std::string_view(m_layers[static_cast<size_t>(layer - 1)].m_name);
}

int32_t AnimatorController::LayerIndex(std::string_view name) const {
    // Layer 0 is compared first and the first match wins, so a further layer that is also named
    // "Base Layer" is not reachable by name.
    for (int32_t layer = 0; layer < LayerCount(); ++layer)
        if (LayerName(layer) == name)
            return layer;
    return -1;
}

const std::vector<AnimatorState>& AnimatorController::States(int32_t layer) const {
    if (!IsLayer(layer, LayerCount()))
        return kNoStates;
    return layer == 0 ? m_states : m_layers[static_cast<size_t>(layer - 1)].m_states;
}

const std::vector<AnimatorTransition>& AnimatorController::AnyState(int32_t layer) const {
    if (!IsLayer(layer, LayerCount()))
        return kNoTransitions;
    return layer == 0 ? m_any_state : m_layers[static_cast<size_t>(layer - 1)].m_any_state;
}

std::vector<Ref<AnimationClip>> AnimatorController::Clips() const {
    std::vector<Ref<AnimationClip>> clips;
    // The search through the clips found so far keeps the order of first use: states with clips A,
    // B, A give A, B.
    for (int32_t layer = 0; layer < LayerCount(); ++layer)
        for (const AnimatorState& state : States(layer))
            if (state.m_clip && std::ranges::count(clips, state.m_clip) == 0)
                clips.push_back(state.m_clip);
    return clips;
}

std::optional<size_t> AnimatorController::FindState(std::string_view name, int32_t layer) const {
    const std::string_view layer_name = LayerName(layer);
    // Only this layer's own name is cut off: in layer "upperbody", "upperbody.attack" becomes
    // "attack", while "Base Layer.attack" stays whole. The size test comes first, so that the
    // index of the dot is in range.
    if (name.size() > layer_name.size() && name.starts_with(layer_name) && name[layer_name.size()] == '.')
        name.remove_prefix(layer_name.size() + 1);
    const std::vector<AnimatorState>& states = States(layer);
    const auto found = std::ranges::find(states, name, &AnimatorState::m_name);
    return found == states.end() ? std::nullopt : std::optional<size_t>(found - states.begin());
}

std::optional<size_t> AnimatorController::FindState(int32_t hash, int32_t layer) const {
    const std::vector<AnimatorState>& states = States(layer);
    const std::string prefix = std::string(LayerName(layer)) + ".";
    for (size_t i = 0; i < states.size(); ++i)
        if (StateNameHash(states[i].m_name) == hash || StateNameHash(prefix + states[i].m_name) == hash)
            return i;
    return std::nullopt;
}

void AnimatorController::Validate() const {
    for (int32_t layer = 0; layer < LayerCount(); ++layer) {
        const std::string where = layer == 0 ? std::string() : fmt::format("layer {}, ", LayerName(layer));
        // Targets are looked up in the transition's own layer, so it cannot lead into another one,
        // while parameters are shared by the layers. The first bad name throws and ends the whole
        // check.
        const auto check = [&](const std::string& place, const std::vector<AnimatorTransition>& transitions) {
            for (const AnimatorTransition& transition : transitions) {
                if (!FindState(transition.m_to, layer))
                    throw FormatError(where + place + ": there is no state \"" + transition.m_to + "\"");
                for (const AnimatorCondition& condition : transition.m_conditions)
                    if (std::ranges::count(m_parameters, condition.m_parameter, &AnimatorParameter::m_name) == 0)
                        throw FormatError(where + place + ": there is no parameter \"" + condition.m_parameter + "\"");
            }
        };
        check("any_state", AnyState(layer));
        for (const AnimatorState& state : States(layer))
            check("state " + state.m_name, state.m_transitions);
    }
}

}  // namespace kavo::engine
