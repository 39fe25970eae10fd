#pragma once

#include "base/ordered_map.h"
#include "platform/engine/component.h"

namespace kavo {
namespace widgets {
class TweenVolume;
}

/// Runs the volume fades of `SoundManager`, in real time. A source has at most one: a new fade replaces the old.
class SoundHelper final : public engine::Component {
public:
    /// From the source's present volume. `call_func` runs at the end, and never for a fade that is stopped or replaced.
    void TweenVolume(Ref<engine::AudioSource> source, float to, float duration, float delay = 0, Action call_func = {});
    void StopTween(Ref<engine::AudioSource> source);

private:
    OrderedMap<Ref<engine::AudioSource>, Ref<widgets::TweenVolume>> cur_tween_dic;
};

}  // namespace kavo
