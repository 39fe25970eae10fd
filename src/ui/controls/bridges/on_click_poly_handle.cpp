/*
 * Forwards presses and clicks from one large collider to the parents of the polygons under the
 * touch. AreasUnderTouch does the hit test for both; a press also darkens the area's icons through
 * Tint, using the table that OnCreate builds.
 */
#include "ui/controls/bridges/on_click_poly_handle.h"

#include "platform/widgets/button.h"
#include "platform/widgets/event_camera.h"

namespace kavo {

// Only a node of this name gets icons. Elsewhere the table stays empty and Tint does nothing.
void OnClickPolyHandle::OnCreate() {
    if (Name() != "totem_inlay_bg")
        return;
    for (const Ref<engine::Collider2D> area : pc2ds)
        for (const std::string_view name : {"pos_icon", "quality_icon"})
            if (const Ref<Node> icon = area->GetNode()->Parent()->Find(name))
                buttons[area].push_back(icon->GetOrAddComponent<widgets::ButtonColor>());
}

void OnClickPolyHandle::OnPress(bool pressed) {
    if (!pressed) {
        // The touch may have left the pressed area by now, so every area is reset without a hit
        // test.
        for (const Ref<engine::Collider2D> area : pc2ds)
            Tint(area, false);
        // The target is cleared before it is notified, so a second release doesn't reach it again.
        return widgets::Notify(std::exchange(effect_trans, {}), &PointerHandler::OnPress, false);
    }
    for (const Ref<engine::Collider2D> area : AreasUnderTouch()) {
        effect_trans = area->GetNode()->Parent();
        widgets::Notify(effect_trans, &PointerHandler::OnPress, true);
        Tint(area, true);
    }
}

// Tests anew instead of remembering the press, so the click goes to the polygons that hold the
// last touch position now.
void OnClickPolyHandle::OnClick() {
    for (const Ref<engine::Collider2D> area : AreasUnderTouch())
        widgets::NotifyClick(area->GetNode()->Parent());
}

std::vector<Ref<engine::Collider2D>> OnClickPolyHandle::AreasUnderTouch() const {
    const Vector2 touch = widgets::EventCamera::LastTouchWorldPosition();
    std::vector<Ref<engine::Collider2D>> areas;
    for (const Ref<engine::Collider2D> area : pc2ds)
        // An area directly below this node would send the event back here without end.
        if (area && area->GetNode()->Parent() != GetNode() && area->OverlapPoint(touch))
            areas.push_back(area);
    return areas;
}

void OnClickPolyHandle::Tint(Ref<engine::Collider2D> area, bool pressed) const {
    const auto found = buttons.find(area);
    if (found == buttons.end())
        return;
    for (const Ref<widgets::ButtonColor> icon : found->second)
        if (icon)
            widgets::Notify(icon->GetNode(), &PointerHandler::OnPress, pressed);
}

}  // namespace kavo
