#include "game.h"

namespace kavo {

void RegisterFacade([[maybe_unused]] script::Module& lua) {}

}  // namespace kavo
