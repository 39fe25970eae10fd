/*
 * Changes the engine's time scale and its fixed step together; the tween passes its values through
 * SetTimeScale, so they meet the same checks.
 */
#include "fight/view/stage/time_scale_mgr.h"

#include <cmath>

#include "fight/core/debuger.h"
#include "platform/engine/clock.h"

namespace kavo {

void TimeScaleMgr::Init() {
    BaseSingleton::Init();
    _initFixedTimestep = engine::Time::FixedDeltaTime();
    _curTimeScale = 1;
}

void TimeScaleMgr::SetTimeScale(float timeScale) {
    if (!(timeScale > 0) || !std::isfinite(timeScale)) {
        KavoGame::Debuger::LogError("TimeScaleMgr", "无效的时间缩放:{0}", {timeScale});
        return;
    }
    // Covers a call made before Init has read the engine's step.
    if (_initFixedTimestep <= 0)
        _initFixedTimestep = engine::Time::FixedDeltaTime();
    _curTimeScale = timeScale;
    // The starting step is divided, not the present one, so that changes do not add up: 0.02 at
    // scale 0.5 gives 0.04, and scale 1 gives 0.02 again.
    engine::Time::SetFixedDeltaTime(_initFixedTimestep / timeScale);
    engine::Time::SetTimeScale(timeScale);
}

tween::Tween TimeScaleMgr::TweenTimeScale(float endValue, float time, float delayTime, tween::Ease ease) {
    return tween::FromTo(_curTimeScale, endValue, time,
                         [](float value) {
                             if (TimeScaleMgr* self = Instance())
                                 self->SetTimeScale(value);
                         })
        .SetDelay(delayTime)
        .SetEase(ease)
        .SetUpdate(true);
}

}  // namespace kavo
