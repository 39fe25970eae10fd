/*
 * Ties the fight to the engine's scene. Constructing the component installs the presentation and
 * the host settings, whose lookups go back through the cached m_client; the first successful Inst
 * fills that cache and prepares the panel, device level and frame rate. Starting fight mode
 * creates the ClientInit, and from then on the frame callbacks pass time to it as well as to the
 * managers. The statistics calls start routines that report their events after a delay.
 */
#include "fight/host/client.h"

#include <filesystem>

#include "base/files.h"
#include "core/config/device.h"
#include "fight/core/debuger.h"
#include "fight/host/client_init.h"
#include "fight/host/client_presentation.h"
#include "fight/host/edit_client.h"
#include "fight/sync/fsp_manager.h"
#include "fight/sync/game_server_manager.h"
#include "fight/troops/c_team_mgr.h"
#include "fight/ui/guide/game_archive_mgr.h"
#include "fight/ui/panels/ui_panel_res_init.h"
#include "fight/view/game_client_mgr.h"
#include "net/log/profile_mgr.h"
#include "platform/engine/application.h"
#include "platform/engine/clock.h"
#include "platform/engine/device.h"
#include "platform/engine/node.h"
#include "platform/engine/render/property_block.h"
#include "platform/engine/routine.h"

namespace kavo {
namespace {

constexpr float kQuitDelaySeconds = 10;
constexpr float kMotorPassSeconds = 3;
/// The shaders' cheaper variant, for devices below the high profile.
constexpr std::string_view kLowDeviceKeyword = "_LOWDEVICE_ON";

// May search the scene and run the first-time setup through Inst, whereas FoundHost below just
// reads the cache and has no side effects. Both give null without a host.
FightSettings* FindHost() {
    const Ref<Client> host = Client::Inst();
    return host ? host.Get() : nullptr;
}

FightSettings* FoundHost() {
    return Client::m_client ? Client::m_client.Get() : nullptr;
}

bool Editing() {
    return static_cast<bool>(EditClient::Instance());
}

}  // namespace

void InstallHostSettings() {
    InstallFightSettings({.find = FindHost, .found = FoundHost, .editing = Editing});
}

Client::Client() {
    InstallClientPresentation();
    InstallHostSettings();
}
Client::~Client() = default;

Ref<Client> Client::Inst() {
    // Once the host is cached, neither the setup nor the sleep setting below runs again; while it
    // is not found, each call searches anew.
    if (m_client)
        return m_client;
    if (const Ref<Node> host = Node::FindInScene("FightGame")) {
        // Cached before the setup calls, so a call of Inst made during them returns this host and
        // does not start the setup again.
        m_client = host->GetComponent<Client>();
        if (m_client) {
            m_client->InitUI();
            m_client->InitDeviceLevel();
            m_client->InitApplicationFrame();
            m_client->OpenRealtimeShadow = false;
        }
    }
    engine::Screen::SetSleepTimeout(engine::Screen::kNeverSleep);
    return m_client;
}

void Client::InitUI() {
    const Ref<Node> panel = Node::FindInScene("panel_init");
    // A scene without the panel is accepted, and m_uiResInit is then left as it was.
    if (!panel)
        return;
    m_uiResInit = panel->AddComponent<UIPanelResInit>();
    m_uiResInit->Init();
    m_uiResInit->ShowPanel(true);
    m_uiResInit->ShowPanel(false);
}

void Client::Init() {
    StartFightMode();
}

// Reached from Init and, in a fight scene, from OnStart. A further call replaces the earlier
// ClientInit and destroys it.
void Client::StartFightMode() {
    KavoGame::ExportDefine::SetPreFix("android");
    KavoGame::Debuger::LogError("", "游戏启动");
    m_gameinit = std::make_unique<ClientInit>();
    m_gameinit->Init();
}

void Client::OnStart() {
    if (isFightScene)
        StartFightMode();
    PerformanceSettings();
}

void Client::PerformanceSettings() {
    // The keyword is set on or off explicitly, since shader globals outlast this object: on for
    // low and medium devices, off for the rest.
    engine::ShaderGlobals().SetKeyword(kLowDeviceKeyword,
                                       QZUtil::IsLowProfileDevice() || QZUtil::IsMediumProfileDevice());
}

void Client::ClearGameArchive() {
    GameArchiveMgr::ClearGameArchive();
}

void Client::InitDeviceLevel() {
    // Low is tested first, and a device that is neither low nor high counts as medium.
    _deviceLevel = QZUtil::IsLowProfileDevice()    ? EnumDeviceLevel::Low
                   : QZUtil::IsHighProfileDevice() ? EnumDeviceLevel::High
                                                   : EnumDeviceLevel::Medium;
}

void Client::InitApplicationFrame() {
    KavoGame::EGameFSP::clientFrameRateMultiple = 2;
}

void Client::InitPerfConfigByDeviceLevel() {
    InitApplicationFrame();
    InitRealtimeShadow();
}

void Client::OnUpdate() {
    const float time = engine::Time::GameTime();
    const float delta = engine::Time::DeltaTime();
    // Null until fight mode has started; the managers below are updated regardless.
    if (m_gameinit)
        m_gameinit->Update(time, delta);
    GameClientMgr::Instance()->Update(time, delta);
    ProfileMgr::GetInstance().UpdateTime(delta);
}

void Client::OnLateUpdate() {
    const float time = engine::Time::GameTime();
    const float delta = engine::Time::DeltaTime();
    GameClientMgr::Instance()->LateUpdate(time, delta);
    // Troop teams advance in the late update, after the client manager's own late update.
    CTeamMgr::Update(time, delta);
}

void Client::OnFixedUpdate() {
    GameServerManager::Instance()->FixedUpdate();
}

void Client::StatVideo1Event() {
    using enum KavoGame::StatEvent;
    StatDelayed(KavoGame::Stat::StatEventDelayTime(),
                {VIDEO1_SHOT1_MASK, VIDEO1_SHOT2_KILL, VIDEO1_SHOT3_OPEN, VIDEO1_SHOT4_CASH});
}

void Client::StatVideo2Event() {
    using enum KavoGame::StatEvent;
    StatDelayed(KavoGame::Stat::StatEventDelayTime(), {VIDEO2_SHOT1_LEAVE_BANK, VIDEO2_SHOT2_GRAB_CAR});
}

void Client::StatTimeline3Event() {
    using enum KavoGame::StatEvent;
    StatDelayed(KavoGame::Stat::StatEventDelayTime(), {VIDEO3_SHOT1_DRIVING_1, VIDEO3_SHOT1_DRIVING_2});
}

void Client::StatAMoveToTable() {
    StatDelayed(KavoGame::Stat::StatEventDelayTime(), {KavoGame::StatEvent::VIDEO3_SHOT2_GARAGE_TALKING_1});
}

void Client::StatBMoveToTable() {
    // Reports the same step as StatAMoveToTable, but takes its delay from the B table.
    StatDelayed(KavoGame::Stat::BTestStatEventDelayTime(), {KavoGame::StatEvent::VIDEO3_SHOT2_GARAGE_TALKING_1});
}

void Client::StatAWareHouseTimelineEvent() {
    using enum KavoGame::StatEvent;
    StatDelayed(KavoGame::Stat::StatEventDelayTime(),
                {BEGIN_WAREHOUSE_MEETING, WAREHOUSE_MEETING_TALKING_P1, WAREHOUSE_MEETING_TALKING_P2,
                 WAREHOUSE_MEETING_TALKING_P3, WAREHOUSE_MEETING_TALKING_P4, WAREHOUSE_MEETING_TALKING_P5,
                 WAREHOUSE_MEETING_TALKING_P6});
}

void Client::StatBWareHouseTimelineEvent() {
    using enum KavoGame::StatEvent;
    // Besides using the B table, this sequence stops at P4, where the A sequence runs on to P6.
    StatDelayed(KavoGame::Stat::BTestStatEventDelayTime(),
                {BEGIN_WAREHOUSE_MEETING, WAREHOUSE_MEETING_TALKING_P1, WAREHOUSE_MEETING_TALKING_P2,
                 WAREHOUSE_MEETING_TALKING_P3, WAREHOUSE_MEETING_TALKING_P4});
}

void Client::StatMotorPassEvent() {
    StartRoutine(ReportLater(kMotorPassSeconds, KavoGame::StatEvent::MOTOR_PASSBY));
}

// Each step gets its own routine at once, so its delay counts from this call and not from the step
// before: delays of 2 and 5 seconds report at 2 and 5, not at 2 and 7.
void Client::StatDelayed(const OrderedMap<KavoGame::StatEvent, float>& table,
                         std::initializer_list<KavoGame::StatEvent> steps) {
    for (const KavoGame::StatEvent step : steps) {
        const float* delay = table.Find(step);
        // A missing delay throws, but the routines of the steps before it have already been
        // started.
        if (!delay)
            throw RangeError("a funnel step has no delay: " + EnumName(step));
        StartRoutine(ReportLater(*delay, step));
    }
}

// Both parameters are taken by value, so they live in the coroutine's frame until the wait is
// over.
Routine Client::ReportLater(float seconds, KavoGame::StatEvent step) {
    co_await Seconds(seconds);
    KavoGame::Stat::TrackFacebookEvent(step);
}

void Client::ClearLuaFG_Config_Cache() {
    for (const char* name : {"/fg_config.json", "/maincity_fog.json"}) {
        const std::filesystem::path path = engine::Application::PersistentDataPath() + name;
        std::error_code ignored;
        // With the error code passed, a failed removal does not throw, and a file that does not
        // exist is no error; the loop goes on to the next name.
        std::filesystem::remove(path, ignored);
    }
}

void Client::Quit() {
    // Returns at once and lets the application run for another 10 seconds, whereas QuitApplication
    // ends it without a delay.
    Invoke("QuitApplication", kQuitDelaySeconds, [] { engine::Application::Quit(); });
}

void Client::QuitApplication() {
    engine::Application::Quit();
}

}  // namespace kavo
