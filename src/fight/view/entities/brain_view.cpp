/*
 * Gives fight logic a creature's render entity and table sounds, with missing pieces turned into
 * no-ops.
 */
#include "fight/view/entities/brain_view.h"

#include "fight/core/c_object.h"
#include "fight/view/entities/bone_entity.h"
#include "fight/view/entities/sound_mgr.h"
#include "fight/view/views/c_view_object.h"

namespace kavo::BrainView {

std::shared_ptr<BattleEntity> MainBattleEntity(const CObject& thing) {
    const std::shared_ptr<CViewObject> view = ClientView(thing.GetMtBase());
    // Casting a null pointer yields null, so one test in PlayAnima covers a missing view, an empty
    // slot 0 and another entity kind.
    return std::dynamic_pointer_cast<BattleEntity>(view ? view->GetEnt(0) : nullptr);
}

void PlayAnima(const CObject& thing, int32_t animaId) {
    if (const std::shared_ptr<BattleEntity> entity = MainBattleEntity(thing))
        entity->PlayAnima(animaId, nullptr);
}

void PlaySound(int32_t soundCsvId) {
    if (SoundMgr* sounds = SoundMgr::Instance())
        sounds->PlaySound(soundCsvId, nullptr);
}

}  // namespace kavo::BrainView
