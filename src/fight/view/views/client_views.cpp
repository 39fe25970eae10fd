#include "fight/view/views/client_views.h"

#include "fight/view/entities/bone_entity.h"
#include "fight/view/views/c_view_creature.h"
#include "fight/view/views/c_view_object_mgr.h"
#include "fight/view/views/c_view_scene.h"
#include "fight/view/views/c_view_skill.h"

namespace kavo {

std::shared_ptr<LogicView> ClientViews::NewCreature(bool master) {
    const std::shared_ptr<CViewCreature> view = CViewObjectMgr::Create<CViewCreature>();
    view->SetMaster(master);
    return view;
}

void ClientViews::CreateCreature(LogicView& view, const MtCreatureInfo& info, std::function<void()> loaded) {
    if (auto* creature = dynamic_cast<CViewCreature*>(&view))
        creature->Create(info, std::move(loaded));
}

std::shared_ptr<LogicView> ClientViews::NewSkill(KavoGame::eSkillShowType showType) {
    std::shared_ptr<CViewSkillBase> view = CreateSkillView(showType);
    CViewObjectMgr::CreateInstance(true)->Add(view);
    return view;
}

std::shared_ptr<LogicView> ClientViews::NewScene(int32_t mapId, SceneLoaded loaded, std::vector<int32_t> occupations,
                                                 std::vector<int32_t> monsters) {
    const std::shared_ptr<CViewScene> scene = CViewObjectMgr::Create<CViewScene>();
    // The scene hands over the data it found once the level is in; it outlives its completion.
    scene->Create(
        mapId,
        [weak = std::weak_ptr<CViewScene>(scene), loaded = std::move(loaded)] {
            const std::shared_ptr<CViewScene> self = weak.lock();
            static const std::optional<Bytes> none;
            loaded(self ? self->m_staticBlockData : none, self ? self->m_heightData : none);
        },
        std::move(occupations), std::move(monsters));
    return scene;
}

void ClientViews::SetBarrierData(LogicView& view, Vector3 pos, float dir, Vector3 scale) {
    if (auto* creature = dynamic_cast<CViewCreature*>(&view))
        creature->SetBarrierData(pos, dir, scale);
}

void ClientViews::SetAccelerate(LogicView& view, float speed) {
    if (auto* creature = dynamic_cast<CViewCreature*>(&view))
        creature->SetAccelerate(speed);
}

int32_t ClientViews::ModelId(const LogicView& view) const {
    const auto* creature = dynamic_cast<const CViewCreature*>(&view);
    return creature ? creature->GetResId() : 0;
}

void ClientViews::SetModelBool(LogicView& view, const char* name, bool value) {
    if (auto* creature = dynamic_cast<CViewCreature*>(&view))
        if (const std::shared_ptr<BattleEntity> model = creature->GetEnt())
            model->SetBool(name, value);
}

void ClientViews::SetModelInt(LogicView& view, const char* name, int32_t value) {
    if (auto* creature = dynamic_cast<CViewCreature*>(&view))
        if (const std::shared_ptr<BattleEntity> model = creature->GetEnt())
            model->SetInt(name, value);
}

void ClientViews::StopBullet(LogicView& view) {
    if (auto* bullet = dynamic_cast<CViewSkillSingleBullet*>(&view))
        bullet->StopMove();
}

void ClientViews::SetSkillSpan(LogicView& view, Vector3 dir, Vector3 start) {
    if (auto* skill = dynamic_cast<CViewSkillBase*>(&view)) {
        skill->m_curSkillCmd.m_dirPos = dir;
        skill->m_curSkillCmd.m_startPos = start;
    }
}

void InstallClientViews() {
    if (!FightViews::Installed())
        FightViews::Install(std::make_unique<ClientViews>());
}

}  // namespace kavo
