#pragma once

namespace kavo::script {
class Module;
}

namespace kavo {

/// The stage flow's scene components, and the timeline manager for the scripts.
void BindFightStage(script::Module& lua);

}  // namespace kavo
