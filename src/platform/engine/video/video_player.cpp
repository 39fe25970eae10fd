/*
 * Drives playback through a few flags: Prepare or Play sets them, the next OnUpdate loads the
 * source in FinishPreparing, and later updates advance the time and show the frame that belongs to
 * it. Stop resets the flags and the position but keeps the URL and the texture.
 */
#include "platform/engine/video/video_player.h"

#include <fmt/format.h>

#include "base/arithmetic.h"
#include "base/console.h"
#include "base/files.h"
#include "platform/engine/clock.h"

namespace kavo::engine {

void VideoPlayer::SetUrl(std::string path) {
    // With both paths empty, a clip given to SetClip is kept. The old URL must still be in place
    // during this call, since Stop uses it to tell whether the clip is owned.
    if (!path.empty() || !m_url.empty())
        SetClip({});
    m_url = std::move(path);
}

void VideoPlayer::SetClip(Ref<VideoClip> clip) {
    Stop();
    m_url.clear();
    m_clip = clip;
}

void VideoPlayer::Prepare() {
    m_preparing = !IsPrepared();
}

void VideoPlayer::Play() {
    Prepare();
    if (IsPrepared() && m_time >= m_clip->Length())
        m_time = 0;
    m_playing = true;
}

void VideoPlayer::Stop() {
    m_preparing = m_prepared = m_playing = false;
    m_time = 0;
    m_shown_frame = -1;
    if (!m_url.empty())
        DestroyNow(std::exchange(m_clip, {}));
}

void VideoPlayer::OnEnable() {
    if (m_play_on_awake && (m_clip || !m_url.empty()))
        Play();
}

void VideoPlayer::OnDestroy() {
    DestroyNow(m_texture);
}

void VideoPlayer::FinishPreparing() {
    m_preparing = false;
    try {
        if (!m_url.empty())
            m_clip = VideoClip::FromFile(files::Read(m_url));
        ShowFrame();
    } catch (const Error& error) {
        console::LogError(fmt::format("Cannot play the video \"{}\": {}", m_url, error.Message()));
        Stop();
        return;
    }
    m_prepared = true;
    m_on_prepared();
}

void VideoPlayer::ShowFrame() {
    // The clamp matters at the very end: 30 frames at 30 a second and a time of 1.0 give 30, but
    // the last index is 29.
    const int32_t frame = std::min(Truncate(m_time * m_clip->FrameRate()), m_clip->FrameCount() - 1);
    if (!m_texture)
        m_texture = Create<Texture>(1, 1, kBlack);
    if (std::exchange(m_shown_frame, frame) != frame)
        m_texture->LoadImage(m_clip->ReadFrame(frame));
}

void VideoPlayer::OnUpdate() {
    if (m_preparing)
        return FinishPreparing();
    if (!IsPlaying())
        return;
    m_time += Time::UnscaledDeltaTime();
    const bool ended = m_time >= m_clip->Length();
    if (ended) {
        // Looping keeps the overshoot: a clip of 2 seconds at 2.1 goes on from 0.1.
        m_time = m_loop ? std::fmod(m_time, m_clip->Length()) : m_clip->Length();
        m_playing = m_loop;
    }
    ShowFrame();
    // Called last, after this update has finished with the clip, because a handler may stop the
    // player or change its source.
    if (ended)
        m_on_end_reached();
}

}  // namespace kavo::engine
