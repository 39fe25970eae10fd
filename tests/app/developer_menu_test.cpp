/*
 * Works the developer menu by broadcasting its action messages and reads the results from the
 * window's nodes, the configuration and the engine. The constructor starts the configuration and
 * the managers, then collects error texts and counts game loads. Open must come first in a test,
 * because it stores the window that Part and Shown search.
 */
#include "app/debug/show_fps.h"
#include "app/manager.h"
#include "base/settings.h"
#include "core/bus/msg_manager.h"
#include "core/config/config_util.h"
#include "core/config/const.h"
#include "core/config/url_replace_model.h"
#include "game_support/game_test.h"
#include "platform/engine/assets/resources.h"
#include "platform/engine/clock.h"
#include "ui/facade/rivo/buttons.h"
#include "ui/facade/wrappers/ui_util.h"
#include "ui/framework/windows/window_manager.h"

namespace kavo {
namespace {

using Environment = BACKSTAGE_SELECT_TYPE;

class DeveloperMenu : public test::GameTest {
protected:
    DeveloperMenu() {
        Instantiate(engine::Resources::Load<Node>("BaseCameraRoot"));
        m_game = Node::Create("Game");
        Node::Create("FightGame");
        ConfigUtil::Init();
        Manager::Init();
        MsgManager::AddListener("Error:action_open",
                                [this](Params param) { m_errors.push_back(param.Get("content").ToString()); });
        MsgManager::AddListener("system:game_load", [this](Params) { ++m_loads; });
    }

    // The half second lets the window load. The result is empty if it did not open, so tests
    // assert on it before they look for parts.
    Ref<Node> Open() {
        MsgManager::Broadcast("ZUdiz:action_open", Params::New());
        RunFor(0.5);
        return m_window = WindowManager::GetPluginTrans("ZUdiz", false);
    }

    // The form's entries stand for what was typed into the window's fields. Two frames pass so
    // that the action's effects can be seen.
    static void Click(const std::string& node, const Params& form = Params::New()) {
        MsgManager::Broadcast("ZUdiz:action_" + node, form);
        Step(2);
    }

    Ref<Node> Part(std::string_view name) const {
        // Inactive nodes are searched too, as Shown has to find a part in order to report it
        // hidden.
        for (const Ref<Node> node : m_window->Subtree(Search::WithInactive))
            if (node->Name() == name)
                return node;
        return {};
    }
    // Reads the node's own flag, so a part can count as shown under a hidden parent. The name must
    // exist, because an empty result is not checked.
    bool Shown(std::string_view name) const { return Part(name)->ActiveSelf(); }

