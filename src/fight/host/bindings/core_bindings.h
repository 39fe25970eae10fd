#pragma once

// The scripts' view of the fight's logic. The bindings live apart from the logic, which knows nothing of the scripts.

namespace kavo::script {
class Module;
}

namespace kavo {

/// The fight scene, its objects and the logic's vectors, for the scripts.
void BindFightCore(script::Module& lua);
/// The fight's services and their registries, for the scripts.
void BindBaseSingleton(script::Module& lua);

}  // namespace kavo
