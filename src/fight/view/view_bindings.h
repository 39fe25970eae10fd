#pragma once

namespace kavo::script {
class Module;
}

namespace kavo {

/// The fight camera and the views that scripts hand to it.
void BindFightView(script::Module& lua);

}  // namespace kavo
