#include "game.h"

namespace kavo {

void RegisterFight([[maybe_unused]] script::Module& lua) {}

}  // namespace kavo
