#include <fmt/format.h>

#include "app/bindings.h"
#include "app/qz_util/environment.h"
#include "base/console.h"
#include "base/parse.h"
#include "core/bus/msg_manager.h"
#include "core/config/const.h"
#include "core/config/login_model.h"
#include "platform/engine/class_registry.h"
#include "resources/update/asset_update_manager.h"
#include "ui/controls/tabs/tab_group.h"
#include "ui/framework/plugins/plugin_manager.h"
#include "ui/framework/windows/window_base.h"

/// The plugin "Error": a pop-up with a text and up to two buttons, each of which closes it and then broadcasts the key
/// that the opener gave. "Error:action_open" takes, all optional: "content", "err_title", "err_code", "button_num",
/// "has_close_btn", the labels "center_btn_lb", "left_btn_lb" and "right_btn_lb", and the keys "ok_callback",
/// "left_callback" and "right_callback".
namespace kavo {
namespace {

constexpr int32_t kDiskFullTextId = 10096;
constexpr int32_t kOkTextId = 62031;
constexpr int32_t kDepthAboveBasic = 101;

class ErrorCtl final : public WindowBaseCtl {
public:
    static void Init() {
        MsgManager::AddListener("system:action_disk_full", action_handle_disk_full);
        MsgManager::AddListener("system:action_disk_full_call_back", action_disk_full_call_back);
    }

    Routine action_open(Params param) override {
        // Read before anything is rendered: a value that is no number refuses the message and leaves the window as
        // it was, instead of showing the template with both button forms and both close tabs.
        int32_t err_code = 0;
        int32_t button_num = 1;
        try {
            err_code = CountOf(param, "err_code", 0);
            button_num = CountOf(param, "button_num", 1);
        } catch (const TypeError&) {
            // The bus's forced route has already made a closed window visible.
            if (!m_is_open)
                GetNode()->SetActive(false);
            throw;
        }
        co_await WindowBaseCtl::action_open(param);
        ClearParam(param);
        m_ok_callback = param.Get("ok_callback").ToString();
        m_left_call_back = param.Get("left_callback").ToString();
        m_right_call_back = param.Get("right_callback").ToString();
        m_err_code = err_code;

        AddParam(param, "left_lb", param.Get("left_btn_lb"));
        AddParam(param, "right_lb", param.Get("right_btn_lb"));
        AddParam(param, "center_lb", param.Get("center_btn_lb"));
        AddParam(param, "button_num", button_num);
        AddParam(param, "err_desc", param.Get("content"));
        for (const char* key : {"err_title", "has_close_btn"})
            if (param.Contains(key))
                AddParam(param, key, param.Get(key));
        RenderView(param);
        m_is_open = true;
    }

    Routine action_close(Params param) override {
        m_is_open = false;
        ClearParam(param);
        RenderView(param);
        co_return;
    }

    void action_close_btn(Params param) { CloseThen(param, ""); }
    void action_left_btn(Params param) { CloseThen(param, m_left_call_back); }
    void action_right_btn(Params param) { CloseThen(param, m_right_call_back); }
    void action_center_btn(Params param) {
        const bool has_callback = !m_ok_callback.empty();
        if (CloseThen(param, m_ok_callback) && !has_callback)
            CloseWindow(m_err_code);
    }

    /// How the scripts restart the client.
    void action_err_reload() { MsgManager::Broadcast("system:reload"); }

private:
    /// A number, or a text that holds a whole one, as scripts that pass on a server's JSON may give it.
    static int32_t CountOf(const Params& param, const char* key, int32_t absent) {
        const Value value = param.Get(key);
        if (value.IsNil())
            return absent;
        if (value.IsNumber())
            return value.To<int32_t>();
        if (const std::optional<int32_t> parsed = value.IsText() ? TryParseInt(value.AsText()) : std::nullopt)
            return *parsed;
        throw TypeError(fmt::format(R"("Error:action_open" takes a number as "{}", not {} {:?})", key, value.KindName(),
                                    value.ToString()));
    }

