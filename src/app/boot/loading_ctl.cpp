/*
 * Drives the client from opening the loading window to a logged-in game. RunSequence awaits the
 * steps one after another: connect, send "init", two passes of package download, fight mode,
 * script login, clean-up. action_check_progress runs beside it and signals back through
 * m_download_finish, while the window's animation signals through m_is_animation_finish. One
 * parameter table travels through the run and carries the bar's figures to the view. Exceptions
 * from the awaited steps end in action_open, which shows an error window; committing that window
 * broadcasts the open action again, so a retry repeats the whole sequence from its first step.
 */
#include "app/boot/loading_ctl.h"

#include <fmt/format.h>

#include "app/qz_util/environment.h"
#include "app/qz_util/messages.h"
#include "base/console.h"
#include "base/number_format.h"
#include "base/scope_exit.h"
#include "base/text.h"
#include "core/bus/msg_manager.h"
#include "core/config/config_util.h"
#include "core/config/const.h"
#include "core/config/login_model.h"
#include "core/config/qz_country_code.h"
#include "core/config/url_replace_model.h"
#include "fight/host/client.h"
#include "fight/host/client_init.h"
#include "fight/sync/game_server_manager.h"
#include "fight/ui/frame/scene_switch.h"
#include "fight/view/camera_mgr.h"
#include "net/endpoint/net_selection_mgr.h"
#include "net/http/net_http.h"
#include "net/log/log_manager.h"
#include "net/log/monitor_log_manager.h"
#include "net/log/profile_mgr.h"
#include "net/socket/net_socket_protocol.h"
#include "net/tables/bin_database.h"
#include "net/tables/data_op.h"
#include "net/tables/svr_meta_manager.h"
#include "platform/engine/application.h"
#include "platform/engine/clock.h"
#include "platform/script/function.h"
#include "platform/sdk/crash_reports.h"
#include "resources/audio/sound_manager.h"
#include "resources/pools/object_pool_pro.h"
#include "resources/script/lua_manager.h"
#include "resources/update/asset_update_client.h"
#include "resources/update/asset_update_manager.h"
#include "services/ads/max_sdk_util.h"
#include "services/iap/iap_manager.h"
#include "services/links/proxy_deep_link_manager.h"
#include "ui/facade/rivo/helpers.h"
#include "ui/framework/account/account_login_model.h"
#include "ui/framework/account/account_util.h"
#include "ui/framework/privacy/privacy_alert.h"
#include "ui/framework/windows/window_manager.h"

