#pragma once

#include <string>

#include "platform/engine/component.h"
#include "platform/widgets/fwd.h"

namespace kavo {
namespace engine {
class VideoPlayer;
}

/// Shows the frames of its node's video player in its node's texture widget. Videos go by their name in the package
/// "video".
class VideoView : public engine::Component {
protected:
    /// False when the node lacks one of the two.
    bool FindParts();
    /// False while nothing plays.
    bool ShowFrame() const;

    Ref<widgets::TextureWidget> textureTarget;
    Ref<engine::VideoPlayer> videoPlayer;
};

/// Plays a video once and tells how far it is.
class VideoPlayerHelp final : public VideoView {
public:
    void Init(const std::string& VideoName, Action prepareCompleteCallback, Action completeCallback,
              Delegate<void(float)> progressCallback = {});

    /// Before a successful `Init` these only log.
    void Prepare();
    void Play();
    void Pause();

    Ref<engine::VideoPlayer> GetVideoPlayer() const { return videoPlayer; }
    /// In seconds, and from 0 to 1. Both are 0 until the video is prepared.
    float VideoDuration() const;
    float VideoProgress() const;

    void SetOnPrepareCompletedCallback(Action callback) { onPrepareCompleted = std::move(callback); }
    void SetOnPlayCompleteCallback(Action callback) { onPlayCompleted = std::move(callback); }
    void SetOnPlayProgressCallback(Delegate<void(float)> callback) { onPlayProgress = std::move(callback); }

    void OnUpdate() override;

private:
    bool CheckPlayer(std::string_view operation) const;
    void OnPrepared() { onPrepareCompleted(); }
    void OnEndReached() { onPlayCompleted(); }

    Action onPrepareCompleted;
    Action onPlayCompleted;
    Delegate<void(float)> onPlayProgress;
};

/// Plays a guide video in a loop.
class VideoGuidePlayer final : public VideoView {
public:
    /// Prepares the video without playing it.
    void SetVideo(const std::string& VideoName);
    void Prepare();
    void Play();
    void Pause();

    void OnCreate() override { FindParts(); }
    void OnDisable() override;
    void OnUpdate() override { ShowFrame(); }
};

}  // namespace kavo
