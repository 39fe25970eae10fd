/*
 * Runs the script-facing QZUtil functions from Lua and checks their results, or their effects on
 * nodes, files, the message bus and the recorded SDK calls. Objects pass from C++ to a script as
 * Lua globals, and a script's own asserts fail the test when they raise. The first fixture works
 * offline with the configuration loaded; the second adds the socket test's server and a file that
 * records SDK calls.
 */
#include "app/qz_util/web_view.h"
#include "base/digest.h"
#include "base/files.h"
#include "base/settings.h"
#include "core/bus/msg_manager.h"
#include "core/config/config_util.h"
#include "core/config/util_user_data.h"
#include "net/socket_test.h"
#include "platform/engine/animation/animator.h"
#include "platform/engine/animation/particle_system.h"
#include "platform/engine/device.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/render/renderer.h"
#include "support/log_capture.h"
#include "ui/framework/windows/ui_camera_maneger.h"

namespace kavo {
namespace {

using testing::HasSubstr;

struct ScriptUtility : test::GameTest {
    ScriptUtility() { ConfigUtil::Init(); }
};

TEST_F(ScriptUtility, AnswersAboutTextsAndNumbers) {
    // The two ids fit the first argument times 2^32, plus 4,000,000,000, plus the other two. For 1
    // that is 4,294,967,296 + 4,000,000,000 = 8,294,967,296. For 2,147,483,648 the product reaches
    // 2^63 and wraps to the lowest signed 64-bit value, and 5 + 7 adds the last 12.
    const std::pair<const char*, const char*> cases[] = {
        {"GetClientActionId(1, 0, 0)", "8294967296"},
        {"GetClientActionId(2147483648, 5, 7)", "-9223372032854775796"},
        {"FilterEmoji('a😀é中')", "aé中"},
        {"StringToUri('http://a/b c?d=é')", "http://a/b%20c?d=%C3%A9"},
        {"GetStreamMd5('abc')", "900150983cd24fb0d6963f7d28e17f72"},
        {"DecryptString(QZUtil.EncryptString('secret'))", "secret"},
        {"RegexIsMatch('to a@b.c', [[\\w+@\\w+]])", "True"},
        {"GetDragonModelName(3, 2)", "dragon_3_2"},
    };
    for (const auto& [call, answer] : cases)
        EXPECT_EQ(RunLua(std::string("return QZUtil.") + call).ToString(), answer) << call;
    RunLua("Const.CLIENT_VERSION = 2 assert(QZUtil.GetVersion() == '2.0' and QZUtil())");
    // With the height at 1000 the screens have ratios of 2.164 and 2.165, so the border between a
    // normal and a high screen is pinned to that step.
    for (const auto& [width, is_high] : {std::pair(2164, false), {2165, true}}) {
        engine::Screen::SetResolution(width, 1000);
        EXPECT_EQ(RunLua("return QZUtil.IsHighScreen()"), Value(is_high));
    }
}

TEST_F(ScriptUtility, LogLinesCountAsRepeatsWhateverTheirTimeAndAreCut) {
    test::LogCapture log;
    for (int i = 0; i < 200; ++i) {
        RunLua("QZUtil.LogError('same line')");
        Step();
    }
    RunLua("QZUtil.LogWarning(string.rep('x', 100 * 1024))");
    // The summary line starts with the same text and is counted too: ten plain lines and one
    // summary. The other repeats of the 200 leave no line, although the clock moves on between
    // them.
    EXPECT_EQ(log.Count(">same line"), 10 + 1);
    EXPECT_EQ(log.Count(">same line (repeated 100 times)"), 1);
    // 100 * 1024 is 102,400 bytes; with 36,864 cut, 65,536 of them remain.
    EXPECT_EQ(log.Count("x... (36864 bytes cut)"), 1);
}

TEST_F(ScriptUtility, DigestsAFileThatCannotBeWrittenAndRaisesForAMissingOne) {
    // No user, root included, may open a running program for writing, so the digest must read it as it is.
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe");
    Lua().SetGlobal("path", program.native());
    EXPECT_EQ(RunLua("return QZUtil.GetFileMd5(path)"), Value(Md5Hex(files::Read(program))));
    EXPECT_THAT(LuaError("QZUtil.GetFileMd5(path .. 'x')"), HasSubstr("GetMD5HashFromFile() fail,error:"));
}

TEST_F(ScriptUtility, WritesJsonMembersUnescaped) {
    // Each call appends its member with a trailing comma, ready for the next one. The long is
    // handed over as text, which keeps all 19 digits where a double, exact only up to 2^53, would
    // round them.
    EXPECT_EQ(RunLua(R"(local b = StringBuilder()
        QZUtil.AddJsonString(b, 's', 'a"b') QZUtil.AddJsonLong(b, 'l', '1234567890123456789')
        QZUtil.AddJsonFloat(b, 'f', 0.1) QZUtil.AddJsonBool(b, 'b', true)
        return b:ToString())"),
              Value(R"("s":"a"b","l":1234567890123456789,"f":0.1,"b":true,)"));
}

TEST_F(ScriptUtility, StoresAConfigurationFieldByItsKind) {
    RunLua("QZUtil.ModifyField('LanguageId', 7) QZUtil.ModifyField('Note', '7')");
    // Reading the file again shows that ModifyField has already written it, with no separate save.
    // The Lua number 7 is stored as a number and the text '7' as a string.
    const JSONObject stored(files::Read(ConfigUtil::GetConfigFullPath()));
    EXPECT_EQ(stored["LanguageId"].AsInt(), 7);
    EXPECT_EQ(stored["Note"].AsString(), "7");
}

TEST_F(ScriptUtility, SendsOnlyTablesOntoTheBus) {
    std::vector<Params> heard;
    MsgManager::AddListener("Shop:buy", Callback<Params>([&](Params params) { heard.push_back(params); }));
    RunLua("QZUtil.BroadcastMsgToNative('Shop:buy', 'gem') QZUtil.BroadcastMsgToNativeWithParam('Shop:buy', {n = 2})");
    EXPECT_THAT(LuaError("QZUtil.BroadcastMsgToNativeWithParam('Shop:buy', 'gem')"), HasSubstr("table expected"));
    // The refused call raised before anything was sent, so only two messages were heard. Bare text
    // arrives under the key "str", while a table's own keys become the parameters.
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0].Get("str"), Value("gem"));
    EXPECT_EQ(heard[1].Get("n").AsInteger(), 2);

