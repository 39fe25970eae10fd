#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "fight/ui/guide/stat.h"
#include "fight/view/fight_settings.h"
#include "platform/engine/component.h"

namespace kavo {

class ClientInit;
class UIPanelResInit;

/// The fight mode's host, on the node "FightGame": its engine callbacks are the only source of the fight's ticks
/// (the loading sequence and the presentation per frame, the presentation's late work, the logic on every fixed
/// step). It holds the presentation's settings, which scenes tune by their names, and hands them to the
/// presentation.
class Client final : public engine::Component, public FightSettings {
public:
    static inline std::string m_prefix;
    /// Empty until `Inst` has found the host.
    static inline Ref<Client> m_client;

    Client();
    ~Client() override;

    /// Finds the host on "FightGame" and sets it up once; empty while no such node exists.
    static Ref<Client> Inst();
    /// Starts the fight mode from the application: a new loading sequence, the services kept.
    void Init();

    void PerformanceSettings();
    /// Puts the loading view on the scene's "panel_init", shown and hidden once so that it starts hidden.
    void InitUI();
    void InitDeviceLevel();
    void InitApplicationFrame();
    void InitPerfConfigByDeviceLevel();
    void InitRealtimeShadow() { OpenRealtimeShadow = false; }

    bool isFreeMode() const { return m_FreeMode; }
    void isFreeMode(bool value) { m_FreeMode = value; }

    /// The prologue's funnel steps, each sent after its delay from the matching table.
    void StatVideo1Event();
    void StatVideo2Event();
    void StatTimeline3Event();
    void StatAMoveToTable();
    void StatBMoveToTable();
    void StatAWareHouseTimelineEvent();
    void StatBWareHouseTimelineEvent();
    void StatMotorPassEvent();

    /// Forgets the prologue's stored checkpoint.
    void ClearGameArchive();
    void ClearLuaFG_Config_Cache();
    /// Ten seconds later.
    void Quit();
    void QuitApplication();
    void SetRealtimeShadowFollowTarget(const Ref<Node>& /*followTarget*/) {}

    ClientInit* GameInit() const { return m_gameinit.get(); }

    bool EnableGameArchive = true;
    bool DefaultEnterMainCity = true;
    bool isLoadingEnd = false;
    /// The login plays the start timeline once the fight's control has begun.
    bool needPlayStartTimeline = false;
    float m_skillStartTime = 0.2f;
    float m_skillEndTime = 30;
    std::string TestPara = "190001";
    std::string TestTempPara = "8";
    /// Empty without "panel_init".
    Ref<UIPanelResInit> m_uiResInit;

protected:
    void OnStart() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnFixedUpdate() override;

private:
    void StartFightMode();
    /// One delayed report per step, each from the given table; a step missing from it raises.
    void StatDelayed(const OrderedMap<KavoGame::StatEvent, float>& table,
                     std::initializer_list<KavoGame::StatEvent> steps);
    Routine ReportLater(float seconds, KavoGame::StatEvent step);

    std::unique_ptr<ClientInit> m_gameinit;
};

/// Hands the presentation the settings of the host, wherever it is found, and whether an editor runs the fight.
void InstallHostSettings();

}  // namespace kavo
