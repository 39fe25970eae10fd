#pragma once

#include <memory>
#include <vector>

#include "base/logic/vector2d.h"
#include "fight/ai/skills/c_skill_object_base.h"
#include "fight/core/fight_session.h"
#include "fight/core/thing_table.h"

namespace kavo {

/// The skill objects of the current fight by uid, and the factory of the objects of one cast.
class CSkillObjectMgr {
public:
    static ThingTable<CSkillObjectBase>& Table() { return FightSession::Current().m_skillObjects; }
    /// The first object of an id keeps it.
    static void Add(int64_t uid, std::shared_ptr<CSkillObjectBase> thing) {
        if (!Table().Get(uid))
            Table().Add(uid, std::move(thing));
    }
    static bool Remove(int64_t uid) { return Table().Remove(uid); }
    static std::shared_ptr<CSkillObjectBase> Get(int64_t uid) { return Table().Get(uid); }
    static void Clear() { CleanUp(); }
    /// Destroys every object and restarts the ids.
    static void CleanUp() {
        Table().Clear();
        FightSession::Current().m_skillObjectUid = 0;
    }

    /// Makes, initialises and enters the objects of one cast; the last made, or null (barrier and curve casts).
    static std::shared_ptr<CSkillObjectBase> CreateSkillObject(const std::shared_ptr<LogicView>& mt, int32_t skillId,
                                                               CCreature& me, KavoGame::Vector2d pos,
                                                               KavoGame::Vector2d dir);
    /// The registered object of the id, else a new one of the kind, not yet registered.
    static std::shared_ptr<CSkillObjectBase> Create(eSkillLogic typeId, int64_t uId);
    /// Objects whose owner is not a friend of `master` and is not special, in registry order.
    static void GetEnemySkillObj(const CCreature& master, std::vector<std::shared_ptr<CSkillObjectBase>>& list);

private:
    /// The last id handed out.
    static int64_t& LastUid() { return FightSession::Current().m_skillObjectUid; }
};

}  // namespace kavo
