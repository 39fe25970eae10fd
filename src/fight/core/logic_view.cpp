#include "fight/core/logic_view.h"

#include "base/immortal.h"

namespace kavo {
namespace {

// Lives for the process, like the presentation it belongs to: views made by it outlive any one fight.
Immortal<std::unique_ptr<FightViews>> installed;

}  // namespace

FightViews& FightViews::Current() {
    static Immortal<FightViews> none;
    return *installed ? **installed : *none;
}

void FightViews::Install(std::unique_ptr<FightViews> views) {
    *installed = std::move(views);
}

bool FightViews::Installed() {
    return *installed != nullptr;
}

}  // namespace kavo
