/*
 * Brings the fight mode from a cold start to a running single-player fight. The loading part is a
 * chain: `Init` starts the services and the first request, each finished file leaves its next step
 * in `m_next`, and `Update` runs that step on a later frame. `Update` also moves the shown
 * progress and, once it reaches 1, hands over to `OnLoadingEnd`. From then on a start request
 * becomes a start message that is filled in here and passed to its own receive handler.
 * `curPercent` serves both phases, so a new start has to set it back to zero.
 */
#include "fight/host/client_init.h"

#include <algorithm>
#include <cmath>

#include "base/arithmetic.h"
#include "base/number_format.h"
#include "fight/config/tables/csv_list_resource.h"
#include "fight/config/tables/csv_mgr.h"
#include "fight/config/tables/hero_tables.h"
#include "fight/core/c_creature.h"
#include "fight/core/c_master_data.h"
#include "fight/core/creature_tables.h"
#include "fight/core/debuger.h"
#include "fight/host/client.h"
#include "fight/host/edit_client.h"
#include "fight/sync/fg_event_system_mgr.h"
#include "fight/sync/fsp_messages.h"
#include "fight/sync/game_server_manager.h"
#include "fight/troops/c_team_mgr.h"
#include "fight/ui/bridge/fg_docm_data.h"
#include "fight/ui/bridge/util_fg_notify_lua.h"
#include "fight/ui/frame/layout_mgr.h"
#include "fight/ui/frame/text_utility.h"
#include "fight/ui/guide/game_archive_mgr.h"
#include "fight/ui/guide/stat.h"
#include "fight/ui/panels/ui_panel_res_init.h"
#include "fight/view/game_client_mgr.h"
#include "fight/view/resource_factory.h"
#include "fight/view/resources/globle_config.h"
#include "fight/view/resources/res_info.h"
#include "fight/view/scene_mgr.h"
#include "fight/view/stage/timeline_manager.h"
#include "net/log/log_manager.h"

