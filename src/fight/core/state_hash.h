#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/logic/state_fold.h"

/// The proof that a fight computes the same on every build: a hash of all the logic's state after a frame, folded
/// part by part in the order the logic itself walks it.
namespace kavo {

/// The uid of a thing held sideways, -1 once it has gone.
template <class Thing>
int64_t UidOf(const std::weak_ptr<Thing>& thing) {
    const std::shared_ptr<Thing> held = thing.lock();
    return held ? held->GetId() : -1;
}

/// The random sources, the frame timers, every thing of the scene in the order the scene ticks it (with its impacts
/// and its brain), then the spawn groups. Between fights it folds only what the sources hold.
KavoGame::StateFold HashFightState();

/// Where two runs first part ways: the frame, counted from 1, and the first part whose hash differs there.
struct FightDivergence {
    int32_t m_frame = 0;
    std::string m_part;

    std::string Describe() const;
};

/// The first frame whose parts differ between what was recorded and what was replayed; a run that ends early differs
/// at its first missing frame.
std::optional<FightDivergence> FirstDivergence(const std::vector<std::vector<KavoGame::StateFold::Part>>& recorded,
                                               const std::vector<std::vector<KavoGame::StateFold::Part>>& replayed);

}  // namespace kavo
