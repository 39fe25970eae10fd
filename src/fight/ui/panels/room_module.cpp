/*
 * Turns the four buttons of the room panel into network messages and a panel close. Init hangs one
 * handler on each button; create, join and ready each build a message and pass it through Send to
 * the shared battle connection. The room number stays text in the panel's input field and becomes
 * a number only when a join is requested.
 */
#include "fight/ui/panels/room_module.h"

#include "base/console.h"
#include "base/parse.h"
#include "fight/core/c_creature.h"
#include "fight/core/c_master_data.h"
#include "fight/sync/battle_net_run_time.h"
#include "fight/sync/fsp_messages.h"
#include "fight/ui/frame/layout_mgr.h"

namespace kavo {
namespace {

void Send(const KavoGame::NetMessagePtr& message) {
    BattleNetRunTime::CreateInstance(true)->SendMessage(message);
}

}  // namespace

void RoomModule::Init() {
    m_ui = GetUI<UIPanelRoom>();
    // The callbacks are stored in the panel and hold the module weakly, so they don't keep it
    // alive, and a tap after its end does nothing.
    const std::weak_ptr<Widget> self = weak_from_this();
    const auto bind = [self](void (RoomModule::*handler)()) {
        return [self, handler] {
            if (const auto module = std::static_pointer_cast<RoomModule>(self.lock()))
                (module.get()->*handler)();
        };
    };
    m_ui->OnClickClose = bind(&RoomModule::OnClickClose);
    m_ui->OnClickCreate = bind(&RoomModule::OnClickCreateRoom);
    m_ui->OnClickEnter = bind(&RoomModule::OnClickEnterRoom);
    m_ui->OnClickEnterGame = bind(&RoomModule::OnClickEnterGame);
}

void RoomModule::OnClickClose() {
    LayoutMgr::CreateInstance(true)->ClosePanel(LogicModuleIndex::eLM_PanelRoom);
}

void RoomModule::OnClickCreateRoom() {
    const auto create = KavoGame::FspGameCreateRoom::CreateMessage();
    create->m_roomId = 0;
    Send(create);
}

void RoomModule::OnClickEnterRoom() {
    // Text that does not parse becomes 0 and fails the same test as a typed 0 or -3.
    const int32_t room = TryParseInt(GetRoomId()).value_or(0);
    if (room < 1) {
        console::LogError("房间Id不能为0");
        return;
    }
    const auto join = KavoGame::FspGameJoinRoom::CreateMessage();
    join->m_roomId = room;
    join->m_userId = CMasterData::AccountActorId();
    Send(join);
}

void RoomModule::OnClickEnterGame() {
    const auto ready = KavoGame::FspPlayerReady::CreateMessage();
    ready->nActorDBID = CMasterData::AccountActorId();
    Send(ready);
    // The panel closes right after the send, without waiting for an answer.
    OnClickClose();
}

std::string RoomModule::GetRoomId() const {
    return m_ui ? m_ui->GetInputString() : std::string();
}

void RoomModule::SetRoomId(std::string text) {
    if (m_ui)
        m_ui->SetInputString(std::move(text));
}

}  // namespace kavo
