#include "game.h"
#include "map/scene_camera.h"
#include "platform/engine/class_registry.h"

namespace kavo {

void RegisterMap([[maybe_unused]] script::Module& lua) {
    engine::RegisterClass<SceneCamera>("SceneCamera");
}

}  // namespace kavo
