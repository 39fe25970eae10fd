#pragma once

#include <unordered_map>

#include "platform/engine/physics/collider_2d.h"
#include "platform/widgets/pointer_handler.h"

namespace kavo {

/// Passes the presses and clicks on its node's collider to the parents of the polygons that hold the touch.
class OnClickPolyHandle final : public engine::Component, public widgets::PointerHandler {
public:
    void OnCreate() override;
    void OnPress(bool pressed) override;
    void OnClick() override;

    std::vector<Ref<engine::Collider2D>> pc2ds;

private:
    std::vector<Ref<engine::Collider2D>> AreasUnderTouch() const;
    void Tint(Ref<engine::Collider2D> area, bool pressed) const;

    /// The icons that darken while their area is pressed.
    std::unordered_map<Ref<engine::Collider2D>, std::vector<Ref<widgets::ButtonColor>>> buttons;
    /// The parent of the area that was pressed last.
    Ref<Node> effect_trans;
};

}  // namespace kavo
