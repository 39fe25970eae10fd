#pragma once

#include <array>
#include <cstdint>
#include <memory>

namespace kavo {
class CCreature;
}

namespace kavo::KavoGame {

class CImpact;

/// What an impact does, by the logic id of its row; one shared object serves every impact of that id.
class CImpactLogic {
public:
    virtual ~CImpactLogic() = default;
    virtual void OnActive(CImpact& /*impact*/, CCreature& /*target*/) {}
    virtual void OnFadeOut(CImpact& /*impact*/, CCreature& /*target*/) {}
};

/// One effect applied to a creature: its row, its caster and skill, its timers and parameters. The caster is held
/// sideways: one that has died or left leaves the impact without caster.
class CImpact {
public:
    static constexpr int32_t MaxParams = 10;

    int32_t m_nImpactId = 0;
    int32_t m_nSkillId = 0;
    std::weak_ptr<CCreature> m_caster;
    std::array<int32_t, MaxParams> m_params{};
    bool m_isFadeOut = false;
};

}  // namespace kavo::KavoGame
