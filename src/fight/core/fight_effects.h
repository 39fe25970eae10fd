#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "base/vector_types.h"
#include "fight/core/installed_slot.h"

namespace kavo {

/// What the logic shows and plays in the world, beyond its things' views: the camera's perspective, sounds and the
/// music, effects at points of the world, and slow motion. An effect's handle lets the logic move or destroy it;
/// without a presentation nothing plays and every handle is 0.
class FightEffects : public InstalledSlot<FightEffects> {
public:
    /// The camera's perspective view, or its usual one.
    virtual void SetCameraPerspective(bool /*perspective*/) {}

    /// A sound by its table id.
    virtual void PlaySound(int32_t /*soundCsvId*/) {}
    /// A sound by its table id, at a point of the world.
    virtual void PlaySoundAt(int32_t /*soundCsvId*/, Vector3 /*at*/) {}
    /// The fight's music plays or stops.
    virtual void SetFightMusic(bool /*on*/) {}

    /// An effect at a point of the world, turned by `dir`; its handle, which the logic may destroy it by.
    virtual int32_t CreateEffect(int32_t /*effectId*/, Vector3 /*at*/, Vector3 /*dir*/) { return 0; }
    /// An effect as `CreateEffect` makes it, which calls `loaded` once its entity is in.
    virtual int32_t CreateEffectLoaded(int32_t /*effectId*/, Vector3 /*at*/, Vector3 /*dir*/,
                                       std::function<void()> /*loaded*/) {
        return 0;
    }
    /// An effect that goes by itself after `lifeSeconds`, sized by `radius`: the mark of a charged shot.
    virtual int32_t CreateTimedEffect(int32_t /*effectId*/, Vector3 /*at*/, Vector3 /*dir*/, float /*lifeSeconds*/,
                                      float /*radius*/) {
        return 0;
    }
    /// A map area's ground mark, scaled to the area's `size` and turned by `degrees` once it has loaded.
    virtual int32_t CreateAreaEffect(int32_t /*effectId*/, Vector3 /*at*/, Vector3 /*dir*/, Vector3 /*size*/,
                                     float /*degrees*/) {
        return 0;
    }
    /// Once its entity is in, the effect stands at `at`, facing `forward`.
    virtual void PlaceEffect(int32_t /*handle*/, Vector3 /*at*/, Vector3 /*forward*/) {}
    virtual void DestroyEffect(int32_t /*handle*/) {}
    /// The scene's effects by their handles, while the effect manager is there.
    virtual void DestroySceneEffects(const std::vector<int32_t>& /*handles*/) {}

    /// The engine's clock slows to `scale` and, after `delaySeconds`, returns to its pace in `returnSeconds`. The
    /// logic keeps its own pace, since the fixed step follows the scale.
    virtual void SlowMotion(float /*scale*/, float /*returnSeconds*/, float /*delaySeconds*/) {}
};

}  // namespace kavo
