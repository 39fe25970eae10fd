#pragma once

namespace kavo::script {
class Module;
}

namespace kavo {

/// Everything of the fight's presentation that templates and scripts name: its components, the fight camera with the
/// views that scripts hand to it, and the stage flow's components with the timeline manager.
void BindFightPresentation(script::Module& lua);

/// The fight camera and the views that scripts hand to it.
void BindFightView(script::Module& lua);
/// The stage flow's scene components, and the timeline manager for the scripts.
void BindFightStage(script::Module& lua);

}  // namespace kavo
