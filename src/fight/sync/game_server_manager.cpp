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
    return Fixed::FromRaw(Truncate<int64_t>(value * 65536.0));
}

/// The engine's angle between its forward axis and the facing laid on the ground, in degrees from 0 to 360.
float FacingAngle(Vector2d facing) {
    const float x = KavoGame::FixedMath::ToFloat(facing.x);
    const float z = KavoGame::FixedMath::ToFloat(facing.y);
    const float length = static_cast<float>(logic::Sqrt(static_cast<double>(x * x + z * z)));
    if (length < kAngleEpsilon)
        return 0;
    const float angle =
        static_cast<float>(logic::Acos(static_cast<double>(std::clamp(z / length, -1.0f, 1.0f)))) * kRadiansToDegrees;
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
    return {ToFixed(x * cos + z * sin), ToFixed(-x * sin + z * cos)};
}

void CreatePlayers(const KavoGame::PVPStartParam& param, const KavoGame::MapListCsvInfo& map, int64_t mainPlayerId) {
    const auto* heroes = KavoGame::CsvMgr::Find<KavoGame::CsvPlayerCfg>(KavoGame::eAC_CsvPlayerCfg);
    const int32_t count = std::min(param.playerCount, static_cast<int32_t>(param.players.size()));
    const Vector2d facing(KavoGame::CustomMath::GetSin(map.m_createDir), KavoGame::CustomMath::GetCos(map.m_createDir));
    const Vector2d origin(ToFixed(map.m_createPos.x), ToFixed(map.m_createPos.y));
    for (int32_t i = 0; i < count; ++i) {
        const KavoGame::PlayerData& record = param.players[static_cast<size_t>(i)];
        const KavoGame::HeroCsvData* hero = heroes ? heroes->GetData(record.occ) : nullptr;
        const bool isMaster = record.userId == mainPlayerId;
        const std::shared_ptr<CPlayer> player = isMaster
                                                    ? std::shared_ptr<CPlayer>(CPlayerMgr::CreateMaster(record.userId))
                                                    : CPlayerMgr::Create(record.userId);
        if (!player)
            continue;
        player->SetLevel(record.curLevel);
        player->SetRobot(record.bRobot);
        player->SetStarNum(record.starNum);
        player->InitPropNum(CREATURE_PROPID_OCCUPATION, record.occ);
        player->InitPropNum(CREATURE_PROPID_INDEX, record.mIndex);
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
        CThingMgr::AddThing(EThingType::THINGCLASS_ACTOR, record.userId, player);
    }
}

}  // namespace

void GameServerManager::Start(const KavoGame::PVPStartParam& param) {
    Stop(true);
    CThingMgr::CleanUp();
    FightSession::Begin();
    MasterControls::Current().FightBegins();
    CFrameTimeMgr::CreateInstance(true)->ClearAllEvents();

    const KavoGame::GameParam& game = param.gameParam;
    m_context = std::make_shared<GameServerContext>();
    m_context->param = game;
    m_context->random.SetSeed(game.randSeed);
    m_nBattleRoomID = game.id;
    SetRandSeed(game.randSeed);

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
    m_mainPlayerId = CMasterData::AccountActorId();
    CreatePlayers(param, *map, m_mainPlayerId);
    m_bPve = game.id < 1;

    NewFrameManager(m_bPve);
    m_isRunning = scene->CreateScene();
}

void GameServerManager::StartSLG() {
    if (m_isRunning) {
        KavoGame::Debuger::LogWarning(FormatIndexed("[{0}]GameManager::Start::IsRunning When Start -> Return",
                                                    {m_context ? m_context->currentFrameIndex : 0}));
        return;
    }
    CThingMgr::CleanUp();
    CFrameTimeMgr::CreateInstance(true)->ClearAllEvents();
    m_context = std::make_shared<GameServerContext>();
    m_context->random.SetSeed(1);
    m_context->isBeignControl = true;
    m_bPve = true;
    SetRandSeed(1);
    NewFrameManager(true);
    m_isRunning = true;
}

void GameServerManager::NewFrameManager(bool pve) {
    m_mgrFSP = std::make_shared<KavoGame::FSPManager>();
    m_mgrFSP->Start(pve);
}

