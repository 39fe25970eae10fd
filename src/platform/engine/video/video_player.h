#pragma once

#include <string>

#include "platform/engine/component.h"
#include "platform/engine/render/texture.h"
#include "platform/engine/video/video_clip.h"

namespace kavo::engine {

/// Plays a video into a texture by the unscaled clock. Preparing ends in the next update; a file that cannot be read
/// is logged there, and the player stops. Disabling it stops it too.
class VideoPlayer final : public Component {
public:
    /// The source is a local file or a clip, whichever was set last. Setting it stops the player.
    std::string Url() const { return m_url; }
    void SetUrl(std::string path);
    Ref<VideoClip> Clip() const { return m_clip; }
    void SetClip(Ref<VideoClip> clip);

    void Prepare();
    /// Prepares first if need be. After the end it starts over.
    void Play();
    void Pause() { m_playing = false; }
    /// Also undoes the preparation.
    void Stop();

    bool IsPrepared() const { return m_prepared && m_clip; }
    bool IsPlaying() const { return m_playing && IsPrepared(); }
    /// These are 0 or empty until the player is prepared.
    double PlaybackTime() const { return m_time; }
    int32_t FrameCount() const { return IsPrepared() ? m_clip->FrameCount() : 0; }
    float FrameRate() const { return IsPrepared() ? m_clip->FrameRate() : 0; }
    Ref<Texture> FrameTexture() const { return IsPrepared() ? m_texture : nullptr; }

    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void OnDestroy() override;
    void OnUpdate() override;

    bool m_loop = false;
    bool m_play_on_awake = true;
    Action m_on_prepared;
    /// Also at the end of each turn of a loop.
    Action m_on_end_reached;

private:
    void FinishPreparing();
    void ShowFrame();

    std::string m_url;
    /// Owned when it was read from `m_url`.
    Ref<VideoClip> m_clip;
    Ref<Texture> m_texture;
    double m_time = 0;
    int32_t m_shown_frame = -1;
    bool m_preparing = false;
    bool m_prepared = false;
    bool m_playing = false;
};

}  // namespace kavo::engine
