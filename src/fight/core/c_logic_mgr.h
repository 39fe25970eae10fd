#pragma once

#include <cstdint>
#include <memory>

#include "base/ordered_map.h"
#include "fight/sync/singleton.h"

namespace kavo::KavoGame {
class CSkillLogic;
class CSkillDataLogic;
class CImpactLogic;
}  // namespace kavo::KavoGame

namespace kavo {

/// Finds the skill, impact and AI-state logics of a fight by id. Each logic is one shared object without state,
/// registered once under the id it answers.
class CLogicMgr final : public ServerSingleton<CLogicMgr> {
public:
    /// Registers the movement, skill-data and impact logics; a second call replaces them.
    void Init() override;

    /// Null for an id without a logic.
    KavoGame::CSkillLogic* GetSkillLogic(int32_t id) const { return Find(m_skillLogics, id); }
    KavoGame::CSkillDataLogic* GetSkillDataLogic(int32_t id) const { return Find(m_skillDataLogics, id); }
    std::shared_ptr<KavoGame::CImpactLogic> getImpactLogic(int32_t id) const { return m_impactLogics.Get(id, nullptr); }

    void AddSkillLogic(std::shared_ptr<KavoGame::CSkillLogic> logic);
    void AddSkillDataLogic(std::shared_ptr<KavoGame::CSkillDataLogic> logic);
    void AddImpactLogic(std::shared_ptr<KavoGame::CImpactLogic> logic);

private:
    template <class Logic>
    static Logic* Find(const OrderedMap<int32_t, std::shared_ptr<Logic>>& logics, int32_t id) {
        return logics.Get(id, nullptr).get();
    }

    OrderedMap<int32_t, std::shared_ptr<KavoGame::CSkillLogic>> m_skillLogics;
    OrderedMap<int32_t, std::shared_ptr<KavoGame::CSkillDataLogic>> m_skillDataLogics;
    OrderedMap<int32_t, std::shared_ptr<KavoGame::CImpactLogic>> m_impactLogics;
};

}  // namespace kavo
