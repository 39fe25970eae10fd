/*
 * Keeps and queries the monsters of the current fight, and switches their brains, model flags and
 * user lock. It has no state of its own: table, uid counter and locked uid sit in
 * `FightSession::Current()`, so a call acts on whichever session is current. Existence queries run
 * through `Any` and brain pauses through `PauseWhere`, both with a small test per monster.
 * `Create` leaves a new monster out of the table, so queries see it only once it has been filed.
 */
#include "fight/core/c_monster_mgr.h"

#include "fight/ai/brains/c_ai_monster.h"
#include "fight/core/logic_view.h"
#include "fight/sync/fg_event_system_mgr.h"

namespace kavo {
namespace {

constexpr int64_t kNone = -1;
constexpr int32_t kDoorOpenAnima = 18;

bool KillableAlive(const CMonster& monster) {
    return !monster.IsDie() && monster.IsCanKill();
}

template <class Test>
bool Any(const Test& test) {
    // `GetMonsters` returns its vector by value, so the loop walks a copy and a change to the
    // table does not disturb it.
    for (const std::shared_ptr<CMonster>& monster : CMonsterMgr::GetMonsters())
        if (monster && test(*monster))
            return true;
    return false;
}

// Acts only on brains present now; a monster that gets its brain after the call is not paused by
// it.
template <class Test>
void PauseWhere(bool isPause, const Test& test) {
    for (const std::shared_ptr<CMonster>& monster : CMonsterMgr::GetMonsters())
        if (monster && !monster->IsDie() && monster->GetAiMonster() && test(*monster))
            monster->GetAiMonster()->IsPause = isPause;
}

}  // namespace

std::shared_ptr<CMonster> CMonsterMgr::Create(int32_t typeId) {
    return Create(typeId, GenerateUid());
}

// A uid already filed wins over `typeId`: if uid 3 holds a monster of type 5, `Create(7, 3)`
// returns that one, still of type 5.
std::shared_ptr<CMonster> CMonsterMgr::Create(int32_t typeId, int64_t uid) {
    if (std::shared_ptr<CMonster> filed = Get(uid))
        return filed;
    return std::make_shared<CMonster>(typeId, uid);
}

void CMonsterMgr::Add(int64_t uid, std::shared_ptr<CMonster> monster) {
    if (!Get(uid))
        Table().Add(uid, std::move(monster));
}

// Searches by the id of the monster row, not by uid. A monster without a row answers 0.
std::shared_ptr<CMonster> CMonsterMgr::GetMonster(int32_t monsterId) {
    for (const std::shared_ptr<CMonster>& monster : GetMonsters())
        if (monster && monster->GetMonsterID() == monsterId)
            return monster;
    return nullptr;
}

std::vector<std::shared_ptr<CMonster>> CMonsterMgr::GetMonsters(int32_t monsterId) {
    std::vector<std::shared_ptr<CMonster>> found;
    for (const std::shared_ptr<CMonster>& monster : GetMonsters())
        if (monster && monster->GetMonsterID() == monsterId)
            found.push_back(monster);
    return found;
}

std::shared_ptr<CMonster> CMonsterMgr::GetBoss() {
    for (const std::shared_ptr<CMonster>& monster : GetMonsters())
        if (monster && monster->IsRealBoss())
            return monster;
    return nullptr;
}

bool CMonsterMgr::IsExistMonster() {
    return Any(KillableAlive);
}

bool CMonsterMgr::IsExistMonster(int64_t uid) {
    const std::shared_ptr<CMonster> monster = Get(uid);
    return monster && KillableAlive(*monster);
}

bool CMonsterMgr::IsExistMonsterByCamp(int32_t camp) {
    return Any([camp](const CMonster& m) { return KillableAlive(m) && m.getCampId() == camp; });
}

bool CMonsterMgr::IsExistMonsterByGroupId(int32_t groupId) {
    return Any([groupId](const CMonster& m) { return KillableAlive(m) && m.SpawnGroupId == groupId; });
}

bool CMonsterMgr::IsExistMonsterByShotId(int32_t shotId) {
    return Any([shotId](const CMonster& m) { return KillableAlive(m) && m.ShotId == shotId; });
}

bool CMonsterMgr::IsExistMonsterByMonsterId(int32_t monsterId) {
    return Any([monsterId](const CMonster& m) { return KillableAlive(m) && m.GetMonsterID() == monsterId; });
}

// Leaves out `IsCanKill`, so a living drum counts here whatever its camp.
bool CMonsterMgr::IsExistOilDrun() {
    return Any([](const CMonster& m) { return !m.IsDie() && m.IsOilDrum(); });
}

bool CMonsterMgr::IsExistTreasureChest() {
    return Any([](const CMonster& m) { return !m.IsDie() && m.IsTreasureChest(); });
}

void CMonsterMgr::PauseMonsterAiByType(bool isPause, int32_t type) {
    PauseWhere(isPause, [type](const CMonster& m) { return m.GetAiId() == type; });
}

void CMonsterMgr::PauseMonsterAiByShot(bool isPause, int32_t shotId) {
    PauseWhere(isPause, [shotId](const CMonster& m) { return m.ShotId == shotId; });
}

// The flag is not remembered for later: a model that arrives after the call does not receive it.
void CMonsterMgr::SetBorn(bool active) {
    for (const std::shared_ptr<CMonster>& monster : GetMonsters())
        if (monster && monster->GetMtBase() && !monster->IsDie() && monster->IsNormalMonster())
            monster->GetMtBase()->SetModelBool("born", active);
}

void CMonsterMgr::SetDoorOpen(int32_t typeId, bool /*active*/) {
    for (const std::shared_ptr<CMonster>& monster : GetMonsters())
        if (monster && monster->GetMtBase() && !monster->IsDie() && monster->GetMonsterID() == typeId)
            monster->GetMtBase()->PlayAnima(kDoorOpenAnima);
}

void CMonsterMgr::SetSelectMonster(int64_t uid) {
    const int64_t previous = std::exchange(FightSession::Current().m_selectedMonster, uid);
    // Release comes before lock so that choosing the same uid again ends with the marker on; the
    // other way round it would end off.
    if (previous != kNone)
        if (const std::shared_ptr<CMonster> released = Get(previous))
            released->SetCanFocus(false);
    if (const std::shared_ptr<CMonster> locked = Get(uid); locked && KillableAlive(*locked))
        locked->SetCanFocus(true);
    FG_EventSystemMgr::Instance()->DispatchEvent(FG_GameEvent::PlayerAIReScan, uid);
}

void CMonsterMgr::CleanUp() {
    Table().Clear();
    // The next `GenerateUid` gives 1 again. This relies on the table being emptied too, or
    // `Create` would find an old monster under uid 1 and return it.
    FightSession::Current().m_monsterUid = 0;
    // Uids restart, so a lock kept from the last fight would fall on a new monster.
    FightSession::Current().m_selectedMonster = kNone;
}

}  // namespace kavo
