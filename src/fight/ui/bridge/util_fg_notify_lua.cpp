#include "fight/ui/bridge/util_fg_notify_lua.h"

#include "app/json/json_object.h"
#include "base/console.h"
#include "base/parse.h"
#include "fight/config/guide/game_archive_mgr.h"
#include "fight/core/c_global_common_mgr.h"
#include "fight/core/debuger.h"
#include "fight/sync/c_frame_time_mgr.h"
#include "fight/sync/game_server_manager.h"
#include "fight/ui/controls/battle_control_module.h"
#include "fight/ui/frame/layout_mgr.h"
#include "fight/view/stage/timeline_manager.h"
#include "fight/view/stage/video_mgr.h"
#include "ui/framework/bus/msg_manager.h"

namespace kavo::UtilFGNotifyLua {
namespace {

constexpr int32_t kAreaFightDelayMs = 3000;
constexpr int32_t kRecruitDelayMs = 6000;
constexpr float kTimelineFadeSeconds = 1;

std::string Text(const Params& param) {
    return param ? param.Get("str").To<std::string>() : std::string();
}

JSONObject Json(const Params& param) {
    return JSONObject(Text(param));
}

std::optional<int32_t> Number(const Params& param) {
    return TryParseInt(Text(param));
}

void After(int32_t ms, std::function<void()> action) {
    CFrameTimeMgr::CreateInstance(true)->RegisterEvent(ms, std::move(action));
}

void Listen(std::string_view plugin, std::string_view action, void (*handler)(const Params&)) {
    MsgManager::AddListener(MsgHelper::Action(plugin, action), Callback<Params>(handler));
}

void CloseMask() {
    LayoutMgr::CreateInstance(true)->ClosePanel(LogicModuleIndex::eLM_PanelMask);
}

}  // namespace

void NotifyLua(EnumFGNotifyLuaKey key, EnumFGNotifyLuaAction action, std::string_view param) {
    MsgManager::BroadcastToLua(MsgHelper::Action(EnumName(key), EnumName(action)), param);
}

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

void ContinueTimeline(const Params& /*param*/) {
    VideoMgr::Get().ShowFadeInEffect(
        [] {
            if (TimelineManager* timelines = TimelineManager::Instance())
                timelines->ContinueTimeline();
            VideoMgr::Get().ShowFadeOutEffect(nullptr, kTimelineFadeSeconds);
        },
        kTimelineFadeSeconds);
}

void AttackBuilding(const Params& param) {
    const JSONObject json = Json(param);
    FgCheckPointId = json.GetField("m_id").AsInt();
    tpsBattleType = json.HasField("m_battle_type")
                        ? static_cast<EnumTPSBattleType>(json.GetField("m_battle_type").AsInt())
                        : EnumTPSBattleType::MainCity;
}

void AttackBetaBuilding(const Params& param) {
    FgCheckPointId = Json(param).GetField("m_id").AsInt();
}

void CopyRecruit(const Params& param) {
    const JSONObject json = Json(param);
    const int32_t pos = json.GetField("m_pos").AsInt();
    const int32_t id = json.GetField("m_id").AsInt();
    const int32_t building = json.GetField("m_building_id").AsInt();
    if (id < 200 || id > 204)
        KavoGame::Debuger::LogError("CopyRecruit", "救援副本id未配置 默认播放中");
    After(kRecruitDelayMs, [pos, id, building] {
        JSONObject answer = JSONObject::Object();
        answer.AddField("m_id", id);
        answer.AddField("m_pos", pos);
        answer.AddField("m_building_id", building);
        NotifyLua(EnumFGNotifyLuaKey::MainCity, EnumFGNotifyLuaAction::OnCopyRecruitFight, answer.ToString());
    });
}

void ClickChatBuilding(const Params& /*param*/) {}

void ClearBuildingCache(const Params& /*param*/) {}

void GuideToCSharp(const Params& param) {
    const JSONObject json = Json(param);
    if (!json.HasField("m_param"))
        return;
    const int32_t guideId = json.GetField("m_param").GetField("param").AsInt();
    if (TimelineManager* timelines = TimelineManager::Instance())
        timelines->OnGuideInfo(guideId);
}

void LoadEnemy(const Params& /*param*/) {}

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

void OnFightArea(const Params& param) {
    After(kAreaFightDelayMs, [text = Text(param)] {
        NotifyLua(EnumFGNotifyLuaKey::MainCity, EnumFGNotifyLuaAction::OnRegionCheckpointFight, text);
    });
}

void PlayStartTimeline(const Params& /*param*/) {}

void action_close_leave_attention(const Params& /*param*/) {
    CloseMask();
    GameServerManager::Instance()->PauseOrResume(false, false);
}

void action_temp_leave(const Params& /*param*/) {
    CloseMask();
    CGlobalCommonMgr::SwitchGameScene(true, -1);
}

void action_give_up(const Params& param) {
    action_temp_leave(param);
}

// An answer that is no number stores -1; the battle controls then show the level they have.
void OnReceiveCastleLev(const Params& param) {
    CGlobalCommonMgr::AutoFightCastleLev = Number(param).value_or(-1);
    if (const auto controls = BattleControlModule::Get(); controls && controls->m_ui)
        controls->m_ui->ShowCastleLevTips();
}

}  // namespace kavo::UtilFGNotifyLua