namespace kavo {
namespace {

namespace NetSelectionMgr = QZ::NetSelection::NetSelectionMgr;
using engine::Time::RealTime;

/// Where the bar stands when the socket is connecting, "init" is answered, and the packages and base files are in.
constexpr float stage_1_rate = 0.2f;
constexpr float stage_2_rate = 0.3f;
constexpr float stage_3_rate = 0.4f;
constexpr float stage_4_rate = 0.5f;
/// How far the bar creeps on its own, per second.
constexpr float kCreepRate = 0.04f;
constexpr float kDownloadCreepRate = 0.001f;

/// The longest that a run waits, from its start, for the window's opening animation.
constexpr float TIME_LIMIT = 1;
constexpr float kPollSeconds = 0.05f;
constexpr float kInitTimeOut = 30;

// Both ends belong to the range: SetErrorWindow answers 42004 to 42007 with the account login page
// instead of an error window.
constexpr int32_t kFirstAccountError = 42004;
constexpr int32_t kLastAccountError = 42007;
constexpr int32_t kAddressUnknownError = 43000;
constexpr int32_t kForcedUpdateStatus = 3;
constexpr int32_t kDownloadingTextId = 62079;

/// The download journal is saved often while loading, and then seldom so as not to disturb play.
constexpr int32_t kLoadingJournalFrames = 15;
constexpr int32_t kPlayingJournalFrames = 200;
constexpr int32_t kPlayingSaveBatch = 2;

constexpr const char* kLoadingMusic = "BGM_TP_Loading";

void ReportStep(std::string_view step) {
    LogManager::CBLog(CB_LOG_TYPE::LOADING, step, {}, /*immediate=*/true, /*only_did=*/true);
}

void StartCrashReports() {
    sdk::CrashReports::Start({.m_app_id = Const::BUGLY_APP_ID(),
                              .m_channel = "kavo",
                              .m_version = engine::Application::Version(),
                              .m_user = QZUtil::GetDeviceId(),
                              .m_debug = !Const::State().IS_RELEASE});
}

// The two values are used only as a pair. If the selection is switched off, or leaves the host
// empty or the port 0, both come from the configured start values, so a selected host is never
// combined with a configured port.
std::pair<std::string, int32_t> PickEndpoint() {
    UrlReplaceModel::StartReplaceUrl();
    std::string host;
    int32_t port = 0;
    if (Const::State().NET_SELECTION_OPEN) {
        const std::string country = QZCountryCode::GetCountryCode().value_or("");
        NetSelectionMgr::Init(country.empty() ? "default" : country);
        NetSelectionMgr::GetServerEndPoint(host, port);
    }
    return host.empty() || port == 0 ? std::pair(Const::State().s_init_host, Const::State().s_init_port)
                                     : std::pair(host, port);
}

NetReqPtr MakeInitRequest() {
    JSONObject body(OrderedMap<std::string, std::string>{{"rid", AccountUtil::AccountRid()},
                                                         {"email", AccountUtil::AccountEmail()},
                                                         {"passwd", AccountUtil::AccountPassword()},
                                                         {"thid", ""}});
    body.AddField("new_game_flag", AccountLoginModel::AccountNewGame ? 1 : 0);
    body.AddField("acc_uid", AccountLoginModel::AccUid);
    body.AddField("new_sid", AccountLoginModel::NewAccountSid);
    body.AddField("province_id", AccountLoginModel::NewAccountPid);

    const auto request = std::make_shared<NetReq>("init", PackageType::CLIENT__LOGIN_REQ, REQUEST_TYPE::INIT);
    // RunSequence polls this request with no limit of its own, so the wait ends only when the
    // request itself counts as done.
    request->m_time_out = kInitTimeOut;
    request->AddJsonParam(body.ToString());
    return request;
}

// The cast comes before the division, which keeps the fraction: 1572864 bytes give 1.5, where
// integer division would give 1.
std::string Megabytes(int32_t bytes) {
    return FormatNumber(static_cast<float>(bytes) / (1024 * 1024), "f2");
}

// The handlers run after this function has returned, so each holds its own copy of the callback. A
// click on the link shows the alert again with the same callback, and only the button lets the
// caller go on.
void OpenPrivacyAlert(const Action& callback) {
    PrivacyAlert::onClickButton = [callback](const std::string&) { callback(); };
    PrivacyAlert::onClickLink = [callback](const std::string&) { OpenPrivacyAlert(callback); };
    PrivacyAlert::Show(DataOp::GetUserPrivacyValueByKey("ui2_title"), DataOp::GetUserPrivacyValueByKey("ui2_content"),
                       DataOp::GetUserPrivacyValueByKey("ui2_button"));
}

}  // namespace

void LoadingCtl::Init() {
    // Ties the start-up message to action_open, which is how the first run begins; later runs come
    // from action_error_commit.
    MsgManager::AddListener("system:game_load", "Loading:action_open", /*force_get=*/true);
}

void LoadingCtl::LoadMainScenFinish() {
    RIVO::LoadMainSceneFinish();
}

void LoadingCtl::OpenPrivacyWindow(const Action& callback) {
    if (DataOp::HasIdfaAd())
        OpenPrivacyAlert(callback);
    else
        MsgManager::Broadcast("PrivacyAsk:action_open", {{"m_ok_callback", Value::From(callback)}});
    ConfigUtil::ModifyField(ConfigType::PrivacyNotify, JSONObject(true));
}

// The fight node must already be in the scene here. PrepareFightMode later calls Init on the
// client found now.
Routine LoadingCtl::action_init(Params param) {
    m_fight_host = Node::FindInScene("FightGame")->GetComponent<Client>();
    co_await WindowBaseCtl::action_init(param);
}

// Wraps the whole sequence so that an exception from any awaited step is turned into a window. An
// empty failure also covers the early exits of RunSequence, which have by then started their own
// follow-up, so no second window is opened over it.
Routine LoadingCtl::action_open(Params param) {
    std::string failure;
    std::optional<std::string> script_error;
    try {
        co_await RunSequence(param);
    } catch (const script::ScriptError& error) {
        failure = Describe(error);
        // The message ends with the script's stack, which is nothing for the player.
        script_error = std::string(Before(error.what(), "\nstack traceback:"));
    } catch (const std::exception& error) {
        failure = Describe(error);
    }
    if (failure.empty())
        co_return;
    // A step that raises, as on a value of the wrong kind in a table from the server, is a failed step: the
    // player gets the error window and its retry, never a loading screen that stands still.
    LogManager::CBLog(CB_LOG_TYPE::OTHER, "[LoadingTrack]Load step error:" + failure, {}, /*immediate=*/true);
    console::LogError("[loading]step failed: " + failure);
    // The network is not to blame for a script's error, and the script says what went wrong.
    if (script_error)
        MsgManager::Broadcast("Error:action_open",
                              {{"content", *script_error}, {"ok_callback", "Loading:action_error_commit"}});
    else
        SetErrorWindow(NET_ERR);
}

// An early co_return means that this run is over, not that loading succeeded. The account check
// and a rejected "init" answer each leave a routine or a window behind that starts a new run or
// quits the client.
Routine LoadingCtl::RunSequence(Params param) {
    // Taken before any work, so the time spent on connecting and on "init" counts towards the
    // limit on waiting for the opening animation.
    const float start_time = RealTime();
    BeginRun(param);
    const auto [host, port] = PickEndpoint();
    ReportStep("check_account");
    NetSocketProtocol::Connect(host, port);
    // While an account replacement is pending no "init" is sent. The routine started here waits
    // for the replacement to end and then restarts the run from the top, which builds the request
    // anew.
    if (AccountUtil::IsAccountReplace()) {
        StartRoutine(CheckKavoAccountReplace());
        co_return;
    }

    const NetReqPtr init = MakeInitRequest();
    NetSocketProtocol::AddRequest(init);
    ShowProgress(param, stage_1_rate, stage_2_rate);
    ReportStep("send_init_request");
    // Being done includes having failed, so the answer must pass AcceptInitAnswer before anything
    // below relies on it.
    while (!init->isDone())
        co_await EndOfFrame();
    if (!AcceptInitAnswer(*init))
        co_return;

    // Loading does not wait for the ads SDK.
    MaxSDKUtil::Init();
    co_await NextFrame();
    MaxSDKUtil::SetUserId(std::to_string(BinDatabase::UserId()));
    // Reached only with an accepted answer; a failed "init" leaves the stored field as it was for
    // the next attempt.
    ConfigUtil::ModifyField(ConfigType::AccUid, JSONObject(0));
    Const::State().INIT_REQUEST_OVER = true;

    // The order matters: the scripts are started only after both download passes have reported
    // completion and the fight client is set up.
    co_await UpdateAssets(start_time);
    co_await PrepareFightMode();
    co_await LogInThroughScripts();
    co_await Finish();
}

// Runs again on each retry, so it has to put back what an earlier attempt changed, such as the
// animation flag and the in-game state.
void LoadingCtl::BeginRun(const Params& param) {
    SvrMetaManager::MetaVersion = ConfigUtil::GetMetaVersion();
    AssetUpdateManager::Init();
    Const::SetAppID();
    MonitorLogManager::Init();
    m_is_animation_finish = false;
    Const::State().IS_IN_GAME = false;
    // The rate has to be in the table before the first rendering, since the view multiplies it by
    // the elapsed time. At 0.04 per second the bar needs 5 seconds from 0 to the first stage's end
    // at 0.2, and then stands there.
    AddParam(param, "rate", kCreepRate);
    ShowProgress(param, 0, stage_1_rate);

    StartCrashReports();
    SoundManager::SetSoundSwitch(ConfigUtil::GetBoolField(ConfigType::MusicOn),
                                 ConfigUtil::GetBoolField(ConfigType::SoundOn));
    SoundManager::PlayBG(kLoadingMusic, 0);
    ReportStep("loading_open");
    ProfileMgr::GetInstance().SetLoadStartTime(RealTime());
}

// Writes into the caller's table, so keys set earlier, such as "rate", stay in force for later
// calls. With progress 0.2, limit 0.3 and a rate of 0.04, the bar creeps for 2.5 seconds and then
// holds at 0.3 until the next stage.
void LoadingCtl::ShowProgress(const Params& param, float progress, float max_progress) {
    AddParam(param, "progress", progress);
    AddParam(param, "max_progress", max_progress);
    RenderView(param);
}

// The error code is checked first, because the maintenance table is of interest only after a
// successful answer. Each false return has already opened a window or started a recovery routine,
// so the caller just stops.
bool LoadingCtl::AcceptInitAnswer(const NetReq& request) {
    if (request.m_err_code != 0) {
        LogManager::CBLog(CB_LOG_TYPE::OTHER, fmt::format("[LoadingTrack]Load Init error:{}", request.m_err_code), {},
                          /*immediate=*/true);
        console::LogError("[loading]init failed");
        SetErrorWindow(request.m_err_code);
        return false;
    }

    // A missing status lets loading go on, and so does any value but 3. The presence test stands
    // first so that an absent entry is never converted to a number.
    const JSONObject maintenance = DataOp::GetMaintainDict();
    const JSONObject status = maintenance["global"]["status"];
    if (!status || ReadMember("op_new_maintain", "global.status", [&] { return status.n1(); }) != kForcedUpdateStatus)
        return true;
    const JSONObject info = maintenance["base"]["update_info"];
    MsgManager::Broadcast("Error:action_open",
                          {{"content", info.IsString() && !info.str().empty() ? info.str() : "Need Update!"},
                           {"ok_callback", "Loading:action_force_update_call_back"}});
    return false;
}

// Picks the recovery for a failed run. Code 42005 leads to the login page, 43000 to a web request
// followed by a new run, and others to an error window whose button retries. A pending account
// replacement takes the first way whatever the code is.
void LoadingCtl::SetErrorWindow(int32_t ret) {
    if ((ret >= kFirstAccountError && ret <= kLastAccountError) || AccountUtil::IsAccountReplace()) {
        AccountUtil::ReplaceAccount();
        StartRoutine(CheckKavoAccountReplace());
    } else if (ret == kAddressUnknownError) {
        StartRoutine(CheckIpAvailable());
    } else {
        const std::string code = Const::State().IS_RELEASE ? "" : fmt::format(", error code:{}", ret);
        MsgManager::Broadcast("Error:action_open", {{"content", LoginModel::GetAccountErrLabel(ret) + code},
                                                    {"ok_callback", "Loading:action_error_commit"}});
    }
}

// The result of the request is not examined here; the new run starts as soon as the request has
// ended.
Routine LoadingCtl::CheckIpAvailable() {
    co_await NetHttp::SendUrlReq();
    action_error_commit();
}

// Polls once per frame until the replacement flag is cleared elsewhere, then asks for a new run.
// Without a pending replacement it does nothing, not even a retry.
Routine LoadingCtl::CheckKavoAccountReplace() {
    if (!AccountUtil::IsAccountReplace())
        co_return;
    MsgManager::Broadcast("AccountLoginPop:action_open", {{"page_state", ACCOUNT_PAGE_TYPE::LOGIN_PAGE_TYPE}});
    while (AccountUtil::IsAccountReplace())
        co_await EndOfFrame();
    MsgManager::Broadcast("Loading:action_error_commit");
}

// The fresh table matters: the view shows the size label whenever "loaded_size" or "total_size" is
// present, so reusing the old table would carry the figures of the failed attempt into the new
// one.
void LoadingCtl::action_error_commit() {
    MsgManager::Broadcast(OwnKey("action_open"), Params::New());
}

// The address is opened before quitting. If the server sent none, the client just quits.
void LoadingCtl::action_force_update_call_back() {
    if (const JSONObject url = DataOp::GetMaintainDict()["global"]["url"]; url.IsString())
        QZUtil::OpenURL(url.str());
    QZUtil::Quit();
}

// Runs two passes of the same shape: start the work, start the watcher, wait for its flag. The
// first fills the bar from 0.3 to 0.4, the second from 0.4 to 0.5.
Routine LoadingCtl::UpdateAssets(float start_time) {
    AssetUpdateManager::UpdateInterval = kLoadingJournalFrames;
    AssetUpdateManager::LoadMeta();
    WatchDownload(stage_2_rate, stage_3_rate);
    co_await WaitForDownload();

    AssetUpdateManager::InitDownLoadSize();
    AssetUpdateManager::UpdatePkgVersion();
    console::LogError("check begin time = " + FormatFloat(RealTime()));
    // Must come before the watcher, which asks at once whether the update is finished and might
    // otherwise take the first pass's completion for this one's.
    AssetUpdateManager::CheckBaseFile();
    WatchDownload(stage_3_rate, stage_4_rate);
    // Ends at the animation's event or one second after the run began, whichever is first. If 0.7
    // seconds have already gone by, at most about 0.3 remain, plus one poll. A retry whose window
    // plays no animation is therefore not held up for good.
    while (!m_is_animation_finish && RealTime() - start_time < TIME_LIMIT)
        co_await Seconds(kPollSeconds);
    co_await WaitForDownload();

    AssetUpdateManager::InitDownLoadSize();
    ReportStep("download_resource");
}

void LoadingCtl::WatchDownload(float min_progress, float max_progress) {
    // Cleared before the broadcast, since the watcher may set it at any time afterwards. A true
    // left over from the first pass would end the second wait too early.
    m_download_finish = false;
    MsgManager::Broadcast(
        "Loading:action_check_progress",
        {{"cur_min_progress", min_progress}, {"cur_max_progress", max_progress}, {"lb_id", kDownloadingTextId}});
}

// Sleeps before it looks at the flag, so each pass takes at least one poll even when nothing has
// to be downloaded.
Routine LoadingCtl::WaitForDownload() {
    do
        co_await Seconds(kPollSeconds);
    while (!m_download_finish);
}

// Reports one pass within the given stretch of the bar. If the update is already finished, it
// shows the end of the stretch and skips the loop. Either way it sets m_download_finish last,
// which releases WaitForDownload.
Routine LoadingCtl::action_check_progress(Params param) {
    const auto min = param.Get("cur_min_progress").To<float>();
    const auto max = param.Get("cur_max_progress").To<float>();
    bool complete = AssetUpdateManager::IsFinishedBaseUpdate();
    if (complete) {
        AddParam(param, "rate", kCreepRate);
        ShowProgress(param, max, max);
        co_await Seconds(kPollSeconds);
    }

    for (int32_t loaded = 0; !complete;) {
        int32_t current = 0;
        int32_t total = 0;
        AssetUpdateManager::GetUpdateProgress(current, total);
        // Bytes in flight are lost when an attempt fails, but what the player has seen must not fall.
        loaded = std::min(std::max(loaded, current), total);
        AddParam(param, "loaded_size", loaded);
        AddParam(param, "total_size", total);
        AddParam(param, "rate", kDownloadCreepRate);
        AddParam(param, "extra_info", fmt::format("   {}MB/{}MB", Megabytes(loaded), Megabytes(total)));
        AddParam(param, "tip_label", LoginModel::GetLoginAccountLabel(param.Get("lb_id").To<int32_t>()));
        // From 0.3 to 0.4 with 50 of 200 MB loaded, this gives 0.3 + 0.1 / 200 * 50 = 0.325. A
        // total of 0 would divide by zero, so the end of the stretch is shown instead.
        const float progress =
            total > 0 ? min + (max - min) / static_cast<float>(total) * static_cast<float>(loaded) : max;
        // The same value as progress and as limit keeps the view from creeping beyond what the
        // loaded bytes account for.
        ShowProgress(param, progress, progress);

        complete = AssetUpdateManager::IsFinishedBaseUpdate();
        co_await Seconds(kPollSeconds);
    }
    m_download_finish = true;
}

// The listeners are set up on every run, the client and cameras only on the first. The test is
// made before Init because it depends on whether a client exists already.
Routine LoadingCtl::PrepareFightMode() {
    const bool is_first_run = !Client::m_client;
    ClientInit::InitListener();
    if (!is_first_run)
        co_return;
    m_fight_host->Init();
    CameraMgr::Instance()->SwitchCamera(true);
    CameraMgr::Instance()->SetAudioListenerEnable(false);
    co_await Until([] { return !ClientInit::isFirstLoading; });
}

Routine LoadingCtl::LogInThroughScripts() {
    IapManager::Init();
    AccountLoginModel::Init();
    // Cleared first: the scripts may report the login from inside either of their entry functions.
    LoginModel::IsFinishedLogin = false;
    const Ref<LuaManager> host = Node::FindInScene("Game")->GetOrAddComponent<LuaManager>();
    // A failure while the script host was starting is kept there as text; throwing it here brings
    // it to action_open and so to the player.
    if (host && !host->StartError().empty())
        throw script::ScriptError(host->StartError());
    const script::Function main_init = Require(LuaManager::GameLua(), "the script state").GetFunction("MainInit");
    // Without it nothing would ever report the login, unless the scripts already have.
    if (!main_init && !LoginModel::IsFinishedLogin)
        throw script::ScriptError("the scripts have no function MainInit, which starts the game");
    // A first window that cannot open would leave the player before a loading screen that stands still.
    const auto view_failure = std::make_shared<std::string>();
    // Only the first report is kept, as later ones may merely follow from it. The text is shared
    // with the callback, which writes it while this routine is suspended.
    ObjectPoolPro::on_view_load_failed = [view_failure](const std::string& report) {
        if (view_failure->empty())
            *view_failure = report;
    };
    // Takes the hook away on every way out, including the throws below, so that failures after the
    // login no longer write into this run's text.
    const ScopeExit stop_watching([] { ObjectPoolPro::on_view_load_failed = nullptr; });
    main_init.Call();
    while (!LoginModel::IsFinishedLogin) {
        if (!view_failure->empty())
            throw script::ScriptError(*view_failure);
        co_await EndOfFrame();
    }

    if (!Client::Inst()->needPlayStartTimeline)
        co_return;
    // The context may not exist yet, so it is tested before its control flag is read, frame after
    // frame.
    co_await Until([] {
        const auto context = GameServerManager::Instance()->Context();
        return context && context->isBeignControl;
    });
    Client::Inst()->needPlayStartTimeline = false;
    CGlobalCommonMgr::SwitchGameScene(false, -1);
}

// Switches from loading to play: the journal is saved less often, memory is released, and the
// heartbeat starts only after the login is marked as over. The window goes last, so it covers the
// screen during all of this.
Routine LoadingCtl::Finish() {
    GameServerManager::Instance()->PauseOrResume(true, false);
    AssetUpdateManager::UpdateInterval = kPlayingJournalFrames;
    AssetUpdateClient::save_max_count = kPlayingSaveBatch;
    QZUtil::ReleaseMemory();
    co_await Seconds(kPollSeconds);

    BinDatabase::State().s_login_over = true;
    NetSocketProtocol::HeartBeatStart();
    ProxyDeepLinkManager::OnGameLoadFinished();
    co_await Seconds(kPollSeconds);

    SoundManager::Stop(kLoadingMusic, 1);
    DestroyLogin();
    ReportStep("loading_close");
    // Closes the span opened in BeginRun. Since each retry sets the start anew, only the
    // successful attempt is measured.
    ProfileMgr::GetInstance().SetLoadEndTime(RealTime());
}

void LoadingCtl::DestroyLogin() {
    // The close action is sent before the window is removed, while there is still a window to act
    // on it.
    MsgManager::Broadcast(OwnKey("action_close"), Params::New());
    WindowManager::RemoveWindow("Loading_uiwindow");
}

Routine LoadingCtl::action_close(Params param) {
    RenderView(param);
    co_return;
}

}  // namespace kavo
