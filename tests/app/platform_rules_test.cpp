#include <functional>

#include "app/camera/camera_viewport_editor.h"
#include "base/settings.h"
#include "core/config/config_util.h"
#include "core/config/const.h"
#include "core/config/device.h"
#include "core/config/util_user_data.h"
#include "fight/ui/frame/gui_mgr.h"
#include "game_support/game_test.h"
#include "net/tables/bin_database.h"
#include "platform/behaviour/behaviour_tree.h"
#include "platform/canvas/event_system.h"
#include "platform/engine/device.h"
#include "platform/engine/gui/gui.h"
#include "platform/engine/render/debug_lines.h"
#include "platform/sdk/social.h"
#include "platform/sdk/text_plugin.h"
#include "resources/facade/res_mgr.h"
#include "resources/packs/google_pack_config.h"
#include "services/analytics/stat_facebook.h"
#include "support/touches.h"
#include "ui/facade/components/scene_camera.h"

namespace kavo {
namespace {

/// What the device reports of its hardware, in MHz and megabytes.
struct Hardware {
    const char* m_cpu_mhz = "3000";
    const char* m_memory_mb = "4096";
    const char* m_graphics_memory_mb = "4096";
};
constexpr Hardware kWeak{"1000", "1000", "512"};

class PlatformRules : public test::GameTest {
protected:
    using Ask = std::function<std::string()>;

    struct Rule {
        const char* m_rule;
        const char* m_platform;
        bool m_editor = false;
        const char* m_model = "";
        Hardware m_hardware;
        Ask m_ask;
        std::string m_expected;
    };

    static void Report(const char* platform, bool editor, const char* model, const Hardware& hardware) {
        settings::Set("device.platform", platform);
        settings::Set("device.editor", editor ? "true" : "false");
        settings::Set("device.model", model);
        settings::Set("device.cpu_mhz", hardware.m_cpu_mhz);
        settings::Set("device.memory_mb", hardware.m_memory_mb);
        settings::Set("device.graphics_memory_mb", hardware.m_graphics_memory_mb);
    }

    static std::string Classes() {
        std::string classes;
        for (const auto& [is, name] : {std::pair(QZUtil::IsLowProfileDevice(), "low"),
                                       {QZUtil::IsMediumProfileDevice(), "medium"},
                                       {QZUtil::IsHighProfileDevice(), "high"}})
            if (is)
                classes += classes.empty() ? name : std::string(" ") + name;
        return classes.empty() ? "none" : classes;
    }

    static std::string Text(bool value) { return value ? "true" : "false"; }

    static int32_t FontSizeOf(std::string_view start) {
        for (const engine::Gui::Command& command : engine::Gui::Commands())
            if (command.m_text.starts_with(start))
                return command.m_font_size;
        return 0;
    }

    /// The font size of the developer panel's toggle, and with the panel open of its first line.
    static std::string PanelFontSizes() {
        const Ref<Node> node = Node::Create("panel");
        node->AddComponent("GameInfo");
        Step();
        const int32_t closed = FontSizeOf("打开调试界面");
        test::Tap(Vector2(30, engine::Screen::Height() - 30));
        const int32_t open = FontSizeOf("FPS: ");
        engine::Destroy(node);
        Step();
        return fmt::format("{} {}", closed, open);
    }

    /// Whether the standalone input module is on once the fight's UI root has prepared the event system.
    static std::string InputModuleAfterInit(bool on_in_scene) {
        Ref<Node> node = Node::FindInScene("EventSystem");
        if (!node) {
            node = Node::Create("EventSystem");
            node->AddComponent<canvas::EventSystem>();
            node->AddComponent<canvas::StandaloneInputModule>();
        }
        const Ref<canvas::StandaloneInputModule> module = node->GetComponent<canvas::StandaloneInputModule>();
        module->SetEnabled(on_in_scene);
        GUIMgr::InitEvent();
        return module->IsEnabled() ? "on" : "off";
    }

