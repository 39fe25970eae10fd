#include "fight/core/fight_session.h"

#include "base/immortal.h"

namespace kavo {

FightProcessState& FightProcessState::Get() {
    static Immortal<FightProcessState> state;
    return *state;
}

}  // namespace kavo
