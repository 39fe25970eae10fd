#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "base/logic/fixed_math.h"
#include "base/logic/random.h"
#include "base/logic/vector2d.h"
#include "fight/config/level/spawn_run.h"
#include "fight/core/game_shot_run.h"
#include "fight/core/session_slot.h"
#include "fight/core/thing_table.h"
#include "fight/sync/frame_timer_run.h"
#include "fight/sync/game_server_run.h"

namespace kavo {

class CCreature;
class CMap;
class CMapAreaObj;
class CMonster;
class CPlayer;
class CSkillObjectBase;

/// The logic's state of one fight: the things of each kind with their uid counters, the master, the monster the user
/// has locked, the fight's scene, its frames, sources and start (`m_server`), its frame timers, its spawn groups and
/// its stage's shots. Every start (`GameServerManager::Start`, `StartSLG`) begins a fresh one and the leaving
/// (`GameServerManager::Leave`) drops it, so nothing of one fight reaches the next and no list of fields is cleared by
/// hand; code that runs outside a fight (the loading before the first start, the home side between fights, a test of
/// one class) gets one made on first use. The managers' and services' functions reach the current one.
struct FightSession : SessionSlot<FightSession> {
    ThingTable<CPlayer> m_players;
    /// The master's uid, which may be 0.
    int64_t m_masterId = 0;
    std::vector<int64_t> m_MerekPlayerID;

    ThingTable<CMonster> m_monsters;
    /// The last monster uid handed out.
    int64_t m_monsterUid = 0;
    /// The monster the user has locked, -1 for none.
    int64_t m_selectedMonster = -1;

    ThingTable<CMapAreaObj> m_areas;
    int64_t m_areaUid = 0;

    ThingTable<CSkillObjectBase> m_skillObjects;
    int64_t m_skillObjectUid = 0;

    /// The fight's scene; the troop battle's lives on across fights (`FightProcessState`).
    std::shared_ptr<CMap> m_mainScene;

    GameServerRun m_server;
    FrameTimerRun m_timers;
    SpawnRun m_spawns;
    /// Last, so that it goes first: its end lets go of the all-shots-over handler before any other part of the fight
    /// goes, and the handler never hears a fight being torn down.
    GameShotRun m_shots;
};

/// What the fight mode keeps across fights, on purpose, in this one place: all of it holds from the first use to the
/// process's end, and neither a fight's start nor its end touches it.
///
/// The services and registries that start-up builds once stay with their classes, which say so: the fight services
/// (`ServerSingleton`, `SingletonManager`), the logic registry (`CLogicMgr`), the property change routines
/// (`CCreature`, `CMasterData`), the loaded tables, the file paths, the frame-sync encryption key and the presentation
/// that shows nothing.
struct FightProcessState {
    /// The damage factors, read from the factor table at the first damage of the run.
    KavoGame::Fixed m_factorX = KavoGame::Fixed::FromRaw(65536);
    KavoGame::Fixed m_factorY = KavoGame::Fixed::FromRaw(13107);
    bool m_isLoadFactor = false;

    /// True until the first monster of the run has died: its death is tracked once per install.
    bool m_isFirstDieMonster = true;

    /// The aim-assist scan: where and when the user's hero last scanned, the candidates, the cursor among them, and
    /// the monsters the hero may interact with. The client keeps them between fights; a stale entry is expired.
    KavoGame::Vector2d m_lastScanPoint;
    int64_t m_lastScanTime = 0;
    std::vector<std::weak_ptr<CCreature>> m_tabCandidates;
    int32_t m_tabIndex = 0;
    std::vector<std::weak_ptr<CCreature>> m_interactMonsters;

    /// The troop battle's scene, which lives on between fights (a fight's end leaves it alone).
    std::shared_ptr<CMap> m_slgMainScene;

    /// The sets of frame timers made since the process began, one for each session and each clearing of the timers.
    /// A timer's handle carries the count at its set's making, so it lasts: a handle kept from an earlier fight then
    /// matches no timer of a later one, though their ids start again at 1.
    int32_t m_timerGenerations = 0;

    /// The count of frame-sync messages made since the process began; the battle link's thread makes them too.
    std::atomic<int32_t> m_messageCount = 0;

    /// The state the last start message gave (`GameServerManager::SetGameInitState`), which decides whether the
    /// level's arrival hands the control over. The message hands it to its start, which sets it before the level is
    /// asked for; a start without a message (the loading's own, a test's) keeps the one set before, so it lasts
    /// across fights.
    uint16_t m_initGameState = 0;

    /// The client's own source, for what only this client shows; seeded from the wall clock at its first draw. No
    /// other client shares it, so it runs on across fights.
    std::optional<KavoGame::SubtractiveRandom> m_clientRand;

    static FightProcessState& Get();
};

}  // namespace kavo
