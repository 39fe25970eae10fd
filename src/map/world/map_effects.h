#pragma once

#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/render/material.h"

namespace kavo {

/// The scene's ready-made footprint materials, by trail kind, speed code and fading end.
class MarchMoveFootMaterials final : public engine::Component {
public:
    static Ref<MarchMoveFootMaterials> Instance;

    void OnCreate() override { Instance = this; }
    void OnDestroy() override {
        if (Instance == Ref<MarchMoveFootMaterials>(this))
            Instance = nullptr;
    }

    /// None for a combination without a material, or when there are none.
    Ref<engine::Material> GetMoveFootMaterial(bool single, int32_t speed, int32_t fade_dir) const;

    std::vector<Ref<engine::Material>> Materials;
};

/// Shakes its node, as the map camera does on an impact.
class CameraShake final : public engine::Component {
public:
    /// Stops a shake that runs and starts the new one from where the node is.
    void Shake(float duration, Vector3 strength, int32_t vibrato);
    void StopShake();
};

enum class DRAGON_FIGHT_STATUS : int32_t {
    monster_idle = 0,
    monster_injured = 1,
    monster_attack = 2,
    monster_die = 3,
    monster_come_out = 4
};

}  // namespace kavo
