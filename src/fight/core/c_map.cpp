/*
 * Runs a fight scene from loading to its result. CreateScene checks the table rows and orders the
 * view scene, whose completion calls MapLoaded to read the level data, enter the players and
 * placed monsters and send the control start. InitCombat sets up areas, shots, spawns and camps.
 * Each frame then admits the objects queued by Enter, ticks them kind by kind and removes the
 * finished ones. The death of a boss or player jumps the shots to their end, and the end of the
 * shots raises GameOver. A scene must be owned by a shared pointer, because its callbacks hold it
 * weakly.
 */
#include "fight/core/c_map.h"

#include "base/logic/custom_math.h"
#include "base/logic/game_stream.h"
#include "fight/ai/brains/c_ai_master_player.h"
#include "fight/ai/skills/c_impact.h"
#include "fight/ai/skills/c_scan_mgr.h"
#include "fight/ai/skills/c_skill_object_base.h"
#include "fight/config/level/spawn_mgr.h"
#include "fight/config/tables/csv_mgr.h"
#include "fight/config/tables/map_tables.h"
#include "fight/config/tables/monster_tables.h"
#include "fight/config/tables/spawn_tables.h"
#include "fight/core/c_creature.h"
#include "fight/core/c_map_area_obj_mgr.h"
#include "fight/core/c_monster_mgr.h"
#include "fight/core/c_player_mgr.h"
#include "fight/core/creature_tables.h"
#include "fight/core/debuger.h"
#include "fight/core/fight_effects.h"
#include "fight/core/fight_host.h"
#include "fight/core/game_event_mgr.h"
#include "fight/core/game_shot_mgr.h"
#include "fight/core/logic_prelude.h"
#include "fight/core/master_controls.h"
#include "fight/sync/battle_net_run_time.h"
#include "fight/sync/c_frame_time_mgr.h"
#include "fight/sync/fg_event_system_mgr.h"
#include "fight/sync/fsp_commands.h"
#include "fight/sync/fsp_manager.h"
#include "fight/sync/fsp_messages.h"
#include "fight/sync/game_server_manager.h"