    /// Whether the outline of a camera's view stays on its node, and how many lines it draws in a frame.
    static std::string ViewOutline() {
        const Ref<Node> node = Node::Create("eye");
        node->SetPosition({0, 10, 0});
        node->SetLocalEulerAngles({45, 0, 0});
        node->AddComponent<engine::Camera>();
        node->AddComponent<CameraViewportEditor>();
        Step();
        Step();
        const bool kept = static_cast<bool>(node->GetComponent<CameraViewportEditor>());
        const size_t lines = engine::DebugLines::Current().size();
        engine::Destroy(node);
        Step();
        return fmt::format("{} {}", kept ? "kept" : "removed", lines);
    }

    static std::string QuickLoginUser() {
        ConfigUtil::Init();
        Const::State().IS_RELEASE = true;
        ConfigUtil::ModifyField(ConfigType::USE_QUICK_LOGIN, JSONObject(true));
        ConfigUtil::ModifyField(ConfigType::QUICK_LOGIN_KEY, JSONObject(77));
        BinDatabase::State().s_curr_uid = 5;
        BinDatabase::State().s_login_over = false;
        UtilUserData::SetUserId(5);
        const std::string users = fmt::format("{} {}", BinDatabase::UserId(), UtilUserData::GetUserId());
        Const::State().IS_RELEASE = false;
        return users;
    }

    static std::string SceneCameraInput() {
        const Ref<Node> node = Node::Create("map_camera");
        node->AddComponent<engine::Camera>();
        const Ref<SceneCamera> camera = node->AddComponent<SceneCamera>();
        const std::string input = camera->useMouse ? "mouse" : "touch";
        engine::Destroy(node);
        Step();
        return input;
    }

    static std::string ResourceLevel() {
        ResMgr::InitResourceLevel();
        return std::string(EnumName(static_cast<RESOURCE_LEVEL>(ResMgr::GetResourceLevel())));
    }

    static std::string FrameRate() {
        Const::InitFrameRate();
        return std::to_string(Const::State().FrameRate);
    }

    /// The guides that a trigger marked for a test run starts over two matching actions, when its condition fails.
    std::string GuidesOfATestTrigger() {
        const Ref<behaviour::BehaviourTree> tree = Node::Create("guide")->AddComponent<behaviour::BehaviourTree>();
        tree->Load(R"({"type": "TriggerActionSelector", "children": [
            {"type": "TriggerGuide", "fields": {"_testTriggerOnce": true, "GuideId": 3, "ActionTypes": [100]},
             "children": [{"type": "TriggerCondition", "fields": {"Condition": {"Type": 2, "ID": "Main"}}}]}]})");
        Lua().SetGlobal("tree", tree);
        RunLua(R"(
            local Trigger = BTGuide.Trigger
            Trigger.TriggerGuide.OnCheck = function() return false end
            Trigger.TriggerCondition.OnCheck = function() return false end
            Trigger.TriggerGuide.OnStartGuide = function(guide) started[#started + 1] = guide end
            started = {}
            for _ = 1, 2 do
                Trigger.TriggerActionSelector.ActionType = 100
                tree:Tick()
            end
            started = table.concat(started, " "))");
        const std::string started = Lua().GetGlobal("started").AsText();
        engine::Destroy(tree->GetNode());
        return started.empty() ? "none" : started;
    }

