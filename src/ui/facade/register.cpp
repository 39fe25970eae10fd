#include "game.h"
#include "platform/engine/class_registry.h"
#include "ui/facade/layout/reset_sorting_order.h"

namespace kavo {

void RegisterFacade([[maybe_unused]] script::Module& lua) {
    engine::RegisterClass<ResetSortingOrder>("ResetSortingOrder").Field("m_sortorder", &ResetSortingOrder::m_sortorder);
}

}  // namespace kavo
