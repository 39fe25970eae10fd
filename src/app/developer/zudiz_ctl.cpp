/*
 * Runs the menu that picks a server environment and sets options for testing. Opening it restores
 * a stored preference, then either enters the environment that the configuration names or waits
 * for a button. The buttons reach their handlers through the names registered at the end, and most
 * handlers change some state and render the view again. Every way into the game passes through
 * `Enter`, which records the environment before it announces the loading and closes the menu.
 */
#include "app/bindings.h"
#include "app/debug/auto_test.h"
#include "app/developer/zudiz_view.h"
#include "app/qz_util/messages.h"
#include "base/parse.h"
#include "base/settings.h"
#include "base/text.h"
#include "core/bus/msg_manager.h"
#include "core/config/built_in_text.h"
#include "core/config/config_util.h"
#include "core/config/const.h"
#include "core/config/url_replace_model.h"
#include "platform/engine/class_registry.h"
#include "platform/engine/clock.h"
#include "platform/engine/device.h"
#include "platform/engine/preferences.h"
#include "ui/framework/account/account_login_model.h"
#include "ui/framework/plugins/plugin_manager.h"

namespace kavo {
namespace {

using Environment = BACKSTAGE_SELECT_TYPE;

constexpr const char* kShowDocIdPreference = "offline:show_doc_id_checkbox";
constexpr int32_t kLowestFrameRate = 30;
constexpr int32_t kHighestFrameRate = 60;

void ShowError(const char* text) {
    MsgManager::Broadcast("Error:action_open", {{"content", text}});
}

/// 0 goes back to the stored account.
void SetQuickLogin(int32_t uid) {
    // This field is false either way. A uid of 12345 stores true and 12345, and 0 stores false and
    // 0, after which the same uid can be entered again without being refused as unchanged.
    ConfigUtil::ModifyField(ConfigType::IsAccountReplaced, JSONObject(false));
    ConfigUtil::ModifyField(ConfigType::USE_QUICK_LOGIN, JSONObject(uid != 0));
    ConfigUtil::ModifyField(ConfigType::QUICK_LOGIN_KEY, JSONObject(uid));
}

// Acts on Android only; elsewhere a test is neither started nor stopped. "7|1.2" starts test "7"
// with version "1.2", while "7" or "7|1|2" has the wrong number of parts and stops the test.
void CheckAutoTest(const Params& param) {
    if (engine::Device::Platform() != engine::PlatformKind::Android)
        return;
    const std::vector<std::string> parts = Split(Trim(param.Get("auto_test_id_desc").ToString()), '|');
    if (parts.size() == 2)
        AutoTest::StartTest(parts[0], parts[1]);
    else
        AutoTest::StopTest();
}

/// The developer menu, which builds other than the release open once, before anything else. Choosing a server
/// environment starts the game.
class ZUdizCtl final : public WindowBaseCtl {
public:
    // The order matters, because `DevelopmentVariant` uses the value as an index.
    KAVO_MEMBER_ENUM(DEV_PLATFORM_TYPE, Base, alpha, beta, gamma);

    // The parameters are taken by value because the routine can suspend in the base class's
    // opening and needs them afterwards.
    Routine action_open(Params param) override {
        co_await WindowBaseCtl::action_open(param);
        // The first opening finds no stored choice and writes the current one. Only a stored 1
        // turns the setting on.
        if (engine::Preferences::HasKey(kShowDocIdPreference))
            Const::ShowDocId = engine::Preferences::GetInt(kShowDocIdPreference) == 1;
        else
            engine::Preferences::SetInt(kShowDocIdPreference, Const::ShowDocId);
        cur_type = DEV_PLATFORM_TYPE::Base;
        m_show_select_meau = false;
        RenderView(param);

        const JSONObject common = JSONObject(ReadBuiltInText("Config/game_config"))["common"];
        // "ENTER_DEBUG_ENV" stands in for a button press. The routine ends here, so the version
        // check below is not broadcast.
        if (const std::optional<Environment> preset = PresetEnvironment(common["ENTER_DEBUG_ENV"]))
            co_return Enter(*preset, param);
        // A missing entry counts as false, since its value is read only when it exists.
        const JSONObject personal = common["ENV_PERSON_VERSION"];
        MsgManager::Broadcast("ZUdiz:action_check_version", {{"is_person_version", personal && personal.b()}});
    }

