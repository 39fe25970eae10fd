#pragma once

#include "platform/canvas/scroll_rect.h"

namespace kavo {

/// Tells the shader of a particle system in a scrolling list where the list is clipped, through "_ClipRect".
class ParticleMask final : public engine::Component {
public:
    /// To the node of every active particle system at or below `node`.
    static void AddParticleMask(Ref<Node> node);

    void OnStart() override;

private:
    void UpdateClip();

    Ref<engine::Material> mt;
    Ref<canvas::RectMask> mask;
};

}  // namespace kavo
