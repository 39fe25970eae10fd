/*
 * Drives the engine's video player for two components that copy its current frame into a texture
 * widget on each update while it plays. `VideoPlayerHelp` must be given its video and callbacks
 * through `Init`, then reports preparation, progress and the end. `VideoGuidePlayer` finds its
 * parts in `OnCreate`, and `SetVideo`, `Prepare`, `Play` and `Pause` use the player without a
 * check, so they need that to have succeeded.
 */
#include "services/video/video_players.h"

#include <fmt/format.h>

#include "core/log/debuger.h"
#include "platform/engine/render/texture.h"
#include "platform/engine/video/video_player.h"
#include "platform/widgets/sprite_widget.h"
#include "resources/facade/res_mgr_loaders.h"

namespace kavo {

bool VideoView::FindParts() {
    textureTarget = GetComponent<widgets::TextureWidget>();
    videoPlayer = GetComponent<engine::VideoPlayer>();
    return textureTarget && videoPlayer;
}

bool VideoView::ShowFrame() const {
    if (!videoPlayer || !videoPlayer->IsPlaying())
        return false;
    textureTarget->SetMainTexture(videoPlayer->FrameTexture());
    return true;
}

void VideoPlayerHelp::Init(const std::string& VideoName, Action prepareCompleteCallback, Action completeCallback,
                           Delegate<void(float)> progressCallback) {
    if (!FindParts()) {
        // The player may have been found while the widget was not; clearing it makes `CheckPlayer`
        // and `ShowFrame` refuse both cases.
        videoPlayer = nullptr;
        return Debuger::LogError("[VIEW][VIDEO] VideoPlayerHelp.Start() : 缺少必要的组件，初始化失败。 " + Name());
    }
    videoPlayer->SetUrl(ResMgr::GetVideoLoadPath(VideoName));
    // Removing the listener before adding it keeps a repeated `Init` from subscribing twice, which
    // would call the callbacks twice.
    const auto subscribe_once = [](Action& event, const Action& listener) { (event -= listener) += listener; };
    subscribe_once(videoPlayer->m_on_prepared, {this, &VideoPlayerHelp::OnPrepared});
    subscribe_once(videoPlayer->m_on_end_reached, {this, &VideoPlayerHelp::OnEndReached});
    onPrepareCompleted = std::move(prepareCompleteCallback);
    onPlayCompleted = std::move(completeCallback);
    onPlayProgress = std::move(progressCallback);
}

bool VideoPlayerHelp::CheckPlayer(std::string_view operation) const {
    if (!videoPlayer)
        Debuger::LogError(fmt::format("[VIEW][VIDEO] VideoPlayerHelp.{}() : 缺少必要的组件。 {}", operation, Name()));
    return static_cast<bool>(videoPlayer);
}

void VideoPlayerHelp::Prepare() {
    if (CheckPlayer("Prepare"))
        videoPlayer->Prepare();
}

void VideoPlayerHelp::Play() {
    if (CheckPlayer("Play"))
        videoPlayer->Play();
}

void VideoPlayerHelp::Pause() {
    if (CheckPlayer("Pause"))
        videoPlayer->Pause();
}

float VideoPlayerHelp::VideoDuration() const {
    // 300 frames at 30 per second give 10 seconds; the cast keeps the fraction.
    return videoPlayer->IsPrepared() ? static_cast<float>(videoPlayer->FrameCount()) / videoPlayer->FrameRate() : 0;
}

float VideoPlayerHelp::VideoProgress() const {
    // With 2.5 of 10 seconds played this gives 0.25.
    return videoPlayer->IsPrepared() ? static_cast<float>(videoPlayer->PlaybackTime()) / VideoDuration() : 0;
}

void VideoPlayerHelp::OnUpdate() {
    if (ShowFrame())
        onPlayProgress(VideoProgress());
}

void VideoGuidePlayer::SetVideo(const std::string& VideoName) {
    videoPlayer->Stop();
    videoPlayer->m_play_on_awake = false;
    videoPlayer->SetUrl(ResMgr::GetVideoLoadPath(VideoName));
    videoPlayer->Prepare();
}

void VideoGuidePlayer::Prepare() {
    videoPlayer->Prepare();
}

void VideoGuidePlayer::Play() {
    // Undoes what `SetVideo` and `OnDisable` set, so each of them needs a new `Play` afterwards.
    videoPlayer->m_play_on_awake = true;
    videoPlayer->m_loop = true;
    videoPlayer->Play();
}

void VideoGuidePlayer::Pause() {
    videoPlayer->Pause();
}

void VideoGuidePlayer::OnDisable() {
    if (!videoPlayer)
        return;
    videoPlayer->m_play_on_awake = false;
    videoPlayer->Stop();
}

}  // namespace kavo
