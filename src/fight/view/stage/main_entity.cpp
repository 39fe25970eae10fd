/*
 * Reads the handle at the front of the object's view list and lets the entity manager resolve it,
 * once view, list and manager are known to exist.
 */
#include "fight/view/stage/main_entity.h"

#include "fight/core/c_object.h"
#include "fight/view/entities/entity_mgr.h"
#include "fight/view/views/c_view_object.h"

namespace kavo {

NewEntityPtr MainEntityOf(const CObject& object) {
    const std::shared_ptr<CViewObject>& view = object.GetMtBase();
    const EntityMgr* entities = EntityMgr::Instance();
    if (!view || view->m_listEnt.empty() || !entities)
        return nullptr;
    return entities->GetEnity(view->m_listEnt.front());
}

}  // namespace kavo
