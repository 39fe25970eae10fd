/*
 * Supplies the client's own views when the fight asks for a creature, a skill or a scene, and
 * hands each back as a plain LogicView. Creatures and scenes are made by the registry's Create,
 * while a skill view is first picked by its show type and then added to the registry by a separate
 * call.
 */
#include "fight/view/views/client_views.h"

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
            // If the scene is already gone, the completion still runs, with an empty optional for
            // both the block data and the height data.
            const std::shared_ptr<CViewScene> self = weak.lock();
            static const std::optional<Bytes> none;
            loaded(self ? self->m_staticBlockData : none, self ? self->m_heightData : none);
        },
        std::move(occupations), std::move(monsters));
    return scene;
}

void InstallClientViews() {
    if (!FightViews::Installed())
        FightViews::Install(std::make_unique<ClientViews>());
}

}  // namespace kavo
