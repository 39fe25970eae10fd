#include "fight/core/c_object.h"

#include "fight/core/c_thing_mgr.h"

namespace kavo {

// The scene's zones, barriers and the object's own rules come with the scene; here the object files itself.
void CObject::EnterScene(CMap& /*scene*/) {
    CThingMgr::AddThing(GetClassId(), GetId(), shared_from_this());
    CheckArea();
}

void CObject::LeaveScene(CMap& /*scene*/) {
    CThingMgr::RemoveThing(GetClassId(), GetId());
}

}  // namespace kavo
