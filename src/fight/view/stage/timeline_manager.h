#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/delegate.h"
#include "base/ordered_map.h"
#include "base/singleton.h"
#include "fight/config/tables/timeline_tables.h"
#include "fight/sync/c_frame_time_mgr.h"
#include "fight/sync/fg_event_arg.h"
#include "fight/view/entities/new_entity.h"
#include "platform/engine/value.h"

namespace kavo::engine {
class Camera;
class PlayableDirector;
class TimelineAsset;
}  // namespace kavo::engine

namespace kavo::canvas {
class Text;
}

namespace kavo {

class CMonster;

/// The fight's cut-scenes and the timelines that scripts place on the world map and in the home city.
///
/// One fight cut-scene plays at a time: it pauses the logic (all but 1101), loads the timeline object, borrows its
/// acting monsters and binds their models to its tracks, switches cameras and mask, plays its timed events, subtitles
/// and music, and at its end gives the monsters back to their AI where the scene left them. A cut-scene that has not
/// loaded within 5 s is released as if it had ended; its entity goes with it and a late load is ignored.
class TimelineManager final : public ServerSingleton<TimelineManager> {
public:
    static constexpr float TimelineFrameRate = 60.0f;
    static constexpr int32_t kLoadErrMs = 5000;

    TimelineManager();

    /// Empties the lists and listens to the bus for cut-scenes to play, to end and their events.
    void Init() override;
    /// Shows the subtitles by the director's frame.
    void LateUpdate(float fTime, float fDTime) override;

    /// Listener of the bus: the payload is the id.
    void PlayTimeLine(const FGEventArg& obj);
    /// Ignored while one loads or plays; an id without a row is logged and changes nothing.
    void PlayTimeLine(int32_t obj, Action endCallback, bool isSLG);
    /// Ends the current cut-scene; nothing when none plays. The argument is not used.
    void ReleaseTimeline(const FGEventArg& obj);
    void OnEntityTimelineLoad(const NewEntityPtr& entity);
    void OnMonsterViewLoad(CMonster& monster);
    void OnEntityBindLoad(const NewEntityPtr& entity);
    void OnResLoad();
    void OnResAllLoadFinish();
    void SetLoadErrTimer();
    void ResetLoadErrTimer();
    void AddTLCameras(bool isAdd);
    static int32_t Frame2MilliSecond(int32_t frameDuration);
    int32_t GetCurTimelineId() const { return curTimelineID; }
    /// Releases the cut-scene and every script-started timeline.
    void CleanUp();
    static void ReplaceShader(const Ref<Node>& go);
    void OnTimelineEnd();

    // Timed events of the cut-scene.
    void ResetTimelineEvent();
    void HandleTimelineEvent();
    void OnTimelineEventExcute();
    void ExecuteEvent(int32_t type, int32_t param);
    /// `isHide` has no effect.
    void PauseCurTimeline(bool isHide);
    /// Goes on after a pause. The next event is scheduled only when none is pending or running, so a continue that
    /// does not follow a pause, or that an event's own commands raise, neither loses an event nor starts a second
    /// chain.
    void ContinueTimeline();
    void OnTimelineEvent(const FGEventArg& obj);
    void ShowMainCity();

    // Subtitles.
    void StartShowSubTitle(int32_t timelineIndex);
    void StopShowSubTitle();
    void ResetSubTitleData();
    void PreloadSubtitlePanel();

    // Music.
    /// Start: false when it plays already. Stop: false when it does not play.
    bool PlayBGM(int32_t resId, bool startPlay);
    /// Pieces "flag:id" separated by "|": flag 0 starts its music with the cut-scene, flag 1 stops it at the release.
    void HandleTimelineBGM(const std::string& param, bool startPlay);

