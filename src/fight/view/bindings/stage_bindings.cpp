/*
 * Registers the stage flow's two scene components for templates, then hands the script module on
 * for the timeline manager.
 */
#include "fight/view/bindings/presentation_bindings.h"
#include "fight/view/stage/scene_event_manager.h"
#include "fight/view/stage/timeline_manager.h"
#include "fight/view/stage/ui_mat_animation.h"
#include "platform/engine/animation/animator.h"
#include "platform/engine/class_registry.h"

namespace kavo {

// Declared here because the shared header does not list it; the signature must match its
// definition.
void BindTimelineManager(script::Module& lua);

void BindFightStage(script::Module& lua) {
    engine::RegisterClass<SceneEventManager>("SceneEventManager")
        .Field("eventObjs", &SceneEventManager::eventObjs)
        .Field("eventAnims", &SceneEventManager::eventAnims);
    engine::RegisterClass<KavoGame::UIMatAnimation>("UIMatAnimation");
    BindTimelineManager(lua);
}

}  // namespace kavo
