#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "fight/sync/fg_event_arg.h"
#include "fight/sync/fg_game_event.h"
#include "platform/engine/value.h"

namespace kavo {

namespace KavoGame {
class Resource;
struct ResInfo;
using ResInfoPtr = std::shared_ptr<ResInfo>;
}  // namespace KavoGame

/// One hero of a start request.
struct StartHeroPara {
    StartHeroPara() = default;
    StartHeroPara(int32_t heroId, int32_t level, int32_t starNum, int32_t heroType, std::vector<int32_t> skillLv)
        : HeroId(heroId), Level(level), StarNum(starNum), HeroType(heroType), SkillLv(std::move(skillLv)) {}

    int32_t HeroId = 0;
    int32_t Level = 0;
    int32_t StarNum = 0;
    /// 1 the user's hero, 2 and 3 the companions.
    int32_t HeroType = 0;
    std::vector<int32_t> SkillLv;
};

/// A request to start a single-player fight: a stage, or stage × 100 + sub-level from 10001; no heroes means the
/// default team.
struct StartGamePara {
    StartGamePara(int32_t sceneId, std::optional<std::vector<StartHeroPara>> heroPara)
        : m_sceneId(sceneId), m_HeroPara(std::move(heroPara)) {}

    int32_t m_sceneId = 0;
    std::optional<std::vector<StartHeroPara>> m_HeroPara;
};

/// The fight mode's loading sequence, held by the host: the services, the resource table, the packed tables and the
/// first panels, with weighted progress; its end starts the default stage or waits for a start request.
class ClientInit {
public:
    /// From the start of the configuration loading to its end; the login waits for it.
    static inline bool isFirstLoading = false;
    static inline bool isFirstPreload = true;

    ClientInit() = default;
    ClientInit(const ClientInit&) = delete;
    ClientInit& operator=(const ClientInit&) = delete;
    ~ClientInit();

    /// Where the fight mode hooks onto the message bus after each start, a restart's included: the restart drops
    /// every registration of the bus.
    static void InitListener();

    bool Init();
    /// The per-frame step: a finished load goes on, and the shown progress moves toward its target.
    bool Update(float fTime, float fElsp);
    void SetTargetPrecent(float value);

    void InitBaseConfig();
    void OnManifestLoaded();
    void OnResInfoLoaded(const std::shared_ptr<KavoGame::Resource>& res);
    void OnCsvInfoLoaded(const std::shared_ptr<KavoGame::Resource>& res);
    void OnInitFristUIEnd(int32_t cur, int32_t max);
    void OnLoadingEnd();

    /// Listener of the fight event `StartGame`; the argument must be a `StartGamePara`.
    void StartGame(const FGEventArg& param);
    void OnStartGameArchive(const FGEventArg& para);
    /// A fight with a map and no players.
    void StartLoadRes(int32_t mapId);
    static int32_t GetValidOcc(int32_t occ);
    /// The fight UI's note that the game has started: the loading screen reads full.
    void OnPreloadEnd();
    /// The label before the percentage while a stage loads; empty in the fight's own scene and without scripts.
    static std::string LoadingString();

    std::string m_strCurInfo;
    int32_t m_maxItemNum = 0;
    int32_t m_curItemNum = 0;
    float delayTime = 1;
    float passTime = 0;
    float curPercent = 0;
    float lastPercent = 0;
    float targetPercent = 0;

private:
    using Step = void (ClientInit::*)(const std::shared_ptr<KavoGame::Resource>&);
    /// Requests a table file; its completion goes on with `step` at the next update, so that a load that completes
    /// at once cannot overtake the steps of the chain that follow its request.
    void Request(const char* url, const char* name, const char* type, Step step);

    std::function<void()> m_next;
    /// The platform's manifest, described but never asked for: nothing supplies dependency bundles yet.
    KavoGame::ResInfoPtr m_manifestInfo;
    /// Completions of loads that outlive this sequence find it gone.
    std::shared_ptr<ClientInit*> m_self = std::make_shared<ClientInit*>(this);
};

}  // namespace kavo
