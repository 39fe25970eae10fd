/*
 * Works out how many UI units high the screen must be for a design of fixed size to fit, and
 * scales the root node to match.
 */
#include "platform/widgets/root.h"

#include "base/arithmetic.h"
#include "platform/widgets/event_camera.h"

namespace kavo::widgets {
namespace {

constexpr float kCameraHeight = 2;

}  // namespace

Ref<Root> Root::Of(Ref<Node> node) {
    return node ? node->GetComponentInParent<Root>(Search::WithInactive) : nullptr;
}

float Root::UnitsPerPixel(Ref<Node> node) {
    const Ref<Root> root = Of(node);
    return root ? root->ExactHeight() / EventCamera::ScreenSize().y : 1;
}

float Root::ExactHeight() const {
    const Vector2 screen = EventCamera::ScreenSize();
    const Vector2 design = glm::max(Vector2(m_manual_width, m_manual_height), 1.0f);
    // The larger need wins: 750 x 1334 on a screen of 1000 x 2000 pixels needs 750 * 2000 / 1000 =
    // 1500 units for its width, so the height becomes 1500.
    return std::max(design.y, design.x * screen.y / screen.x);
}

int32_t Root::ActiveHeight() const {
    return RoundToInt(ExactHeight());
}

void Root::UpdateScale() {
    const Vector3 scale(kCameraHeight / ExactHeight());
    if (GetNode()->LocalScale() != scale)
        GetNode()->SetLocalScale(scale);
}

}  // namespace kavo::widgets
