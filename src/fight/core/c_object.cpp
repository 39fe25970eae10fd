#include "fight/core/c_object.h"

#include "fight/core/c_thing_mgr.h"
#include "fight/sync/fsp_commands.h"
#include "fight/view/views/c_view_object.h"

namespace kavo {

// The scene's zones, barriers and the object's own rules come with the scene; here the object files itself.
void CObject::EnterScene(CMap& /*scene*/) {
    CThingMgr::AddThing(GetClassId(), GetId(), shared_from_this());
    CheckArea();
}

void CObject::LeaveScene(CMap& /*scene*/) {
    CThingMgr::RemoveThing(GetClassId(), GetId());
}

void CObject::Destory() {
    if (m_mtBase) {
        if (m_mtBase->m_mtType == eMtType::MtSkill_MultiBullet) {
            CmdFspDynamicEffect remove;
            remove.bCreate = false;
            remove.index = m_index - 2;
            m_mtBase->DoCmd(remove);
        } else {
            m_mtBase->DoCmd(CmdFspMtBaseDestory{});
        }
    }
    CThing::Destory();
}

}  // namespace kavo
