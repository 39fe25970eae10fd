/*
 * Starts the client against a local game and web server and follows it to a finished login, an
 * error window or a restart. A test first prepares server answers, settings, resources and
 * scripts, because the boot reads them, then calls Start and steps the game until a window, a
 * request or the login appears. It then checks windows, sent requests, the log and values in the
 * script state. Further tests use examples from the scripting guide as input, or check remembered
 * accounts and privacy links without a boot.
 */
#include "game_support/boot_test.h"

#include "app/boot/loading_ctl.h"
#include "base/digest.h"
#include "base/files.h"
#include "base/settings.h"
#include "base/text.h"
#include "core/bus/msg_manager.h"
#include "core/config/config_util.h"
#include "core/config/const.h"
#include "core/config/device.h"
#include "core/config/external_lib.h"
#include "core/config/url_replace_model.h"
#include "platform/engine/clock.h"
#include "platform/engine/device.h"
#include "platform/engine/input/input.h"
#include "platform/engine/render/camera.h"
#include "tools/packer/packer.h"
#include "ui/facade/wrappers/ui_util.h"
#include "ui/framework/account/account_util.h"
#include "ui/framework/privacy/privacy_alert.h"
#include "ui/framework/windows/ui_camera_maneger.h"

namespace kavo {
namespace {

using devserver::Answer;
using test::Tap;
using testing::HasSubstr;
using testing::IsEmpty;

// Adds to BootTest what the boot tests share: a server that refuses once, typing into a window, a
// restart and the setup of a debug build. The helpers that use ASSERT leave only themselves on a
// failure, not the test that called them.
class Boot : public test::BootTest {
protected:
    // The qualification is needed: inside this class the plain name Boot means the class itself
    // and hides the inherited function.
    static void Start() { BootTest::Boot(); }

    void RefuseFirstInit(int32_t code) {
        // The handler's captures are const, so the flag sits behind a pointer, which copies of the
        // handler also share. exchange(false) returns true for the first request, which gets the
        // code, and false for later ones, which get 0.
        m_server->m_game.On("init", [code, first = std::make_shared<std::atomic<bool>>(true)](const auto&) {
            return Answer{.m_ret_code = first->exchange(false) ? code : 0};
        });
    }

    /// The depth of the camera that draws a shown window.
    static float WindowDepth(const std::string& name) {
        // A window without a camera gives -1, which matches none of the depths the tests expect.
        const Ref<engine::Camera> camera = UICameraManeger::GetUICameraByTrans(Window(name));
        return camera ? camera->m_depth : -1;
    }

    JSONObject LastParam(std::string_view command) const {
        // Takes the latest request, so the command must have been sent at least once before this
        // is called.
        return JSONObject(m_server->m_game.Requests(command).back().m_json)["request"]["param"];
    }

    static void Type(const std::string& window, std::string_view input, std::string text) {
        Tap(Part(window, input));
        Step(2);
        engine::Inject::Text(std::move(text));
        Step(2);
    }

    void Restart() {
        // The count is taken before the restart, and the new init is awaited before the login.
        // Otherwise the login of the old session could satisfy the second wait.
        const size_t inits = Sent("init");
        RunInGame("QZUtil.BroadcastMsgToNative('Error:action_err_reload', '')");
        ASSERT_TRUE(AwaitSent("init", inits + 1));
        ASSERT_TRUE(RunUntil(IsLoggedIn));
    }

