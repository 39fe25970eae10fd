#pragma once

#include <functional>

#include "base/singleton.h"
#include "fight/view/stage/mask_mgr.h"

namespace kavo::engine {
class VideoPlayer;
}

namespace kavo {

/// The intro videos with their own black mask, whose fades the scripts also use between cut-scene steps. No
/// registry makes it: the first use does.
class VideoMgr final : public ServerSingleton<VideoMgr>, public ScreenMaskOwner {
public:
    /// The instance, initialised at the first use and again when its scene objects have gone.
    static VideoMgr& Get();

    /// Finds the mask always, and the players and their nodes when the scene has "VideoPlayer1"; without it every
    /// video is skipped.
    void Init() override;

    void PlayVideo1();
    void PlayVideo2();
    void OnVideo1PlayEnd(const Ref<engine::VideoPlayer>& player);
    void OnVideo2PlayEnd(const Ref<engine::VideoPlayer>& player);
    void OnVideo1EffectEnd();

    Ref<engine::VideoPlayer> videoPlayer1;
    Ref<engine::VideoPlayer> videoPlayer2;
    Ref<Node> VideoRoot;
    Ref<Node> VideoBGMask;
    bool isEditorMode = false;

private:
    void SetVideoShown(bool shown);
    /// Plays, or reports the end at once when the player has no clip.
    void PlayVideo(const Ref<engine::VideoPlayer>& player, void (VideoMgr::*end)(const Ref<engine::VideoPlayer>&));

    bool m_initialised = false;
};

}  // namespace kavo
