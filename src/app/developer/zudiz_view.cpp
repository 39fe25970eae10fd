/*
 * Runs the developer menu. Each opening refills the inputs and labels from the stored
 * configuration, switches the debug toggles off and resets the platform menu, while the handlers
 * published in Register react to single buttons afterwards. The chosen environment is static, so
 * it outlives a closed window and decides which entries the next opening leaves visible. The two
 * tables below tie widget names to environments and to switch functions, and both the opening and
 * the handlers work from them.
 */
#include "app/developer/zudiz_view.h"

#include <filesystem>

#include <fmt/format.h>

#include "app/debug/auto_test.h"
#include "app/debug/show_fps.h"
#include "app/debug/show_lua_memory.h"
#include "app/qz_util/environment.h"
#include "base/console.h"
#include "base/number_format.h"
#include "core/config/config_util.h"
#include "core/config/const.h"
#include "core/time/util_time.h"
#include "net/endpoint/show_network.h"
#include "platform/engine/application.h"
#include "platform/engine/class_registry.h"
#include "platform/engine/device.h"
#include "platform/widgets/event_camera.h"
#include "resources/facade/res_mgr.h"
#include "ui/facade/rivo/buttons.h"
#include "ui/facade/rivo/inputs.h"

namespace kavo {
namespace {

using Environment = BACKSTAGE_SELECT_TYPE;

constexpr float kHoldSeconds = 3;
constexpr const char* kLeftoverConfiguration = "developer_config.json";
constexpr const char* kNewAccountMode = "当前使用新账号";

// The widget that stands for each environment. Environment::online has no row, because
// HideOtherEnvironments takes it to mean that nothing has been chosen yet.
constexpr std::pair<Environment, const char*> kEnvironmentEntries[] = {
    {Environment::dev, "dev_root"},        {Environment::test, "test_use_btn"}, {Environment::num, "num_use_btn"},
    {Environment::prod, "prod_use_btn"},   {Environment::sys, "sys_use_btn"},   {Environment::dev2, "dev2_use_btn"},
    {Environment::test2, "test2_use_btn"}, {Environment::qat, "qat_use_btn"},   {Environment::art, "art_use_btn"},
};

// Switching on creates the overlay if the node lacks it. Switching off only looks for an existing
// one, so that no component is created just to be disabled, and a missing one is skipped.
template <class Overlay>
void ShowOverlay(bool status) {
    const Ref<Node> game = Node::FindInScene("Game");
    if (const Ref<Overlay> overlay = status ? game->GetOrAddComponent<Overlay>() : game->GetComponent<Overlay>())
        overlay->SetEnabled(status);
}

/// A toggle below "bottom", and what it switches.
struct DebugSwitch {
    const char* m_toggle;
    void (*m_apply)(bool status);
};

// The position of a row is part of its meaning: Register binds the checkbox handlers by index
// through ApplySwitch. A row inserted in the middle shifts the later ones, and their indices in
// Register must move with them.
constexpr DebugSwitch kSwitches[] = {
    {"report_checkbox", [](bool status) { Const::PROFILE_REPORT = status; }},
    {"fps_checkbox", ShowOverlay<ShowFPS>},
    {"luamemory_checkbox", ShowOverlay<ShowLuaMemory>},
    {"netstatus_checkbox", ShowOverlay<ShowNetwork>},
    {"sdk_debug_checkbox", [](bool status) { Const::SDK_DEBUG = status; }},
};

std::string QuickLoginKey() {
    return std::to_string(ConfigUtil::GetIntField(ConfigType::QUICK_LOGIN_KEY));
}

std::string DeviceSummary() {
    // Converts to float before dividing, so the fraction survives: 2400 MHz over 1000 gives 2.4,
    // where an integer division would give 2.
    const auto scaled = [](int32_t value, float unit) { return FormatNumber(static_cast<float>(value) / unit, "#.#"); };
    return fmt::format("CPU:{}GHz  RAM:{}GB  Graphics:{}GB  {}", scaled(engine::Device::ProcessorMhz(), 1000),
                       scaled(engine::Device::MemoryMb(), 1000), scaled(engine::Device::GraphicsMemoryMb(), 1024),
                       ResMgr::IsLowProfileDevice()      ? "低端机"
                       : ResMgr::IsMediumProfileDevice() ? "中端机"
                                                         : "高端机");
}

}  // namespace

void ZUdizView::view_init(Params) {
    m_ui_container.Prepare({"bg_icon", "select_platform_meau"});
    // With an error code the removal does not throw. A file that is already gone is the normal
    // case, and any other failure is ignored too.
    std::error_code absent;
    std::filesystem::remove(std::filesystem::path(engine::Application::PersistentDataPath()) / kLeftoverConfiguration,
                            absent);
}

Routine ZUdizView::view_open(Params) {
    RIVO::SetInputText(QuickLoginKey(), m_ui_container["login_uid_input"].transform());
    RIVO::SetInputText(std::to_string(Const::State().FrameRate), m_ui_container["rate_input"].transform());
    RIVO::SetCheckBox(Const::ShowDocId, m_ui_container["show_doc_id_checkbox"].transform());
    GetNode()->SetActive(true);
    PlayWindowTween(true);

    ShowAccountMode();
    m_ui_container["build_time"].SetText("Build Time ：" + Util::SecToYMDHMS(Const::BUILD_VERSION_TIME()));
    SetProfileInfo();
    // Both recording buttons are visible only while a test ID is set.
    for (const char* button : {"recording_results_btn", "recording_perform_btn"})
        m_ui_container[button].SetActive(!AutoTest::GetTestId().empty());
    m_ui_container["select_platform_meau"].SetActive(false);
    // Goes through the same handler as the type buttons, so the label starts at "base" whatever it
    // showed before.
    set_dev_type({{"cur_type", "base"}});
    HideOtherEnvironments();
    // Nothing is awaited here, but this statement is what makes the function a coroutine that
    // yields a Routine.
    co_return;
}

// Reads the stored flags anew at each call. A replaced account wins over quick login, so with both
// flags set the label shows the new-account text and no UID.
void ZUdizView::ShowAccountMode() {
    std::string mode = "当前走正常账号流程";
    if (ConfigUtil::GetBoolField(ConfigType::IsAccountReplaced))
        mode = kNewAccountMode;
    else if (ConfigUtil::GetBoolField(ConfigType::USE_QUICK_LOGIN))
        mode = "当前使用UID ：" + QuickLoginKey();
    m_ui_container["load_status_info_lb"].SetText(mode);
}

void ZUdizView::SetProfileInfo() {
    const UITransform bottom = m_ui_container["bottom"];
    bottom["profile_lb"].SetText(DeviceSummary());
    bottom["did_lb"].SetText("GID:" + QZUtil::GetDeviceId());
    // Sets the checkbox and applies the value together, so that the display and the actual state
    // agree even if a switch was left on earlier.
    for (const DebugSwitch& each : kSwitches) {
        RIVO::SetCheckBox(false, bottom[each.m_toggle].transform());
        each.m_apply(false);
    }
}

// Passes the current state of the checkbox in row Index to the function of the same row. The
// template can be defined in this source file because Register, further down, is where it is
// instantiated.
template <size_t Index>
void ZUdizView::ApplySwitch() {
    kSwitches[Index].m_apply(RIVO::GetCheckBox(m_ui_container["bottom"][kSwitches[Index].m_toggle].transform()));
}

// Online is the initial value and no Remember handler stores it, so a first opening hides nothing.
// After "view_qat_use_btn", the next opening keeps "qat_use_btn" and hides the other eight
// entries. The loop only hides; it does not reactivate an entry.
void ZUdizView::HideOtherEnvironments() {
    if (_select_type == Environment::online)
        return;
    for (const auto& [environment, entry] : kEnvironmentEntries)
        if (environment != _select_type)
            m_ui_container[entry].SetActive(false);
}

void ZUdizView::view_check_version() {
    m_ui_container["lbl_person_env"].SetText("");
    m_ui_container["init_check_root"].SetActive(false);
}

Routine ZUdizView::view_check_force_enter() {
    const auto is_held = [] {
        // Nothing may be under the pointer, so the reference is tested before its name is read.
        const Ref<Node> hovered = widgets::EventCamera::HoveredObject();
        return hovered && hovered->Name() == "set_uid_btn";
    };
    // Looks once per frame until the button is hovered, then looks again after kHoldSeconds. A
    // pointer seen at second 10 is checked at second 13; if it has left by then, the wait starts
    // over.
    do {
        while (!is_held())
            co_await EndOfFrame();
        co_await Seconds(kHoldSeconds);
    } while (!is_held());
    m_ui_container["btn_meau"].SetActive(true);
    m_ui_container["init_check_root"].SetActive(false);
}

void ZUdizView::view_dev_platform_btn(Params view_table) {
    m_ui_container["select_platform_meau"].SetActive(view_table.Get("show_meau").AsBool());
}

// Shared by the base, alpha, beta and gamma buttons; the label comes from "cur_type" in the
// parameters, not from the button's name.
void ZUdizView::set_dev_type(Params view_table) {
    m_ui_container["dev_type_root"]["label"].SetText(view_table.Get("cur_type").ToString());
}

// Puts the configured key back into the input instead of blanking it, then derives the status
// label from the same configuration.
void ZUdizView::view_clear_uid_btn() {
    RIVO::SetInputText(QuickLoginKey(), m_ui_container["login_uid_input"].transform());
    ShowAccountMode();
}

// Writes the label without consulting the configuration, so the text lasts only until the next
// ShowAccountMode.
void ZUdizView::view_new_account_btn() {
    m_ui_container["load_status_info_lb"].SetText(kNewAccountMode);
}

Routine ZUdizView::view_close(Params) {
    // A true result ends the routine with the node still active; only without a tween is the node
    // deactivated here.
    if (PlayWindowTween(false))
        co_return;
    console::LogError("-----------view_close");
    GetNode()->SetActive(false);
}

// The strings are the names by which the handlers are looked up, so renaming a C++ method is
// harmless while changing a string is not. The ApplySwitch indices follow the rows of kSwitches:
// index 1 is "fps_checkbox".
void ZUdizView::Register() {
    engine::RegisterClass<ZUdizView, WindowBaseView>("ZUdizView")
        .Method("view_check_version", &ZUdizView::view_check_version)
        .Method("view_check_force_enter", &ZUdizView::view_check_force_enter)
        .Method("view_dev_use_btn", &ZUdizView::Remember<Environment::dev>)
        .Method("view_test_use_btn", &ZUdizView::Remember<Environment::test>)
        .Method("view_num_use_btn", &ZUdizView::Remember<Environment::num>)
        .Method("view_prod_use_btn", &ZUdizView::Remember<Environment::prod>)
        .Method("view_sys_use_btn", &ZUdizView::Remember<Environment::sys>)
        .Method("view_dev2_use_btn", &ZUdizView::Remember<Environment::dev2>)
        .Method("view_test2_use_btn", &ZUdizView::Remember<Environment::test2>)
        .Method("view_qat_use_btn", &ZUdizView::Remember<Environment::qat>)
        .Method("view_art_use_btn", &ZUdizView::Remember<Environment::art>)
        .Method("view_dev_platform_btn", &ZUdizView::view_dev_platform_btn)
        .Method("view_base_btn", &ZUdizView::set_dev_type)
        .Method("view_alpha_btn", &ZUdizView::set_dev_type)
        .Method("view_beta_btn", &ZUdizView::set_dev_type)
        .Method("view_gamma_btn", &ZUdizView::set_dev_type)
        .Method("view_set_uid_btn", &ZUdizView::ShowAccountMode)
        .Method("view_clear_uid_btn", &ZUdizView::view_clear_uid_btn)
        .Method("view_new_account_btn", &ZUdizView::view_new_account_btn)
        .Method("view_report_checkbox", &ZUdizView::ApplySwitch<0>)
        .Method("view_fps_checkbox", &ZUdizView::ApplySwitch<1>)
        .Method("view_luamemory_checkbox", &ZUdizView::ApplySwitch<2>)
        .Method("view_netstatus_checkbox", &ZUdizView::ApplySwitch<3>)
        .Method("view_sdk_debug_checkbox", &ZUdizView::ApplySwitch<4>);
}

}  // namespace kavo
