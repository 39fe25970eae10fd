/*
 * Starts, steps, pauses and ends a fight run, whose state sits in the current fight session rather
 * than in the manager. A start winds up the previous run, begins a new session, then fills in the
 * context, the random sources, the players and the frame manager in that order; only once the
 * scene has been created can the run count as running. After that FixedUpdate ticks the frame
 * manager, EnterFrame does the logic work of one frame, and messages go into the frame manager as
 * local or server ones. A step may end its own fight, so the longer steps hold shared pointers to
 * what they still use.
 */
#include "fight/sync/game_server_manager.h"

#include "base/arithmetic.h"
#include "base/logic/custom_math.h"
#include "base/logic/state_fold.h"
#include "base/logic_math.h"
#include "base/number_format.h"
#include "fight/config/tables/hero_tables.h"
#include "fight/config/tables/map_tables.h"
#include "fight/core/c_map.h"
#include "fight/core/c_master_data.h"
#include "fight/core/c_player_mgr.h"
#include "fight/core/c_thing_mgr.h"
#include "fight/core/creature_tables.h"
#include "fight/core/debuger.h"
#include "fight/core/fight_host.h"
#include "fight/core/fight_session.h"
#include "fight/core/master_controls.h"
#include "fight/core/troop_link.h"
#include "fight/sync/c_frame_time_mgr.h"
#include "fight/sync/fg_event_system_mgr.h"