namespace kavo {
namespace {

constexpr int32_t kFallbackOcc = 3;
// Scene ids from here on carry a sub-level in their last two digits; smaller ids are plain stages.
constexpr int32_t kSubLevelFrom = 10001;
constexpr int32_t kTutorialMapId = 3;
// Share of the bar reached once the packed tables are in; the first panels fill the remaining 0.6.
constexpr float kCsvTarget = 0.4f;
constexpr int32_t kLoadingLabelId = 1043;

// Without a host the class constant stands in, so a start request can be filled in even before the
// node exists.
int32_t DefaultStage() {
    const Ref<Client> host = Client::Inst();
    return host ? host->m_DefaultStageId : Client::kDefaultStageId;
}

/// The host's loading screen, when the scene has one.
Ref<UIPanelResInit> LoadingPanel() {
    const Ref<Client> host = Client::Inst();
    return host ? host->m_uiResInit : nullptr;
}

void ShowLoading(float progress, std::string text) {
    if (const Ref<UIPanelResInit> panel = LoadingPanel()) {
        panel->SetProgress(progress);
        panel->SetText(std::move(text));
    }
}

// Rounds down, so that 0.999 reads "99" and a full hundred appears only when the share really
// reaches 1.
std::string Percent(float share) {
    return std::to_string(static_cast<int32_t>(std::floor(share * 100)));
}

// Hero 3 is the user's, 31 and 32 are companions of types 2 and 3; all have level 1, no stars and
// two skills at level 1.
std::vector<StartHeroPara> DefaultTeam() {
    return {{3, 1, 0, 1, {1, 1}}, {31, 1, 0, 2, {1, 1}}, {32, 1, 0, 3, {1, 1}}};
}

// A map id below 1 selects the default stage, so callers that need the real map must read it back
// from the result. The seed is the same for each start.
KavoGame::GameParam SinglePlayerParam(int32_t mapId, uint8_t difficulty) {
    KavoGame::GameParam game;
    game.authId = 1;
    game.bAidifficult = difficulty;
    game.id = 0;
    game.mapId = mapId < 1 ? DefaultStage() : mapId;
    game.randSeed = 1;
    return game;
}

}  // namespace

void ClientInit::InitListener() {
    UtilFGNotifyLua::InitListener();
    CTeamMgr::InitListener();
    FGDocmData::Init();
}

// The bus entries name this object, so they must go before it does. The pairs have to match those
// added in `Init`.
ClientInit::~ClientInit() {
    FG_EventSystemMgr* bus = FG_EventSystemMgr::Instance();
    bus->RemoveListener(FG_GameEvent::StartGame, {this, &ClientInit::StartGame});
    bus->RemoveListener(FG_GameEvent::StartArchive, {this, &ClientInit::OnStartGameArchive});
}

bool ClientInit::Init() {
    LogManager::Init();
    GameServerManager::Instance()->InitServerLogic();
    GameClientMgr::Instance()->InitClientLogic();
    if (const Ref<UIPanelResInit> panel = LoadingPanel())
        panel->SetText("更新资源");
    // Both listeners must be registered before loading ends: in test mode `OnLoadingEnd` starts
    // the fight by dispatching `StartGame`, which is answered here.
    FG_EventSystemMgr* bus = FG_EventSystemMgr::Instance();
    bus->AddListener(FG_GameEvent::StartGame, {this, &ClientInit::StartGame});
    bus->AddListener(FG_GameEvent::StartArchive, {this, &ClientInit::OnStartGameArchive});
    InitBaseConfig();
    return true;
}

void ClientInit::InitBaseConfig() {
    isFirstLoading = true;
    KavoGame::Debuger::LogInfo("ClientInit", "开始初始化配置");
    // From here on a fetched bundle is opened and its loaded step runs, which is what fills the resource table.
    KavoGame::GlobleConfig::m_gameState = KavoGame::eGameState::Game;
    KavoGame::GlobleConfig::m_downLoadType = KavoGame::eDownLoadType::None;
    m_manifestInfo = std::make_shared<KavoGame::ResInfo>();
    m_manifestInfo->strName = m_manifestInfo->strUrl = KavoGame::ExportDefine::m_prefix;
    m_manifestInfo->iType = "mainInfo";
    m_manifestInfo->m_bDepend = false;
    // Called directly, as no manifest is requested. Even if the request finishes inside this call,
    // its step waits for `Update`, so the 0.2 set below cannot overwrite the later 0.4.
    OnManifestLoaded();
    m_strCurInfo = "Loading data：";
    SetTargetPrecent(0.2f);
}

void ClientInit::Request(const char* url, const char* name, const char* type, Step step) {
    auto entry = std::make_shared<KavoGame::ResInfo>();
    entry->strUrl = url;
    entry->strName = name;
    entry->iType = type;
    entry->m_bDepend = false;
    // The completion holds only a weak reference, so it does nothing once the sequence is
    // destroyed. The raw pointer in the stored step is fine because `m_next` dies with the object.
    // There is a single slot, so the chain must keep one request open at a time: a second
    // completion before the next update would replace the first.
    const std::weak_ptr<ClientInit*> self = m_self;
    ResourceFactory::CreateInstance(false)->LoadResource(entry, [self, step](const KavoGame::ResourcePtr& res) {
        if (const auto alive = self.lock())
            (*alive)->m_next = [init = *alive, step, res] { (init->*step)(res); };
    });
}

void ClientInit::OnManifestLoaded() {
    Request("config/allresinfo", "allresinfo", "resInfo", &ClientInit::OnResInfoLoaded);
}

// A file that fails to arrive still completes its request: the tables then stay as they were.
void ClientInit::OnResInfoLoaded(const KavoGame::ResourcePtr& res) {
    ResourceFactory::CreateInstance(false)->UnLoadResource(res, true);
    // The table list is handed over before the packed file is requested, since that request may
    // complete within the call.
    KavoGame::CsvListResource::SetCsvList(KavoGame::CsvMgr::CreateInstance(false)->Tables());
    Request("config/allcsvinfo", "allcsvinfo", "csvInfo", &ClientInit::OnCsvInfoLoaded);
}

void ClientInit::OnCsvInfoLoaded(const KavoGame::ResourcePtr& res) {
    ResourceFactory::CreateInstance(false)->UnLoadResource(res, true);
    m_strCurInfo = "Loading data：";
    // Set before the panels are requested: their callback is not deferred to the next update, and
    // a report arriving at once would otherwise have its target overwritten.
    SetTargetPrecent(kCsvTarget);
    const std::weak_ptr<ClientInit*> self = m_self;
    LayoutMgr::CreateInstance(true)->OnLoadFristUI([self](int32_t cur, int32_t max) {
        if (const auto alive = self.lock())
            (*alive)->OnInitFristUIEnd(cur, max);
    });
    TimelineManager::CreateInstance(true)->PreloadSubtitlePanel();
}

// Spreads the panels over the last part of the bar: 2 of 4 loaded gives 0.4 + 0.5 × 0.6 = 0.7.
// Only cur equal to max, or no panels, gives the 1 that lets loading end.
void ClientInit::OnInitFristUIEnd(int32_t cur, int32_t max) {
    m_curItemNum = cur;
    m_maxItemNum = max;
    // No panels to load count as all loaded.
    SetTargetPrecent(max > 0 ? kCsvTarget + static_cast<float>(cur) / static_cast<float>(max) * 0.6f : 1.0f);
}

// Begins a new leg from the value shown now, so the bar does not jump when a target arrives before
// the last one was reached.
void ClientInit::SetTargetPrecent(float value) {
    lastPercent = curPercent;
    targetPercent = value;
    passTime = 0;
}

bool ClientInit::Update(float /*fTime*/, float fElsp) {
    // The step is taken out of the slot before it runs, because it may issue a request that
    // completes at once and fills the slot again.
    if (const std::function<void()> step = std::exchange(m_next, nullptr))
        step();
    if (!isFirstLoading) {
        // The scene's loading: the shown progress eases toward the loader's.
        isFirstPreload = false;
        const float loaded = SceneMgr::CreateInstance(true)->GetMapLoadProcess().fPercent;
        // The bar never moves back here, which is why a start resets `curPercent`. A 0.1 s frame
        // at 0.2 with the loader at 0.8 adds 0.1 × 0.6 × 3 = 0.18. Frames longer than a third of a
        // second overshoot, hence the cap at 1.
        if (curPercent < loaded)
            curPercent += fElsp * (loaded - curPercent) * 3;
        curPercent = std::min(curPercent, 1.0f);
        ShowLoading(curPercent, KavoGame::TextUtility::Format("{0}: {1}%", LoadingString(), Percent(curPercent)));
        return true;
    }
    passTime = std::min(passTime + fElsp, delayTime);
    // A straight blend whose weights add up to one only while `delayTime` is 1. Halfway from 0.2
    // to 0.4 it gives 0.5 × 0.4 + 0.2 × 0.5 = 0.3.
    curPercent = passTime * targetPercent + lastPercent * (delayTime - passTime);
    // The flag is static and drops with the first scene loading, so the very first configuration
    // loading shows no percentage while that of a later restart does.
    if (!isFirstPreload)
        ShowLoading(curPercent, m_strCurInfo + FormatNumber(curPercent * 100, "f0") + "%");
    if (curPercent >= 1)
        OnLoadingEnd();
    return true;
}

void ClientInit::OnLoadingEnd() {
    // Cleared ahead of the early returns, so whichever branch is taken, `Update` switches to scene
    // progress and does not come back here. An editor takes precedence over test mode; if no
    // branch applies, the mode waits for a start event.
    isFirstLoading = false;
    if (const Ref<EditClient> editor = EditClient::Instance()) {
        editor->Procedure = ProcedureType::Loaded;
        editor->StartEditClient();
        return;
    }
    const Ref<Client> host = Client::Inst();
    if (!host)
        return;
    if (host->isTestMode) {
        host->needPlayStartTimeline = true;
        FG_EventSystemMgr::Instance()->DispatchEvent(
            FG_GameEvent::StartGame, FGEventArg::From(StartGamePara(host->m_DefaultStageId, std::nullopt)));
        return;
    }
    // The dedicated fight scene resumes the prologue at its checkpoint.
    if (host->isFightScene)
        GameArchiveMgr::CreateInstance(false)->Load();
}

void ClientInit::StartGame(const FGEventArg& param) {
    const StartGamePara request = param.To<StartGamePara>();
    const std::vector<StartHeroPara> heroes = request.m_HeroPara.value_or(DefaultTeam());
    // Splits the id: 10302 becomes stage 103, sub-level 2, while 4 stays stage 4 with sub-level 1.
    // The sub-level travels as the difficulty and, being at most 99, fits its byte.
    const bool has_sub_level = request.m_sceneId >= kSubLevelFrom;
    const int32_t stage = has_sub_level ? request.m_sceneId / 100 : request.m_sceneId;
    const int32_t sub_level = has_sub_level ? request.m_sceneId % 100 : 1;
    curPercent = 0;
    if (const Ref<UIPanelResInit> panel = stage != kTutorialMapId ? LoadingPanel() : nullptr) {
        panel->SetMapId(stage);
        panel->ShowPanel(true);
        panel->SetProgress(0);
        panel->SetText("Loading data: 0%");
    }

    auto start = KavoGame::FspPlayerData::CreateMessage();
    KavoGame::PVPStartParam& param_out = start->startParam;
    param_out.playerCount = 0;
    param_out.m_isReplay = false;
    param_out.gameParam = SinglePlayerParam(stage, static_cast<uint8_t>(sub_level));
    // Read back from the message because a stage below 1 has been replaced by the default one.
    const int32_t map_id = param_out.gameParam.mapId;

    // The start writes the companions' follow offsets into the table's own rows.
    auto* heroTable = KavoGame::CsvMgr::Find<KavoGame::CsvPlayerCfg>(KavoGame::eAC_CsvPlayerCfg);
    for (const StartHeroPara& hero : heroes) {
        KavoGame::HeroCsvData* row = heroTable ? heroTable->GetData(hero.HeroId) : nullptr;
        // An unknown hero is logged and left out without being counted, so `playerCount` stays
        // equal to the number of players.
        if (!row) {
            KavoGame::Debuger::LogInfo("ClientInit", "传入的英雄id不存在:" + std::to_string(hero.HeroId));
            continue;
        }
        KavoGame::PlayerData player;
        // The user's hero plays under the account's actor id; the others use their checked hero id
        // as user id.
        player.userId = hero.HeroType == 1 ? CMasterData::AccountActorId() : GetValidOcc(hero.HeroId);
        player.occ = GetValidOcc(hero.HeroId);
        player.nHeadIconID = 1;
        player.bRobot = hero.HeroType != 1;
        player.wCamp = 1;
        player.SetName(row->Name);
        player.starNum = hero.StarNum;
        player.curLevel = hero.Level;
        // The type comes from the scripts, which may give any number.
        player.mIndex = WrappingSubtract(hero.HeroType, 1);
        player.skillLv = hero.SkillLv;
        // The table rows outlive the fight, so maps other than the tutorial must write the normal
        // offset back; otherwise the tutorial's fixed positions would carry over.
        if (hero.HeroType == 2 || hero.HeroType == 3) {
            if (map_id == kTutorialMapId)
                row->FollowPos1 = hero.HeroType == 2 ? Vector3(2, 0, 3) : Vector3(-2, 0, 0);
            else
                row->FollowPos1 = row->FollowPos;
        }
        param_out.players.push_back(std::move(player));
        ++param_out.playerCount;
    }
    start->OnRecv();

    using KavoGame::StatEvent;
    if (map_id == 5 || map_id == 4)
        KavoGame::Stat::TrackFacebookEvent(StatEvent::RPG2_LOADING_BEGIN);
    else if (map_id == 6)
        KavoGame::Stat::TrackFacebookEvent(StatEvent::RPG3_LOADING_BEGIN);
}

void ClientInit::OnStartGameArchive(const FGEventArg& para) {
    const GameArchiveLoadInfo info = para.To<GameArchiveLoadInfo>();
    if (!info.ContainFight) {
        StartLoadRes(info.MapId);
        return;
    }
    // Sent over the bus with no heroes, so `StartGame` fills in the default team.
    FG_EventSystemMgr::Instance()->DispatchEvent(FG_GameEvent::StartGame,
                                                 FGEventArg::From(StartGamePara(info.MapId, std::nullopt)));
}

// The map id is used whole here, without splitting off a sub-level, and the difficulty is 1.
void ClientInit::StartLoadRes(int32_t mapId) {
    curPercent = 0;
    auto start = KavoGame::FspPlayerData::CreateMessage();
    start->startParam.playerCount = 0;
    start->startParam.m_isReplay = false;
    start->startParam.m_isTutorial = true;
    start->startParam.gameParam = SinglePlayerParam(mapId, 1);
    start->OnRecv();
}

void ClientInit::OnPreloadEnd() {
    ShowLoading(1, KavoGame::TextUtility::Format("{0}: 100%", LoadingString()));
}

std::string ClientInit::LoadingString() {
    const Ref<Client> host = Client::Inst();
    if (host && host->isFightScene)
        return {};
    return FGDocmData::GetLabel("doc_fightgame", "content", kLoadingLabelId);
}

// An unknown hero id does not stop the start: it is logged and replaced by hero 3.
int32_t ClientInit::GetValidOcc(int32_t occ) {
    if (CreatureTables::Hero(occ))
        return occ;
    KavoGame::Debuger::LogInfo("GetValidOcc", "occ不存在: {0}", {occ});
    return kFallbackOcc;
}

}  // namespace kavo
