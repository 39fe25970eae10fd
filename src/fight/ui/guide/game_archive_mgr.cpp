/*
 * Keeps the prologue's checkpoint and chains the cut-scenes that move it forward. Each cut-scene
 * is started with the step that follows it as its end action, so PlayStage3_Timeline2 sets off the
 * whole run up to the switch to the home side. SetArchiveNode updates the nodes in memory in any
 * case, but writes the preferences only while EnableGameArchive is on.
 */
#include "fight/ui/guide/game_archive_mgr.h"

#include "core/config/util_user_data.h"
#include "fight/host/client.h"
#include "fight/sync/fg_event_system_mgr.h"
#include "fight/ui/bridge/util_fg_notify_lua.h"
#include "fight/ui/frame/scene_switch.h"
#include "fight/ui/guide/stat.h"
#include "fight/view/fight_settings.h"
#include "fight/view/scene_mgr.h"
#include "fight/view/stage/timeline_manager.h"
#include "platform/engine/preferences.h"

namespace kavo {
namespace {

// The prologue's cut-scenes after the first fight, and the warehouse meeting's.
constexpr int32_t kLeaveBankCutScene = 1003;
constexpr int32_t kDrivingCutScene = 1008;
constexpr int32_t kArrivalCutScene = 1017;
constexpr int32_t kWarehouseCutScene = 1018;
/// The scripts' guide step that follows the warehouse meeting.
constexpr std::string_view kWarehouseGuide = "172";
/// The haze of the drive into town.
constexpr Color kDrivingFogColor{0.73f, 0.76f, 0.84f, 1};
constexpr float kDrivingFogStart = 10;
constexpr float kDrivingFogEnd = 450;

int32_t DefaultStageId() {
    const FightSettings* settings = HostSettings();
    return settings ? settings->m_DefaultStageId : FightSettings::kDefaultStageId;
}

void PlayCutScene(int32_t id, Action then) {
    TimelineManager::CreateInstance(true)->PlayTimeLine(id, std::move(then), false);
}

/// The archive's own step at the end of a cut-scene; nothing once the archive has gone.
Action Then(void (*step)(GameArchiveMgr&)) {
    return [step] {
        if (GameArchiveMgr* archive = GameArchiveMgr::Instance())
            step(*archive);
    };
}

void OnArrivalEnd(GameArchiveMgr& archive) {
    CGlobalCommonMgr::SwitchGameScene(true, -1);
    archive.SetArchiveNode(GameArchiveNode::EnterSLG1);
}

void OnDrivingEnd(GameArchiveMgr& archive) {
    archive.SetArchiveNode(GameArchiveNode::Stage3_Timeline4);
    PlayCutScene(kArrivalCutScene, Then(&OnArrivalEnd));
}

void OnLeaveBankEnd(GameArchiveMgr& archive) {
    KavoGame::Stat::TrackFacebookEvent(KavoGame::StatEvent::VIDEO2_PLAY_END);
    archive.SetArchiveNode(GameArchiveNode::Stage3_Timeline3);
    PlayCutScene(kDrivingCutScene, Then(&OnDrivingEnd));
    // The next cut-scene is already started, so a missing host costs only the fog and the
    // statistics.
    const Ref<Client> host = Client::Inst();
    if (!host)
        return;
    if (host->DeviceLevel() == EnumDeviceLevel::High)
        SceneMgr::SetLinearFog(kDrivingFogColor, kDrivingFogStart, kDrivingFogEnd);
    host->StatTimeline3Event();
    if (KavoGame::Stat::IsBTest())
        host->StatBMoveToTable();
    else
        host->StatAMoveToTable();
}

void OnWarehouseEnd(GameArchiveMgr& archive) {
    archive.SetArchiveNode(GameArchiveNode::CangKuJiaoTan_End);
    CGlobalCommonMgr::SwitchGameScene(true, -1);
    // Sent after the switch, because the guide step it names runs on the home side.
    UtilFGNotifyLua::NotifyLua(EnumFGNotifyLuaKey::user, EnumFGNotifyLuaAction::action_guidetolua, kWarehouseGuide);
}

std::vector<GameArchiveNode> FirstTenNodes() {
    std::vector<GameArchiveNode> nodes;
    // Covers Stage3_Timeline1 (1) to CangKuJiaoTan_End (10); None and the nodes above 10 are not
    // offered.
    for (int32_t node = 1; node <= 10; ++node)
        nodes.push_back(static_cast<GameArchiveNode>(node));
    return nodes;
}

OrderedMap<int32_t, std::vector<GameArchiveNode>> MakeVersionNodes() {
    OrderedMap<int32_t, std::vector<GameArchiveNode>> versions;
    for (const int32_t version : {-1, 0, 1})
        versions.Set(version, FirstTenNodes());
    return versions;
}

}  // namespace

const OrderedMap<int32_t, std::vector<GameArchiveNode>> GameArchiveMgr::VersionNodes = MakeVersionNodes();

void GameArchiveMgr::Init() {
    _targetLoadGameArchiveNode = GameArchiveNode::None;
    LoadCount = 0;
    if (EnableGameArchive)
        _targetLoadGameArchiveNode = ReadGameArchiveNodeFromCache();
}

void GameArchiveMgr::EnableArchive(bool active) {
    EnableGameArchive = active;
    // Switching on replaces the target in memory with the stored one; switching off drops the
    // target but leaves the stored checkpoint alone.
    _targetLoadGameArchiveNode = active ? ReadGameArchiveNodeFromCache() : GameArchiveNode::None;
}

GameArchiveNode GameArchiveMgr::ReadGameArchiveNodeFromCache() {
    // A missing user id reads as 0, so for a user whose id is 0 only the key check tells that
    // nothing was stored.
    if (engine::Preferences::GetInt(GameUID, 0) != UtilUserData::GetUserId() ||
        !engine::Preferences::HasKey(GameArchiveNodeName))
        return GameArchiveNode::None;
    return static_cast<GameArchiveNode>(engine::Preferences::GetInt(GameArchiveNodeName));
}

void GameArchiveMgr::SetArchiveNode(GameArchiveNode node) {
    CurGameArchiveNode = _targetLoadGameArchiveNode = node;
    if (!EnableGameArchive)
        return;
    engine::Preferences::SetInt(GameArchiveNodeName, static_cast<int32_t>(node));
    // The id is written with each checkpoint, since the read accepts a node only for the user it
    // was stored for.
    SetUID();
}

void GameArchiveMgr::SetUID() {
    engine::Preferences::SetInt(GameUID, UtilUserData::GetUserId());
}

void GameArchiveMgr::Load(GameArchiveNode node) {
    _targetLoadGameArchiveNode = node;
    // Compares the nodes by number, so their order in the enum matters: Stage3_Fight (2) includes
    // the fight, EnterSLG1 (6) does not, and None (0) includes it too.
    const bool contain_fight = static_cast<int32_t>(node) <= static_cast<int32_t>(GameArchiveNode::Stage3_Timeline4);
    FG_EventSystemMgr::CreateInstance(true)->DispatchEvent(
        FG_GameEvent::StartArchive,
        FGEventArg(std::make_shared<GameArchiveLoadInfo>(NewGameArchiveInfo(DefaultStageId(), contain_fight))));
}

void GameArchiveMgr::ClearGameArchive() {
    // 0 is None, so the read gives None even if the user id should match again.
    engine::Preferences::SetInt(GameArchiveNodeName, 0);
    engine::Preferences::SetInt(GameUID, -1);
}

void GameArchiveMgr::PlayStage3_Timeline2() {
    // Recorded before the cut-scene starts, so that a restart in the middle of it resumes from
    // this node.
    SetArchiveNode(GameArchiveNode::Stage3_Timeline2);
    PlayCutScene(kLeaveBankCutScene, Then(&OnLeaveBankEnd));
    if (const Ref<Client> host = Client::Inst())
        host->StatVideo2Event();
}

void GameArchiveMgr::Play_JiuGuanJiaoTan() {
    // Records no node at the start; CangKuJiaoTan_End is set when the cut-scene ends.
    PlayCutScene(kWarehouseCutScene, Then(&OnWarehouseEnd));
}

}  // namespace kavo
