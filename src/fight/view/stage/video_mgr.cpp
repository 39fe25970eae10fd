/*
 * Plays two intro videos and covers their ends with the black mask. PlayVideo starts a player and
 * fades the mask out; the player's end callback, or a missing clip, leads to the matching end
 * handler. After video 1 the mask fades in, the video nodes are hidden behind it, and it fades out
 * again. After video 2 StartGame is dispatched, and mask and video go together.
 */
#include "fight/view/stage/video_mgr.h"

#include "fight/host/client_init.h"
#include "fight/sync/fg_event_system_mgr.h"
#include "platform/canvas/image.h"
#include "platform/engine/node.h"
#include "platform/engine/video/video_player.h"

namespace kavo {
namespace {

// Fade-outs take the full second; the fade-ins that follow a video's end take half of it.
constexpr float kFadeSeconds = 1;
constexpr float kShortFadeSeconds = 0.5f;

Ref<engine::VideoPlayer> FindPlayer(std::string_view name) {
    const Ref<Node> node = Node::FindInScene(name);
    return node ? node->GetComponent<engine::VideoPlayer>() : nullptr;
}

// Looks the instance up when the step runs instead of holding a pointer to it, so Get can first
// find the scene objects again.
std::function<void()> Later(void (VideoMgr::*step)()) {
    return [step] { (VideoMgr::Get().*step)(); };
}

}  // namespace

VideoMgr& VideoMgr::Get() {
    VideoMgr& self = *CreateInstance(false);
    // The mask's image stands for all the scene objects: once it is gone, the next use searches
    // for them anew.
    if (!self.m_initialised || !self.m_mask.Image())
        self.Init();
    return self;
}

void VideoMgr::Init() {
    BaseSingleton::Init();
    m_initialised = true;
    // The mask serves the scripts' fades too, so it is found with or without the players.
    m_mask.Find();
    videoPlayer1 = FindPlayer("VideoPlayer1");
    isEditorMode = !videoPlayer1;
    if (isEditorMode)
        return;
    videoPlayer2 = FindPlayer("VideoPlayer2");
    VideoRoot = FindUnderUiRoot("VideoBGMask/VideoRoot");
    VideoBGMask = FindUnderUiRoot("VideoBGMask");
    const Ref<engine::VideoPlayer> first = videoPlayer1;
    videoPlayer1->m_on_end_reached = [first] { VideoMgr::Get().OnVideo1PlayEnd(first); };
    if (const Ref<engine::VideoPlayer> second = videoPlayer2)
        second->m_on_end_reached = [second] { VideoMgr::Get().OnVideo2PlayEnd(second); };
}

void VideoMgr::SetVideoShown(bool shown) {
    if (VideoRoot)
        VideoRoot->SetActive(shown);
    if (VideoBGMask)
        VideoBGMask->SetActive(shown);
}

void VideoMgr::PlayVideo(const Ref<engine::VideoPlayer>& player,
                         void (VideoMgr::*end)(const Ref<engine::VideoPlayer>&)) {
    // Returns without calling the end handler, so a skipped video 2 dispatches no StartGame from
    // here.
    if (isEditorMode)
        return;
    // The end handler still runs without a clip, so a missing video 2 does not hold up StartGame.
    if (!player || !player->Clip()) {
        (this->*end)(nullptr);
        return;
    }
    player->Play();
    SetVideoShown(true);
    m_mask.ShowFadeOutEffect([] { VideoMgr::Get().HideMask(); }, kFadeSeconds);
}

void VideoMgr::PlayVideo1() {
    PlayVideo(videoPlayer1, &VideoMgr::OnVideo1PlayEnd);
}

void VideoMgr::PlayVideo2() {
    PlayVideo(videoPlayer2, &VideoMgr::OnVideo2PlayEnd);
}

void VideoMgr::OnVideo1PlayEnd(const Ref<engine::VideoPlayer>& /*player*/) {
    m_mask.ShowFadeInEffect(Later(&VideoMgr::OnVideo1EffectEnd), kShortFadeSeconds);
}

void VideoMgr::OnVideo1EffectEnd() {
    SetVideoShown(false);
    m_mask.ShowFadeOutEffect([] { VideoMgr::Get().HideMask(); }, kFadeSeconds);
}

void VideoMgr::OnVideo2PlayEnd(const Ref<engine::VideoPlayer>& /*player*/) {
    // Sent before the fade is requested, so the start does not wait for the mask.
    FG_EventSystemMgr::Instance()->DispatchEvent(FG_GameEvent::StartGame,
                                                 FGEventArg::From(StartGamePara(0, std::nullopt)));
    m_mask.ShowFadeInEffect(
        [] {
            VideoMgr& self = VideoMgr::Get();
            self.HideMask();
            self.SetVideoShown(false);
        },
        kShortFadeSeconds);
}

}  // namespace kavo