namespace kavo {
namespace {

using KavoGame::Fixed;
using KavoGame::Vector2d;

constexpr uint16_t kSpeedUpLoadingState = 6;
constexpr float kRadiansToDegrees = 57.29578f;
constexpr float kDegreesToRadians = 0.0174532924f;
/// Below this length a direction has no angle.
constexpr float kAngleEpsilon = 1e-15f;

/// Saturates: a table may hold a position beyond the fixed-point range.
Fixed ToFixed(double value) {
    // The fixed-point one is 65536, so 1.5 becomes the raw value 98304.
    return Fixed::FromRaw(Truncate<int64_t>(value * 65536.0));
}

/// The engine's angle between its forward axis and the facing laid on the ground, in degrees from 0 to 360.
float FacingAngle(Vector2d facing) {
    const float x = KavoGame::FixedMath::ToFloat(facing.x);
    const float z = KavoGame::FixedMath::ToFloat(facing.y);
    const float length = static_cast<float>(logic::Sqrt(static_cast<double>(x * x + z * z)));
    // A zero facing would divide by zero below; it counts as facing along the forward axis.
    if (length < kAngleEpsilon)
        return 0;
    // Rounding can push the quotient just past 1, where the arc cosine has no value, hence the
    // clamp.
    const float angle =
        static_cast<float>(logic::Acos(static_cast<double>(std::clamp(z / length, -1.0f, 1.0f)))) * kRadiansToDegrees;
    // The arc cosine covers only 0 to 180, so the sign of x picks the half turn: facing (1, 0)
    // gives 90, facing (-1, 0) gives 360 - 90 = 270.
    return x < 0 ? 360 - angle : angle;
}

/// A companion stands at the creation point plus its hero's follow offset turned about the vertical axis by the
/// facing's angle, in floats as the engine turns it.
Vector2d CompanionOffset(const KavoGame::HeroCsvData* hero, Vector2d facing) {
    if (!hero)
        return {};
    const float radians = FacingAngle(facing) * kDegreesToRadians;
    const float cos = logic::Cos(radians);
    const float sin = logic::Sin(radians);
    const float x = hero->FollowPos1.x;
    const float z = hero->FollowPos1.z;
    // With a facing of (1, 0) the angle is 90, so cosine 0 and sine 1: a follow offset of x 0, z
    // -2 becomes (-2, 0), still two units behind the facing.
    return {ToFixed(x * cos + z * sin), ToFixed(-x * sin + z * cos)};
}

// Builds and registers one player per start record. The record whose user id equals mainPlayerId
// becomes the master, so that id has to be known before the call. A record without hero data still
// gets a player, with taunt ratio 0 and no follow offset.
void CreatePlayers(const KavoGame::PVPStartParam& param, const KavoGame::MapListCsvInfo& map, int64_t mainPlayerId) {
    const auto* heroes = KavoGame::CsvMgr::Find<KavoGame::CsvPlayerCfg>(KavoGame::eAC_CsvPlayerCfg);
    // The declared count and the records held may differ; the smaller one bounds the loop, and a
    // count of 0 or less creates nobody.
    const int32_t count = std::min(param.playerCount, static_cast<int32_t>(param.players.size()));
    // Sine goes to x and cosine to y, because a direction of 0 looks along the ground's second
    // axis, the same axis FacingAngle measures from.
    const Vector2d facing(KavoGame::CustomMath::GetSin(map.m_createDir), KavoGame::CustomMath::GetCos(map.m_createDir));
    const Vector2d origin(ToFixed(map.m_createPos.x), ToFixed(map.m_createPos.y));
    for (int32_t i = 0; i < count; ++i) {
        const KavoGame::PlayerData& record = param.players[static_cast<size_t>(i)];
        const KavoGame::HeroCsvData* hero = heroes ? heroes->GetData(record.occ) : nullptr;
        const bool isMaster = record.userId == mainPlayerId;
        const std::shared_ptr<CPlayer> player = isMaster
                                                    ? std::shared_ptr<CPlayer>(CPlayerMgr::CreateMaster(record.userId))
                                                    : CPlayerMgr::Create(record.userId);
        // A player that could not be created is skipped, and the remaining records are still
        // processed.
        if (!player)
            continue;
        player->SetLevel(record.curLevel);
        player->SetRobot(record.bRobot);
        player->SetStarNum(record.starNum);
        player->InitPropNum(CREATURE_PROPID_OCCUPATION, record.occ);
        player->InitPropNum(CREATURE_PROPID_INDEX, record.mIndex);
        // The property keeps the low 32 bits of the user id; the registration below uses all 64.
        player->InitPropNum(CREATURE_PROPID_ACTORID, static_cast<int32_t>(record.userId));
        player->InitPropNum(CREATURE_PROPID_REALCAMP, 1);
        player->SetName(record.GetName());
        player->SetPlayerHeadIcon(record.nHeadIconID);
        player->SetTauntRatio(hero ? hero->TauntRatio : 0);
        player->SetSkillLv(record.skillLv);
        player->SetFacing(facing);
        const Vector2d pos = isMaster ? origin : origin + CompanionOffset(hero, facing);
        player->SetIniPos(pos);
        player->SetPos(pos);
        // Registered last, so that the thing manager receives a player with its properties, facing
        // and position already set.
        CThingMgr::AddThing(EThingType::THINGCLASS_ACTOR, record.userId, player);
    }
}

std::shared_ptr<KavoGame::FSPManager> NewFrameManager(bool pve) {
    auto frames = std::make_shared<KavoGame::FSPManager>();
    frames->Start(pve);
    return frames;
}

}  // namespace

// The reference belongs to the session current at the time of the call, so fetch it again after a
// new session begins instead of keeping the old one.
GameServerRun& GameServerManager::Run() {
    return FightSession::Current().m_server;
}

// Neither clears the running flag nor drops the session; each caller follows up by beginning a new
// session or ending this one.
void GameServerManager::EndRun() {
    // Held: a thing's end may start another fight, whose frames must run on.
    const std::shared_ptr<FightSession> session = FightSession::Hold();
    CThingMgr::CleanUp();
    if (const std::shared_ptr<KavoGame::FSPManager> frames = session->m_server.frames)
        frames->Stop();
}

void GameServerManager::Start(const KavoGame::PVPStartParam& param, std::optional<uint16_t> initState) {
    EndRun();
    FightSession::Begin();
    // Has to follow Begin: the loading speed-up flag that state 6 raises is stored in the session,
    // and set earlier it would land in the one being replaced.
    if (initState)
        SetGameInitState(*initState);
    MasterControls::Current().FightBegins();

    // Held: should the scene's creation start another fight, this start still fills in its own session.
    const std::shared_ptr<FightSession> session = FightSession::Hold();
    GameServerRun& run = session->m_server;
    const KavoGame::GameParam& game = param.gameParam;
    run.context = std::make_shared<GameServerContext>();
    run.context->param = game;
    // The context's source and the run's own source below share a seed but are separate objects,
    // so a draw from one does not advance the other.
    run.context->random.SetSeed(game.randSeed);
    run.battleRoomId = game.id;
    run.random.emplace(game.randSeed);

    const auto* maps = KavoGame::CsvMgr::Find<KavoGame::CsvMapCfg>(KavoGame::eAC_CsvMapCfg);
    const KavoGame::MapListCsvInfo* map = maps ? maps->GetMapInfoCSV(game.mapId) : nullptr;
    if (!map) {
        // The start ends here with no frame manager and not running, and its caller learns it.
        const std::string message = FormatIndexed("场景配置找不到！sceneId:{0}", {game.mapId});
        KavoGame::Debuger::LogError("GameServerManager", message);
        throw ContentError(message);
    }
    const std::shared_ptr<CMap> scene = CMapMgr::Create<CMap>(map->m_MapId, map->m_MapId);
    scene->IsWinGame = true;
    scene->m_NormalId = game.bAidifficult;
    run.mainPlayerId = CMasterData::AccountActorId();
    CreatePlayers(param, *map, run.mainPlayerId);
    // A room id of 0 or less means local play, which SendMessage later relies on; an id of 7, say,
    // leaves pve false and its messages unfiled.
    run.pve = game.id < 1;

    // In place before the scene is created, so that a message sent during creation finds a frame
    // manager. The running flag follows from the creation's result, so EnterFrame does nothing
    // until then.
    run.frames = NewFrameManager(run.pve);
    run.running = scene->CreateScene();
}

void GameServerManager::StartSLG() {
    if (IsRunning()) {
        KavoGame::Debuger::LogWarning(
            FormatIndexed("[{0}]GameManager::Start::IsRunning When Start -> Return", {CurrentFrameIndex()}));
        return;
    }
    // Not running does not mean empty: a start whose scene creation returned false still leaves
    // things and a started frame manager behind.
    EndRun();
    FightSession::Begin();
    GameServerRun& run = Run();
    run.context = std::make_shared<GameServerContext>();
    // A constant seed: every troop run begins with the same random sequence.
    run.context->random.SetSeed(1);
    // Set at once, since EnterFrame would otherwise count frames without advancing anything.
    run.context->isBeignControl = true;
    run.pve = true;
    run.random.emplace(1);
    run.frames = NewFrameManager(true);
    run.running = true;
}

void GameServerManager::Stop() {
    // EndRun works on the current session, so it comes before End lets that session go.
    EndRun();
    FightSession::End();
}

void GameServerManager::Leave() {
    // A troop battle's run has no fight scene and goes on; the presentation's state of the fight ends either way.
    if (CMapMgr::GetMainScene()) {
        // The scene first: its things leave it, and only then are they destroyed. The session's end takes the
        // stage's shots, whose over-handler goes first, the spawn groups and the frame timers with it.
        CMapMgr::Destroy();
        Stop();
    }
    MasterControls::Current().FightEnds();
}

KavoGame::SubtractiveRandom& GameServerManager::ClientRand() {
    std::optional<KavoGame::SubtractiveRandom>& source = FightProcessState::Get().m_clientRand;
    // The mask keeps the low 31 bits of the clock, so the seed lies between 0 and 2147483647. As
    // it differs between clients, no draw from this source may decide shared fight state.
    if (!source)
        source.emplace(static_cast<int32_t>(FightHost::Current().WallClockMs() & 0x7FFFFFFF));
    return *source;
}

// Asks the frame manager and is false without one, whereas IsPaused reports the request recorded
// in the run.
bool GameServerManager::IsPause() const {
    const KavoGame::FSPManager* frames = GetFSPManager();
    return frames && frames->IsPause();
}

void GameServerManager::PauseOrResume(bool isPause, bool isForce) {
    GameServerRun& run = Run();
    run.paused = isPause;
    if (run.frames)
        run.frames->PauseOrResume(isPause);
    // Only a forced pause gives 0. A plain pause after a forced one therefore sets the engine's
    // time going again while the frames stay paused.
    FightHost::Current().SetTimeScale(isPause && isForce ? 0 : 1);
    FG_EventSystemMgr::Instance()->DispatchEvent(FG_GameEvent::PauseGame, isPause);
}

void GameServerManager::EnterFrame(int32_t frameIndex) {
    // A tear-down or a new start inside the step must not take the context or the fight's tables from under it.
    const std::shared_ptr<FightSession> session = FightSession::Hold();
    const std::shared_ptr<GameServerContext> context = session->m_server.context;
    if (!session->m_server.running || !context)
        return;
    // After frame 41 an index of -1 gives 42, while an index of 100 is taken as it is. Frames are
    // counted even before control is handed over; only the work below waits for it.
    context->currentFrameIndex = frameIndex >= 0 ? frameIndex : context->currentFrameIndex + 1;
    if (!context->isBeignControl)
        return;
    // Frame timers advance before the map and the troop link. Those two receive the index as
    // passed in, negative values included, not the number resolved above.
    CFrameTimeMgr::CreateInstance(true)->Advance();
    CMapMgr::EnterFrame(frameIndex);
    TroopLink::Current().EnterFrame(frameIndex);
}

void GameServerManager::AddServerFrameMsg(const KavoGame::NetMessagePtr& msg) {
    GameServerRun& run = Run();
    if (!run.frames) {
        run.preFrameMessages.push_back(msg);
        return;
    }
    const std::shared_ptr<KavoGame::FSPManager> frames = run.frames;
    // The list is emptied before it is handed on, so a nested call cannot deliver the same
    // messages twice. The early ones go in ahead of the new message, which keeps the order of
    // arrival.
    const std::vector<KavoGame::NetMessagePtr> waiting = std::exchange(run.preFrameMessages, {});
    for (const KavoGame::NetMessagePtr& early : waiting)
        frames->AddServerFrameMsg(early);
    frames->AddServerFrameMsg(msg);
}

void GameServerManager::SendMessage(const KavoGame::NetMessagePtr& msg) {
    const GameServerRun& run = Run();
    // The message is looked at only in local play with a frame manager, where it must not be null.
    // A result message is never filed into a frame.
    if (!run.pve || !run.frames || msg->GetMsgId() == static_cast<uint32_t>(KavoGame::FspGameKey::FspGameResult))
        return;
    run.frames->SendFSPLocal(msg);
}

void GameServerManager::FixedUpdate() {
    SingletonRegistry::FixedUpdate();
    // Looked up after the services have ticked, so if one of them replaced the fight, the new
    // fight's frames are updated. The copied pointer keeps the manager alive should its own step
    // end the fight.
    if (const std::shared_ptr<KavoGame::FSPManager> frames = Run().frames)
        frames->FixedUpdate();
}

KavoGame::FSPFrameMap GameServerManager::GetReplayFrames() const {
    const KavoGame::FSPManager* frames = GetFSPManager();
    return frames ? frames->GetReplayFspFrameMap() : KavoGame::FSPFrameMap{};
}

// Without a frame manager the map is dropped, so call this after a start.
void GameServerManager::SetReplayFrames(KavoGame::FSPFrameMap map) {
    if (KavoGame::FSPManager* frames = GetFSPManager())
        frames->SetReplayFspFrameMap(std::move(map));
}

void GameServerManager::SetReplayLockedFrame(int32_t frameId) {
    if (KavoGame::FSPManager* frames = GetFSPManager())
        frames->SetReplayLockedFrame(frameId);
}

int32_t GameServerManager::CurrentFrameIndex() {
    // Lets static callers, such as log lines, ask before the registry exists.
    if (!Instance())
        return 0;
    const std::shared_ptr<GameServerContext>& context = Run().context;
    return context ? context->currentFrameIndex : 0;
}

int32_t GameServerManager::SyncFrameIndex() {
    const GameServerManager* server = Instance();
    const KavoGame::FSPManager* frames = server ? server->GetFSPManager() : nullptr;
    return frames ? frames->GetCurrentFrameIndex() : 0;
}

uint16_t GameServerManager::GetGameInitState() const {
    return FightProcessState::Get().m_initGameState;
}

void GameServerManager::SetGameInitState(uint16_t state) {
    FightProcessState::Get().m_initGameState = state;
    // Other states leave the flag alone: 6 followed by 2 in the same session still hurries the
    // loading.
    if (state == kSpeedUpLoadingState)
        Run().speedUpInLoading = true;
}

// Whether the context and the source exist is folded ahead of their contents, so a missing one
// differs from one holding zeros. The order of the folds is part of the result, so clients being
// compared must use the same one.
void GameServerManager::FoldState(KavoGame::StateFold& fold) const {
    const GameServerRun& run = Run();
    fold.Fold(run.context != nullptr);
    if (run.context)
        fold.Fold(run.context->currentFrameIndex, run.context->isBeignControl, run.context->random.Seed());
    fold.Fold(run.random.has_value());
    if (run.random)
        run.random->FoldState(fold);
    fold.Fold(run.running, run.mainPlayerId, int32_t{GetGameInitState()}, run.controlFrameId, run.pve, run.paused);
}

}  // namespace kavo
