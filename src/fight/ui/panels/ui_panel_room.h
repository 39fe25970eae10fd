#pragma once

#include <functional>
#include <string>

#include "fight/ui/frame/ui_base.h"
#include "platform/canvas/button.h"
#include "platform/canvas/input_field.h"

namespace kavo {

/// Creates or enters a network room by its number. Its owner sets what the buttons do; a button without an action
/// does nothing.
class UIPanelRoom : public UIBase {
public:
    using RoomAction = std::function<void()>;

    void Init() override;
    void UnInitData() override {}
    std::string GetInputString() const;
    void SetInputString(std::string roomId);

    void OnClickCloseBtn() { Run(OnClickClose); }
    void OnClickCreateBtn() { Run(OnClickCreate); }
    void OnClickEnterBtn() { Run(OnClickEnter); }
    void OnClickEnterGameBtn() { Run(OnClickEnterGame); }

    RoomAction OnClickClose;
    RoomAction OnClickCreate;
    RoomAction OnClickEnter;
    RoomAction OnClickEnterGame;
    Ref<canvas::Button> BtnClose;
    Ref<canvas::Button> BtnCreateRoom;
    Ref<canvas::Button> BtnEnterRoom;
    Ref<canvas::Button> BtnEnterGame;
    Ref<canvas::InputField> inputField;

private:
    static void Run(const RoomAction& action) {
        if (action)
            action();
    }
};

}  // namespace kavo
