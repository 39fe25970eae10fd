/*
 * Sets up a fight and its input messages for tests, and records in which frame a move or stop
 * reached the hero. StartFight registers the hero as actor 0, so an input built by Move or Stop
 * for id 0 ends in the hero's overrides. These write the log first and then run the real CPlayer
 * code. Frame numbers come from the GameServerManager singleton, so the log follows the fight in
 * progress.
 */
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "base/logic/game_stream.h"
#include "base/logic/stream.h"
#include "fight/core/c_player.h"
#include "fight/core/c_thing_mgr.h"
#include "fight/fight_tables_support.h"
#include "fight/sync/fsp_commands.h"
#include "fight/sync/fsp_messages.h"
#include "fight/sync/game_server_manager.h"

namespace kavo::test {

/// A stream that grows as it is written.
inline KavoGame::JGameStream Writer() {
    return KavoGame::JGameStream(std::make_shared<KavoGame::MemoryStream>());
}

// Works only on a stream over a MemoryStream, such as Writer's, because the cast is unchecked.
// Cutting at Length leaves out whatever the buffer holds beyond it.
inline Bytes BytesOf(const KavoGame::JGameStream& stream) {
    const auto& memory = static_cast<const KavoGame::MemoryStream&>(*stream.GetStream());
    return memory.Buffer()->substr(0, static_cast<size_t>(memory.Length()));
}

/// A hero that notes each move and stop that its command handling makes, with the frame manager's frame.
struct RecordingHero final : CPlayer {
    explicit RecordingHero(int64_t uid) : CPlayer(uid) {
        InitPropNum(CREATURE_PROPID_HPMAXCUR, 100);
        InitPropNum(CREATURE_PROPID_HPCUR, 100);
    }

    bool DoMove(KavoGame::Fixed speed, int32_t skillId, KavoGame::Vector2d dir, KavoGame::Fixed addSpeedTime,
                bool isBarrier, bool changeDir, int32_t from, MoveEnum moveEnum) override {
        // Noted before the base call, so the log shows a move that was asked for even if CPlayer
        // turns it down.
        Note(CmdFspEnum::eFspMove);
        m_dirs.push_back(dir);
        return CPlayer::DoMove(speed, skillId, dir, addSpeedTime, isBarrier, changeDir, from, moveEnum);
    }
    /// A stop passes here more than once; it is noted once a frame.
    void DoStop() override {
        const KavoGame::FSPManager* frames = GameServerManager::Instance()->GetFSPManager();
        // A frame of -1 marks a stop that came while there was no frame manager.
        const std::pair<int32_t, CmdFspEnum> stop{frames ? frames->GetCurrentFrameIndex() : -1,
                                                  CmdFspEnum::eFspStopMove};
        // Only the last entry is compared, so stop, move, stop within one frame still gives two
        // stop entries.
        if (m_log.empty() || m_log.back() != stop)
            m_log.push_back(stop);
        CPlayer::DoStop();
    }

    void Note(CmdFspEnum kind) {
        const KavoGame::FSPManager* frames = GameServerManager::Instance()->GetFSPManager();
        m_log.emplace_back(frames ? frames->GetCurrentFrameIndex() : -1, kind);
    }

    std::vector<std::pair<int32_t, CmdFspEnum>> m_log;
    std::vector<KavoGame::Vector2d> m_dirs;
};

/// A single-player fight (game id 0) or one fed by server frames, with a recording hero of uid 0.
inline std::shared_ptr<RecordingHero> StartFight(int32_t gameId = 0) {
    // The tables are loaded before Start, and the hero is added after it, once the fight exists.
    GameServerManager& logic = *GameServerManager::Instance();
    logic.InitServerLogic();
    LoadTables({{KavoGame::eAC_CsvMapCfg, kMaps}, {KavoGame::eAC_CsvSceneCfg, kScenes}});
    KavoGame::PVPStartParam param;
    param.gameParam = {gameId, 1, 7, 1, 1};
    logic.Start(param);
    auto hero = std::make_shared<RecordingHero>(0);
    CThingMgr::AddThing(EThingType::THINGCLASS_ACTOR, 0, hero);
    return hero;
}

inline KavoGame::NetMessagePtr Move(int64_t uid, KavoGame::Vector2d dir) {
    // The creature is named by type and id and looked up on receipt, so an id that no creature
    // holds can be sent too.
    auto move = KavoGame::FspPlayerMove::CreateMessage();
    move->m_thingType = static_cast<uint8_t>(EThingType::THINGCLASS_ACTOR);
    move->m_thingId = uid;
    move->m_dir = dir;
    return move;
}

inline KavoGame::NetMessagePtr Stop(int64_t uid) {
    auto stop = KavoGame::FspPlayerMoveStop::CreateMessage();
    stop->m_thingType = static_cast<uint8_t>(EThingType::THINGCLASS_ACTOR);
    stop->m_thingId = uid;
    return stop;
}

}  // namespace kavo::test