    static std::string FacebookStarted() {
        StatFacebook::Init();
        Step();
        return Text(sdk::Social::IsInitialized());
    }
};

TEST_F(PlatformRules, EachPlatformGetsItsOwnAnswer) {
    const Ask classes = [] { return Classes(); };
    const Ask ad_cache_within_apple_limit = [] { return Text(QZUtil::CheckAdCacheCount(5000, 1)); };
    const Ask ad_cache_within_android_limit = [] { return Text(QZUtil::CheckAdCacheCount(1, 5000)); };
    const Ask keyboard = [] {
        sdk::TextPlugin::Inject::KeyboardHeightChange(420);
        return fmt::format("{}", QZUtil::GetKeyboardHeight());
    };
    const Ask panel_fonts = [] { return PanelFontSizes(); };
    const Ask module_off_in_scene = [] { return InputModuleAfterInit(false); };
    const Ask module_on_in_scene = [] { return InputModuleAfterInit(true); };
    const Ask outline = [] { return ViewOutline(); };
    const Ask quick_login = [] { return QuickLoginUser(); };
    const Ask map_input = [] { return SceneCameraInput(); };
    const Ask resource_level = [] { return ResourceLevel(); };
    const Ask frame_rate = [] { return FrameRate(); };
    const Ask facebook = [] { return FacebookStarted(); };
    const Ask test_trigger = [this] { return GuidesOfATestTrigger(); };
    const Ask crash_id = [] { return Const::BUGLY_APP_ID(); };
    const Ask pack_line = [this] {
        (void)GooglePackConfig::self();
        return Text(m_log.Contains("[GAP] Use Google Asset Pack"));
    };

    const Rule rules[] = {
        // An Android device is rated by its hardware alone, whatever model it names.
        {"Android device class", "Android", false, "iPhone12,1", {"1501", "2001", "1024"}, classes, "medium"},
        {"Android device class", "Android", false, "", {"1501", "2000", "1024"}, classes, "low"},
        {"Android device class", "Android", false, "", {"2201", "3001", "1024"}, classes, "high"},
        // An Apple device is rated by its model's kind and generation alone.
        {"Apple device class", "IPhone", false, "iPhone12,1", kWeak, classes, "high"},
        {"Apple device class", "IPhone", false, "iPhone9,1", kWeak, classes, "medium"},
        {"Apple device class", "IPhone", false, "iPhone8,4", {}, classes, "low"},
        {"Apple device class", "IPhone", false, "iPad7,1", {}, classes, "medium high"},
        {"Apple device class", "IPhone", false, "iPad6,11", {}, classes, "low"},
        {"Apple device class", "IPhone", false, "iPod9,1", {}, classes, "low"},
        {"Apple device class", "IPhone", false, "Pixel 7", {}, classes, "low"},
        // Elsewhere a device is in no class.
        {"device class elsewhere", "Windows", false, "", {"3000", "4000", "4096"}, classes, "none"},
        {"device class elsewhere", "Windows", true, "", {}, classes, "none"},
        {"device class elsewhere", "Mac", false, "iPad8,1", {}, classes, "none"},
        {"device class elsewhere", "Linux", false, "", kWeak, classes, "none"},
        // What the device classes choose.
        {"resource level", "Android", false, "", kWeak, resource_level, "low"},
        {"resource level", "IPhone", false, "iPad7,1", {}, resource_level, "medium"},
        {"resource level", "Windows", false, "", kWeak, resource_level, "high"},
        {"frame rate", "IPhone", false, "iPhone12,1", kWeak, frame_rate, "60"},
        {"frame rate", "Android", false, "", {}, frame_rate, "60"},
        {"frame rate", "Windows", false, "", {}, frame_rate, "30"},
        // The memory limit for cached ads is the platform's own; there is none off the phones.
        {"ad cache limit", "Android", false, "", {"3000", "500", "4096"}, ad_cache_within_apple_limit, "false"},
        {"ad cache limit", "Android", false, "", {"3000", "500", "4096"}, ad_cache_within_android_limit, "true"},
        {"ad cache limit", "IPhone", false, "iPhone12,1", {"3000", "500", "4096"}, ad_cache_within_apple_limit, "true"},
        {"ad cache limit",
         "IPhone",
         false,
         "iPhone12,1",
         {"3000", "500", "4096"},
         ad_cache_within_android_limit,
         "false"},
        {"ad cache limit", "Windows", false, "", {"3000", "500", "4096"}, ad_cache_within_android_limit, "false"},
        {"ad cache limit", "Linux", false, "", {"3000", "500", "4096"}, ad_cache_within_apple_limit, "false"},
        // The keyboard's height is the text plugin's on the phones, and a fixed guess elsewhere.
        {"keyboard height", "Android", false, "", {}, keyboard, "420"},
        {"keyboard height", "IPhone", false, "", {}, keyboard, "420"},
        {"keyboard height", "Windows", false, "", {}, keyboard, "300"},
        {"keyboard height", "Mac", true, "", {}, keyboard, "300"},
        {"keyboard height", "Linux", false, "", {}, keyboard, "300"},
        // The developer panel writes larger on the phones; the Windows editor's follows the screen's height of 960.
        {"developer panel font", "Android", false, "", {}, panel_fonts, "30 30"},
        {"developer panel font", "IPhone", false, "", {}, panel_fonts, "30 30"},
        {"developer panel font", "Linux", false, "", {}, panel_fonts, "24 24"},
        {"developer panel font", "Mac", true, "", {}, panel_fonts, "24 24"},
        {"developer panel font", "Windows", false, "", {}, panel_fonts, "24 24"},
        {"developer panel font", "Windows", true, "", {}, panel_fonts, "24 21"},
        // The fight turns the mouse's input module on in the Windows editor and keeps the scene's choice elsewhere.
        {"fight input module", "Windows", true, "", {}, module_off_in_scene, "on"},
        {"fight input module", "Windows", false, "", {}, module_off_in_scene, "off"},
        {"fight input module", "Mac", true, "", {}, module_off_in_scene, "off"},
        {"fight input module", "Linux", false, "", {}, module_off_in_scene, "off"},
        {"fight input module", "Linux", false, "", {}, module_on_in_scene, "on"},
        {"fight input module", "Android", false, "", {}, module_on_in_scene, "on"},
        {"fight input module", "IPhone", false, "", {}, module_on_in_scene, "on"},
        // The outline of a camera's view is drawn off the phones and removes itself on them.
        {"camera view outline", "Android", false, "", {}, outline, "removed 0"},
        {"camera view outline", "IPhone", false, "", {}, outline, "removed 0"},
        {"camera view outline", "Windows", false, "", {}, outline, "kept 4"},
        {"camera view outline", "Linux", false, "", {}, outline, "kept 4"},
        // The editor logs in as the quick-login user even in a release build, until the login is over.
        {"quick login in the editor", "Android", false, "", {}, quick_login, "5 5"},
        {"quick login in the editor", "Windows", false, "", {}, quick_login, "5 5"},
        {"quick login in the editor", "Windows", true, "", {}, quick_login, "77 77"},
        // Map cameras follow the mouse in an editor and the touches elsewhere.
        {"map camera input", "Windows", true, "", {}, map_input, "mouse"},
        {"map camera input", "Windows", false, "", {}, map_input, "touch"},
        {"map camera input", "Android", false, "", {}, map_input, "touch"},
        // The editor starts no social SDK.
        {"social SDK start", "Windows", true, "", {}, facebook, "false"},
        {"social SDK start", "Android", false, "", {}, facebook, "true"},
        // A trigger marked for a test run starts its guide once, whatever its conditions, inside the editor only.
        {"guide test trigger", "Windows", true, "", {}, test_trigger, "3"},
        {"guide test trigger", "Android", false, "", {}, test_trigger, "none"},
        // Asked once for the process: the crash-report id of a debug build off Android.
        {"crash report id", "Windows", false, "", {}, crash_id, "0000000004"},
        // Asset packs exist on Android only, so only there is their switch logged.
        {"asset pack log line", "Linux", false, "", {}, pack_line, "false"},
    };
    engine::Screen::SetResolution(1280, 960);
    Const::State().IS_RELEASE = false;
    for (const Rule& rule : rules) {
        Report(rule.m_platform, rule.m_editor, rule.m_model, rule.m_hardware);
        EXPECT_EQ(rule.m_ask(), rule.m_expected)
            << rule.m_rule << " on " << rule.m_platform << (rule.m_editor ? " as editor" : "") << " " << rule.m_model;
    }
}

}  // namespace
}  // namespace kavo
