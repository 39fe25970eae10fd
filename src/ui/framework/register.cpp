#include "game.h"

namespace kavo {

void RegisterFramework([[maybe_unused]] script::Module& lua) {}

}  // namespace kavo
