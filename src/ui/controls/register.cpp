#include "game.h"

namespace kavo {

void RegisterControls([[maybe_unused]] script::Module& lua) {}

}  // namespace kavo