    Routine action_close(Params param) override {
        RenderView(param);
        // Makes the function a coroutine; without it, a Routine would have to be returned by hand.
        co_return;
    }

    void action_check_version(Params param) {
        AddParam(param, "is_person_version", param.Get("is_person_version"));
        RenderView(param);
    }

    template <Environment Chosen>
    void Use(Params param) {
        // Only the dev button looks at the chosen variant. With alpha chosen it enters alpha_dev,
        // while the test button enters test whatever the variant is.
        Enter(Chosen == Environment::dev ? DevelopmentVariant() : Chosen, param);
        RenderView(param);
    }

    void action_dev_platform_btn(Params param) {
        // Flips the flag and passes on the new value, so the first press after opening sends true.
        AddParam(param, "show_meau", m_show_select_meau = !m_show_select_meau);
        RenderView(param);
    }

    template <DEV_PLATFORM_TYPE Variant>
    void ChooseVariant(Params param) {
        // Enters nothing yet: the choice takes effect at the next press of the dev button. The
        // view gets the name in lower case, such as "base".
        cur_type = Variant;
        AddParam(param, "cur_type", ToLower(EnumName(Variant)));
        RenderView(param);
    }

    void action_set_uid_btn(Params param) {
        // Text that is not a number becomes 0, so "abc", "0" and "-5" all end in the same message.
        const int32_t uid = TryParseInt(param.Get("login_uid_desc").ToString()).value_or(0);
        if (uid < 1)
            return ShowError("输入的UID格式不正确(全数字并且大于0，不做其他验证)。");
        if (uid == ConfigUtil::GetIntField(ConfigType::QUICK_LOGIN_KEY))
            return ShowError("UID没有发生变化");
        SetQuickLogin(uid);
        RenderView(param);
    }

    void action_clear_uid_btn(Params param) {
        SetQuickLogin(0);
        RenderView(param);
    }

    void action_new_account_btn(Params param) {
        AccountLoginModel::AccountNewGame = true;
        RenderView(param);
    }

    void action_set_rate_btn(Params param) {
        // Unreadable text is ignored without a message. A number outside the range gets one: 30
        // and 60 are accepted, 29 and 61 refused.
        const std::optional<int32_t> rate = TryParseInt(param.Get("rate_value_lb").ToString());
        if (!rate)
            return;
        if (*rate < kLowestFrameRate || *rate > kHighestFrameRate)
            return ShowError("帧数输入不合法");
        // One expression sets both the stored rate and the engine's target, which keeps them
        // equal.
        engine::Time::SetTargetFrameRate(Const::State().FrameRate = *rate);
    }

    void action_show_doc_id_checkbox() {
        Const::ShowDocId = !Const::ShowDocId;
        // Stored at once, so that the next opening of the menu restores it.
        engine::Preferences::SetInt(kShowDocIdPreference, Const::ShowDocId);
    }

    void action_download_btn() {
        if (const std::string server = settings::Text("account.auth_url"); !server.empty())
            QZUtil::OpenURL(server + "/free-storePackage?project=kavo");
    }

    void action_recording_results_btn(Params param) {
        // Started without waiting, because this handler is not a routine; the view is rendered in
        // the same call.
        StartRoutine(AutoTest::RequestRecordUpload());
        RenderView(param);
    }

    void action_recording_perform_btn(Params param) {
        StartRoutine(AutoTest::RequestExecuteUpload());
        RenderView(param);
    }

private:
    // "op" selects num, while "dev" and "test" select the environments of the same name. Any other
    // text, or a value that is not a string, gives none, and the menu waits for a button.
    static std::optional<Environment> PresetEnvironment(const JSONObject& preset) {
        const std::string name = preset.IsString() ? preset.str() : "";
        if (name == "op")
            return Environment::num;
        return name == "dev" || name == "test" ? EnumFromName<Environment>(name) : std::nullopt;
    }

