#include "game.h"

namespace kavo {

void RegisterApp([[maybe_unused]] script::Module& lua) {}

}  // namespace kavo
