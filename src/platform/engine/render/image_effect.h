#pragma once

#include "platform/engine/listed.h"
#include "platform/engine/render/material.h"

namespace kavo::engine {

/// Puts the finished picture of its node's camera through a material. As no shader program is run, the presenter lays
/// the material's main colour over the picture.
class ImageEffect : public Listed<ImageEffect> {
public:
    /// Without one the picture stays as it is.
    virtual Ref<Material> EffectMaterial() const = 0;
};

}  // namespace kavo::engine