    std::vector<Params> quits;
    MsgManager::AddListener("SLGBattle:action_quit_battle",
                            Callback<Params>([&](Params params) { quits.push_back(params); }));
    RunLua("QZUtil.EndSLGBattle('any text')");
    ASSERT_EQ(quits.size(), 1u);
    // Listeners get a real but empty parameter object, not a null one, and the text given by the
    // script is not passed on.
    EXPECT_TRUE(quits[0]);
    EXPECT_TRUE(quits[0].Entries().empty());
}

TEST_F(ScriptUtility, ReadsMessagesFromJsonText) {
    // Four of the six entries count: the second "s" does not replace the first value '1', and "z"
    // is left out for its unknown type "list". The second text is an object and not an array, so
    // the callback is not called for it and count stays 1.
    RunLua(R"(local count = 0
        local function check(key, p)
            count = count + 1
            assert(key == 'a:b' and p.Count == 4 and p.s == '1' and p.b == true and p.i == 3 and p.f == 0.5)
        end
        QZUtil.GetMsgParamsByString([=[[{"event": "a:b", "params": [["s", "string", "1"], ["s", "int", "x"],
            ["b", "bool", "True"], ["i", "int", "3"], ["f", "float", "0.5"], ["z", "list", ""]]}]]=], check)
        QZUtil.GetMsgParamsByString('{"event": "a:b", "params": []}', check)
        assert(count == 1)
        assert(not pcall(QZUtil.GetMsgParamsByString, '[{"event": "a", "params": [["i", "int", "x"]]}]', nil)))");
}

TEST_F(ScriptUtility, PlaysAndTimesAnimatorsAndStripsModels) {
    AddResource("run.clip.json", R"({"length": 2})");
    AddResource("hero.controller.json", R"({"parameters": [{"name": "Run_speed", "value": 0.5}],
        "states": [{"name": "Idle"}, {"name": "Run", "clip": "run"}]})");
    const Ref<Node> hero = Build(R"({"components": [{"type": "Animator", "controller": "hero", "enabled": false}],
        "children": [{"name": "dust", "active": false, "components": [{"type": "ParticleSystem"}]}]})");
    const auto animator = hero->GetComponent<engine::Animator>();
    Lua().SetGlobal("hero", hero);
    Lua().SetGlobal("animator", animator);
    // The state name with "_speed" added names the parameter that scales the length: a clip of 2
    // seconds at Run_speed 0.5 lasts 2 / 0.5 = 4. Without a state the plain length comes back, and
    // an unknown clip gives 0.
    RunLua(R"(local length = QZUtil.GetAnimationClipLength
        assert(length(animator, 'run', 'Run') == 4 and length(animator, 'run') == 2 and length(animator, 'fly') == 0)
        QZUtil.PlayAnimatorClip(hero, 'Run', 0.25))");
    EXPECT_TRUE(animator->IsEnabled());
    EXPECT_TRUE(animator->CurrentState().IsName("Run"));
    EXPECT_EQ(animator->CurrentState().m_normalized_time, 0.25f);

    // The inactive child is included both in the stripping and in the node count, which makes 2
    // with the hero itself.
    RunLua("QZUtil.SetLowProfile(hero) assert(QZUtil.GetTransAllNodeCount(hero) == 2)");
    EXPECT_FALSE(animator->IsEnabled());
    EXPECT_FALSE(hero->Find("dust")->GetComponent<engine::ParticleSystem>());

    // The tag alone makes IsTransNull answer true while the node still exists; IsGameObjectNull
    // turns true only after the node is destroyed.
    hero->SetTag("ToDestroyed");
    RunLua("assert(QZUtil.IsTransNull(hero) and not QZUtil.IsGameObjectNull(hero))");
    DestroyNow(hero);
    RunLua("assert(QZUtil.IsGameObjectNull(hero) and QZUtil.IsTransNull(nil))");
}

