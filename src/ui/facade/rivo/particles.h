#pragma once

#include "ui/facade/rivo/core.h"

namespace kavo::engine {
struct MinMaxCurve;
}

/// The facade's functions over the particle systems at and below a node. Scaling accumulates from call to call.
namespace kavo::RIVO {

/// Sizes, speeds, forces and the emitter's shape. The living particles are cleared.
void ScaleParticles(float scale_ratio, Ref<Node> trans, Path path = {});
void ScaleMinMaxCurve(engine::MinMaxCurve& value, float scale_ratio);
/// Divides the start sizes by the UI's scale, and plays.
void AdaptParticles(Ref<Node> trans, Path path = {});
void StopAllParticles(Ref<Node> trans, Path path = {});
/// Plays on from that fraction of each system's duration.
void SetParticleProgress(float progress, Ref<Node> trans, Path path = {});
/// Only the node's own system.
void SetParticlesColor(std::string_view color, Ref<Node> trans, Path path = {});
void SetAllParticlesColor(std::string_view color, Ref<Node> trans, Path path = {});

}  // namespace kavo::RIVO
