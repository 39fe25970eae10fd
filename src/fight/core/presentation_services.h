#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "fight/core/installed_slot.h"

namespace kavo {

class BaseSingleton;

/// What of the presentation's own the logic uses as its own: services in its registry and the resource table's ids.
/// Without a presentation there are neither.
class PresentationServices : public InstalledSlot<PresentationServices> {
public:
    /// The services that the logic's registry lists after its own, in this order: the slow motion's "TimeScaleMgr"
    /// and the prologue's "GameArchiveMgr". They are the presentation's, for the process.
    virtual std::vector<std::pair<std::string_view, BaseSingleton*>> LogicServices() { return {}; }
    /// The fight resource table's id of a resource name; none for a name it lacks, which the table logs, or
    /// without the table.
    virtual std::optional<int32_t> ResourceIdOf(std::string_view /*name*/) const { return std::nullopt; }
};

}  // namespace kavo
