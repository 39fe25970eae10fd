#pragma once

#include <memory>

#include "fight/core/c_player.h"
#include "fight/core/thing_table.h"

namespace kavo {

/// The heroes of the current fight.
class CPlayerMgr {
public:
    static ThingTable<CPlayer>& Table() {
        static ThingTable<CPlayer> table;
        return table;
    }
    static void Add(int64_t uid, std::shared_ptr<CPlayer> thing) { Table().Add(uid, std::move(thing)); }
    static bool Remove(int64_t uid) { return Table().Remove(uid); }
    static std::shared_ptr<CPlayer> Get(int64_t uid) { return Table().Get(uid); }
    static void Clear() { Table().Clear(); }
};

}  // namespace kavo