TEST_F(ScriptUtility, TheShadowShaderGoesOnACopyOfTheMaterial) {
    AddResource("skin.material.json", R"({"shader": "NewP/Character_ShowSpec"})");
    const auto renderer =
        Build(R"({"components": [{"type": "MeshRenderer", "material": "skin"}]})")->GetComponent<engine::Renderer>();
    // Taken before the call, this still refers to the first material, whose shader must stay as it
    // was for other users of the material.
    const auto shared = renderer->SharedMaterial();
    Lua().SetGlobal("hero", renderer->GetNode());
    RunLua("QZUtil.EnableCharacterRealtimeShadow(hero)");
    EXPECT_EQ(renderer->SharedMaterial()->GetShader()->Name(), "NewP/Character_ShowSpec_H");
    EXPECT_EQ(shared->GetShader()->Name(), "NewP/Character_ShowSpec");
}

struct ScriptUtilityOnline : test::SocketTest {
    // Members are built before the constructor's body runs, so the record file exists, empty, by
    // the time the setting names it.
    const std::filesystem::path m_calls = m_data.Write("calls", "");
    ScriptUtilityOnline() { settings::Set("sdk.record_file", m_calls.native()); }
};

TEST_F(ScriptUtilityOnline, AMissingAnimatorIsReportedWithFourAncestors) {
    Ref<Node> node;
    // Each new node becomes the child of the one before, so "a" is the innermost of six. The
    // report names "a" and the four nodes above it, and "f" is left out.
    for (const char* name : {"f", "e", "d", "c", "b", "a"})
        node = Node::Create(name, node);
    Lua().SetGlobal("node", node);
    RunLua("QZUtil.PlayAnimatorClip(node, 'quiet', 0) QZUtil.PlayAnimatorClip(node, 'Run')");
    ASSERT_TRUE(ServerSees("operate_log"));
    // Request 0 is already about 'Run', so the call for 'quiet' with a start time of 0 was not
    // reported.
    EXPECT_THAT(m_game.Requests("operate_log")[0].m_json, HasSubstr("\"[bugtracker]Run>a:b:c:d:e:\""));
}

