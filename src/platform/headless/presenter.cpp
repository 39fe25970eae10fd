/*
 * Stands in for the desktop presenter where there is no screen: HasDisplay answers false and
 * construction throws, so the other methods never have an object to serve.
 */
#include "platform/desktop/presenter.h"

#include "base/error.h"

namespace kavo::desktop {

struct Presenter::Parts {};

bool Presenter::HasDisplay() {
    return false;
}

Presenter::Presenter(Mode) {
    throw Error("this client is built without a screen: it runs headless and takes no screenshot");
}

Presenter::~Presenter() = default;

void Presenter::PollEvents() {}

Bytes Presenter::Screenshot() {
    return {};
}

int32_t Presenter::DrawCallCount() const {
    return 0;
}

}  // namespace kavo::desktop
