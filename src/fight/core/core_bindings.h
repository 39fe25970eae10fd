#pragma once

namespace kavo::script {
class Module;
}

namespace kavo {

/// The fight scene, its objects and the logic's vectors, for the scripts.
void BindFightCore(script::Module& lua);

}  // namespace kavo