    Ref<Node> m_game;
    Ref<Node> m_window;
    std::vector<std::string> m_errors;
    int m_loads = 0;
};

TEST_F(DeveloperMenu, TakesOnlyAPositiveNewUserIdAsQuickLogin) {
    ASSERT_TRUE(Open());
    const std::pair<const char*, const char*> rejected[] = {
        {"0", "输入的UID格式不正确(全数字并且大于0，不做其他验证)。"},
        {"-3", "输入的UID格式不正确(全数字并且大于0，不做其他验证)。"},
        {"12a", "输入的UID格式不正确(全数字并且大于0，不做其他验证)。"},
        {"", "输入的UID格式不正确(全数字并且大于0，不做其他验证)。"},
    };
    for (const auto& [typed, error] : rejected) {
        m_errors.clear();
        Click("set_uid_btn", {{"login_uid_desc", typed}});
        EXPECT_THAT(m_errors, testing::ElementsAre(error)) << typed;
        // A rejected entry must also leave quick login off, not merely report the error.
        EXPECT_FALSE(ConfigUtil::GetBoolField(ConfigType::USE_QUICK_LOGIN)) << typed;
    }

    // The spaces around the number are dropped, so typing 42 without them below counts as the same
    // id and is refused as unchanged.
    Click("set_uid_btn", {{"login_uid_desc", " 42 "}});
    EXPECT_EQ(ConfigUtil::GetIntField(ConfigType::QUICK_LOGIN_KEY), 42);
    EXPECT_TRUE(ConfigUtil::GetBoolField(ConfigType::USE_QUICK_LOGIN));
    EXPECT_EQ(UiUtil::GetLabel(Part("load_status_info_lb")), "当前使用UID ：42");
    m_errors.clear();
    Click("set_uid_btn", {{"login_uid_desc", "42"}});
    EXPECT_THAT(m_errors, testing::ElementsAre("UID没有发生变化"));

    Click("clear_uid_btn");
    EXPECT_FALSE(ConfigUtil::GetBoolField(ConfigType::USE_QUICK_LOGIN));
    EXPECT_EQ(UiUtil::GetLabel(Part("load_status_info_lb")), "当前走正常账号流程");
}

TEST_F(DeveloperMenu, TakesAFrameRateFromThirtyToSixty) {
    ASSERT_TRUE(Open());
    // The last number is the running total of errors, since m_errors is not cleared between cases:
    // 29 makes it 1, 61 makes it 2, and abc adds none. The rate stays at 60 after 29 instead of
    // being raised to 30.
    const std::tuple<const char*, int32_t, size_t> cases[] = {
        {"30", 30, 0}, {"60", 60, 0}, {"29", 60, 1}, {"61", 60, 2}, {"abc", 60, 2}};
    for (const auto& [typed, rate, errors] : cases) {
        Click("set_rate_btn", {{"rate_value_lb", typed}});
        EXPECT_EQ(Const::State().FrameRate, rate) << typed;
        EXPECT_EQ(engine::Time::TargetFrameRate(), rate) << typed;
        EXPECT_EQ(m_errors.size(), errors) << typed;
    }
}

TEST_F(DeveloperMenu, EachOpeningSummarisesTheDeviceAndTurnsTheDebugSwitchesOff) {
    // Set before opening, which is when the summary is written. 5800 MB reads 5.8GB, so memory is
    // divided by 1000; 1024 would give 5.7.
    settings::Set("device.cpu_mhz", "2400");
    settings::Set("device.memory_mb", "5800");
    settings::Set("device.graphics_memory_mb", "3072");
    // Both switches and the frame rate display start on, so that the opening has something to turn
    // off.
    Const::PROFILE_REPORT = Const::SDK_DEBUG = true;
    m_game->AddComponent<ShowFPS>();
    ASSERT_TRUE(Open());
    EXPECT_FALSE(Const::PROFILE_REPORT || Const::SDK_DEBUG);
    EXPECT_FALSE(m_game->GetComponent<ShowFPS>()->IsEnabled());
    EXPECT_THAT(UiUtil::GetLabel(Part("profile_lb")), testing::StartsWith("CPU:2.4GHz  RAM:5.8GB  Graphics:3GB  "));

    // The click carries no form, so the box is ticked beforehand to give the action its new state.
    RIVO::SetCheckBox(true, Part("fps_checkbox"), {}, true);
    Click("fps_checkbox");
    EXPECT_TRUE(m_game->GetComponent<ShowFPS>()->IsEnabled());

    // An odd number of flips ends opposite to the start, whichever value that was.
    const bool shown = Const::ShowDocId;
    Click("show_doc_id_checkbox");
    Click("show_doc_id_checkbox");
    Click("show_doc_id_checkbox");
    EXPECT_EQ(Const::ShowDocId, !shown);
}

TEST_F(DeveloperMenu, ALaterOpeningOffersOnlyTheEnvironmentChosenBefore) {
    ASSERT_TRUE(Open());
    Click("dev_platform_btn");
    EXPECT_TRUE(Shown("select_platform_meau"));
    Click("beta_btn");
    EXPECT_EQ(UiUtil::GetLabel(Part("dev_type_root")->Find("label")), "beta");
    // The environment joins two choices: beta from the platform menu and dev from this button.
    Click("dev_use_btn");
    EXPECT_EQ(UrlReplaceModel::BACKSTAGE_SELECT, Environment::beta_dev);
    EXPECT_EQ(m_loads, 1);
    // Gives the first window time to go before the menu is opened again.
    RunFor(1);

    ASSERT_TRUE(Open());
    EXPECT_TRUE(Shown("dev_root"));
    for (const char* other : {"test_use_btn", "num_use_btn", "qat_use_btn", "art_use_btn"})
        EXPECT_FALSE(Shown(other)) << other;
    EXPECT_FALSE(Shown("select_platform_meau"));
    // The platform label is back at base, although beta was picked before.
    EXPECT_EQ(UiUtil::GetLabel(Part("dev_type_root")->Find("label")), "base");
}

}  // namespace
}  // namespace kavo
