/*
 * Fades an audio source by adding a tween component to this node and keeping it in a map by
 * source, so that it can be found and destroyed early.
 */
#include "resources/audio/sound_helper.h"

#include "platform/engine/audio/audio_source.h"
#include "platform/widgets/tweener.h"

namespace kavo {

void SoundHelper::TweenVolume(Ref<engine::AudioSource> source, float to, float duration, float delay,
                              Action call_func) {
    StopTween(source);
    const auto tween = GetNode()->AddComponent<widgets::TweenVolume>();
    tween->m_source = source;
    tween->m_from = source->Volume();
    tween->m_to = to;
    tween->m_duration = duration;
    tween->m_delay = delay;
    tween->m_on_finished = [self = Ref(this), source, call_func] {
        // The entry goes first, because `call_func` may start a new fade of this source, which
        // stopping afterwards would end.
        self->StopTween(source);
        call_func();
    };
    cur_tween_dic.Add(source, tween);
}

void SoundHelper::StopTween(Ref<engine::AudioSource> source) {
    DestroyNow(cur_tween_dic.Get(source));
    cur_tween_dic.Remove(source);
}

}  // namespace kavo
