#pragma once

#include <memory>

#include "fight/ai/skills/c_skill_object_base.h"
#include "fight/core/thing_table.h"

namespace kavo {

/// The skill objects of the current fight.
class CSkillObjectMgr {
public:
    static ThingTable<CSkillObjectBase>& Table() {
        static ThingTable<CSkillObjectBase> table;
        return table;
    }
    static void Add(int64_t uid, std::shared_ptr<CSkillObjectBase> thing) { Table().Add(uid, std::move(thing)); }
    static bool Remove(int64_t uid) { return Table().Remove(uid); }
    static std::shared_ptr<CSkillObjectBase> Get(int64_t uid) { return Table().Get(uid); }
    static void Clear() { Table().Clear(); }
};

}  // namespace kavo
