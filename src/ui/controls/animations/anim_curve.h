#pragma once

#include "platform/engine/component.h"
#include "platform/engine/curve.h"

namespace kavo {

/// Carries a curve in a template.
class AnimCurve final : public engine::Component {
public:
    engine::Curve curve;
};

}  // namespace kavo
