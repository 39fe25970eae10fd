/*
 * Holds the table of troop creatures by uid and ties the troop battles to the fight's logic
 * through a link that files creatures, looks them up and passes the logic frames on to the teams.
 */
#include "fight/troops/c_slg_creature_mgr.h"

#include "base/restart_state.h"
#include "fight/core/troop_link.h"
#include "fight/troops/c_team_mgr.h"

namespace kavo {
namespace {

RestartState<ThingTable<CSlgCreature>> s_table;

class SlgTroopLink final : public TroopLink {
public:
    void Add(int64_t uid, const std::shared_ptr<CThing>& thing) override {
        // A thing of another class is ignored without an error.
        if (auto creature = std::dynamic_pointer_cast<CSlgCreature>(thing))
            CSlgCreatureMgr::Add(uid, std::move(creature));
    }
    CCreature* Find(int64_t uid) override { return CSlgCreatureMgr::Table().Find(uid); }
    void EnterFrame(int32_t frameIndex) override { CTeamMgr::EnterFrame(frameIndex); }
};

}  // namespace

void InstallTroopLink() {
    if (!TroopLink::Installed())
        TroopLink::Install(std::make_unique<SlgTroopLink>());
}

ThingTable<CSlgCreature>& CSlgCreatureMgr::Table() {
    return *s_table;
}

void CSlgCreatureMgr::Reset() {
    s_table.Reset();
}

}  // namespace kavo
