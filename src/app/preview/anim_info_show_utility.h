#pragma once

#include "platform/engine/animation/animator.h"

namespace kavo {

/// Reads out, for an inspector, the parameters of the first animator at or below its node.
class AnimInfoShowUtility final : public engine::Component {
public:
    /// Nil for a trigger.
    Value GetParas(std::string_view name, engine::AnimatorParameterType type) const;

    void OnStart() override;

    int32_t paraCount = 2;
    int32_t layerCount = 0;

private:
    Ref<engine::Animator> cacheAnimator;
};

}  // namespace kavo
