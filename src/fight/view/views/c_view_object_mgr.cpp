/*
 * Drives the views of the fight once per render frame and retires the finished ones. Update first
 * asks the views whether they go on and merely collects those that do not; a second walk destroys
 * and unregisters them, so the method itself never shortens the list it is walking. GetMtInfo
 * turns the same list into text.
 */
#include "fight/view/views/c_view_object_mgr.h"

#include <algorithm>

#include "fight/view/entities/entity_mgr.h"

namespace kavo {

// A view listed twice would be updated twice a frame, so a duplicate is dropped, as is null.
void CViewObjectMgr::Add(std::shared_ptr<CViewBase> mt) {
    if (mt && std::find(m_listObject.begin(), m_listObject.end(), mt) == m_listObject.end())
        m_listObject.push_back(std::move(mt));
}

void CViewObjectMgr::Remove(const std::shared_ptr<CViewBase>& mt) {
    if (const auto found = std::find(m_listObject.begin(), m_listObject.end(), mt); found != m_listObject.end())
        m_listObject.erase(found);
}

void CViewObjectMgr::Update(float fTime, float fDTime) {
    // A pass that raised has left its finds behind; they are found again.
    m_listDestory.clear();
    for (size_t i = 0; i < m_listObject.size(); ++i) {
        // The walk goes by index because an Update may register views and reallocate the vector.
        // The copied pointer keeps the view alive even if it is unregistered during its own
        // Update.
        const std::shared_ptr<CViewBase> view = m_listObject[i];
        if (!view->Update(fTime, fDTime))
            m_listDestory.push_back(view);
    }
    // The test comes before the decrement, so three finds are visited as 2, 1, 0 and the unsigned
    // index ends the loop without wrapping into use.
    for (size_t i = m_listDestory.size(); i-- > 0;) {
        const std::shared_ptr<CViewBase> view = m_listDestory[i];
        view->Destroy();
        Remove(view);
    }
    m_listDestory.clear();
}

void CViewObjectMgr::Destroy() {
    BaseSingleton::Destroy();
    // A view's destruction may reach the registry; it walks a list of its own.
    const std::vector<std::shared_ptr<CViewBase>> views = std::exchange(m_listObject, {});
    for (const std::shared_ptr<CViewBase>& view : views)
        view->Destroy();
    m_listDestory.clear();
}

// One strategy map scene without entities reads " 数量[1]:" and then "0.KavoGame.CViewSLGScene
// 内部ent数量：0". An absent registry counts as zero views, and without an entity manager a handle
// shows as 空ent.
std::string CViewObjectMgr::GetMtInfo() {
    const CViewObjectMgr* self = Instance();
    const std::vector<std::shared_ptr<CViewBase>> none;
    const std::vector<std::shared_ptr<CViewBase>>& views = self ? self->m_listObject : none;
    const EntityMgr* entities = EntityMgr::Instance();
    std::string text = " 数量[" + std::to_string(views.size()) + "]:\n";
    for (size_t i = 0; i < views.size(); ++i) {
        const std::shared_ptr<CViewBase>& view = views[i];
        if (!view) {
            text += "(空对象)\n";
            continue;
        }
        text += std::to_string(i) + "." + view->GetTypeName() + " 内部ent数量：" +
                std::to_string(view->m_listEnt.size()) + "\n";
        for (const int32_t handle : view->m_listEnt) {
            const NewEntityPtr entity = entities ? entities->GetEnity(handle) : nullptr;
            if (!entity)
                text += "空ent\n";
            else if (!entity->GetObject())
                text += "空对象\n";
            else
                text += entity->GetObject()->Name() + "\n";
        }
    }
    return text;
}

}  // namespace kavo
