#include "game.h"

namespace kavo {

void RegisterResources([[maybe_unused]] script::Module& lua) {}

}  // namespace kavo
