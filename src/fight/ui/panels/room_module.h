#pragma once

#include <memory>
#include <string>

#include "fight/ui/frame/widget.h"
#include "fight/ui/panels/ui_panel_room.h"

namespace kavo {

/// The room panel's logic for online play: create a room, join one by its number, declare ready.
class RoomModule final : public KavoGame::Widget {
public:
    RoomModule() : Widget(LogicModuleIndex::eLM_PanelRoom) {}
    static std::shared_ptr<KavoGame::Widget> CreateLogicModule() { return std::make_shared<RoomModule>(); }

    void Init() override;
    void OnClickClose();
    void OnClickCreateRoom();
    /// A number below 1, or text that is none, joins nothing.
    void OnClickEnterRoom();
    void OnClickEnterGame();
    std::string GetRoomId() const;
    void SetRoomId(std::string text);

    Ref<UIPanelRoom> m_ui;
};

}  // namespace kavo
