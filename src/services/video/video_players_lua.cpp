/*
 * Opens the two video components to scripts, both as engine components. The order of calls is left
 * to the script: `Init` or `SetVideo` comes before playing.
 */
#include "platform/engine/video/video_player.h"
#include "platform/script/module.h"
#include "services/bindings.h"
#include "services/video/video_players.h"

namespace kavo {

void BindVideoPlayers(script::Module& lua) {
    // Duration and progress are not bound, so a script follows the progress through the callback
    // or through the player that `GetVideoPlayer` returns.
    lua.Class<VideoPlayerHelp, engine::Component>("VideoPlayerHelp")
        .Method("Init", &VideoPlayerHelp::Init)
        .Method("GetVideoPlayer", &VideoPlayerHelp::GetVideoPlayer)
        .Method("Prepare", &VideoPlayerHelp::Prepare)
        .Method("Play", &VideoPlayerHelp::Play)
        .Method("Pause", &VideoPlayerHelp::Pause)
        .Method("SetOnPrepareCompletedCallback", &VideoPlayerHelp::SetOnPrepareCompletedCallback)
        .Method("SetOnPlayCompleteCallback", &VideoPlayerHelp::SetOnPlayCompleteCallback)
        .Method("SetOnPlayProgressCallback", &VideoPlayerHelp::SetOnPlayProgressCallback);
    // `OnCreate` is what finds the player that the other methods use without a check.
    lua.Class<VideoGuidePlayer, engine::Component>("VideoGuidePlayer")
        .Method("SetVideo", &VideoGuidePlayer::SetVideo)
        .Method("Prepare", &VideoGuidePlayer::Prepare)
        .Method("Play", &VideoGuidePlayer::Play)
        .Method("Pause", &VideoGuidePlayer::Pause)
        .Method("OnCreate", &VideoGuidePlayer::OnCreate)
        .Method("OnDisable", &VideoGuidePlayer::OnDisable);
}

}  // namespace kavo
