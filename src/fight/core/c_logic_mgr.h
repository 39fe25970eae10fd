#pragma once

#include <cstdint>
#include <memory>

#include "base/ordered_map.h"
#include "fight/sync/singleton.h"

namespace kavo {
class CAiState;
}

namespace kavo::KavoGame {

class CImpactLogic;

/// What a kind of skill does, by the logic id that its rows name.
class CSkillLogic {
public:
    virtual ~CSkillLogic() = default;
    virtual int32_t getLogicId() const = 0;
};

/// What a kind of skill data does, by the logic id that its rows name.
class CSkillDataLogic {
public:
    virtual ~CSkillDataLogic() = default;
    virtual int32_t getLogicId() const = 0;
};

}  // namespace kavo::KavoGame

namespace kavo {

/// Hands out the shared, stateless logics of skills, skill data, impacts and AI states by the ids that the tables
/// name. One registry serves the whole process. An id without a registered logic gives null.
class CLogicMgr final : public ServerSingleton<CLogicMgr> {
public:
    /// Makes one logic of every kind that the fight has, replacing what was registered before.
    void Init() override;

    /// Each replaces an entry of the same id.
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
