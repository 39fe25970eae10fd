#pragma once

#include "fight/core/logic_view.h"

namespace kavo {

/// The client's views of the fight's things: creatures with their models, skills by their show type and the scene,
/// each registered with the view registry when it is made.
class ClientViews final : public FightViews {
public:
    std::shared_ptr<LogicView> NewCreature(bool master) override;
    std::shared_ptr<LogicView> NewSkill(KavoGame::eSkillShowType showType) override;
    std::shared_ptr<LogicView> NewScene(int32_t mapId, SceneLoaded loaded, std::vector<int32_t> occupations,
                                        std::vector<int32_t> monsters) override;
};

/// Installs the client's views unless some are installed.
void InstallClientViews();

}  // namespace kavo
