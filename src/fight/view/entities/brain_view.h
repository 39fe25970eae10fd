#pragma once

#include <cstdint>
#include <memory>

namespace kavo {

class BattleEntity;
class CObject;

/// What the brains and their scripted operations ask of a creature's presentation: its main render entity when
/// that is a battle entity, and sounds by table id. Both do nothing without a view.
namespace BrainView {

/// Entity 0 of the thing's view; null without a view, an entity, or when it is of another kind.
std::shared_ptr<BattleEntity> MainBattleEntity(const CObject& thing);
void PlayAnima(const CObject& thing, int32_t animaId);
void PlaySound(int32_t soundCsvId);

}  // namespace BrainView
}  // namespace kavo
