#include "fight/core/troop_link.h"

#include "base/immortal.h"

namespace kavo {
namespace {

// Lives for the process, like the troop battles' tables.
Immortal<std::unique_ptr<TroopLink>> installed;

}  // namespace

TroopLink& TroopLink::Current() {
    static Immortal<TroopLink> none;
    return *installed ? **installed : *none;
}

void TroopLink::Install(std::unique_ptr<TroopLink> link) {
    *installed = std::move(link);
}

bool TroopLink::Installed() {
    return *installed != nullptr;
}

}  // namespace kavo
