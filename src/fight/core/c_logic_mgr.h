#pragma once

#include <cstdint>
#include <memory>

#include "base/ordered_map.h"
#include "base/singleton.h"

namespace kavo {
class CAiState;
}

namespace kavo::KavoGame {
class CSkillLogic;
class CSkillDataLogic;
class CImpactLogic;
}  // namespace kavo::KavoGame

namespace kavo {

/// Hands out the shared, stateless logics of skill movement, skill data, impacts and AI states by the ids that the
/// tables name. One registry serves the whole process. An id without a registered logic gives null.
class CLogicMgr final : public ServerSingleton<CLogicMgr> {
public:
    /// Registers one logic of every movement, skill-data and impact kind that the fight has, and the five AI states,
    /// replacing what was registered under their ids before; other entries stay.
    void Init() override;

    /// Each replaces an entry of the same id; null is ignored.
    static void registerLogic(std::shared_ptr<KavoGame::CSkillLogic> logic);
    static void registerLogic(std::shared_ptr<KavoGame::CSkillDataLogic> logic);
    static void registerLogic(std::shared_ptr<KavoGame::CImpactLogic> logic);
    static void registerState(int32_t stateId, std::shared_ptr<CAiState> state);

    static std::shared_ptr<KavoGame::CSkillLogic> GetSkillLogic(int32_t id);
    static std::shared_ptr<KavoGame::CSkillDataLogic> GetSkillDataLogic(int32_t id);
    static std::shared_ptr<KavoGame::CImpactLogic> getImpactLogic(int32_t id);
    static std::shared_ptr<CAiState> getAiState(int32_t id);

private:
    static inline OrderedMap<int32_t, std::shared_ptr<KavoGame::CSkillLogic>> m_dicSkillLogics;
    static inline OrderedMap<int32_t, std::shared_ptr<KavoGame::CSkillDataLogic>> m_dicSkillDataLogics;
    static inline OrderedMap<int32_t, std::shared_ptr<KavoGame::CImpactLogic>> m_dicimpactLogics;
    static inline OrderedMap<int32_t, std::shared_ptr<CAiState>> m_dicAiState;
};

}  // namespace kavo