namespace kavo {

namespace {

constexpr int32_t kExpTimeMs = 1000;
constexpr int32_t kSkillHitActionMs = 600;
constexpr int32_t kGameOverDelayMs = 2000;
// The stage whose end goes straight to the result.
constexpr int32_t kDirectEndMap = 3;
// Start states above this join a battle already under way, whose control has begun elsewhere.
constexpr uint16_t kBattleUnderWayState = 5;
// The side of the editor's debug cell grid.

const KavoGame::MapListCsvInfo* MapRow(int32_t mapId) {
    const auto* table = KavoGame::CsvMgr::Find<KavoGame::CsvMapCfg>(KavoGame::eAC_CsvMapCfg);
    return table ? table->GetMapInfoCSV(mapId) : nullptr;
}

const KavoGame::CsvSceneInfo* SceneRow(int32_t sceneId) {
    const auto* table = KavoGame::CsvMgr::Find<KavoGame::CsvSceneCfg>(KavoGame::eAC_CsvSceneCfg);
    // The table is asked with an unsigned id, so a negative one turns into a large number: -1 is
    // looked up as 4294967295.
    return table ? table->GetSceneInfo(static_cast<uint32_t>(sceneId)) : nullptr;
}

const KavoGame::CsvMapMonCfg::Monsters* PlacedMonsters(int32_t mapId) {
    const auto* table = KavoGame::CsvMgr::Find<KavoGame::CsvMapMonCfg>(KavoGame::eAC_CsvMapMonCfg);
    return table ? table->GetMonListFromSceneID(mapId) : nullptr;
}

// Subscribing and unsubscribing both build their delegates here, so the two name the same scene
// and method.
FGEventDelegate Listener(const std::weak_ptr<CMap>& scene, void (CMap::*method)(const FGEventArg&)) {
    return {scene, method};
}

}  // namespace

// Only stores the ids. The loading needs weak_from_this, which is still empty during construction,
// so it waits for CreateScene.
CMap::CMap(int32_t sceneId, int32_t typeId) : m_sceneId(sceneId), m_typeId(typeId) {}

CMap::~CMap() = default;

Vector3 CMap::LogicToWorld(Vector2d pos) {
    return {static_cast<float>(pos.x.Raw()) * (1.0f / 65536.0f) * 0.5f, 0.0f,
            static_cast<float>(pos.y.Raw()) * (1.0f / 65536.0f) * 0.5f};
}

// Goes through the virtual conversion, so a derived scene can place its positions differently.
Vector3 CMapMgr::WorldPos(Vector2d pos) {
    const std::shared_ptr<CMap> current = Get();
    return current ? current->ToWorldPos(pos) : CMap::LogicToWorld(pos);
}

bool CMap::CreateScene() {
    const KavoGame::MapListCsvInfo* map = MapRow(m_sceneId);
    if (!map) {
        KavoGame::Debuger::LogError("CMap", "找不到场景的配置:{0}", {m_typeId});
        return false;
    }
    _isMasterLockHP = map->isMasterLockHP;
    _isMasterCanMoveShoot = map->MasterCanMoveShoot;
    if (!SceneRow(map->m_CId)) {
        KavoGame::Debuger::LogError("CMap", "加載場景失敗");
        return false;
    }
    // 26 zones on each axis make 676 in total.
    m_ZoneInfo = {kZoneGrid, kZoneGrid, kZoneGrid * kZoneGrid};
    if (m_sPosCorrects.empty())
        BuildRings();

    // The occupations and monster ids are handed to the view along with the scene id. A monster
    // placed several times is listed as often.
    std::vector<int32_t> occupations;
    for (const std::shared_ptr<CPlayer>& player : CPlayerMgr::Table().All())
        occupations.push_back(player->GetPropNum(CREATURE_PROPID_OCCUPATION));
    std::vector<int32_t> monsters;
    if (const auto* placed = PlacedMonsters(map->m_MapId))
        for (const auto& row : *placed)
            monsters.push_back(row->nMonsterID);

    // The completion holds the scene weakly, so a load that finishes after the scene is gone does
    // nothing.
    m_MtScene = FightViews::Current().NewScene(
        map->m_CId,
        [weak = weak_from_this()](const std::optional<Bytes>& blocks, const std::optional<Bytes>& heights) {
            if (const std::shared_ptr<CMap> scene = weak.lock())
                scene->MapLoaded(blocks, heights);
        },
        std::move(occupations), std::move(monsters));
    return true;
}

// Lists, for each distance k, the cells on the edge of the square around the origin. Eight runs of
// k cells cover it, first those starting at the middle of each side, then those starting at the
// corners. Each run stops one short of the next start, so no cell repeats: for k = 2 the first run
// gives (0,2) and (1,2) and leaves (2,2) to the fifth. The order matters to a search that takes
// the first match.
void CMap::BuildRings() {
    m_sPosCorrects.assign(kRingCount, {});
    for (int32_t k = 1; k <= kRingCount; ++k) {
        std::vector<Vector3>& ring = m_sPosCorrects[static_cast<size_t>(k - 1)];
        ring.reserve(static_cast<size_t>(8 * k));
        const auto run = [&ring](int32_t x0, int32_t z0, int32_t dx, int32_t dz, int32_t count) {
            for (int32_t i = 0; i < count; ++i)
                ring.emplace_back(static_cast<float>(x0 + dx * i), 0.0f, static_cast<float>(z0 + dz * i));
        };
        run(0, k, 1, 0, k);
        run(k, 0, 0, -1, k);
        run(0, -k, -1, 0, k);
        run(-k, 0, 0, 1, k);
        run(k, k, 0, -1, k);
        run(k, -k, -1, 0, k);
        run(-k, -k, 0, 1, k);
        run(-k, k, 1, 0, k);
    }
}

// Either block may be absent, in which case that grid keeps what it held. Objects entered here are
// only queued and reach their tables in the next EnterFrame.
void CMap::MapLoaded(const std::optional<Bytes>& blocks, const std::optional<Bytes>& heights) {
    if (blocks) {
        KavoGame::JGameStream stream(std::make_shared<Bytes>(*blocks));
        m_StaticBlock.Load(stream);
    }
    if (heights) {
        KavoGame::JGameStream stream(std::make_shared<Bytes>(*heights));
        m_heightBlock.Load(stream);
    }
    for (const std::shared_ptr<CPlayer>& player : CPlayerMgr::Table().All())
        Enter(player);
    // In the editor the placed monsters are not created. The row's x and z become logic x and y.
    if (!FightHost::Current().Editing())
        if (const auto* placed = PlacedMonsters(m_sceneId))
            for (const auto& row : *placed)
                CreateMonster(row->nMonsterID, Vector2d(FixedMath::Create(row->pos.x), FixedMath::Create(row->pos.z)),
                              Truncate<int32_t>(row->fDir), row->len, row->width, row->BornAnimId, nullptr, {});
    // A level with nothing to fetch arrives while the start is still under way, so the frames decide, not the flag.
    GameServerManager& logic = *GameServerManager::Instance();
    // State 5 still sends the start, 6 no longer does. A PvE fight handles the message on the
    // spot; otherwise it goes out through the battle connection.
    if (logic.GetFSPManager() && logic.GetGameInitState() <= kBattleUnderWayState) {
        const KavoGame::NetMessagePtr start = KavoGame::FspControlStart::CreateMessage();
        if (logic.IsPve())
            start->OnRecv();
        else
            BattleNetRunTime::CreateInstance(true)->SendMessage(start);
    }
    FightHost::Current().ShowEditorCells();
}

void CMap::InitMapArea() {
    const auto* table = KavoGame::CsvMgr::Find<KavoGame::CsvMapAreaCfg>(KavoGame::eAC_CsvMapAreaCfg);
    const auto* rows = table ? table->m_Data.Find(m_sceneId) : nullptr;
    if (!rows)
        return;
    // Walks a copy of the rows, so creating an area cannot invalidate the loop.
    for (const auto& row : std::vector(*rows))
        if (row)
            CreateCMapAreaObj(row->Id);
}

std::shared_ptr<CMapAreaObj> CMap::CreateCMapAreaObj(int32_t typeId) {
    std::shared_ptr<CMapAreaObj> area = CMapAreaObjMgr::Create(typeId);
    Enter(area);
    return area;
}

// Everything is set before Enter, which creates the render interface; the view-loaded callback in
// particular must be in place by then. The spawn id serves as both group and team.
std::shared_ptr<CMonster> CMap::CreateMonster(int32_t monsterId, Vector2d pos, int32_t dir, float len, float width,
                                              int32_t bornAnimId, std::function<void(CMonster&)> onViewLoaded,
                                              const SpawnMonsterInfo& info) {
    std::shared_ptr<CMonster> monster = CMonsterMgr::Create(monsterId);
    monster->SetPublicPropList();
    monster->SetPos(pos);
    monster->SetDefaultPos(pos);
    monster->SetBornAnimId(bornAnimId);
    monster->SetLastRandTime(GameServerManager::CurrentFrameIndex());
    monster->SetBarrierSize(FixedMath::Create(len), FixedMath::Create(width));
    monster->SetFacing(Vector2d(KavoGame::CustomMath::GetSin(dir), KavoGame::CustomMath::GetCos(dir)));
    monster->SetViewLoadEvent(std::move(onViewLoaded));
    if (!info.IsDefault()) {
        monster->SetSpawnGroupId(info.SpawnId);
        monster->SetTeamId(info.SpawnId);
        monster->SetShotId(info.ShotId);
        monster->SetIsSummon(info.IsSummon);
        monster->SetCanFocus(info.CanFocus);
        monster->SetPauseAi(info.PauseAi);
    }
    Enter(monster);
    return monster;
}

std::shared_ptr<CMonster> CMap::CreateAreaMonster(int32_t monsterId, Vector2d pos, int32_t dir, int32_t depth,
                                                  const SpawnMonsterInfo& info) {
    const std::shared_ptr<CMap> current = CMapMgr::Get();
    // The position is this function's own copy and is overwritten with the point found. Passing
    // true draws from the frame-synchronous source, which keeps the choice part of the
    // synchronized logic.
    if (!current || !current->findRandomPos(pos, depth, true))
        return nullptr;
    const KavoGame::MonsterCSV* row = CreatureTables::Monster(monsterId);
    return CreateMonster(monsterId, pos, dir, row ? row->Length : 0.0f, row ? row->Width : 0.0f, 0, nullptr, info);
}

bool CMap::InitCombat() {
    InitMapArea();
    InitSpawn();
    FightHost::Current().EditorCombatStarted();
    InitCampInfo();
    return true;
}

// The event, spawn and shot managers are initialised before the scene listens for deaths. The shot
// handler holds the scene weakly, so the shot manager does not keep it alive.
void CMap::InitSpawn() {
    GameEventMgr::CreateInstance(false)->Init();
    SpawnMgr::CreateInstance(false)->Init();
    GameShotMgr& shots = *GameShotMgr::CreateInstance(false);
    shots.Init(m_sceneId);
    shots.SetDefaultShots();
    shots.SetAllShotOverHandler([weak = weak_from_this()](int32_t shotId) {
        if (const std::shared_ptr<CMap> scene = weak.lock())
            scene->OnAllShotOver(shotId);
    });
    // The level editor plays the shots by hand.
    if (FightHost::Current().Editing()) {
        // Without the handler the end of the shots does not reach OnAllShotOver, so in the editor
        // it raises no GameOver through this scene.
        shots.SetIsCheckCondition(false);
        shots.SetAllShotOverHandler(nullptr);
    }
    FG_EventSystemMgr& bus = *FG_EventSystemMgr::Instance();
    bus.AddListener(FG_GameEvent::BossDead, Listener(weak_from_this(), &CMap::OnBossDead));
    bus.AddListener(FG_GameEvent::PlayerDead, Listener(weak_from_this(), &CMap::OnPlayerDead));
}

// Called both when the shots end and from Destroy, so it can run twice for one scene.
void CMap::Unsubscribe() {
    FG_EventSystemMgr& bus = *FG_EventSystemMgr::Instance();
    bus.RemoveListener(FG_GameEvent::BossDead, Listener(weak_from_this(), &CMap::OnBossDead));
    bus.RemoveListener(FG_GameEvent::PlayerDead, Listener(weak_from_this(), &CMap::OnPlayerDead));
}

// Refreshes each player's camp before reading it as the key. Players are appended and the lists
// are not cleared here, so a second call on the same scene would list them twice.
bool CMap::InitCampInfo() {
    for (const std::shared_ptr<CPlayer>& player : CPlayerMgr::Table().All()) {
        if (!player)
            continue;
        player->SetPublicPropList(1);
        player->UpdateCamp();
        player->EnableCreatureLogic(true);
        const int32_t camp = player->GetPropNum(CREATURE_PROPID_REALCAMP);
        m_mapCombatCampPlayerDict[camp].push_back(player);
        if (player->IsMaster())
            m_masterCombatCamp = camp;
    }
    return true;
}

// The object is told of the scene at once but is only queued for its table, so GetObjList does not
// show it until the next frame.
bool CMap::Enter(const std::shared_ptr<CObject>& object) {
    if (!object || !object->CreateRenderInterface())
        return false;
    object->EnterScene(*this);
    m_addCacheObject.push_back(object);
    return true;
}

// Pass a pointer held elsewhere, not a reference to the table's own entry: the entry is removed
// first and the object is still used afterwards.
bool CMap::Leave(const std::shared_ptr<CObject>& object) {
    if (!object)
        return false;
    GetObjList(object->GetClassId()).Remove(object->GetId());
    object->LeaveScene(*this);
    return true;
}

// Asking for a new kind inserts a table and can move the others, so do not keep the returned
// reference across a request for another kind.
CMap::ObjectTable& CMap::GetObjList(EThingType type) {
    return m_dicThings[type];
}

void CMap::EnterFrame(int32_t frameIndex) {
    m_destroyList.clear();
    // The queue is swapped out before the walk. An object entered while frame 10 ticks therefore
    // lands in the new queue, joins its table in frame 11 and ticks there for the first time.
    for (const std::shared_ptr<CObject>& object : std::exchange(m_addCacheObject, {}))
        GetObjList(object->GetClassId()).Set(object->GetId(), object);
    for (int32_t type = 1; type <= 6; ++type) {
        const auto kind = static_cast<EThingType>(type);
        // A tick may ask for a table of a kind not met before, which moves every table: each step finds its table
        // again, and skips an object that left during the walk.
        for (const int64_t uid : GetObjList(kind).Keys()) {
            const ObjectTable* table = m_dicThings.Find(kind);
            const std::shared_ptr<CObject>* entry = table ? table->Find(uid) : nullptr;
            if (!entry || !*entry)
                continue;
            // Holds the object through its own tick, even if that tick takes it out of the table.
            const std::shared_ptr<CObject> object = *entry;
            // A false result only marks the object. It leaves after all six kinds have ticked, so
            // objects ticking later in this frame still find it.
            if (!object->EnterFrame(frameIndex))
                m_destroyList.push_back(object);
        }
    }
    for (const std::shared_ptr<CObject>& object : std::exchange(m_destroyList, {}))
        Leave(object);
    // The troop battle's scene ends its frame here; shots and spawns are ticked for other scenes
    // only. They run after the objects, so they see this frame's removals.
    if (IsSlgMap())
        return;
    if (GameShotMgr* shots = GameShotMgr::Instance())
        shots->Tick(frameIndex);
    if (SpawnMgr* spawner = SpawnMgr::Instance())
        spawner->Tick(frameIndex);
}

void CMap::BeginShot() {
    GameShotMgr::CreateInstance(false)->BeginShot();
}

// Adding does not check for duplicates and removing takes out one entry, so each add needs its own
// removal. Removing an object that is not listed does nothing.
void CMap::SetPropBarrier(const std::shared_ptr<CObject>& object, bool isAdd) {
    if (!object)
        return;
    if (isAdd) {
        m_listBarrier.push_back(object);
        return;
    }
    if (const auto found = std::ranges::find(m_listBarrier, object); found != m_listBarrier.end())
        m_listBarrier.erase(found);
}

bool CMap::Destroy() {
    // A forced leave skips the end of the shots, so the scene lets go of the fight's events here too.
    Unsubscribe();
    m_destroyList.clear();
    // Collects the objects of all six kinds before removing any, so the tables are not changed
    // while they are being walked.
    for (int32_t type = 1; type <= 6; ++type)
        for (const std::shared_ptr<CObject>& object : GetObjList(static_cast<EThingType>(type)).Values())
            m_destroyList.push_back(object);
    for (const std::shared_ptr<CObject>& object : std::exchange(m_destroyList, {}))
        Leave(object);
    // The ids are moved out, so a repeated call passes an empty list.
    FightEffects::Current().DestroySceneEffects(std::exchange(m_effectEntity, {}));
    if (m_MtScene)
        m_MtScene->DoCmd(CmdFspMtBaseDestory{});
    return true;
}

// Counts down by one frame per call and grants experience when the time is used up. The overshoot
// is dropped: with 32 ms frames, 31 calls leave 8, the 32nd gives -24, and the count restarts at
// 1000, so the grant comes every 1024 ms.
void CMap::AddTimeExp() {
    if (m_addExpTime >= 1)
        m_addExpTime -= kFrameMs;
    if (m_addExpTime <= 0) {
        m_addExpTime = kExpTimeMs;
        CPlayerMgr::AddExp(1, 0);
    }
}

bool CMap::RegisterBeSkillEvent(CSkillObjectBase* skillObj, CCreature* receiver, CCreature* sender) {
    // A hit takes over the hero, so the held stick is sent again afterwards.
    if (receiver && receiver->IsMaster())
        MasterControls::Current().MasterHit();
    OnBeSkillEvent(skillObj, receiver, sender);
    return true;
}

// A receiver of camp 0 takes no hit, yet the hero still gets the warning below.
void CMap::OnBeSkillEvent(CSkillObjectBase* skillObj, CCreature* receiver, CCreature* /*sender*/) {
    if (!skillObj || !receiver)
        return;
    if (receiver->getCampId() != 0) {
        // Ordinary creatures are stopped for 600 ms; players, bosses, destructible police cars and
        // troop-battle creatures are hit without the stop. The stop comes before the unbreakable
        // check, so an unbreakable creature may be halted although BeHit is skipped.
        if (!receiver->IsPlayer() && !receiver->IsBoss() && !receiver->IsCanDestroyPoliceCar() &&
            !receiver->IsSlgCreature()) {
            receiver->SetActionTime(kSkillHitActionMs);
            receiver->DoStop();
        }
        if (!receiver->CheckState(DState::State_Unbreakable))
            skillObj->BeHit(*receiver);
    }
    if (!receiver->IsMaster())
        return;
    MasterControls::Current().ShowHitWarning();
}

// The caster and the player mark are set before the receiver registers the impact, so it can rely
// on them there. Sender and receiver may each be null; without a receiver the result is still
// true.
bool CMap::RegisterImpactEvent(CCreature* receiver, CCreature* sender, const std::shared_ptr<KavoGame::CImpact>& impact,
                               int32_t /*skillId*/) {
    if (!impact || !impact->GetLogic())
        return false;
    if (sender) {
        impact->SetCaster(*sender);
        if (sender->IsPlayer())
            impact->MarkCreateByPlayerFlag();
    }
    if (receiver)
        receiver->ImpactRegisterImpact(impact);
    return true;
}

void CMap::OnPlayerDead(const FGEventArg& /*param*/) {
    if (const std::shared_ptr<CMap> current = CMapMgr::Get())
        current->IsWinGame = false;
    EndShotsAfterTheRaise();
}

// Clears the spawner's data at once, while the jump to the end of the shots waits for the timer.
void CMap::OnBossDead(const FGEventArg& /*param*/) {
    if (SpawnMgr* spawner = SpawnMgr::Instance())
        spawner->ClearData();
    EndShotsAfterTheRaise();
}

// The manager is looked up when the timer fires, since it may be gone by then. Without a timer
// manager nothing is scheduled.
void CMap::EndShotsAfterTheRaise() {
    // The end of the shots unsubscribes the scene, which inside this raise would make a later listener miss it.
    if (CFrameTimeMgr* timers = CFrameTimeMgr::Instance())
        timers->RegisterEvent(0, [] {
            if (GameShotMgr* shots = GameShotMgr::Instance())
                shots->JumpToEnd();
        });
}

void CMap::OnAllShotOver(int32_t /*shotId*/) {
    if (SpawnMgr* spawner = SpawnMgr::Instance())
        spawner->ClearAllGrounp();
    // From here on a player's death no longer reaches OnPlayerDead, so it cannot change the result
    // through that handler during the wait.
    Unsubscribe();
    // Captures nothing and looks up the current scene when it runs, so it stays valid if this
    // scene goes away during the delay. With no scene the event carries false.
    const auto raise = [] {
        const std::shared_ptr<CMap> current = CMapMgr::Get();
        FG_EventSystemMgr::Instance()->DispatchEvent(FG_GameEvent::GameOver,
                                                     FGEventArg::From(current && current->IsWinGame));
    };
    const GameServerManager* server = GameServerManager::Instance();
    // Stage 3 raises the result inside this call, without the delay or the pause of the players'
    // AI.
    if (server->Context() && m_sceneId == kDirectEndMap) {
        raise();
        return;
    }
    // The result waits two seconds, in which nobody fights on by itself.
    if (const std::shared_ptr<CMasterPlayer> master = CPlayerMgr::GetMaster(); master && !master->IsDie())
        if (const std::shared_ptr<CAiMasterPlayer>& brain = master->GetAiMaster())
            brain->IsAiMode = false;
    CPlayerMgr::PausePlayerAi(true);
    if (CFrameTimeMgr* timers = CFrameTimeMgr::Instance())
        timers->RegisterEvent(kGameOverDelayMs, raise);
}

void CMapMgr::EnterFrame(int32_t frameIndex) {
    // Strong locals: a frame may end the fight and drop the scene it is stepping.
    if (const std::shared_ptr<CMap> main = GetMainScene())
        main->EnterFrame(frameIndex);
    // Fetched only after the main scene has ticked, so a change made during that tick counts in
    // the same frame.
    if (const std::shared_ptr<CMap> slg = GetSlgScene())
        slg->EnterFrame(frameIndex);
}

void CMapMgr::Destroy() {
    // The session's pointer is cleared before the scene is torn down. Code that asks for the
    // current scene meanwhile gets the troop battle's or null, and the local pointer keeps the old
    // one alive until Destroy returns.
    if (const std::shared_ptr<CMap> main = std::exchange(FightSession::Current().m_mainScene, nullptr))
        main->Destroy();
}

}  // namespace kavo
