/*
 * Keeps a checkpoint node in the stored preferences, tied to the user id that saved it, and starts
 * the game from a chosen node. While archiving is enabled, SetArchiveNode writes node and user id
 * together, and Init or EnableArchive reads them back as the target to load. Load announces the
 * start through an event.
 */
#include "fight/config/guide/game_archive_mgr.h"

#include "app/util_user_data.h"
#include "fight/ui/fg_event_system_mgr.h"
#include "platform/engine/preferences.h"

namespace kavo {
namespace {

std::vector<GameArchiveNode> FirstTenNodes() {
    std::vector<GameArchiveNode> nodes;
    for (int32_t node = 1; node <= 10; ++node)
        nodes.push_back(static_cast<GameArchiveNode>(node));
    return nodes;
}

// Versions -1, 0 and 1 each get their own list of nodes 1 to 10.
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
    _targetLoadGameArchiveNode = active ? ReadGameArchiveNodeFromCache() : GameArchiveNode::None;
}

GameArchiveNode GameArchiveMgr::ReadGameArchiveNodeFromCache() {
    // A node saved under another user id counts as none. An absent id reads as 0, so the key check
    // still matters for user 0.
    if (engine::Preferences::GetInt(GameUID, 0) != UtilUserData::GetUserId() ||
        !engine::Preferences::HasKey(GameArchiveNodeName))
        return GameArchiveNode::None;
    return static_cast<GameArchiveNode>(engine::Preferences::GetInt(GameArchiveNodeName));
}

void GameArchiveMgr::SetArchiveNode(GameArchiveNode node) {
    // Memory is updated even when archiving is off; only the stored copy is skipped.
    CurGameArchiveNode = _targetLoadGameArchiveNode = node;
    if (!EnableGameArchive)
        return;
    engine::Preferences::SetInt(GameArchiveNodeName, static_cast<int32_t>(node));
    SetUID();
}

void GameArchiveMgr::SetUID() {
    engine::Preferences::SetInt(GameUID, UtilUserData::GetUserId());
}

void GameArchiveMgr::Load(GameArchiveNode node) {
    _targetLoadGameArchiveNode = node;
    // Relies on the enum's numeric order: Stage3_Timeline4 itself still includes the fight, the
    // next higher value does not.
    const bool contain_fight = static_cast<int32_t>(node) <= static_cast<int32_t>(GameArchiveNode::Stage3_Timeline4);
    FG_EventSystemMgr::CreateInstance(true)->DispatchEvent(
        FG_GameEvent::StartArchive,
        Value(std::make_shared<GameArchiveLoadInfo>(NewGameArchiveInfo(DefaultStageId, contain_fight))));
}

void GameArchiveMgr::ClearGameArchive() {
    // The node key still exists after this, so it is the id of -1, matching no ordinary user, that
    // makes the next read return None.
    engine::Preferences::SetInt(GameArchiveNodeName, 0);
    engine::Preferences::SetInt(GameUID, -1);
}

}  // namespace kavo
