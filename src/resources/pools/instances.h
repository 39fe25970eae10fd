#pragma once

#include <vector>

#include "platform/engine/node.h"

namespace kavo {

/// The nodes that were made from a template or show a texture. Some may have been destroyed since.
using Instances = std::vector<Ref<Node>>;

/// Sheds the dead whenever the list would have to grow, so it stays in proportion to the living.
inline void AddInstance(Instances& instances, Ref<Node> instance) {
    if (instances.size() == instances.capacity())
        std::erase_if(instances, [](Ref<Node> each) { return !each; });
    instances.push_back(instance);
}

/// At the end of the frame.
inline void DestroyInstances(const Instances& instances) {
    for (const Ref<Node> instance : instances)
        Destroy(instance);
}

}  // namespace kavo
