/*
 * Holds the creation settings of one entity, which also works on them later: SpriteEntity, for
 * one, stores its facing in m_vRotate and reads m_vScale for mirroring.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/vector_types.h"
#include "platform/engine/fwd.h"

namespace kavo {

/// One engine entity to make.
struct EntityBaseInfo {
    /// The fight resource table's id.
    int32_t m_resID = 0;
    std::string m_strName;
    Vector3 m_vPos{0};
    Vector3 m_vRotate{0};
    Vector3 m_vScale{1};
    bool m_bStatic = false;
    int32_t m_lightMapIndexNum = 0;
    std::vector<int32_t> m_lightMapIndex;
    std::vector<Vector4> m_lightMapScaleOffset;
    int32_t m_envSoundNum = 0;
    std::vector<int32_t> m_envSoundResId;
    Ref<engine::Node> m_parent;
    int32_t m_ilayer = 0;
    int32_t m_order = 0;
    // EntityMgr sets this to true when it revives a cached entity.
    bool m_active = true;
    float m_soundVolume = 0;
    int32_t m_soundType = 0;
    bool m_soundLoop = false;
};

}  // namespace kavo
