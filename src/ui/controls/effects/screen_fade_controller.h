#pragma once

#include "platform/engine/render/image_effect.h"

namespace kavo {

/// Fades the picture of its node's camera from or to black, once. It removes itself after that, and when it is
/// disabled. Whoever adds it sets the two fields in the same frame.
class ScreenFadeController final : public engine::ImageEffect {
public:
    Ref<engine::Material> EffectMaterial() const override { return mMaterial; }

    void OnStart() override;
    void OnUpdate() override;
    void OnListedDisable() override;
    void OnDestroy() override;

    /// In scaled seconds.
    float duration = -1;
    bool fade_in = true;

private:
    Ref<engine::Material> mMaterial;
};

}  // namespace kavo
