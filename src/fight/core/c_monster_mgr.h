#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "fight/core/c_monster.h"
#include "fight/core/fight_session.h"
#include "fight/core/thing_table.h"

namespace kavo {

/// The monsters of the current fight by uid, dead ones included until the scene removes them; their uids, the
/// existence queries that waves and groups rely on, brain pauses, and the monster the user has locked. A killable
/// living monster is one that is not dead and `IsCanKill`.
class CMonsterMgr {
public:
    static ThingTable<CMonster>& Table() { return FightSession::Current().m_monsters; }

    /// The first monster of a fight gets uid 1.
    static int64_t GenerateUid() { return ++FightSession::Current().m_monsterUid; }
    /// A new uid; the monster filed under it, else a new one that the scene's entry files.
    static std::shared_ptr<CMonster> Create(int32_t typeId);
    static std::shared_ptr<CMonster> Create(int32_t typeId, int64_t uid);
    /// The first monster of a uid stays.
    static void Add(int64_t uid, std::shared_ptr<CMonster> monster);
    static bool Remove(int64_t uid) { return Table().Remove(uid); }
    static std::shared_ptr<CMonster> Get(int64_t uid) { return Table().Get(uid); }
    static std::vector<std::shared_ptr<CMonster>> GetMonsters() { return Table().All(); }
    static ThingTable<CMonster>& GetMonstersDic() { return Table(); }

    /// Dead ones included.
    static std::shared_ptr<CMonster> GetMonster(int32_t monsterId);
    static std::vector<std::shared_ptr<CMonster>> GetMonsters(int32_t monsterId);
    /// The first boss with a row in the boss display table, dead or alive.
    static std::shared_ptr<CMonster> GetBoss();

    static bool IsExistMonster();
    static bool IsExistMonster(int64_t uid);
    static bool IsExistMonsterByCamp(int32_t camp);
    static bool IsExistMonsterByGroupId(int32_t groupId);
    static bool IsExistMonsterByShotId(int32_t shotId);
    static bool IsExistMonsterByMonsterId(int32_t monsterId);
    static bool IsExistOilDrun();
    static bool IsExistTreasureChest();

    /// Living monsters with a brain whose AI row is `type`.
    static void PauseMonsterAiByType(bool isPause, int32_t type);
    static void PauseMonsterAiByShot(bool isPause, int32_t shotId);
    /// The animator flag "born" of every living ordinary monster whose model has come.
    static void SetBorn(bool active);
    /// Living monsters of the monster-table id play their door opening; the flag is not used.
    static void SetDoorOpen(int32_t typeId, bool active);

    /// Locks the monster as the user's target, releasing the one locked before; an uid without a monster is kept
    /// all the same.
    static void SetSelectMonster(int64_t uid);
    static int64_t GetSelectedMonster() { return FightSession::Current().m_selectedMonster; }

    /// Destroys every monster and restarts the uids; no monster stays locked.
    static void CleanUp();
    static void Clear() { CleanUp(); }
};

}  // namespace kavo