TEST_F(ScriptUtilityOnline, TheServicesHearWhatScriptsAsk) {
    RunLua(R"(QZUtil.InitSdk({'google_ad'}) QZUtil.BuglyInitParam()
        QZUtil.TrackAdjustEvent('token1', {count = 3}) QZUtil.TrackAdjustEvent({level = 'nine'})
        QZUtil.SetClipBoard('copied') assert(QZUtil.GetClipBoard() == 'copied'))");
    EXPECT_TRUE(UtilUserData::State().can_init_google_ad);
    EXPECT_FALSE(UtilUserData::State().can_init_audience_network);
    EXPECT_TRUE(m_log.Contains("[AdjustHourTrack]luaTable.count = 3"));
    const std::string calls = files::Read(m_calls);
    for (const char* wanted : {R"(["Language","english"])", "token1", "nine"})
        EXPECT_THAT(calls, HasSubstr(wanted));
    // The clipboard's text must stay out of the SDK record, and no user id is sent here.
    for (const char* unwanted : {"SetUserId", "copied"})
        EXPECT_THAT(calls, testing::Not(HasSubstr(unwanted)));
}

TEST_F(ScriptUtilityOnline, AWebViewLiesBetweenItsMarkersAndKeepsItsFirstCallbacks) {
    const Ref<Node> node = Node::Create("page");
    Lua().SetGlobal("node", node);
    // The extra half pixel absorbs rounding on the way to world space and back, so 500.5 still
    // ends up as 500.
    for (const auto& [name, pixel] : {std::pair("top", Vector3(100.5f, 500.5f, 1)), {"bottom", {300.5f, 200.5f, 1}}}) {
        const Ref<Node> marker = Node::Create(name);
        marker->SetPosition(UICameraManeger::GetUICamera()->ScreenToWorldPoint(pixel));
        Lua().SetGlobal(name, marker);
    }
    RunLua(R"(heard = ''
        QZUtil.GetUniWebView(node, top, bottom, 'http://a/', function(path, value) heard = heard .. path .. '=' .. value .. ';' end,
            function(ok) heard = heard .. tostring(ok) .. ';' end, nil, false))");
    const auto view = node->GetComponent<sdk::WebView>();
    const Vector2 screen(engine::Screen::Width(), engine::Screen::Height());
    // Frames are measured from the top of the screen and markers from the bottom, so the upper
    // edge is the height less 500, and 500 - 200 gives a height of 300. With the last argument
    // false the view spans the whole width; with true it runs between the markers, from 100 to
    // 300.
    EXPECT_EQ(view->Frame(), Rect(0, screen.y - 500, screen.x, 300));

    // The node keeps its one view, which takes the new address and frame. The callbacks given here
    // are Lua's error function, so calling one would raise instead of adding to "heard".
    RunLua("QZUtil.GetUniWebView(node, top, bottom, 'http://b/', error, error, error, true)");
    EXPECT_EQ(view->Frame(), Rect(100, screen.y - 500, 200, 300));
    Step(2);
    for (const char* link : {"help://jump?key=a+%26b", "help://open_url?x=1&key=a+%26b", "help://other?key=a"})
        view->Navigate(link);
    EXPECT_EQ(view->Url(), "http://b/");
    // For "jump" the key is fully decoded, with "+" as a space and %26 as "&". For "open_url" the
    // "+" stays, and any other path arrives with an empty value.
    EXPECT_EQ(Lua().GetGlobal("heard"), Value("true;jump=a &b;open_url=a+&b;other=;"));
}

}  // namespace
}  // namespace kavo
