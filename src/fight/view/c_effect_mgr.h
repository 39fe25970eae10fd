#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/ordered_map.h"
#include "fight/sync/singleton.h"
#include "fight/view/entities/new_entity.h"
#include "platform/engine/maths.h"

namespace kavo {

/// The effects of a fight by handle. An effect counts as loaded on the frame after its creation, when its loaded
/// callback runs; a destroyed effect never loads. Handles are never reused within a run.
class CEffectMgr final : public ServerSingleton<CEffectMgr> {
public:
    /// One shown effect: what it is and where the logic put it.
    struct Effect {
        int32_t id = 0;
        Vector3 pos{0};
        Vector3 rotation{0};
        Vector3 forward{0};
        Vector3 scale{1};
        Vector3 euler{0};
        bool loaded = false;
    };
    using Loaded = std::function<void(int32_t handle)>;

    /// Gives the new effect's handle.
    int32_t CreateEffect(int32_t effectId, Vector3 pos, Vector3 rotation, Loaded loaded = nullptr);
    /// On the entity, at its position; a null entity or id 0 makes nothing and gives 0. The bone is not kept yet.
    int32_t Create(int32_t effectId, const NewEntityPtr& newEnt, const std::string& bingPoint, EntityNotify loaded,
                   float scale);
    /// False for a handle it does not know.
    bool DestroyEffect(int32_t handle);
    bool HasEffect(int32_t handle) const { return m_effects.Contains(handle); }
    /// Null for a handle it does not know.
    Effect* Find(int32_t handle) { return m_effects.Find(handle); }
    int32_t Count() const { return static_cast<int32_t>(m_effects.size()); }

    void Update(float fTime, float fDTime) override;
    void Destroy() override;

    std::string GetEffectInfo() const { return " 数量[" + std::to_string(Count()) + "]:"; }

private:
    int32_t m_lastHandle = 0;
    OrderedMap<int32_t, Effect> m_effects;
    std::vector<std::pair<int32_t, Loaded>> m_loading;
};

}  // namespace kavo
