/*
 * Links the scripts and the fight in both directions over the message bus. `InitListener` binds
 * message names to handlers, and a handler that needs data reads the text under "str" as JSON or
 * as a number. Handlers start fights, timelines and scene switches, some of them later through
 * `CFrameTimeMgr`, and `NotifyLua` carries answers back. The attack handlers leave their request
 * in globals such as `FgCheckPointId` before the start event goes out, so that order has to stay.
 */
#include "fight/ui/bridge/util_fg_notify_lua.h"

#include "base/console.h"
#include "base/parse.h"
#include "core/bus/msg_manager.h"
#include "core/json/json_object.h"
#include "fight/core/c_global_common_mgr.h"
#include "fight/core/debuger.h"
#include "fight/host/client.h"
#include "fight/host/client_init.h"
#include "fight/sync/c_frame_time_mgr.h"
#include "fight/sync/fg_event_system_mgr.h"
#include "fight/sync/game_server_manager.h"
#include "fight/ui/controls/battle_control_module.h"
#include "fight/ui/frame/layout_mgr.h"
#include "fight/ui/frame/scene_switch.h"
#include "fight/ui/guide/game_archive_mgr.h"
#include "fight/view/stage/timeline_manager.h"
#include "fight/view/stage/video_mgr.h"

namespace kavo::UtilFGNotifyLua {
namespace {

// The delays given to `After` are in milliseconds, the fade length below in seconds.
constexpr int32_t kAreaFightDelayMs = 3000;
constexpr int32_t kRecruitDelayMs = 6000;
constexpr float kTimelineFadeSeconds = 1;
/// The stage whose fight follows its approach cut-scene.
constexpr int32_t kApproachStage = 5;
constexpr int32_t kApproachTimeline = 1020;
constexpr int32_t kApproachDelayMs = 1800;
constexpr int32_t kRecruitTimeline = 1026;
constexpr int32_t kTavernChat = 7;
constexpr int32_t kTavernTimeline = 1025;
constexpr int32_t kTavernIdleTimeline = 1023;
constexpr int32_t kTavernDelayMs = 4000;
constexpr int32_t kEnemyTimeline = 1022;
constexpr int32_t kStartStage = 3;
const Vector3 kScriptTimelinePos(-25, 0, -25);

// A message without parameters becomes an empty string, so `Json` and `Number` get empty input in
// that case.
std::string Text(const Params& param) {
    return param ? param.Get("str").To<std::string>() : std::string();
}

JSONObject Json(const Params& param) {
    return JSONObject(Text(param));
}

std::optional<int32_t> Number(const Params& param) {
    return TryParseInt(Text(param));
}

// The action runs after the handler has returned. It must capture what it needs by value, never
// the handler's `param` reference.
void After(int32_t ms, std::function<void()> action) {
    CFrameTimeMgr::CreateInstance(true)->RegisterEvent(ms, std::move(action));
}

// Takes a plain function pointer, so a handler can hold no state; what must outlast a message goes
// into globals or into the action given to `After`.
void Listen(std::string_view plugin, std::string_view action, void (*handler)(const Params&)) {
    MsgManager::AddListenerOfEitherForm(MsgHelper::Action(plugin, action), Callback<Params>(handler));
}

void CloseMask() {
    LayoutMgr::CreateInstance(true)->ClosePanel(LogicModuleIndex::eLM_PanelMask);
}

void PlayScriptTimeline(int32_t id, Vector3 position) {
    TimelineManager::CreateInstance(true)->PlayTimeLineByLua(id, position, Vector3(0, 0, 0), nullptr);
}

// None for `heroes` says that the request named no list, which stays distinct from an empty list.
void StartFight(int32_t scene, std::optional<std::vector<StartHeroPara>> heroes) {
    FG_EventSystemMgr::Instance()->DispatchEvent(FG_GameEvent::StartGame,
                                                 FGEventArg::From(StartGamePara(scene, std::move(heroes))));
}

// The scene is switched before the event is dispatched, so whatever listens for `StartGame` acts
// after the switch was requested.
void SwitchToFightAndStart(int32_t scene, std::optional<std::vector<StartHeroPara>> heroes) {
    CGlobalCommonMgr::SwitchGameScene(false, -1);
    StartFight(scene, std::move(heroes));
}

/// The heroes of an attack request, in its order; null entries are skipped.
std::vector<StartHeroPara> Heroes(const JSONObject& list) {
    std::vector<StartHeroPara> heroes;
    for (const JSONObject& entry : list.AsArray()) {
        if (entry.IsNull())
            continue;
        // The levels keep the order of the request, since the position in the list is all that
        // tells one skill's level from another's here.
        std::vector<int32_t> levels;
        for (const JSONObject& level : entry.GetField("m_skill_lv").AsArray())
            levels.push_back(level.AsInt());
        heroes.emplace_back(entry.GetField("m_id").AsInt(), entry.GetField("m_level").AsInt(),
                            entry.GetField("m_star").AsInt(), entry.GetField("m_hero_func_type").AsInt(),
                            std::move(levels));
    }
    return heroes;
}

// Checkpoint numbers have gaps: 102 gives scene 6 and 104 gives scene 7, while 103 gives none and
// so starts no fight.
std::optional<int32_t> BetaScene(int32_t checkpoint) {
    switch (checkpoint) {
        case 101:
            return 5;
        case 102:
            return 6;
        case 104:
            return 7;
        case 106:
            return 8;
        default:
            return std::nullopt;
    }
}

}  // namespace

// The message name is built from the enumerators' names, so renaming one changes the message the
// scripts have to listen for.
void NotifyLua(EnumFGNotifyLuaKey key, EnumFGNotifyLuaAction action, std::string_view param) {
    MsgManager::BroadcastToLua(MsgHelper::Action(EnumName(key), EnumName(action)), param);
}

// Sets the battle type to `MainCity` until an attack request replaces it. The literal names are a
// contract with the scripts and have to match theirs exactly.
void InitListener() {
    tpsBattleType = EnumTPSBattleType::MainCity;
    Listen(EnumName(EnumFGNotifyLuaKey::user), EnumName(EnumFGNotifyLuaAction::action_continue_timeline),
           &ContinueTimeline);
    Listen("SLGMainCity", "action_attck_building", &AttackBuilding);
    Listen("SLGMainCity", "action_attck_Betabuilding", &AttackBetaBuilding);
    Listen("SLGMainCity", "action_recruit_building", &CopyRecruit);
    Listen("SLGMainCity", "action_click_chat", &ClickChatBuilding);
    Listen("SLGMainCity", "action_clear_building_cache", &ClearBuildingCache);
    Listen("user", "action_guidetocsharp", &GuideToCSharp);
    Listen("SLGMainCity", "action_load_enemy", &LoadEnemy);
    Listen("SLGMainCity", "action_guide_order", &OnGuideOrder);
    Listen("RPGMainCity", "action_rpg_finished", &OnRPGFinished);
    Listen("user", "action_show_areafight", &OnFightArea);
    Listen("user", "action_playstart_timeline", &PlayStartTimeline);
    Listen("RPGMainCity", "action_close_leave_attention", &action_close_leave_attention);
    Listen("RPGMainCity", "action_temp_leave", &action_temp_leave);
    Listen("RPGMainCity", "action_give_up", &action_give_up);
    Listen("SLGMainCity", "action_receive_autofight_castlelev", &OnReceiveCastleLev);
}

// The timeline resumes in the first fade's callback, and the second fade starts from there as
// well, which keeps the three steps in order.
void ContinueTimeline(const Params& /*param*/) {
    VideoMgr::Get().ShowFadeInEffect(
        [] {
            // The manager is looked up inside the callback because it may be gone by then. The
            // fade-out does not depend on it, so the first fade always gets its counterpart.
            if (TimelineManager* timelines = TimelineManager::Instance())
                timelines->ContinueTimeline();
            VideoMgr::Get().ShowFadeOutEffect(nullptr, kTimelineFadeSeconds);
        },
        kTimelineFadeSeconds);
}

// Scene 4, for example, starts at once, while scene 5 plays timeline 1020 and starts 1800 ms
// later.
void AttackBuilding(const Params& param) {
    const JSONObject json = Json(param);
    const int32_t scene = json.GetField("m_id").AsInt();
    // A request without the field means `MainCity`; the type of the previous attack does not carry
    // over.
    const EnumTPSBattleType battleType = json.HasField("m_battle_type")
                                             ? static_cast<EnumTPSBattleType>(json.GetField("m_battle_type").AsInt())
                                             : EnumTPSBattleType::MainCity;
    const auto autoFight = static_cast<CGlobalCommonMgr::eAutoFightStatus>(json.GetField("autoFightStatus").AsInt());
    // The whole request is read before any of it is kept, so that one that cannot start a fight changes nothing.
    std::vector<StartHeroPara> heroes = Heroes(json.GetField("hero_list"));
    // These three are set at once on both paths, so for the approach stage they already describe
    // the coming fight while its cut-scene plays.
    tpsBattleType = battleType;
    CGlobalCommonMgr::autoFightStatus = autoFight;
    FgCheckPointId = scene;
    if (scene != kApproachStage) {
        SwitchToFightAndStart(scene, std::move(heroes));
        return;
    }
    PlayScriptTimeline(kApproachTimeline, kScriptTimelinePos);
    // The lambda is not mutable, so its list is const and each run passes on a copy.
    After(kApproachDelayMs, [heroes = std::move(heroes)] { SwitchToFightAndStart(kApproachStage, heroes); });
}

void AttackBetaBuilding(const Params& param) {
    // Stored before the mapping and kept even when it finds no scene. Checkpoint 102 is stored as
    // 102 although the fight runs in scene 6.
    FgCheckPointId = Json(param).GetField("m_id").AsInt();
    if (const std::optional<int32_t> scene = BetaScene(FgCheckPointId))
        SwitchToFightAndStart(*scene, std::nullopt);
}

void CopyRecruit(const Params& param) {
    const JSONObject json = Json(param);
    const int32_t pos = json.GetField("m_pos").AsInt();
    const int32_t id = json.GetField("m_id").AsInt();
    const int32_t building = json.GetField("m_building_id").AsInt();
    // An id outside 200 to 204 is only logged; the timeline still plays and the answer is still
    // sent.
    if (id < 200 || id > 204)
        KavoGame::Debuger::LogError("CopyRecruit", "救援副本id未配置 默认播放中");
    TimelineManager::CreateInstance(true)->PlayTimeLine(kRecruitTimeline, nullptr, true);
    // The answer repeats the three numbers of the request, held by value for the 6000 ms wait. It
    // does not depend on how the timeline went.
    After(kRecruitDelayMs, [pos, id, building] {
        JSONObject answer = JSONObject::Object();
        answer.AddField("m_id", id);
        answer.AddField("m_pos", pos);
        answer.AddField("m_building_id", building);
        NotifyLua(EnumFGNotifyLuaKey::MainCity, EnumFGNotifyLuaAction::OnCopyRecruitFight, answer.ToString());
    });
}

void ClickChatBuilding(const Params& param) {
    // An optional without a value is unequal to any number, so text that is no number leaves here
    // just as another chat's id does.
    if (Number(param) != kTavernChat)
        return;
    // The new timeline starts before the idle one is closed; the reverse order could leave a
    // moment with neither.
    PlayScriptTimeline(kTavernTimeline, kScriptTimelinePos);
    TimelineManager::CreateInstance(true)->CloseTimelineByLua(kTavernIdleTimeline);
    After(kTavernDelayMs, [] {
        CGlobalCommonMgr::SwitchGameScene(false, -1);
        GameArchiveMgr::CreateInstance(false)->Play_JiuGuanJiaoTan();
    });
}

void ClearBuildingCache(const Params& /*param*/) {
    if (const Ref<Client> host = Client::Inst())
        host->ClearLuaFG_Config_Cache();
}

// The id lies two levels deep, in `param` inside `m_param`. A message without the outer field is
// ignored, and so is one that comes while there is no timeline manager.
void GuideToCSharp(const Params& param) {
    const JSONObject json = Json(param);
    if (!json.HasField("m_param"))
        return;
    const int32_t guideId = json.GetField("m_param").GetField("param").AsInt();
    if (TimelineManager* timelines = TimelineManager::Instance())
        timelines->OnGuideInfo(guideId);
}

// Only 1022 is accepted. It plays at the origin, not at `kScriptTimelinePos` as the approach and
// tavern timelines do.
void LoadEnemy(const Params& param) {
    if (Number(param) == kEnemyTimeline)
        PlayScriptTimeline(kEnemyTimeline, Vector3(0, 0, 0));
}

// Orders 3 and 2 set their node whatever the progress. Order 1 does so only while the target node
// is not past `EnterSLG1`, so a late message cannot set the archive back. Any other number, or
// none, changes nothing.
void OnGuideOrder(const Params& param) {
    const std::optional<int32_t> order = Number(param);
    GameArchiveMgr* archive = GameArchiveMgr::CreateInstance(false);
    if (order == 3)
        archive->SetArchiveNode(GameArchiveNode::SLG3_GuideEnd);
    else if (order == 2)
        archive->SetArchiveNode(GameArchiveNode::SLG2_GuideEnd);
    else if (order == 1 && archive->TargetLoadGameArchiveNode() <= GameArchiveNode::EnterSLG1)
        archive->SetArchiveNode(GameArchiveNode::SLG1_GuideEnd);
}

void OnRPGFinished(const Params& /*param*/) {
    LayoutMgr::CreateInstance(true)->OnFightGameEnd();
}

// The text is copied into the action and goes back to the scripts unread and unchanged after 3000
// ms.
void OnFightArea(const Params& param) {
    After(kAreaFightDelayMs, [text = Text(param)] {
        NotifyLua(EnumFGNotifyLuaKey::MainCity, EnumFGNotifyLuaAction::OnRegionCheckpointFight, text);
    });
}

void PlayStartTimeline(const Params& /*param*/) {
    CGlobalCommonMgr::autoFightStatus = CGlobalCommonMgr::eAutoFightStatus::Hide;
    // The flag has to be set before `StartFight`, because the event's listeners may read it as
    // soon as it is dispatched. Without a host the fight starts all the same.
    if (const Ref<Client> host = Client::Inst())
        host->needPlayStartTimeline = true;
    StartFight(kStartStage, std::nullopt);
}

// Closes the mask and stays in the current scene, where `action_temp_leave` switches away.
void action_close_leave_attention(const Params& /*param*/) {
    CloseMask();
    GameServerManager::Instance()->PauseOrResume(false, false);
}

void action_temp_leave(const Params& /*param*/) {
    CloseMask();
    // The first argument is the opposite of the one used on the way into a fight.
    CGlobalCommonMgr::SwitchGameScene(true, -1);
}

// Giving up takes the very same steps as a temporary leave, so a change to that handler reaches
// this one too.
void action_give_up(const Params& param) {
    action_temp_leave(param);
}

// An answer that is no number stores -1; the battle controls then show the level they have.
void OnReceiveCastleLev(const Params& param) {
    // Stored before the controls are looked up, so the level is kept even when no battle panel
    // exists to show it.
    CGlobalCommonMgr::AutoFightCastleLev = Number(param).value_or(-1);
    if (const auto controls = BattleControlModule::Get(); controls && controls->m_ui)
        controls->m_ui->ShowCastleLevTips();
}

}  // namespace kavo::UtilFGNotifyLua
