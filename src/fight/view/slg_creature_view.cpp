/*
 * Carries a logic creature's position and facing over to one entity. Create requests the entity
 * and records its handle in m_listEnt, where the setters and Destroy find it. The setters update
 * the base first, so its state is kept even while there is no entity to move.
 */
#include "fight/view/slg_creature_view.h"

#include <memory>

#include "fight/sync/fsp_commands.h"
#include "fight/view/entities/entity_mgr.h"

namespace kavo {
namespace {

NewEntityPtr Figure(const std::vector<int32_t>& entities) {
    EntityMgr* manager = EntityMgr::Instance();
    return manager && !entities.empty() ? manager->GetEnity(entities.front()) : nullptr;
}

}  // namespace

void SlgCreatureView::Create(const MtCreatureInfo& info, Loaded loaded) {
    auto base = std::make_shared<EntityBaseInfo>();
    base->m_resID = info.resId;
    base->m_vPos = info.startPos;
    base->m_vScale = info.bodyScale;
    base->m_vRotate = ToEuler(LookRotation(info.startDir));
    // Segment 0 exists because the constructor adds it.
    MtBaseMoveInfo* segment = GetMoveInfo(0);
    segment->m_pos = info.startPos;
    segment->m_dir = info.startDir;
    EntityMgr& manager = *EntityMgr::CreateInstance(true);
    const int32_t handle =
        manager.CreateEntity(info.entityType, base, [loaded = std::move(loaded)](const NewEntityPtr& entity) {
            if (loaded && entity)
                loaded(*entity);
        });
    // Handle 0 means no entity was made, so none is recorded.
    if (handle == 0)
        return;
    manager.SetObjIdOfEntity(handle, info.objId);
    AddEnt(handle);
}

void SlgCreatureView::DoCmd(const IFspCmdType& cmd) {
    CViewObject::DoCmd(cmd);
    // The base may set the flag while it handles the command; the entity is removed only
    // afterwards.
    if (m_Destory)
        Destroy();
}

void SlgCreatureView::Destroy() {
    m_Destory = true;
    if (EntityMgr* manager = EntityMgr::Instance())
        for (const int32_t handle : m_listEnt)
            manager->RemoveEntity(handle);
    CViewObject::Destroy();
}

void SlgCreatureView::SetPos(Vector3 pos, int32_t index) {
    CViewObject::SetPos(pos, index);
    if (const NewEntityPtr figure = index == 0 ? Figure(m_listEnt) : nullptr)
        figure->SetPos(pos);
}

void SlgCreatureView::SetDir(Vector3 dir, int32_t index) {
    CViewObject::SetDir(dir, index);
    // A zero direction gives no rotation, so the figure keeps its last one.
    if (const NewEntityPtr figure = index == 0 && !Approximately(dir, Vector3(0)) ? Figure(m_listEnt) : nullptr)
        figure->SetRot(LookRotation(dir));
}

}  // namespace kavo
