/*
 * Hides a button and holds it hidden while this node is active. `SetButton` records its name and
 * place; on a late update, a button that has become active again leads to a search for one that
 * matches, which is hidden and followed in turn, or else to the end of this node. Destruction
 * shows the last button again.
 */
#include "resources/components/weak_load_controller.h"

#include "platform/widgets/button.h"
#include "resources/facade/interface_hooks.h"

namespace kavo {
namespace {

constexpr float kPositionTolerance = 0.01f;

}  // namespace

void WeakLoadController::SetButton(Ref<Node> button) {
    mButtonName = RemoveParamList(button->Name());
    mButtonPosition = button->Position();
    mButton = button;
    InterfaceHooks::Need(InterfaceHooks::s_set_active)(false, button);
}

Ref<Node> WeakLoadController::FindReplacedButton() const {
    for (const auto button : engine::FindComponentsInScene<widgets::Button>())
        if (RemoveParamList(button->Name()) == mButtonName &&
            VectorEqual(button->GetNode()->Position(), mButtonPosition))
            return button->GetNode();
    return {};
}

std::string WeakLoadController::RemoveParamList(std::string_view name) {
    // The cut runs from the first '[' to the last ']', so "a[1]b[2]c" becomes "ac". With no '[',
    // `open` is the largest `size_t`, so the comparison fails and the name stays whole.
    const size_t open = name.find('[');
    const size_t close = name.rfind(']');
    std::string stripped(name);
    if (close != std::string_view::npos && open < close)
        stripped.erase(open, close - open + 1);
    return stripped;
}

bool WeakLoadController::VectorEqual(Vector3 a, Vector3 b) {
    return glm::all(glm::lessThanEqual(glm::abs(a - b), Vector3(kPositionTolerance)));
}

void WeakLoadController::OnLateUpdate() {
    if (!InterfaceHooks::Need(InterfaceHooks::s_get_active)(mButton))
        return;
    const Ref<Node> found = FindReplacedButton();
    if (!found)
        return Destroy(GetNode());
    GetNode()->SetPosition(found->Position());
    InterfaceHooks::Need(InterfaceHooks::s_set_active)(false, found);
    mButton = found;
}

void WeakLoadController::OnDisable() {
    // Switching the node off ends the hold: `OnDestroy` follows and shows the button.
    Destroy(GetNode());
}

void WeakLoadController::OnDestroy() {
    InterfaceHooks::Need(InterfaceHooks::s_set_active)(true, mButton);
}

}  // namespace kavo