    Environment DevelopmentVariant() const {
        // Has to keep the order of DEV_PLATFORM_TYPE: beta, third there, picks the third entry,
        // beta_dev. A new variant needs an entry here.
        static constexpr Environment kVariants[] = {Environment::dev, Environment::alpha_dev, Environment::beta_dev,
                                                    Environment::gamma_dev};
        return kVariants[static_cast<size_t>(cur_type)];
    }

    static void Enter(Environment environment, const Params& param) {
        // Set before the broadcast, so that whatever loads the game finds the chosen environment.
        UrlReplaceModel::BACKSTAGE_SELECT = environment;
        CheckAutoTest(param);
        MsgManager::Broadcast("system:game_load", Params::New());
        MsgManager::Broadcast("ZUdiz:action_close", Params::New());
    }

    bool m_show_select_meau = false;
    DEV_PLATFORM_TYPE cur_type = DEV_PLATFORM_TYPE::Base;
};

}  // namespace

void RegisterDeveloperMenu() {
    using Variant = ZUdizCtl::DEV_PLATFORM_TYPE;
    PluginManager::DefineClass("ZUdizCtl");
    // The name "action_check_version" also appears in the message that `action_open` broadcasts,
    // so the two have to change together. Entries bound to `JustRender` have no handler of their
    // own in this class.
    engine::RegisterClass<ZUdizCtl, WindowBaseCtl>("ZUdizCtl")
        .Method("action_check_version", &ZUdizCtl::action_check_version)
        .Method("action_check_force_enter", &ZUdizCtl::JustRender)
        .Method("action_dev_use_btn", &ZUdizCtl::Use<Environment::dev>)
        .Method("action_test_use_btn", &ZUdizCtl::Use<Environment::test>)
        .Method("action_num_use_btn", &ZUdizCtl::Use<Environment::num>)
        .Method("action_prod_use_btn", &ZUdizCtl::Use<Environment::prod>)
        .Method("action_sys_use_btn", &ZUdizCtl::Use<Environment::sys>)
        .Method("action_dev2_use_btn", &ZUdizCtl::Use<Environment::dev2>)
        .Method("action_test2_use_btn", &ZUdizCtl::Use<Environment::test2>)
        .Method("action_qat_use_btn", &ZUdizCtl::Use<Environment::qat>)
        .Method("action_art_use_btn", &ZUdizCtl::Use<Environment::art>)
        .Method("action_dev_platform_btn", &ZUdizCtl::action_dev_platform_btn)
        .Method("action_base_btn", &ZUdizCtl::ChooseVariant<Variant::Base>)
        .Method("action_alpha_btn", &ZUdizCtl::ChooseVariant<Variant::alpha>)
        .Method("action_beta_btn", &ZUdizCtl::ChooseVariant<Variant::beta>)
        .Method("action_gamma_btn", &ZUdizCtl::ChooseVariant<Variant::gamma>)
        .Method("action_set_uid_btn", &ZUdizCtl::action_set_uid_btn)
        .Method("action_clear_uid_btn", &ZUdizCtl::action_clear_uid_btn)
        .Method("action_new_account_btn", &ZUdizCtl::action_new_account_btn)
        .Method("action_set_rate_btn", &ZUdizCtl::action_set_rate_btn)
        .Method("action_show_doc_id_checkbox", &ZUdizCtl::action_show_doc_id_checkbox)
        .Method("action_report_checkbox", &ZUdizCtl::JustRender)
        .Method("action_fps_checkbox", &ZUdizCtl::JustRender)
        .Method("action_luamemory_checkbox", &ZUdizCtl::JustRender)
        .Method("action_netstatus_checkbox", &ZUdizCtl::JustRender)
        .Method("action_sdk_debug_checkbox", &ZUdizCtl::JustRender)
        .Method("action_download_btn", &ZUdizCtl::action_download_btn)
        .Method("action_recording_results_btn", &ZUdizCtl::action_recording_results_btn)
        .Method("action_recording_perform_btn", &ZUdizCtl::action_recording_perform_btn);
    ZUdizView::Register();
}

}  // namespace kavo