    // Timelines that scripts place; several at once, one per id.
    /// Ignored when the id is placed already. Reads its row for itself, so a running cut-scene keeps its own.
    void PlayTimeLineByLua(int32_t obj, Vector3 position, Vector3 rotation, Action endCallback);
    void OnSLGTimelineLoad(const NewEntityPtr& entity);
    /// Activated; null when the id is not placed or its entity has gone.
    Ref<Node> ShowSLGTimeline(int32_t id);
    void CloseTimelineByLua(int32_t obj) { ReleaseSLGTimeline(obj); }
    void ReleaseSLGTimeline(int32_t timelineId);
    void CloseAllLuaTimeline();
    void OnGuideInfo(int32_t guideId);
    void HandleTL1027(int32_t id);

    const Ref<engine::PlayableDirector>& Director() const { return director; }
    const Ref<Node>& TimelineObject() const { return timeLineGo; }
    bool IsPlaying() const { return isPlaying; }
    bool IsPauseTimeline() const { return isPauseTimeline; }
    int32_t TimelineEntityId() const { return myTLEntityId; }
    const Ref<Node>& GetSubtitlePanel() const { return SubtitlePanel; }
    const Ref<canvas::Text>& GetSubtitleText() const { return SubtitleText; }
    const OrderedMap<int32_t, int32_t>& PlayingBGM() const { return BGMDic; }
    const OrderedMap<int32_t, int32_t>& ScriptTimelines() const { return SLGTLList; }

    bool isTest = false;
    int32_t timeScale = 2;
    int32_t OffsetTL = 20;
    int32_t SubtitlePanelResId = 116;

private:
    /// The row of a timeline; logged when there is none.
    static const KavoGame::TimelineCsvData* FindRow(int32_t id);
    /// Counts one load, ready or not.
    void CountLoad();
    std::vector<Ref<engine::Camera>> TimelineCameras() const;
    void BindTracks();
    void GiveBackMonsters();
    /// Undoes a start that raised before its cut-scene could show: no entity, pause, mask or callback of it stays, and
    /// actors already made are given back as at a release.
    void TakeBackStart(bool wasSLG);
    void ShowGuideButton(int32_t resId);
    void StopGuidedStep(const Ref<engine::PlayableDirector>& guided, const std::string& notice, int32_t next);

    bool isPlaying = false;
    /// A release under way: what it sets off (the city cut-scene leaves the fight, which cleans up) cannot release
    /// the same cut-scene a second time.
    bool m_releasing = false;
    std::optional<KavoGame::TimelineCsvData> curCsvData;
    int32_t NeedLoadResCount = 0;
    int32_t LoadedResCount = 0;
    std::vector<NewEntityPtr> LoadBindEntities;
    Ref<engine::PlayableDirector> director;
    Ref<Node> timeLineGo;
    Ref<engine::TimelineAsset> timelineAsset;
    Action _endCallback;
    FrameTimerHandle tlEndEventTimer;
    FrameTimerHandle tlLoadErrTimer;
    /// Kept from the request on, so that a release before the load ends removes the entity too.
    int32_t myTLEntityId = 0;
    int32_t curTimelineID = 0;
    std::vector<std::shared_ptr<CMonster>> bindMonsters;
    std::vector<Ref<Node>> LoadBindGos;
    bool isSLGTimeline = false;

    OrderedMap<int32_t, int32_t> SLGTLList;
    OrderedMap<int32_t, std::array<Vector3, 2>> SLGTLPosition;
    bool StartHandleEvent = false;
    int32_t curEventIndex = -1;
    std::optional<KavoGame::TLEventData> curTLEventData;
    FrameTimerHandle tlCfgEventTimer;
    bool isPauseTimeline = false;
    /// An event's commands are running; the chain schedules the next one after them.
    bool m_executingEvent = false;
    OrderedMap<int32_t, int32_t> BGMDic;
    std::optional<KavoGame::TimelineSubtitleList> curSubtitleList;
    std::optional<KavoGame::TLSubtitleData> curSubtitleData;
    int32_t curSubtitleIndex = -1;
    Ref<Node> SubtitlePanel;
    Ref<canvas::Text> SubtitleText;
    bool m_subtitlePanelRequested = false;
    /// Counts the cut-scenes started, so that a load callback of an earlier one is told apart and ignored.
    int32_t m_playSerial = 0;
};

}  // namespace kavo
