#pragma once

#include "fight/core/installed_slot.h"
#include "fight/sync/stat_event.h"

namespace kavo {

/// Where the logic reports the steps of the new-player funnel, for the attribution service. Without one the steps
/// go nowhere.
class FightAnalytics : public InstalledSlot<FightAnalytics> {
public:
    virtual void Track(KavoGame::StatEvent /*step*/) {}
};

}  // namespace kavo
