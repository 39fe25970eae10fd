#pragma once

#include "base/enum_names.h"

/// The standard easing family, by the codes that scripts pass.
namespace kavo::tween {

KAVO_ENUM(Ease, Unset, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
          InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo, InCirc, OutCirc,
          InOutCirc, InElastic, OutElastic, InOutElastic, InBack, OutBack, InOutBack, InBounce, OutBounce, InOutBounce,
          Flash, InFlash, OutFlash, InOutFlash);

/// The share of the way covered at `t` in 0..1. `Unset`, and any number that is no ease, is `OutQuad`.
float Evaluate(Ease ease, float t);

}  // namespace kavo::tween
