#include "fight/core/fight_presentation.h"

#include "base/immortal.h"

namespace kavo {
namespace {

// Lives for the process: installed once by the host, and used by views and timers that run while the process exits.
Immortal<std::unique_ptr<FightPresentation>> installed;

}  // namespace

FightPresentation& FightPresentation::Current() {
    static Immortal<FightPresentation> none;
    return *installed ? **installed : *none;
}

bool FightPresentation::Installed() {
    return *installed != nullptr;
}

void FightPresentation::Install(std::unique_ptr<FightPresentation> presentation) {
    *installed = std::move(presentation);
}

}  // namespace kavo
