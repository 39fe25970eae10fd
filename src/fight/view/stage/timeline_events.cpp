/*
 * Carries out what the tables attach to a running cut-scene: timed commands, subtitles and music.
 * HandleTimelineEvent sets a timer for the next table event; OnTimelineEventExcute runs its
 * commands and calls HandleTimelineEvent again, so one event is pending at a time.
 * PauseCurTimeline holds this chain and the end timer, and ContinueTimeline sets both going again.
 * Subtitles follow the director's playback time in LateUpdate instead of timers, so they stop and
 * jump with it. Music handles stay in BGMDic until a stop names the same id.
 */
#include "base/arithmetic.h"
#include "base/console.h"
#include "base/parse.h"
#include "base/scope_exit.h"
#include "base/text.h"
#include "fight/core/creature_tables.h"
#include "fight/sync/fg_event_system_mgr.h"
#include "fight/sync/game_server_manager.h"
#include "fight/ui/bridge/fg_docm_data.h"
#include "fight/ui/dialogue/chat_mgr.h"
#include "fight/ui/frame/gui_mgr.h"
#include "fight/ui/frame/layout_mgr.h"
#include "fight/ui/guide/guide_mgr.h"
#include "fight/ui/guide/stat.h"
#include "fight/view/entities/sound_mgr.h"
#include "fight/view/resource_factory.h"
#include "fight/view/stage/mask_mgr.h"
#include "fight/view/stage/timeline_manager.h"
#include "platform/canvas/text.h"
#include "platform/engine/animation/timeline.h"
#include "platform/engine/render/camera.h"
#include "ui/facade/rivo/core.h"

