#pragma once

#include "fight/core/logic_view.h"

namespace kavo {

/// The client's views of the fight's things: creatures with their models, skills by their show type and the scene,
/// each registered with the view registry when it is made.
class ClientViews final : public FightViews {
public:
    std::shared_ptr<LogicView> NewCreature(bool master) override;
    void CreateCreature(LogicView& view, const MtCreatureInfo& info, std::function<void()> loaded) override;
    std::shared_ptr<LogicView> NewSkill(KavoGame::eSkillShowType showType) override;
    std::shared_ptr<LogicView> NewScene(int32_t mapId, SceneLoaded loaded, std::vector<int32_t> occupations,
                                        std::vector<int32_t> monsters) override;

    void SetBarrierData(LogicView& view, Vector3 pos, float dir, Vector3 scale) override;
    void SetAccelerate(LogicView& view, float speed) override;
    int32_t ModelId(const LogicView& view) const override;
    void SetModelBool(LogicView& view, const char* name, bool value) override;
    void SetModelInt(LogicView& view, const char* name, int32_t value) override;
    void StopBullet(LogicView& view) override;
    void SetSkillSpan(LogicView& view, Vector3 dir, Vector3 start) override;
};

/// Installs the client's views unless some are installed.
void InstallClientViews();

}  // namespace kavo
