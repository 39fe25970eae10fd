#pragma once

#include "base/singleton.h"
#include "platform/tween/tween.h"

namespace kavo {

/// The engine's time scale for slow motion, with the fixed step lengthened in proportion so that the logic keeps its
/// pace in unscaled time.
class TimeScaleMgr final : public ServerSingleton<TimeScaleMgr> {
public:
    void Init() override;
    /// A scale that is not above 0, or not finite, is refused and logged: no fixed step could follow it.
    void SetTimeScale(float timeScale);
    /// From the present scale, on unscaled time, so that the tween is not slowed by itself.
    tween::Tween TweenTimeScale(float endValue, float time, float delayTime, tween::Ease ease);

    float _initFixedTimestep = 0;
    float _curTimeScale = 1;
};

}  // namespace kavo
