#include "game.h"
#include "platform/engine/class_registry.h"
#include "ui/facade/bindings.h"
#include "ui/facade/layout/reset_sorting_order.h"

namespace kavo {

void RegisterFacade(script::Module& lua) {
    RegisterLayout(lua);
    RIVO::BindCore(lua);
    engine::RegisterClass<ResetSortingOrder>("ResetSortingOrder").Field("m_sortorder", &ResetSortingOrder::m_sortorder);
}

}  // namespace kavo
