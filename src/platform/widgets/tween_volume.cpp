/*
 * Reads and writes the volume of the assigned audio source, or of the node's own when none was
 * assigned.
 */
#include "platform/engine/audio/audio_source.h"
#include "platform/widgets/tweener.h"

namespace kavo::widgets {

Ref<engine::AudioSource> TweenVolume::Source() const {
    // A destroyed source is returned as it is, so the fade does not move over to the node's own.
    return m_source || m_source.WasDestroyed() ? m_source : GetComponent<engine::AudioSource>();
}

float TweenVolume::Read() const {
    return Source() ? Source()->Volume() : 0;
}

void TweenVolume::Write(float volume) {
    if (Source())
        Source()->SetVolume(volume);
}

}  // namespace kavo::widgets
