#include "services/analytics/stat_adjust.h"

#include "base/settings.h"

namespace kavo::StatAdjust {

std::string GetAdjustDid() {
    return settings::Text("sdk.attribution_id");
}

}  // namespace kavo::StatAdjust
