#pragma once

#include <cstdint>

namespace kavo::engine {

namespace detail {
/// Counts the times a node that was placed came to need placing again.
extern uint64_t g_placement_epoch;
}  // namespace detail

/// Changes whenever any node's place in the world may have changed, and only counts up: a cache of what is computed
/// from the places of many nodes, read while it had one value, holds as long as it has that value.
inline uint64_t PlacementEpoch() {
    return detail::g_placement_epoch;
}

}  // namespace kavo::engine
