/*
 * Finds an animator once at the start and then reads its parameters by name and type.
 */
#include "app/preview/anim_info_show_utility.h"

namespace kavo {

void AnimInfoShowUtility::OnStart() {
    cacheAnimator = GetNode()->GetComponentInChildren<engine::Animator>();
    // Without an animator both counts keep their initial values.
    if (!cacheAnimator)
        return;
    layerCount = cacheAnimator->Controller() ? 1 : 0;
    paraCount = CountOf(cacheAnimator->Parameters());
}

// Needs the animator that `OnStart` found. The type picks the getter, so it must be that of the
// named parameter.
Value AnimInfoShowUtility::GetParas(std::string_view name, engine::AnimatorParameterType type) const {
    using enum engine::AnimatorParameterType;
    switch (type) {
        case Float:
            return cacheAnimator->GetFloat(name);
        case Int:
            return cacheAnimator->GetInteger(name);
        case Bool:
            return cacheAnimator->GetBool(name);
        default:
            return {};
    }
}

}  // namespace kavo
