/*
 * Brings the game up and restarts it within the same process. A start sets up the display, then
 * constants, fonts, configuration, logging and managers, and ends by broadcasting the message that
 * opens either the developer menu or the loading step. A reload tears down part of the state at
 * once, leaves the rest to a routine at the end of the frame, and then runs the same start again.
 */
#include "app/game_main.h"

#include "app/manager.h"
#include "app/qz_util/environment.h"
#include "base/console.h"
#include "base/settings.h"
#include "base/utf16.h"
#include "battle/controller/battle_scene_mgr.h"
#include "core/bus/msg_manager.h"
#include "core/config/built_in_text.h"
#include "core/config/config_util.h"
#include "core/config/const.h"
#include "core/config/device.h"
#include "core/config/url_replace_model.h"
#include "core/config/util_user_data.h"
#include "core/log/debuger.h"
#include "core/util/game_util.h"
#include "fight/ui/frame/scene_switch.h"
#include "map/world/qz_map_util.h"
#include "net/log/log_manager.h"
#include "net/tables/bin_database.h"
#include "platform/engine/assets/resources.h"
#include "platform/engine/clock.h"
#include "platform/engine/device.h"
#include "platform/engine/render/lighting.h"
#include "platform/widgets/glyph_source.h"
#include "resources/script/lua_manager.h"
#include "services/iap/iap_manager.h"
#include "services/links/notification_util.h"
#include "services/support/ai_help_util.h"
#include "ui/controls/emoji/default_emoji_provider.h"

namespace kavo {
namespace {

constexpr float kLowEndResolutionScale = 0.9f;
constexpr int32_t kPrerenderedFontSize = 32;

void LowerResolution() {
    // From the first resolution, or each restart would shrink the picture again.
    static const engine::Resolution full = engine::Screen::CurrentResolution();
    // The height follows from the truncated width, which keeps the proportions: 1920x1080 becomes
    // 1728x972. Multiplying comes first, since 1728 / 1920 would be 0 in integers.
    const int32_t width = Truncate(static_cast<float>(full.m_width) * kLowEndResolutionScale);
    engine::Screen::SetResolution(width, full.m_height * width / full.m_width);
}

void GameStartLoad() {
    // A release build goes straight to loading, with the online environment. Otherwise the first
    // call finds GAME_INIT_FINISH false, sets it and opens the developer menu instead; a later
    // call, such as after a reload, finds it true and loads.
    if (Const::State().IS_RELEASE) {
        UrlReplaceModel::BACKSTAGE_SELECT = BACKSTAGE_SELECT_TYPE::online;
    } else if (!std::exchange(Const::GAME_INIT_FINISH, true)) {
        MsgManager::Broadcast("ZUdiz:action_open");
        return;
    }
    MsgManager::Broadcast("system:game_load", Params::New());
}

}  // namespace

void GameMain::OnCreate() {
    constexpr const char* kCameraRoot = "BaseCameraRoot";
    Instantiate(engine::Resources::Load<Node>(kCameraRoot))->SetName(kCameraRoot);
}

void GameMain::OnStart() {
    SetUpDisplay();
    StartNow();
}

void GameMain::SetUpDisplay() {
    if (engine::Device::Platform() == engine::PlatformKind::Android && QZUtil::IsLowProfileDevice())
        LowerResolution();
    // Must come before the next line, which reads the frame rate from the state.
    Const::InitFrameRate();
    engine::Time::SetTargetFrameRate(Const::State().FrameRate);
    QZUtil::SetAutoSimulation(false);
    engine::RenderSettings::Current().m_fog = false;
    engine::Screen::SetSleepTimeout(engine::Screen::kNeverSleep);
}

void GameMain::StartNow() {
    Const::SetContent();
    SetFontTexture();
    ConfigUtil::Init();
    LogManager::CBLog(CB_LOG_TYPE::LOADING, "sdk_init", {}, /*immediate=*/true, /*only_did=*/true);
    // Each log level is closed either by the common LOG_CLOSE or by its own setting.
    Debuger::s_log_close = Const::State().LOG_CLOSE || settings::Flag("log.info_off");
    Debuger::s_logwarning_close = Const::State().LOG_CLOSE || settings::Flag("log.warning_off");
    Debuger::s_logerror_close = Const::State().LOG_CLOSE || settings::Flag("log.error_off");
    Manager::Init();
    AIHelpUtil::InitAIHelp();
    MsgManager::AddListener("system:reload", Action(this, &GameMain::Reload));
    GameStartLoad();
}

void GameMain::SetFontTexture() {
    // The text is read once and kept in the component, so a reload does not read it again.
    if (!m_font_texture_str)
        m_font_texture_str = ReadBuiltInText("Config/font_texture");
    // Every font walks the text from its beginning with a fresh view; TakeCodePoint shortens that
    // view, which ends the loop.
    for (const Ref<engine::Font> font : m_base_font)
        for (std::string_view rest = *m_font_texture_str; !rest.empty();)
            widgets::GetGlyphSource().Find(font, TakeCodePoint(rest), kPrerenderedFontSize, engine::FontStyle::Normal);
}

void GameMain::Reload() {
    // A second message in the same frame must not tear down the start that the first one brings.
    if (m_reloading.IsRunning())
        return;
    // The routine first waits for the end of the frame, so the teardown below is done before the
    // managers go down.
    m_reloading = StartRoutine(aciton_handle_reload());

    CGlobalCommonMgr::OnReload();
    BinDatabase::UnInit();
    UtilUserData::State().LoginTime = 0;
    const Ref<Node> game = Node::FindInScene("Game");
    if (const Ref<LuaManager> host = game ? game->GetComponent<LuaManager>() : nullptr) {
        console::Guarded([&] { host->UnInit(); });
        Destroy(host);
    }
}

Routine GameMain::aciton_handle_reload() {
    co_await EndOfFrame();
    ConfigUtil::Init();
    IapManager::UnInit();
    Manager::UnInit();
    QZMapUtil::UnInit();
    battle::BattleSceneMgr::UnInitStatics();
    UtilUserData::Init();
    DefaultEmojiProvider::UnInit();
    // Destroyed at once, because the start below runs in the same step and must not meet the old
    // nodes.
    for (const char* leftover : {"LogManager", "reward_root"})
        DestroyNow(Node::FindInScene(leftover));
    // Calls OnStart directly and not OnCreate, so no second camera root is created.
    OnStart();
}

void GameMain::OnPause(bool paused) {
    // Acts on resuming only; going into the pause leaves the badge alone.
    if (!paused)
        NotificationUtil::ResetBadgeNumber();
}

void GameMain::OnQuit() {
    GameUtil::IsPlaying = false;
}

}  // namespace kavo
