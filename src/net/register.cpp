#include "game.h"

namespace kavo {

void RegisterNet([[maybe_unused]] script::Module& lua) {}

}  // namespace kavo