    /// Only the environment `served` reaches the server; the other's address refuses connections.
    void BecomeDebugBuild(std::string_view served, const std::string& common = "") {
        // The environment name is stored encrypted, while the JSON beside it is plain. It names
        // the "debug" block used in both JSON files below.
        m_content.Write("streaming/config/game_config.txt", ExternalLib::EncryptString("debug"));
        // The text in `common` is pasted in front of another member, so unless it is empty it must
        // end with a comma.
        AddResource("Config/game_config.json",
                    R"({"debug": {"IS_RELEASE": false}, "common": {)" + common + R"("META_VERSION": "1.0"}})");
        const auto url = [&](std::string_view env) {
            // The environment that is not served gets port 1, where nothing is expected to listen,
            // so a login proves that the right address was chosen.
            return fmt::format(R"({{"socket_url": "127.0.0.1:{}"}})", env == served ? m_server->m_game.Port() : 1);
        };
        AddResource("Config/UrlReplaceJson.json",
                    fmt::format(R"({{"debug": {{"beta_dev": {}, "num": {}}}}})", url("beta_dev"), url("num")));
    }
};

TEST_F(Boot, GoesFromTheFirstSceneToAFinishedLogin) {
    SetMainScript(R"(
        calls = "file"
        function Main() calls = calls .. " Main" end
        function MainInit() calls = calls .. " MainInit"; QZUtil.UpdateIsFinishedLogin() end
        function OnApplicationPause(paused) calls = calls .. " " .. tostring(paused) end)");
    Start();
    ASSERT_TRUE(RunUntil(IsLoggedIn));
    ASSERT_TRUE(AwaitSent("heart_beat", 1));
    engine::Application::SetPaused(true);

    // The order matters: the file body runs first, then Main, then MainInit, and the pause reaches
    // the script without a further step.
    EXPECT_EQ(RunInGame("return calls"), Value("file Main MainInit true"));
    // This is the request of a player without an account. The comparison is on the text, so the
    // order of the members counts too.
    EXPECT_EQ(LastParam("init").ToString(), R"({"rid":"","email":"","passwd":"","thid":"","new_game_flag":0,)"
                                            R"("acc_uid":0,"new_sid":-1,"province_id":-1})");
    EXPECT_THAT(Exceptions(), IsEmpty());
}

TEST_F(Boot, ADownloadedModuleWinsOverABuiltInOne) {
    const test::TempFolder source;
    const test::TempFolder served;
    source.Write("lua/game/origin.lua", "return 'downloaded'");
    AddResource("Lua/game/origin.lua", "return 'built in'");
    AddResource("Lua/game/other.lua", "return 'built in'");
    // Publish writes the module into the served folder and returns the metadata that the server
    // hands out with init. The module game.origin exists in both places, game/other only in the
    // built-in resources, so one require shows the precedence and the other the fallback.
    const std::string meta =
        packer::Publish({.m_source = source.Path(), .m_output = served.Path(), .m_url = m_server->m_web.Url()});
    m_server->m_web.ServeFolder(served.Path());
    m_server->m_game.On("init", Answer{.m_tables = {{"op_new_meta", meta}}});
    Start();
    ASSERT_TRUE(RunUntil(IsLoggedIn));
    EXPECT_EQ(RunInGame("return require 'game.origin' .. ', ' .. require 'game/other'"), Value("downloaded, built in"));
}

TEST_F(Boot, EachRestartClosesTheStateAndStartsOnce) {
    std::string farewells;
    // The binding writes to a local variable by reference, so no script may call Note after this
    // test body has ended.
    script::Bindings().Namespace("Test").Static("Note", [&farewells](std::string text) { farewells += text; });
    SetMainScript("function UnInitGame() Test.Note('UnInit ') end function OnApplicationQuit() Test.Note('Quit ') end");
    // These two figures make the device a low-end one, so the start lowers the resolution.
    settings::Set("device.cpu_mhz", "1000");
    settings::Set("device.memory_mb", "1000");
    Start();
    ASSERT_TRUE(RunUntil(IsLoggedIn));
    const int32_t lowered_width = engine::Screen::Width();
    Restart();
    // The baseline is taken after one restart, so what only the very first start creates does not
    // count as growth.
    const int32_t nodes = engine::NodeCount();

    for (int i = 0; i < 3; ++i) {
        farewells.clear();
        // The global must be unset at the start of each round, which shows that the script state
        // is new. The callback left behind belongs to the state that is about to close.
        RunInGame("assert(not touched); touched = true; ViewBase.SetCameraCallback(error)");
        Restart();
        EXPECT_EQ(farewells, "UnInit Quit ");
    }
    // One start, one restart before the loop and three in it: 1 + 1 + 3 = 5.
    EXPECT_EQ(Sent("init"), 5u);
    EXPECT_EQ(engine::NodeCount(), nodes);
    // The width is nine tenths of the 540 that the test below keeps. Lowering it again on a
    // restart would give about 437, so the equality below shows that it happens once.
    EXPECT_EQ(lowered_width, 486);
    EXPECT_EQ(engine::Screen::Width(), lowered_width);
    // Shutting down here lets the script's farewells run while the string they write to still
    // exists.
    engine::Application::Shutdown();
}

TEST_F(Boot, OnlyALowEndAndroidDeviceStartsAtALowerResolution) {
    settings::Set("device.platform", "IPhone");
    settings::Set("device.model", "iPhone8,1");
    settings::Set("device.cpu_mhz", "1000");
    settings::Set("device.memory_mb", "1000");
    Start();
    Step();
    // The figures are as low as in the restart test and the device counts as low-end, yet the
    // width stays at 540 because the platform is not Android.
    EXPECT_TRUE(QZUtil::IsLowProfileDevice());
    EXPECT_EQ(engine::Screen::Width(), 540);
}

TEST_F(Boot, ARestartWorksBeforeTheScriptsExist) {
    // The server receives the init but never answers, so the client is still waiting when the
    // reload comes.
    m_server->m_game.On("init", Answer{.m_silent = true});
    Start();
    ASSERT_TRUE(AwaitSent("init", 1));
    m_server->m_game.On("init", Answer{});
    MsgManager::Broadcast("system:reload");
    // The second reload follows without a step in between and must not start a second restart: one
    // init from the start and one from the restart make 2.
    MsgManager::Broadcast("system:reload");
    ASSERT_TRUE(RunUntil(IsLoggedIn));
    EXPECT_EQ(Sent("init"), 2u);
}

TEST_F(Boot, ARefusedInitShowsTheErrorWindowWhoseButtonTriesAgain) {
    RefuseFirstInit(42003);
    Start();
    ASSERT_TRUE(AwaitWindow("Error"));
    // Windows are stacked by camera depth; 2101 lies above the 2092 of the loading window, so the
    // error can be seen and tapped.
    EXPECT_EQ(WindowDepth("Error"), 2000 + 101);
    EXPECT_EQ(WindowDepth("Loading"), 2000 + 92) << "the error window stands above the loading window";
    EXPECT_THAT(UiUtil::GetLabel(Part("Error", "error_desc")), HasSubstr("busy"));
    EXPECT_FALSE(Part("Error", "left_btn") || Part("Error", "close_btn"));

    Tap(Part("Error", "center_btn"));
    ASSERT_TRUE(RunUntil(IsLoggedIn));
    EXPECT_EQ(Sent("init"), 2u);
    EXPECT_FALSE(Window("Error"));
}

TEST_F(Boot, AScriptErrorInMainInitShowsTheScriptsTextAndTheButtonTriesAgain) {
    SetMainScript(R"(
        tries = 0
        function MainInit()
            tries = tries + 1
            if tries == 1 then error("the castle is missing") end
            QZUtil.UpdateIsFinishedLogin()
        end)");
    Start();
    ASSERT_TRUE(AwaitWindow("Error"));
    const std::string shown = UiUtil::GetLabel(Part("Error", "error_desc"));
    EXPECT_THAT(shown, HasSubstr("Main.lua:5: the castle is missing"));
    EXPECT_THAT(shown, testing::Not(HasSubstr("Network")));
    EXPECT_THAT(shown, testing::Not(HasSubstr("stack traceback")));

    Tap(Part("Error", "center_btn"));
    ASSERT_TRUE(RunUntil(IsLoggedIn));
    // A count of 2 shows that the button calls MainInit again in the same script state. Running
    // the file anew would have set the counter back to 0, and the result would be 1.
    EXPECT_EQ(RunInGame("return tries"), Value(2.0));
}

// A start that cannot go on says why in the error window, as an error in "MainInit" does, never leaving the player
// before a loading screen that stands still.
TEST_F(Boot, AMainFileThatDoesNotCompileShowsWhyInTheErrorWindow) {
    AddResource("Lua/Main.lua", "function Main() end\nfunction MainInit( end");
    Start();
    ASSERT_TRUE(AwaitWindow("Error"));
    EXPECT_THAT(UiUtil::GetLabel(Part("Error", "error_desc")), HasSubstr("Main.lua:2:"));
}

TEST_F(Boot, AMissingMainInitShowsWhyInTheErrorWindow) {
    // MainInit is misspelt on purpose: the file compiles and Main exists, so the lack is noticed
    // only when MainInit is to be called.
    AddResource("Lua/Main.lua", "function Main() end function MianInit() QZUtil.UpdateIsFinishedLogin() end");
    Start();
    ASSERT_TRUE(AwaitWindow("Error"));
    EXPECT_THAT(UiUtil::GetLabel(Part("Error", "error_desc")), HasSubstr("MainInit"));
}

TEST_F(Boot, AFirstWindowWithoutItsTemplateShowsWhyInTheErrorWindow) {
    AddResource("Lua/Main.lua", R"(function Main() end
function MainInit()
    ResMgr.LoadView("view/autor_uiwindow", function() QZUtil.UpdateIsFinishedLogin() end)
end)");
    Start();
    ASSERT_TRUE(AwaitWindow("Error"));
    EXPECT_THAT(UiUtil::GetLabel(Part("Error", "error_desc")),
                HasSubstr("view/autor_uiwindow load failed,please check assets ! (at Main.lua:3)"));
}

/// The text between `open` and `close` that follows `heading` in docs/scripting.md.
std::string GuideExample(std::string_view heading, std::string_view open, std::string_view close) {
    // The guide is read once and kept for later calls; the result is a copy. The tests depend on
    // its headings and code fences, so a change to either can break them.
    static const std::string guide = files::Read(KAVO_SOURCE_DIR "/docs/scripting.md");
    return std::string(Before(After(After(guide, heading), open), close));
}

using ScriptingGuide = Boot;

TEST_F(ScriptingGuide, ItsFirstScriptGetsPastTheLoadingScreen) {
    // The script stands in the guide as a shell here-document, hence the EOF marks around it.
    AddResource("Lua/Main.lua", GuideExample("## A first script", "<<'EOF'\n", "\nEOF"));
    Start();
    ASSERT_TRUE(RunUntil(IsLoggedIn));
    EXPECT_TRUE(Const::State().IS_IN_GAME);
}

TEST_F(ScriptingGuide, ItsWorkedScreenShowsItsListCountsTheSecondsAndAsksTheServer) {
    // The layout and the script come from the same section and must fit together, since the checks
    // below look for nodes by name.
    AddResource("view/Clock_uiwindow.node.json", GuideExample("## A worked screen", "```json\n", "```"));
    AddResource("Lua/Main.lua", GuideExample("## A worked screen", "```lua\n", "```"));
    Start();
    ASSERT_TRUE(RunUntil(IsLoggedIn));
    EXPECT_TRUE(Part("Clock", "logo"));
    EXPECT_EQ(UiUtil::GetLabel(Part("Clock", "title")), "A screen of my own");
    std::vector<std::string> rows;
    // Only active nodes are visited, so a hidden row template would not count as a row.
    for (const Ref<Node> node : Window("Clock")->Subtree(Search::ActiveOnly))
        if (node->Name() == "text")
            rows.push_back(UiUtil::GetLabel(node));
    EXPECT_THAT(rows, testing::Contains("Row 1"));
    EXPECT_THAT(rows, testing::Contains("Row 2"));

    const std::string before = UiUtil::GetLabel(Part("Clock", "clock"));
    // More than two seconds pass, so a label that counts seconds must have changed.
    RunFor(2.2);
    EXPECT_NE(UiUtil::GetLabel(Part("Clock", "clock")), before);
    EXPECT_THAT(UiUtil::GetLabel(Part("Clock", "clock")), testing::EndsWith(" s"));

    Tap(Part("Clock", "ask_btn"));
    ASSERT_TRUE(RunUntil([] { return UiUtil::GetLabel(Part("Clock", "label")) == "Answered"; }));
    EXPECT_EQ(Sent("clock"), 1u);
}

TEST_F(ScriptingGuide, ItsTickRunsEverySecond) {
    Start();
    ASSERT_TRUE(RunUntil(IsLoggedIn));
    RunInGame("ticks = 0 function EverySecond() ticks = ticks + 1 end");
    RunInGame(GuideExample("## Every second", "```lua\n", "```"));
    // Ten steps of 0.25 s make 2.5 s, in which two full seconds pass.
    Step(10, 0.25);
    EXPECT_EQ(RunInGame("return ticks"), Value(2.0));
}

TEST_F(Boot, TheErrorWindowReadsAButtonCountGivenAsTextAndRefusesOneThatIsNoNumber) {
    Start();
    ASSERT_TRUE(RunUntil(IsLoggedIn));
    // The text "2" is read as a number and gives the layout with a left and a right button,
    // without the center one.
    MsgManager::Broadcast("Error:action_open", {{"content", "two"}, {"button_num", "2"}});
    ASSERT_TRUE(AwaitWindow("Error"));
    EXPECT_TRUE(Part("Error", "left_btn") && Part("Error", "right_btn") && Part("Error", "off_tab"));
    EXPECT_FALSE(Part("Error", "center_btn") || Part("Error", "on_tab"));
    Tap(Part("Error", "left_btn"));
    ASSERT_TRUE(RunUntil([] { return !Window("Error"); }));

    MsgManager::Broadcast("Error:action_open", {{"content", "none"}, {"button_num", "two"}});
    RunFor(1);
    EXPECT_FALSE(Window("Error"));
    EXPECT_TRUE(m_log.Contains(R"(takes a number as "button_num", not a text "two")"));

    // Without a button count the window shows its center button, and nothing of the earlier
    // two-button layout may remain.
    MsgManager::Broadcast("Error:action_open", {{"content", "kept"}});
    ASSERT_TRUE(AwaitWindow("Error"));
    // A refused request must not touch the window that is already open, so its text is still
    // "kept".
    MsgManager::Broadcast("Error:action_open", {{"content", "none"}, {"err_code", true}});
    RunFor(1);
    EXPECT_EQ(UiUtil::GetLabel(Part("Error", "error_desc")), "kept");
    EXPECT_TRUE(Part("Error", "center_btn"));
}

TEST_F(Boot, AButtonOfTheErrorWindowSendsItsKeyOnceForEachOpening) {
    Start();
    ASSERT_TRUE(RunUntil(IsLoggedIn));
    int heard = 0;
    MsgManager::AddListener("test:go", [&](Params) { ++heard; });
    // The value of ok_callback is the key of a message that the button broadcasts, here the one
    // the listener above counts.
    MsgManager::Broadcast("Error:action_open", {{"content", "once"}, {"ok_callback", "test:go"}});
    ASSERT_TRUE(AwaitWindow("Error"));
    // The second tap meets the window during its closing animation.
    MsgManager::Broadcast("Error:action_center_btn", Params::New());
    MsgManager::Broadcast("Error:action_center_btn", Params::New());
    ASSERT_TRUE(RunUntil([] { return !Window("Error"); }));
    EXPECT_EQ(heard, 1);

    MsgManager::Broadcast("Error:action_center_btn", Params::New());
    RunFor(1);
    EXPECT_EQ(heard, 1) << "a closed window has no key to send";
    EXPECT_FALSE(Window("Error"));
    // The earlier use must not block a new opening: its button sends the key once more, and the
    // count goes from 1 to 2.
    MsgManager::Broadcast("Error:action_open", {{"content", "again"}, {"ok_callback", "test:go"}});
    ASSERT_TRUE(AwaitWindow("Error"));
    Tap(Part("Error", "center_btn"));
    EXPECT_EQ(heard, 2);
}

TEST_F(Boot, TheAccountPopUpReadsAPageGivenAsTextAndRefusesOneThatIsNoPage) {
    Start();
    ASSERT_TRUE(RunUntil(IsLoggedIn));
    // Page 1, given as text, is the forgotten password page; the number 0 further down is the
    // login page.
    MsgManager::Broadcast("AccountLoginPop:action_open", {{"page_state", "1"}});
    ASSERT_TRUE(AwaitWindow("AccountLoginPop"));
    EXPECT_TRUE(Part("AccountLoginPop", "forget_page"));
    EXPECT_FALSE(Part("AccountLoginPop", "login_page"));
    MsgManager::Broadcast("AccountLoginPop:action_close", Params::New());
    ASSERT_TRUE(RunUntil([] { return !Window("AccountLoginPop"); }));

    // A word and a number that is no page are both refused: no window opens, and the log names the
    // kind and the value.
    for (const Value& page : {Value("login"), Value(7)}) {
        MsgManager::Broadcast("AccountLoginPop:action_open", {{"page_state", page}});
        RunFor(1);
        EXPECT_FALSE(Window("AccountLoginPop")) << page.ToString();
        EXPECT_TRUE(m_log.Contains(fmt::format(R"(as "page_state", not {} "{}")", page.KindName(), page.ToString())));
    }

    MsgManager::Broadcast("AccountLoginPop:action_open", {{"page_state", 0}});
    ASSERT_TRUE(AwaitWindow("AccountLoginPop"));
    EXPECT_EQ(WindowDepth("AccountLoginPop"), 2000 + 100);
    // Here the pop-up is already open on the login page, and the refused value must not change it.
    MsgManager::Broadcast("AccountLoginPop:action_open", {{"page_state", true}});
    RunFor(1);
    EXPECT_TRUE(Part("AccountLoginPop", "login_page")) << "an open pop-up stays as it was";
    EXPECT_FALSE(Part("AccountLoginPop", "forget_page"));
}

TEST_F(Boot, AnUnknownAddressIsLookedUpBeforeTheNextTry) {
    // The lookup goes to this address, so it must point to the local web server before the start.
    settings::Set("net.operate_log_url", m_server->m_web.Url());
    RefuseFirstInit(43000);
    Start();
    ASSERT_TRUE(RunUntil(IsLoggedIn));
    // The last init carries the address that was looked up after the first one was refused.
    EXPECT_EQ(m_server->m_game.Requests("init").back().m_ip, "127.0.0.1");
}

TEST_F(Boot, AForcedUpdateOpensItsAddressAndQuits) {
    m_server->m_game.On(
        "init",
        Answer{.m_tables = {{"op_new_maintain", R"({"global": {"status": 3, "url": "https://x.invalid/get"}})"}}});
    Start();
    ASSERT_TRUE(AwaitWindow("Error"));
    EXPECT_EQ(UiUtil::GetLabel(Part("Error", "error_desc")), "Need Update!");
    // Until the button is tapped, the client neither opens the address nor quits; one tap does
    // both.
    EXPECT_FALSE(m_log.Contains("Open URL: "));
    EXPECT_FALSE(engine::Application::IsQuitting());
    Tap(Part("Error", "center_btn"));
    EXPECT_TRUE(m_log.Contains("Open URL: https://x.invalid/get"));
    EXPECT_TRUE(engine::Application::IsQuitting());
}

// One case of bad data: the case name, the table sent with init, its JSON, and the path of the
// member that the log must name.
struct BadTable {
    const char* m_name;
    const char* m_table;
    const char* m_json;
    const char* m_member;
};

class BadServerData : public Boot, public testing::WithParamInterface<BadTable> {};

TEST_P(BadServerData, AValueOfTheWrongKindShowsTheErrorWindowWhoseButtonTriesAgain) {
    m_server->m_game.On("init", Answer{.m_tables = {{GetParam().m_table, GetParam().m_json}}});
    Start();
    ASSERT_TRUE(AwaitWindow("Error"));
    EXPECT_TRUE(m_log.Contains(fmt::format(R"(table "{}", member "{}")", GetParam().m_table, GetParam().m_member)));

    Tap(Part("Error", "center_btn"));
    // The server goes on sending the same bad table, so a login cannot be awaited here; a second
    // init is enough to show the retry.
    EXPECT_TRUE(AwaitSent("init", 2));
}

// One case gives text where a number belongs, the other a number where text belongs. The names
// become part of the test names, for which GoogleTest accepts only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Boot, BadServerData,
    testing::Values(BadTable{"MaintenanceStatusAsText", "op_new_maintain", R"({"global": {"status": "3"}})",
                             "global.status"},
                    BadTable{"MetadataVersionAsNumber", "op_new_meta",
                             R"({"pkg": {}, "url": "", "url_bak": "", "version": 5, "base_version": "1"})", "version"}),
    [](const auto& info) { return std::string(info.param.m_name); });

class LogSwitch : public Boot, public testing::WithParamInterface<bool> {};

TEST_P(LogSwitch, QuietsTheRoutineLines) {
    // The switch is set before the start because the line that is looked for is logged during the
    // boot.
    settings::Set("log.info_off", GetParam() ? "true" : "false");
    m_server->m_game.On("init", Answer{.m_tables = {{"op_new_meta", "{}"}}});
    Start();
    ASSERT_TRUE(RunUntil(IsLoggedIn));
    EXPECT_EQ(m_log.Contains("svr_meta has update data"), !GetParam());
}

INSTANTIATE_TEST_SUITE_P(Boot, LogSwitch, testing::Bool());

TEST_F(Boot, MetadataWithoutAReloadFlagAsksForNoReloadBeforeOrAfterTheLogin) {
    const std::string meta = R"({"pkg": {}, "url": "", "url_bak": "", "version": "2", "base_version": "1"})";
    m_server->m_game.On("init", Answer{.m_tables = {{"op_new_meta", meta}}});
    Start();
    ASSERT_TRUE(RunUntil(IsLoggedIn));
    // The same metadata arrives a second time as a push after the login, so both ways of reading
    // it meet the absent flag.
    m_server->m_game.Push(2008, {.m_tables = {{"op_new_meta", meta}}});
    RunFor(0.5);
    EXPECT_THAT(Exceptions(), IsEmpty());
}

TEST_F(Boot, MetadataWithoutABackupAddressStillLogsIn) {
    m_server->m_game.On(
        "init",
        Answer{.m_tables = {{"op_new_meta", R"({"pkg": {}, "url": "", "version": "2", "base_version": "1"})"}}});
    Start();
    ASSERT_TRUE(RunUntil(IsLoggedIn));
    EXPECT_THAT(Exceptions(), IsEmpty());
}

TEST_F(Boot, AReplacedAccountLogsInAgainAndOnlyTheDigestLeavesTheForm) {
    const std::string password = "s3cret_word";
    // The form must send this digest in place of the password: the upper-case MD5 of the password
    // with a fixed ending.
    const std::string digest = ToUpper(Md5Hex(password + "864$%^"));
    settings::Set("analytics.url", m_server->m_web.Url("/collect"));
    // The record file goes into the data folder so that the search through that folder below
    // covers it too.
    settings::Set("sdk.record_file", (m_data / "sdk.jsonl").string());
    RefuseFirstInit(42004);
    m_server->m_game.On("login", Answer{.m_tables = {{"account_user_node", R"({"rid": "r7"})"}}});
    Start();
    ASSERT_TRUE(AwaitWindow("AccountLoginPop"));

    Type("AccountLoginPop", "email_input", "ann@example");
    // The login button stays hidden while the password is still empty.
    EXPECT_FALSE(Part("AccountLoginPop", "can_login_btn"));
    Type("AccountLoginPop", "password_input", password);
    Tap(Part("AccountLoginPop", "can_login_btn"));
    // The address has no dot after the @ yet, so the form answers with an error window and sends
    // no login.
    ASSERT_TRUE(AwaitWindow("Error"));
    EXPECT_EQ(Sent("login"), 0u);
    Tap(Part("Error", "center_btn"));
    RunFor(0.3);

    // Completes the address left in the input, and the same password is used without being typed
    // again.
    Type("AccountLoginPop", "email_input", ".org");
    Tap(Part("AccountLoginPop", "can_login_btn"));
    ASSERT_TRUE(RunUntil(IsLoggedIn));
    EXPECT_EQ(LastParam("login").ToString(),
              R"({"key0":"ann@example.org","key1":")" + digest + R"(","key2":"","key3":"android"})");
    // After the login, init is sent again with the digest and with the rid that the login answer
    // brought.
    EXPECT_EQ(LastParam("init")["passwd"].str(), digest);
    EXPECT_EQ(LastParam("init")["rid"].str(), "r7");
    // Read back from the stored file, not from the cache.
    EXPECT_EQ(AccountUtil::GetAccountEmail() + " " + AccountUtil::GetAccountPassword(), "ann@example.org " + digest);

    EXPECT_FALSE(m_log.Contains(password));
    // Not even the digest may stand readable in a stored file, although AccountUtil has just
    // returned it from there.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(m_data.Path()))
        for (const std::string& secret : {password, digest})
            EXPECT_FALSE(entry.is_regular_file() && Contains(files::Read(entry), secret)) << entry;
    // The reports are encrypted, so searching their raw bodies would prove nothing. Each entry is
    // decrypted first, into at most 65536 bytes.
    for (const devserver::WebRequest& report : m_server->m_web.Requests()) {
        for (const JSONObject& entry : JSONObject(report.m_body).AsArray()) {
            std::string event;
            ASSERT_GE(ExternalLib::DecryptUrl(entry["body"].str(), event, 1 << 16), 0);
            EXPECT_FALSE(Contains(event, password));
        }
    }
}

TEST_F(Boot, AConfirmedNewGameEndsTheWaitForAnAccount) {
    RefuseFirstInit(42007);
    Start();
    ASSERT_TRUE(AwaitWindow("AccountLoginPop"));
    Tap(Part("AccountLoginPop", "forget_btn"));
    Type("AccountLoginPop", "email_input", "ann@example.org");
    Tap(Part("AccountLoginPop", "can_submit_btn"));
    ASSERT_TRUE(AwaitWindow("Error"));
    EXPECT_EQ(Sent("forget_passwd"), 1u);
    // The forgotten password flow ends in an error window, which has to close before the pop-up
    // below it can be used again.
    Tap(Part("Error", "center_btn"));
    RunFor(0.3);

    Tap(Part("AccountLoginPop", "new_game_btn"));
    ASSERT_TRUE(AwaitWindow("Error"));
    Tap(Part("Error", "left_btn"));
    ASSERT_TRUE(RunUntil(IsLoggedIn));
    // The flag is 1 after the confirmation, where an ordinary start sends 0.
    EXPECT_EQ(LastParam("init")["new_game_flag"].n1(), 1);
}

TEST_F(Boot, ADebugBuildShowsTheDeveloperMenuOnce) {
    BecomeDebugBuild("beta_dev");
    Start();
    ASSERT_TRUE(AwaitWindow("ZUdiz"));
    Type("ZUdiz", "login_uid_input", "42");
    Tap(Part("ZUdiz", "set_uid_btn"));
    EXPECT_EQ(ConfigUtil::GetIntField(ConfigType::QUICK_LOGIN_KEY), 42);
    Tap(Part("ZUdiz", "report_checkbox"));
    EXPECT_TRUE(Const::PROFILE_REPORT);

    Tap(Part("ZUdiz", "dev_platform_btn"));
    Tap(Part("ZUdiz", "beta_btn"));
    // Choosing an environment sends nothing yet; the boot waits until the choice is confirmed with
    // the next button.
    EXPECT_EQ(Sent("init"), 0u);
    Tap(Part("ZUdiz", "dev_use_btn"));
    ASSERT_TRUE(RunUntil(IsLoggedIn));
    EXPECT_EQ(UrlReplaceModel::BACKSTAGE_SELECT, BACKSTAGE_SELECT_TYPE::beta_dev);
    // The choice outlives the restart, so the login goes through without the menu.
    Restart();
    EXPECT_FALSE(Window("ZUdiz"));
}

TEST_F(Boot, APresetEnvironmentIsEnteredWithoutShowingTheMenuAgain) {
    // The preset "op" leads to the environment num. That is the one the server stands behind, so
    // the login confirms the address as well.
    BecomeDebugBuild("num", R"("ENTER_DEBUG_ENV": "op",)");
    Start();
    ASSERT_TRUE(RunUntil(IsLoggedIn));
    EXPECT_EQ(UrlReplaceModel::BACKSTAGE_SELECT, BACKSTAGE_SELECT_TYPE::num);
    EXPECT_FALSE(Window("ZUdiz"));
}

TEST_F(Boot, ThePrivacyNoticeRunsItsCallbackOnAgreement) {
    // The notice needs the policy table, so it is sent with init even though it is empty.
    m_server->m_game.On("init", Answer{.m_tables = {{"op_client_doc_privacy_policy", "{}"}}});
    Start();
    ASSERT_TRUE(RunUntil(IsLoggedIn));
    int agreed = 0;
    LoadingCtl::OpenPrivacyWindow([&] { ++agreed; });
    ASSERT_TRUE(AwaitWindow("PrivacyAsk"));
    EXPECT_EQ(WindowDepth("PrivacyAsk"), 2000 + 500);
    // The field is already true while the notice is merely shown, before the player agrees.
    EXPECT_TRUE(ConfigUtil::GetBoolField(ConfigType::PrivacyNotify));
    Tap(Part("PrivacyAsk", "agree_tracking_btn"));
    EXPECT_EQ(agreed, 1);
    EXPECT_FALSE(Window("PrivacyAsk"));

    // A second agreement, which shows the closed notice again, has nothing left to run.
    MsgManager::Broadcast("PrivacyAsk:action_agree_tracking_btn");
    RunFor(0.5);
    EXPECT_EQ(agreed, 1);
    EXPECT_FALSE(Window("PrivacyAsk"));
    EXPECT_THAT(Exceptions(), IsEmpty());
}

TEST_F(Boot, RecoversWhenTheServerGoesAwayDuringTheLoginAndDuringPlay) {
    // The port is noted while the first server still exists, so the second one can take its place
    // at the address the client knows.
    const devserver::Ports ports{.m_game = m_server->m_game.Port()};
    m_server->m_game.On("init", Answer{.m_silent = true});
    Start();
    ASSERT_TRUE(AwaitSent("init", 1));
    m_server.reset();
    ASSERT_TRUE(AwaitWindow("Error"));
    // The new server has none of the handlers set above, so it answers the init that the old one
    // left unanswered.
    m_server.emplace(ports);
    Tap(Part("Error", "center_btn"));
    ASSERT_TRUE(RunUntil(IsLoggedIn));

    // Each message is stored as a global under its own key, which is where the condition below
    // reads the network status.
    RunInGame("QZUtil.SetBroadcastMsgToLuaCbk(function(key, text) _G[key] = text end)");
    const auto status_is = [](const char* status) {
        return [status] { return RunInGame("return _G['net:action_net_status_update']") == Value(status); };
    };
    m_server.reset();
    ASSERT_TRUE(RunUntil(status_is("3")));
    // The server stays away for a while, so the client must go on trying rather than give up after
    // its first attempt.
    RunFor(5);
    m_server.emplace(ports);
    EXPECT_TRUE(RunUntil(status_is("2")));
    // Being connected is not enough: the heart beat has to start again and reach the new server.
    EXPECT_TRUE(AwaitSent("heart_beat", 1));
}

using Accounts = test::GameTest;

TEST_F(Accounts, RememberedAccountsKeepTheirOrderAndHideTheirPasswords) {
    ConfigUtil::Init();
    // An account without a password is not remembered.
    AccountUtil::UpdateAccountInfo(0, "early", "", "", "", "");
    EXPECT_THAT(AccountUtil::Account_Info(), IsEmpty());
    // Four updates name three addresses. The repeated one must not make a second entry, or "a"
    // would stand twice in the result.
    for (const char* email : {"a", "b", "c", "a"})
        AccountUtil::UpdateAccountInfo(0, email, "hidden", "name", "server", "icon");
    AccountUtil::ModifyAccountInfo({1});

    const std::vector<AccountInfo> loaded = AccountUtil::GetAccountInfo();
    ASSERT_EQ(loaded.size(), 2u);
    EXPECT_EQ(loaded[0].m_email + loaded[1].m_email + loaded[1].m_password, "abhidden");
    // The password comes back readable through GetAccountInfo, but in the file it must not stand
    // as plain text.
    EXPECT_FALSE(Contains(files::Read(ConfigUtil::GetConfigFullPath()), "hidden"));
}

TEST_F(Accounts, AnAccountIsKeptWhenWhatReplacesItCannotBeRead) {
    ConfigUtil::Init();
    BinDatabase::AddTable("account_user_node", 0, R"({"rid": "r1"})", 1, 0);
    AccountUtil::ModifyAccountField("ann@example.org", "first", /*need_enc=*/true);
    // The rid is now a number where text is expected, so reading it fails.
    BinDatabase::AddTable("account_user_node", 0, R"({"rid": 7})", 2, 0);

    EXPECT_THAT([] { AccountUtil::ModifyAccountField("bob@example.org", "second", /*need_enc=*/true); },
                testing::ThrowsMessage<TypeError>(HasSubstr(R"(table "account_user_node", member "rid")")));
    // The exception must come before anything is stored. Otherwise the new address could end up
    // beside the old rid.
    EXPECT_EQ(AccountUtil::GetAccountEmail() + " " + AccountUtil::GetAccountRid(), "ann@example.org r1");
}

TEST(PrivacyAlert, OnlyWellFormedLinksAreReplacedByTheirLabels) {
    std::vector<PrivacyAlert::Link> links;
    // One link is well formed. The others stay as they are: no address, an address that is not
    // http, two @ signs, and a bracket that is never closed.
    EXPECT_EQ(PrivacyAlert::ParseText("é {a} {b@ftp} { terms @ https://t } {c@d@http} {", links),
              "é {a} {b@ftp}  terms  {c@d@http} {");
    ASSERT_EQ(links.size(), 1u);
    // The position counts characters in the resulting text, not bytes: "é {a} {b@ftp} " has 14
    // characters but 15 bytes in UTF-8. The label keeps its surrounding spaces, while the address
    // loses them.
    EXPECT_EQ(links[0].m_start, 14);
    EXPECT_EQ(links[0].m_url, "https://t");
}

}  // namespace
}  // namespace kavo
