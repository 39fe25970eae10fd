/*
 * Looks up the room panel's buttons and its number field, and passes each click through a member
 * function to the action that the owner has set.
 */
#include "fight/ui/panels/ui_panel_room.h"

#include "fight/ui/components/ui_item.h"

namespace kavo {

using KavoGame::UIItem;

void UIPanelRoom::Init() {
    UIBase::Init();
    BtnClose = UIItem::GetChildComp<canvas::Button>(m_root, "panel/BtnClose");
    BtnCreateRoom = UIItem::GetChildComp<canvas::Button>(m_root, "panel/BtnCreateRoom");
    BtnEnterRoom = UIItem::GetChildComp<canvas::Button>(m_root, "panel/BtnEnterRoom");
    BtnEnterGame = UIItem::GetChildComp<canvas::Button>(m_root, "panel/BtnEnterGame");
    inputField = UIItem::GetChildComp<canvas::InputField>(m_root, "panel/InputRoomNum");
    const auto bind = [](const Ref<canvas::Button>& button, auto handler) {
        if (button)
            button->m_on_click = handler;
    };
    // The action is read at the time of the click, so the owner may set or replace it after Init.
    // The lambdas hold a plain `this`, so the panel has to be alive whenever a button is clicked.
    bind(BtnClose, [this] { OnClickCloseBtn(); });
    bind(BtnCreateRoom, [this] { OnClickCreateBtn(); });
    bind(BtnEnterRoom, [this] { OnClickEnterBtn(); });
    bind(BtnEnterGame, [this] { OnClickEnterGameBtn(); });
}

std::string UIPanelRoom::GetInputString() const {
    // A missing field reads the same as an empty one.
    return inputField ? inputField->GetText() : std::string();
}

void UIPanelRoom::SetInputString(std::string roomId) {
    if (inputField)
        inputField->SetText(std::move(roomId));
}

}  // namespace kavo
