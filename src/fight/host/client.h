#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "fight/ui/guide/stat.h"
#include "platform/engine/component.h"
#include "platform/engine/maths.h"

namespace kavo {

class ClientInit;
class UIPanelResInit;

enum class EnumDeviceLevel : int32_t { Low = 0, Medium = 1, High = 2 };

/// The fight mode's host, on the node "FightGame": its engine callbacks are the only source of the fight's ticks
/// (the loading sequence and the presentation per frame, the presentation's late work, the logic on every fixed
/// step), and it carries the fight's tuning switches.
class Client final : public engine::Component {
public:
    static inline std::string m_prefix;
    /// Empty until `Inst` has found the host.
    static inline Ref<Client> m_client;
    /// The fight's bundles are fetched from their full location instead of through the asset update.
    static inline bool UseLocalAB = false;
    /// The stage started when none is given, unless the scene sets another.
    static constexpr int32_t kDefaultStageId = 1;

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
    EnumDeviceLevel DeviceLevel() const { return _deviceLevel; }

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

    bool isFightScene = false;
    bool isTestMode = true;
    int32_t test_ABTest = -1;
    bool EnableGameArchive = true;
    bool DefaultEnterMainCity = true;
    bool isLoadingEnd = false;
    /// The login plays the start timeline once the fight's control has begun.
    bool needPlayStartTimeline = false;
    int32_t m_DefaultStageId = kDefaultStageId;
    /// Skill cooldowns apply only when set.
    bool m_cd = false;
    int32_t m_mobaCameraFov = 20;
    float m_skillStartTime = 0.2f;
    float m_skillEndTime = 30;
    Vector3 CameraOffset{0};
    Vector3 RunOffset{0};
    Vector3 ShootOffset{0};
    float RotateY = 0;
    bool CameraUseAnimator = false;
    std::string TestPara = "190001";
    std::string TestTempPara = "8";
    bool OpenRealtimeShadow = true;
    bool m_FreeMode = true;
    EnumDeviceLevel _deviceLevel = EnumDeviceLevel::Low;
    int32_t SelectCharacterIndex = 1;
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

}  // namespace kavo
