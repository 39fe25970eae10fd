/*
 * Runs hand-started actions on creature 0 of the current troop map, with creature 1 as the skill's
 * target. The creatures are looked up through Troop when needed and not stored, and an action ends
 * quietly when the map or a creature is absent.
 */
#include "fight/troops/fight_slg_inspector.h"

#include "base/logic/c_algo.h"
#include "fight/troops/c_slg_creature.h"
#include "fight/troops/c_slg_map.h"
#include "fight/view/entities/effect_entity.h"

namespace kavo {
namespace {

constexpr int32_t kTestSkill = 1000011;
constexpr int32_t kWalkSteps = 120;
constexpr float kWalkLength = 4;

/// The creature at `index` of the current troop map.
std::shared_ptr<CSlgCreature> Troop(size_t index) {
    const std::shared_ptr<CSLGMap> map = CSLGMap::Current();
    if (!map || map->GetSlgCreatureList().size() <= index)
        return nullptr;
    return map->GetSlgCreatureList()[index];
}

}  // namespace

void FightSlgInspector::PlayRunAnimation() {
    const std::shared_ptr<CSlgCreature> first = Troop(0);
    // A first entity that is not a sprite fails the cast and is passed over.
    if (const auto sprite = first ? std::dynamic_pointer_cast<SpriteEntity>(first->FirstEntity()) : nullptr)
        sprite->PlayAnimation(static_cast<int32_t>(SlgCreatureAnim::Run));
}

void FightSlgInspector::MoveTo() {
    StartRoutine(Walk());
}

Routine FightSlgInspector::Walk() {
    for (int32_t i = 0; i < kWalkSteps; ++i) {
        const std::shared_ptr<CSLGMap> map = CSLGMap::Current();
        const std::shared_ptr<CSlgCreature> first = Troop(0);
        // Checked again in each frame, because the map or the creature can disappear while the
        // routine waits.
        if (!map || !first)
            co_return;
        // Each frame adds 4 / 120 of a unit: step 60 is at x = 2, and the last step, 119, at about
        // 3.97.
        first->SetPos(map->localPosToVector2d(Vector3(static_cast<float>(i) * kWalkLength / kWalkSteps, 0, 0)));
        co_await NextFrame{};
    }
}

void FightSlgInspector::ReleaseSkill() {
    const std::shared_ptr<CSlgCreature> first = Troop(0);
    const std::shared_ptr<CSlgCreature> second = Troop(1);
    if (!first || !second)
        return;
    const KavoGame::Vector2d at = second->GetPos();
    first->SendSkill(kTestSkill, at, KavoGame::CAlgo::CalcDir(at, first->GetPos()), second.get());
}

}  // namespace kavo
