#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "base/vector_types.h"
#include "fight/core/c_player.h"
#include "fight/core/fight_session.h"
#include "fight/core/thing_table.h"

namespace kavo {

/// The heroes of the current fight by uid, with the master's uid and a few group operations.
class CPlayerMgr {
public:
    static ThingTable<CPlayer>& Table() { return FightSession::Current().m_players; }

    /// The player filed under the uid, else a new one that the thing manager files.
    static std::shared_ptr<CPlayer> Create(int64_t uid);
    /// Makes the uid the master's first.
    static std::shared_ptr<CMasterPlayer> CreateMaster(int64_t uid);
    /// The first player of a uid stays.
    static void Add(int64_t uid, std::shared_ptr<CPlayer> player);
    static bool Remove(int64_t uid) { return Table().Remove(uid); }
    static std::shared_ptr<CPlayer> Get(int64_t uid) { return Table().Get(uid); }
    /// Null while no master is filed. The master's uid may be 0.
    static std::shared_ptr<CMasterPlayer> GetMaster();
    static int64_t GetMasterId() { return FightSession::Current().m_masterId; }
    static std::shared_ptr<CPlayer> GetPlayerByIndex(int32_t index);
    static void ChangeFollow(KavoGame::Vector2d dir);
    static void StopPlayerAction();
    /// The first player with the highest taunt ratio of its hero row, dead ones included.
    static std::shared_ptr<CPlayer> GetMaxTauntPlayer();
    static void PausePlayerAi(bool isPause);
    static Vector3 GetFollowVecBySkinId(int32_t skinId);
    static int32_t GetToFollowDisBySkinId(int32_t skinId);
    static void AddExp(int32_t /*exp*/, int32_t /*camp*/) {}
    static void CleanUp();
    static void Clear() { CleanUp(); }

private:
    static inline const std::vector<Vector3> mFollowVecList = {Vector3(2, 0, 3), Vector3(-3, 0, 2)};
    static inline const std::vector<int32_t> mMaxToFollowDisList = {19, 19};
};

}  // namespace kavo
