/*
 * Fills the fight's registry of named singletons and draws its general random numbers.
 * InitServerLogic adds the core's instances under fixed names, then those the presentation
 * supplies, and calls Init once the registry is complete. GetRand draws from the source held in
 * the current run, so its results depend on the order of the draws.
 */
#include "fight/ai/skills/c_scan_mgr.h"
#include "fight/config/level/spawn_mgr.h"
#include "fight/core/c_logic_mgr.h"
#include "fight/core/c_master_data.h"
#include "fight/core/c_monster_prop.h"
#include "fight/core/c_player_prop.h"
#include "fight/core/game_event_mgr.h"
#include "fight/core/game_shot_mgr.h"
#include "fight/core/presentation_services.h"
#include "fight/sync/battle_net_run_time.h"
#include "fight/sync/c_frame_time_mgr.h"
#include "fight/sync/cmd_root_sink_mgr.h"
#include "fight/sync/game_server_manager.h"

namespace kavo {

void GameServerManager::InitServerLogic() {
    // The name is the key under which an instance is registered, and it can differ from the class
    // name, as with "SpawnManager" for SpawnMgr.
    AddSingleton("CLogicMgr", CLogicMgr::CreateInstance(false));
    AddSingleton("CScanMgr", CScanMgr::CreateInstance(false));
    AddSingleton("CMasterData", CMasterData::CreateInstance(false));
    AddSingleton("CPlayerProp", CPlayerProp::CreateInstance(false));
    AddSingleton("CMonsterProp", CMonsterProp::CreateInstance(false));
    AddSingleton("GameEventManager", GameEventMgr::CreateInstance(false));
    AddSingleton("SpawnManager", SpawnMgr::CreateInstance(false));
    AddSingleton("GameShotManager", GameShotMgr::CreateInstance(false));
    AddSingleton("CFrameTimeMgr", CFrameTimeMgr::CreateInstance(true));
    AddSingleton("BattleNetRunTime", BattleNetRunTime::CreateInstance(true));
    AddSingleton("CmdRootSinkMgr", CmdRootSinkMgr::CreateInstance(false));
    // The presentation's own come last.
    for (const auto& [name, service] : PresentationServices::Current().LogicServices())
        AddSingleton(name, service);
    Init();
}

int32_t GameServerManager::GetRand(int32_t nMin, int32_t nMax, int32_t /*from*/) {
    std::optional<KavoGame::SubtractiveRandom>& source = Run().random;
    // A draw before a start has no seed yet; the fixed 0 makes such draws repeat from run to run.
    if (!source)
        source.emplace(0);
    return source->Next(nMin, nMax);
}

}  // namespace kavo
