#pragma once

#include "platform/engine/fwd.h"

/// The registrations of the framework's subjects; each is defined beside its subject.
namespace kavo {

void RegisterWindows(script::Module& lua);
void RegisterAccountLoginWindow();
void RegisterPrivacyWindow();

namespace BTGuide {
void RegisterTutorial(script::Module& lua);
}

}  // namespace kavo
