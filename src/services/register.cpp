#include "game.h"

namespace kavo {

void RegisterServices([[maybe_unused]] script::Module& lua) {}

}  // namespace kavo