namespace kavo {
namespace {

constexpr float kFadeSeconds = 1;
constexpr float kShortFadeSeconds = 0.5f;
constexpr int32_t kStartMusicFlag = 0;
constexpr int32_t kEndMusicFlag = 1;

enum class TimelineCommand : int32_t {
    Pause = 1,
    ShowChat = 2,
    Fade = 3,
    RaiseEvent = 4,
    GuideButton = 5,
    Jump = 6,
    EventGuideButton = 7,
    FadeToBlack = 8,
    ShowMainCity = 9,
    StartMusic = 10,
    StopMusic = 11,
    ChatClosesPanel = 12,
    OpenPanel = 13,
    ClosePanel = 14,
};

enum TimelineNotice : int32_t { kShowPhoneGuide = 1001, kPhoneGuideDone = 1002, kContinue = 1003 };

MaskMgr& Mask() {
    return *MaskMgr::CreateInstance(false);
}

CFrameTimeMgr& Timers() {
    return *CFrameTimeMgr::CreateInstance(true);
}

/// Pieces "a:b" separated by "|"; a piece of another shape is skipped, a part that is no number is -1.
std::vector<std::pair<int32_t, int32_t>> Pairs(std::string_view text) {
    std::vector<std::pair<int32_t, int32_t>> pairs;
    for (const std::string& piece : Split(text, '|')) {
        const std::vector<std::string> parts = Split(piece, ':');
        // The text "3:1|7|x:5" gives (3, 1) and (-1, 5): the lone 7 has one part and is dropped. A
        // type or flag of -1 matches no command and no music flag.
        if (parts.size() == 2)
            pairs.emplace_back(TryParseInt(parts[0]).value_or(-1), TryParseInt(parts[1]).value_or(-1));
    }
    return pairs;
}

int32_t FightMapId() {
    const auto& context = GameServerManager::Instance()->Context();
    // Without a fight context the answer is 0, which matches none of the maps that OnTimelineEvent
    // reports.
    return context ? context->param.mapId : 0;
}

}  // namespace

void TimelineManager::ResetTimelineEvent() {
    StartHandleEvent = false;
    if (tlCfgEventTimer.IsValid())
        Timers().UnRegisterEvent(tlCfgEventTimer);
    tlCfgEventTimer = {};
    isPauseTimeline = false;
    // One before the first event, because HandleTimelineEvent raises the index before it reads.
    curEventIndex = -1;
}

void TimelineManager::HandleTimelineEvent() {
    if (!StartHandleEvent || isPauseTimeline)
        return;
    const auto* table = KavoGame::CsvMgr::Find<KavoGame::CsvTimelineEventCfg>(KavoGame::eAC_CsvTimelineEventCfg);
    const KavoGame::TimelineEventData* events = table ? table->GetData(curTimelineID) : nullptr;
    if (!events) {
        StartHandleEvent = false;
        return;
    }
    // The index moves on even when no event is left; the null answer then ends the chain until the
    // next cut-scene resets it.
    const KavoGame::TLEventData* next = events->GetTLEventData(++curEventIndex);
    if (!next) {
        StartHandleEvent = false;
        return;
    }
    curTLEventData = *next;
    // Kept by the timer so that one left over from an earlier cut-scene does nothing in the next.
    const int32_t serial = m_playSerial;
    // The duration counts from the moment of scheduling, not from the start of the timeline:
    // events of 30 and 60 frames run about 30 and 90 frames after the chain starts.
    tlCfgEventTimer = Timers().RegisterEvent(Frame2MilliSecond(next->Duration), [serial] {
        TimelineManager* self = Instance();
        if (self && self->m_playSerial == serial)
            self->OnTimelineEventExcute();
    });
}

void TimelineManager::OnTimelineEventExcute() {
    // The timer has run: nothing is pending until the chain schedules the next event.
    tlCfgEventTimer = {};
    if (!curTLEventData)
        return;
    {
        // A continue raised by these commands leaves the next event to this chain, so that it is scheduled once.
        m_executingEvent = true;
        // Cleared at the end of the block, even when a command throws, and so before the next
        // event is scheduled below.
        const ScopeExit done([this] { m_executingEvent = false; });
        // Pairs returns a list of its own, so a command that ends the cut-scene and resets
        // curTLEventData does not disturb the loop. The remaining commands then stop at the null
        // director in ExecuteEvent.
        for (const auto& [type, param] : Pairs(curTLEventData->EventParams))
            ExecuteEvent(type, param);
    }
    // Returns at once when a command has paused the timeline; ContinueTimeline takes up the chain
    // later.
    HandleTimelineEvent();
}

void TimelineManager::ExecuteEvent(int32_t type, int32_t param) {
    if (!director)
        return;
    switch (static_cast<TimelineCommand>(type)) {
        case TimelineCommand::Pause:
            PauseCurTimeline(false);
            break;
        case TimelineCommand::ShowChat:
            ChatMgr::CreateInstance(true)->ShowChat(param, nullptr);
            break;
        case TimelineCommand::ChatClosesPanel:
            ChatMgr::CreateInstance(true)->SetCloseOnFinish(param == 1);
            break;
        // Both values fade to black: 1 within half a second, 0 within a full one. Another value
        // does nothing.
        case TimelineCommand::Fade:
            if (param == 1)
                Mask().ShowFadeInEffect(nullptr, kShortFadeSeconds);
            else if (param == 0)
                Mask().ShowFadeInEffect(nullptr, kFadeSeconds);
            break;
        case TimelineCommand::RaiseEvent:
            FG_EventSystemMgr::Instance()->DispatchEvent(FG_GameEvent::TimelineEvent, FGEventArg(param));
            break;
        case TimelineCommand::GuideButton:
            GuideMgr::CreateInstance(false)->ShowGuideBtn(param, 0, 0, 0, 0);
            break;
        case TimelineCommand::Jump:
            // SetTime takes seconds, and dividing by a double keeps the fraction: 1500
            // milliseconds become 1.5. The jump moves the director alone, while tlEndEventTimer
            // keeps its own count.
            director->SetTime(Frame2MilliSecond(param) / 1000.0);
            break;
        case TimelineCommand::EventGuideButton:
            ShowGuideButton(param);
            break;
        case TimelineCommand::FadeToBlack:
            Mask().ShowFadeInEffect(nullptr, kFadeSeconds);
            break;
        case TimelineCommand::ShowMainCity:
            // Pausing comes first because it hides the mask; the fade in ShowMainCity then
            // switches the image on again and clears it from black.
            PauseCurTimeline(false);
            KavoGame::Stat::TrackFacebookEvent(KavoGame::StatEvent::CLICK_SAND_TABLE);
            ShowMainCity();
            break;
        case TimelineCommand::StartMusic:
            PlayBGM(param, true);
            break;
        case TimelineCommand::StopMusic:
            PlayBGM(param, false);
            break;
        case TimelineCommand::OpenPanel:
            LayoutMgr::CreateInstance(true)->OpenPanel(static_cast<LogicModuleIndex>(param));
            break;
        case TimelineCommand::ClosePanel:
            LayoutMgr::CreateInstance(true)->ClosePanel(static_cast<LogicModuleIndex>(param));
            break;
    }
}

void TimelineManager::ShowGuideButton(int32_t resId) {
    if (!curTLEventData)
        return;
    const KavoGame::TLEventData event = *curTLEventData;
    // The button is shown at zero when the event names no anchor (index -1), or when the anchor or
    // a timeline camera is missing.
    Vector2 screen(0);
    if (event.WorldPosIndex != -1 && timeLineGo) {
        const Ref<Node> anchor = timeLineGo->Find("EventPosRoot/pos" + std::to_string(event.WorldPosIndex));
        const std::vector<Ref<engine::Camera>> cameras = TimelineCameras();
        if (anchor && !cameras.empty())
            screen = GUIMgr::CreateInstance(true)->GetUIPosByWorldPos(anchor->Position(), cameras.front());
    }
    GuideMgr::CreateInstance(false)->ShowGuideBtn(resId, screen.x, screen.y, event.timelineId, event.eventId);
}

void TimelineManager::PauseCurTimeline(bool /*isHide*/) {
    if (!director)
        return;
    // The flag keeps HandleTimelineEvent from scheduling more. The end timer is held as well, or
    // the cut-scene would be released while it stands still.
    isPauseTimeline = true;
    director->Pause();
    Mask().HideMask();
    Timers().PauseEvent(tlEndEventTimer);
}

void TimelineManager::ContinueTimeline() {
    if (!timeLineGo)
        return;
    isPauseTimeline = false;
    timeLineGo->SetActive(true);
    if (director)
        director->Resume();
    Timers().ResumeEvent(tlEndEventTimer);
    // A timer that is still pending must be left alone. Scheduling here would raise curEventIndex
    // and replace curTLEventData, and the older timer would then run the wrong event.
    if (!m_executingEvent && !Timers().GetEventData(tlCfgEventTimer))
        HandleTimelineEvent();
}

void TimelineManager::OnTimelineEvent(const FGEventArg& obj) {
    // An argument that is not a number becomes 0, which matches no notice.
    const int32_t id = obj.IsNumber() ? Truncate<int32_t>(obj.AsNumber()) : 0;
    switch (id) {
        case kShowPhoneGuide:
            if (const Ref<Node> phone = RIVO::FindTrans(timeLineGo, "PhoneGuide", true))
                phone->SetActive(true);
            break;
        // The map decides which statistic is sent. Other maps send none, but the phone is hidden
        // and the timeline goes on there too.
        case kPhoneGuideDone: {
            const int32_t mapId = FightMapId();
            if (mapId == 3)
                KavoGame::Stat::TrackFacebookEvent(KavoGame::StatEvent::VIDEO2_SHOT3_CALL_PHONE);
            else if (mapId == 5)
                KavoGame::Stat::TrackFacebookEvent(KavoGame::StatEvent::THREAT_CALL_PHONE);
            else if (mapId == 6)
                KavoGame::Stat::TrackFacebookEvent(KavoGame::StatEvent::WAREHOUSE_MEETING_CALL_PHONE);
            if (const Ref<Node> phone = RIVO::FindTrans(timeLineGo, "PhoneGuide", true))
                phone->SetActive(false);
            ContinueTimeline();
            break;
        }
        case kContinue:
            ContinueTimeline();
            break;
        default:
            break;
    }
}

void TimelineManager::ShowMainCity() {
    Mask().ShowFadeOutEffect(nullptr, kFadeSeconds);
    GameServerManager::Instance()->PauseOrResume(true, false);
}

void TimelineManager::StartShowSubTitle(int32_t timelineIndex) {
    // The old list goes first, so a timeline without subtitles leaves no list behind and
    // LateUpdate returns early.
    ResetSubTitleData();
    const auto* table = KavoGame::CsvMgr::Find<KavoGame::CsvTimelineSubtitleCfg>(KavoGame::eAC_CsvTimelineSubtitleCfg);
    if (const KavoGame::TimelineSubtitleList* list = table ? table->GetData(timelineIndex) : nullptr) {
        curSubtitleList = *list;
        curSubtitleIndex = 0;
    }
}

void TimelineManager::StopShowSubTitle() {
    ResetSubTitleData();
    if (SubtitlePanel)
        SubtitlePanel->SetActive(false);
}

void TimelineManager::ResetSubTitleData() {
    curSubtitleList.reset();
    curSubtitleData.reset();
    curSubtitleIndex = -1;
}

void TimelineManager::PreloadSubtitlePanel() {
    // The flag marks a load under way, so repeated calls ask for one panel. The callback clears
    // it, which lets a failed load be requested again.
    if (SubtitlePanel || std::exchange(m_subtitlePanelRequested, true))
        return;
    ResourceFactory::CreateInstance(false)->LoadResource(SubtitlePanelResId, [](const KavoGame::ResourcePtr& res) {
        TimelineManager* self = Instance();
        if (!self)
            return;
        self->m_subtitlePanelRequested = false;
        if (!res || self->SubtitlePanel)
            return;
        const Ref<Node> panel = res->InstantiateGameObject(GUIMgr::m_PanelRoot);
        if (!panel)
            return;
        panel->SetLocalPosition(Vector3(0));
        // Stays hidden until LateUpdate reaches the start frame of the first line.
        panel->SetActive(false);
        self->SubtitlePanel = panel;
        const Ref<Node> label = panel->Find("SubTitle");
        self->SubtitleText = label ? label->GetComponent<canvas::Text>() : nullptr;
        LayoutMgr::ReplaceFont(panel);
    });
}

void TimelineManager::LateUpdate(float /*fTime*/, float /*fDTime*/) {
    if (!SubtitlePanel || !curSubtitleList || !director)
        return;
    const int32_t frame = FloorToInt(director->PlaybackTime() * TimelineFrameRate);
    // At most one line starts in a call. After a jump the lines passed over are stepped through
    // one call at a time, and past the end of the list the null answer starts nothing more.
    if (const KavoGame::TLSubtitleData* next = curSubtitleList->GetTLSubtitleData(curSubtitleIndex);
        next && frame >= next->FrameRegion.StartFrame) {
        curSubtitleData = *next;
        SubtitlePanel->SetActive(true);
        std::optional<std::string> text = FGDocmData::GetLabelByCfg(next->TextID);
        // A missing label is logged and the table's own subtitle text is shown instead.
        if (!text) {
            console::LogError("没找到对应的文本:" + next->Subtitle);
            text = next->Subtitle;
        }
        if (SubtitleText)
            SubtitleText->SetText(*text);
        ++curSubtitleIndex;
        if (next->Voice != 0)
            SoundMgr::CreateInstance(true)->PlaySound(next->Voice, nullptr);
    }
    // The end frame itself no longer shows the line. This runs after the start above, so a line
    // whose end has already passed is shown and hidden within one call.
    if (curSubtitleData && frame >= curSubtitleData->FrameRegion.EndFrame)
        SubtitlePanel->SetActive(false);
}

// Returns whether anything changed: false for starting music that is already listed or stopping
// music that is not, which HandleTimelineBGM logs.
bool TimelineManager::PlayBGM(int32_t resId, bool startPlay) {
    SoundMgr& sounds = *SoundMgr::CreateInstance(true);
    if (startPlay) {
        if (BGMDic.Find(resId))
            return false;
        BGMDic.Set(resId, sounds.PlaySound(resId, nullptr));
        return true;
    }
    const int32_t* handle = BGMDic.Find(resId);
    if (!handle)
        return false;
    // Copied before the removal, because the pointer leads into BGMDic.
    const int32_t sound = *handle;
    BGMDic.Remove(resId);
    sounds.Remove(sound);
    return true;
}

void TimelineManager::HandleTimelineBGM(const std::string& param, bool startPlay) {
    // The same text is read at the start and at the end of the cut-scene, and the flag picks the
    // pieces for each pass. With "0:501|1:501" the start plays 501 and the release stops it. A
    // piece with flag 0 alone leaves its music playing after this pass.
    for (const auto& [flag, id] : Pairs(param)) {
        if (id == -1) {
            console::LogError("Timeline表中  BGMParam配置有问题:" + param);
            continue;
        }
        if (flag == kStartMusicFlag && startPlay) {
            if (!PlayBGM(id, true))
                console::LogError("Timeline开始BGM  已经播放BGM:" + std::to_string(id) + " 排查:" + param);
        } else if (flag == kEndMusicFlag && !startPlay) {
            if (!PlayBGM(id, false))
                console::LogError("Timeline结束BGM  没有BGM:" + std::to_string(id) + " 排查:" + param);
        }
    }
}

}  // namespace kavo
