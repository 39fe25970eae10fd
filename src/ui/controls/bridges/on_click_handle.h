#pragma once

#include "base/enum_names.h"
#include "platform/widgets/pointer_handler.h"

namespace kavo {

/// Turns a tap on its node into "<plugin>:action_<node name>": a message for a native window, a call of the scripts'
/// click callback for a script window or a scene.
class OnClickHandle final : public engine::Component, public widgets::PointerHandler {
public:
    /// Only `OnClick`, `OnPress` and `OnRelease` ever fire.
    KAVO_MEMBER_ENUM(Trigger, OnClick, OnMouseOver, OnMouseOut, OnPress, OnRelease, OnDoubleClick);
    /// (key, button, delay, style)
    using ScriptCallback = Delegate<void(const std::string&, Ref<Node>, float, const std::string&)>;

    /// One callback serves every click bridge.
    static void SetClickCallback(ScriptCallback callback);
    /// Runs just before each click goes to the window.
    void SetClickPreAction(Action action) { ClickPreAction = std::move(action); }

    void HandleClick();

    void OnClick() override { Fire(Trigger::OnClick); }
    void OnPress(bool pressed) override { Fire(pressed ? Trigger::OnPress : Trigger::OnRelease); }

    Trigger trigger = Trigger::OnClick;
    /// These two are for the scripts to interpret.
    float delay = 0;
    std::string style;

private:
    void Fire(Trigger event);

    Action ClickPreAction;
};

}  // namespace kavo
