#pragma once

#include <functional>

#include "fight/sync/singleton.h"

namespace kavo {

/// Screen masks, fades and video over the fight. Registered by name at the fight's start-up; its work is not built
/// yet, so a fade ends as soon as it begins.
class MaskMgr final : public ServerSingleton<MaskMgr> {
public:
    /// Fades the full-screen mask to black over `duration` seconds, then runs `callback`.
    void ShowFadeInEffect(const std::function<void()>& callback, float /*duration*/) {
        if (callback)
            callback();
    }
};

}  // namespace kavo
