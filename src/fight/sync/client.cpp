/*
 * Caches the fight mode's host, which is either found in the scene or sets itself in `Init` before
 * bringing up the camera and then the server manager.
 */
#include "fight/sync/client.h"

#include "fight/sync/game_server_manager.h"
#include "fight/ui/bridge/fg_docm_data.h"
#include "fight/ui/bridge/util_fg_notify_lua.h"
#include "fight/view/camera_mgr.h"

namespace kavo {

Ref<Client> Client::Inst() {
    // Nothing is stored without the node, so the next call searches again.
    if (const Ref<Node> host = m_client ? nullptr : Node::FindInScene("FightGame"))
        m_client = host->GetComponent<Client>();
    return m_client;
}

void Client::Init() {
    m_client = this;
    CameraMgr::CreateInstance(true)->Init();
    GameServerManager::Instance()->Init();
}

void ClientInit::InitListener() {
    UtilFGNotifyLua::InitListener();
    FGDocmData::Init();
}

}  // namespace kavo