    static void action_handle_disk_full() {
        AssetUpdateManager::SetDiskFull();
        MsgManager::Broadcast("Error:action_open", {{"content", LoginModel::GetAccountErrLabel(kDiskFullTextId)},
                                                    {"ok_callback", "system:action_disk_full_call_back"}});
    }
    static void action_disk_full_call_back(Params) { QZUtil::Quit(); }

    static void CloseWindow(int32_t err_code) {
        if (err_code >= 30000 && err_code <= 39999)
            console::LogError("CloseWindow");
    }

    /// Whether the window was open. A button pressed again during the closing animation, or sent to the closed
    /// window, only closes it: the keys of one opening are sent once.
    bool CloseThen(const Params& param, std::string callback) {
        const bool was_open = std::exchange(m_is_open, false);
        ClearParam(param);
        MsgManager::Broadcast("Error:action_close", Params::New());
        if (was_open && !callback.empty())
            MsgManager::Broadcast(callback, Params::New());
        return was_open;
    }

    std::string m_ok_callback;
    std::string m_left_call_back;
    std::string m_right_call_back;
    int32_t m_err_code = 0;
    bool m_is_open = false;
};

class ErrorView final : public WindowBaseView {
public:
    void view_init(Params) override {
        m_ui_container.Prepare({"error_root", "error_desc", "info_root", "close_btn_tab_root"});
        for (const char* tab : {"on_tab", "off_tab"})
            m_close_tabs.AddTab(m_ui_container["close_btn_tab_root"][tab].transform());
        SetWindowDepth(Const::State().LAYER_BASIC + kDepthAboveBasic);
    }

    Routine view_open(Params view_table) override {
        GetNode()->SetActive(true);
        PlayWindowTween(true);
        if (view_table.Contains("err_title"))
            m_ui_container["info_root"]["title_lb"].SetText(view_table.Get("err_title").ToString());
        m_close_tabs.SetTab(view_table.Get("has_close_btn") == Value(true) ? "on_tab" : "off_tab");
        m_ui_container["error_desc"].SetText(view_table.Get("err_desc").ToString());
        ShowButtons(view_table);
        co_await NextFrame();
    }

    Routine view_close(Params) override {
        if (PlayWindowTween(false))
            co_await NextFrame();
        else
            GetNode()->SetActive(false);
    }

private:
    void ShowButtons(const Params& view_table) {
        const int64_t count = view_table.Get("button_num").AsInteger();
        const UITransform one = m_ui_container["one_button_tab"];
        const UITransform two = m_ui_container["two_button_tab"];
        one.SetActive(count == 1);
        two.SetActive(count != 0 && count != 1);

        const auto label = [&](UITransform button, const char* key, std::string fallback = {}) {
            const std::string given = view_table.Get(key).ToString();
            if (button.transform()->ActiveInHierarchy() && !(given.empty() && fallback.empty()))
                button.SetText(given.empty() ? fallback : given);
        };
        label(one["center_btn"], "center_lb", LoginModel::GetLoginAccountLabel(kOkTextId));
        label(two["left_btn"], "left_lb");
        label(two["right_btn"], "right_lb");
    }

    TabGroup m_close_tabs;
};

}  // namespace

void RegisterErrorWindow() {
    PluginManager::DefineClass("ErrorCtl", {ErrorCtl::Init});
    engine::RegisterClass<ErrorCtl, WindowBaseCtl>("ErrorCtl")
        .Method("action_close_btn", &ErrorCtl::action_close_btn)
        .Method("action_center_btn", &ErrorCtl::action_center_btn)
        .Method("action_left_btn", &ErrorCtl::action_left_btn)
        .Method("action_right_btn", &ErrorCtl::action_right_btn)
        .Method("action_err_reload", &ErrorCtl::action_err_reload);
    engine::RegisterClass<ErrorView, WindowBaseView>("ErrorView");
}

}  // namespace kavo
