#pragma once

#include "base/enum_names.h"
#include "platform/engine/node.h"

namespace kavo::engine {

KAVO_ENUM(PrimitiveType, Sphere, Cube);

/// A node named after the shape, of size 1 about its origin, with a mesh filter of the shape's shared mesh, a mesh
/// renderer with the default material and a collider: a sphere of radius 0.5 or a unit cube.
Ref<Node> CreatePrimitive(PrimitiveType type);

}  // namespace kavo::engine