void GameServerManager::Stop(bool isRelase) {
    if (!isRelase)
        return;
    if (m_mgrFSP) {
        m_mgrFSP->Stop();
        m_mgrFSP = nullptr;
    }
    listPreFrameMsg.clear();
    ReleaseGame();
}

void GameServerManager::ReleaseGame() {
    if (!m_isRunning)
        return;
    m_isRunning = false;
    if (m_context)
        m_context->currentFrameIndex = 0;
    m_nControlFrameID = 0;
    m_bPve = false;
    m_IsSycOk = true;
    m_TestScenceID = 0;
    m_speedUpInLoading = false;
}

KavoGame::SubtractiveRandom& GameServerManager::ClientRand() {
    if (!m_clientRand)
        m_clientRand.emplace(static_cast<int32_t>(FightHost::Current().WallClockMs() & 0x7FFFFFFF));
    return *m_clientRand;
}

void GameServerManager::PauseOrResume(bool isPause, bool isForce) {
    m_is_paused = isPause;
    if (m_mgrFSP)
        m_mgrFSP->PauseOrResume(isPause);
    FightHost::Current().SetTimeScale(isPause && isForce ? 0 : 1);
    FG_EventSystemMgr::Instance()->DispatchEvent(FG_GameEvent::PauseGame, isPause);
}

void GameServerManager::EnterFrame(int32_t frameIndex) {
    if (!m_isRunning || !m_context)
        return;
    // A tear-down or a new start inside the step must not take the context or the fight's tables from under it.
    const std::shared_ptr<GameServerContext> context = m_context;
    const std::shared_ptr<FightSession> session = FightSession::Hold();
    context->currentFrameIndex = frameIndex >= 0 ? frameIndex : context->currentFrameIndex + 1;
    if (!context->isBeignControl)
        return;
    CFrameTimeMgr::CreateInstance(true)->Advance();
    CMapMgr::EnterFrame(frameIndex);
    TroopLink::Current().EnterFrame(frameIndex);
}

void GameServerManager::AddServerFrameMsg(const KavoGame::NetMessagePtr& msg) {
    if (!m_mgrFSP) {
        listPreFrameMsg.push_back(msg);
        return;
    }
    const std::shared_ptr<KavoGame::FSPManager> frames = m_mgrFSP;
    const std::vector<KavoGame::NetMessagePtr> waiting = std::exchange(listPreFrameMsg, {});
    for (const KavoGame::NetMessagePtr& early : waiting)
        frames->AddServerFrameMsg(early);
    frames->AddServerFrameMsg(msg);
}

void GameServerManager::SendMessage(const KavoGame::NetMessagePtr& msg) {
    if (!m_bPve || !m_mgrFSP || msg->GetMsgId() == static_cast<uint32_t>(KavoGame::FspGameKey::FspGameResult))
        return;
    m_mgrFSP->SendFSPLocal(msg);
}

void GameServerManager::FixedUpdate() {
    SingletonRegistry::FixedUpdate();
    if (const std::shared_ptr<KavoGame::FSPManager> frames = m_mgrFSP)
        frames->FixedUpdate();
}

int32_t GameServerManager::CurrentFrameIndex() {
    const GameServerManager* server = Instance();
    return server && server->m_context ? server->m_context->currentFrameIndex : 0;
}

int32_t GameServerManager::SyncFrameIndex() {
    const GameServerManager* server = Instance();
    const KavoGame::FSPManager* frames = server ? server->GetFSPManager() : nullptr;
    return frames ? frames->GetCurrentFrameIndex() : 0;
}

void GameServerManager::SetGameInitState(uint16_t state) {
    m_InitGameState = state;
    if (state == kSpeedUpLoadingState)
        m_speedUpInLoading = true;
}

void GameServerManager::FoldState(KavoGame::StateFold& fold) const {
    fold.Fold(m_context != nullptr);
    if (m_context)
        fold.Fold(m_context->currentFrameIndex, m_context->isBeignControl, m_context->random.Seed());
    fold.Fold(m_rand.has_value());
    if (m_rand)
        m_rand->FoldState(fold);
    fold.Fold(m_isRunning, m_mainPlayerId, int32_t{m_InitGameState}, m_nControlFrameID, m_nSceneStartFrameID, m_bPve,
              m_is_paused);
}

}  // namespace kavo
