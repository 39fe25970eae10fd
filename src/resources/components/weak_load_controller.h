#pragma once

#include <string>
#include <string_view>

#include "platform/engine/component.h"

namespace kavo {

/// The overlay that stands in for a button while the action behind it loads. The button stays hidden for as long as
/// the overlay lives, also when its window is rebuilt.
class WeakLoadController final : public engine::Component {
public:
    Ref<Node> button() const { return mButton; }
    /// Hides it.
    void SetButton(Ref<Node> button);
    /// The active button of the same name and at the same place.
    Ref<Node> FindReplacedButton() const;

    /// Without "[...]", the only part in which the names of rebuilt nodes differ.
    static std::string RemoveParamList(std::string_view name);
    static bool VectorEqual(Vector3 a, Vector3 b);

    void OnLateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Ref<Node> mButton;
    std::string mButtonName;
    Vector3 mButtonPosition{0};
};

}  // namespace kavo
