#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "base/ordered_map.h"
#include "base/singleton.h"
#include "fight/sync/fg_game_event.h"

namespace kavo {

/// The milestones of the prologue, in the order they are reached.
enum class GameArchiveNode : int32_t {
    None = 0,
    Stage3_Timeline1 = 1,
    Stage3_Fight = 2,
    Stage3_Timeline2 = 3,
    Stage3_Timeline3 = 4,
    Stage3_Timeline4 = 5,
    EnterSLG1 = 6,
    SLG1_GuideEnd = 7,
    EnterSLG2 = 8,
    SLG2_GuideEnd = 9,
    CangKuJiaoTan_End = 10,
    SLG3_GuideEnd = 11,
    FightWithABTEnd = 12,
};

/// The prologue's checkpoint. With archiving on it is kept in the stored preferences for the current user, so that a
/// restarted game resumes the prologue there; a resume is started by raising `StartArchive`.
class GameArchiveMgr final : public ServerSingleton<GameArchiveMgr> {
public:
    static constexpr std::string_view GameArchiveNodeName = "GameArchiveNode";
    static constexpr std::string_view GameUID = "GameUID";
    /// The checkpoints that the test panel offers for each test version.
    static const OrderedMap<int32_t, std::vector<GameArchiveNode>> VersionNodes;

    void Init() override;
    void EnableArchive(bool active);
    /// The stored checkpoint when it was stored for the current user, else `None`.
    static GameArchiveNode ReadGameArchiveNodeFromCache();
    void SetArchiveNode(GameArchiveNode node);
    static void SetUID();
    void Load() { Load(_targetLoadGameArchiveNode); }
    /// Raises `StartArchive` for the checkpoint at the host's default stage; the checkpoints up to the fourth cut-scene
    /// include the first fight.
    void Load(GameArchiveNode node);
    static GameArchiveLoadInfo NewGameArchiveInfo(int32_t mapId, bool containFight) {
        return {.MapId = mapId, .TimelineId = 0, .ContainFight = containFight};
    }
    void OnLoaded() {
        _targetLoadGameArchiveNode = GameArchiveNode::None;
        ++LoadCount;
    }
    void AddLoadCount() { ++LoadCount; }
    /// Forgets the stored checkpoint whatever the switch says.
    static void ClearGameArchive();

    /// The cut-scenes after the first fight, one after the other, ending on the home side.
    void PlayStage3_Timeline2();
    /// The warehouse meeting's cut-scene, which hands over to the scripts' guide on the home side.
    void Play_JiuGuanJiaoTan();

    GameArchiveNode TargetLoadGameArchiveNode() const { return _targetLoadGameArchiveNode; }

    bool EnableGameArchive = false;
    GameArchiveNode CurGameArchiveNode = GameArchiveNode::None;
    int32_t LoadCount = 0;

private:
    GameArchiveNode _targetLoadGameArchiveNode = GameArchiveNode::None;
};

}  // namespace kavo
