#pragma once

#include "platform/engine/fwd.h"

/// The registrations of the framework's subjects; each is defined beside its subject.
namespace kavo {

void BindManager(script::Module& lua);
void RegisterWindows(script::Module& lua);
void RegisterLoadingWindow();
void RegisterErrorWindow();
void RegisterAccountLoginWindow();
void RegisterPrivacyWindow();
void RegisterDeveloperMenu();

namespace BTGuide {
void RegisterTutorial(script::Module& lua);
}

}  // namespace kavo
