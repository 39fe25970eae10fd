#include "game.h"

namespace kavo {

void RegisterMap([[maybe_unused]] script::Module& lua) {}

}  // namespace kavo
