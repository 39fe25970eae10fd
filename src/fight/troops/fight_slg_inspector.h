#pragma once

#include "platform/engine/component.h"
#include "platform/engine/routine.h"

namespace kavo {

/// A developer's aid on the troop scene: three actions on its first two creatures, run by hand.
class FightSlgInspector final : public engine::Component {
public:
    /// The first creature's figure plays its run clip.
    void PlayRunAnimation();
    /// Walks the first creature 4 home-city units along the home city's x axis in 120 frames.
    void MoveTo();
    /// The first creature casts skill 1000011 at the second.
    void ReleaseSkill();

private:
    Routine Walk();
};

}  // namespace kavo
