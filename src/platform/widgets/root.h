#pragma once

#include "platform/engine/component.h"
#include "platform/widgets/fwd.h"

namespace kavo::widgets {

/// Scales its node so that a design of the manual size just fits a camera that is two world units high.
class Root final : public engine::Component {
public:
    /// The first root at or above the node, active or not.
    static Ref<Root> Of(Ref<Node> node);
    /// UI units for each screen pixel at that node; 1 when it is under no root.
    static float UnitsPerPixel(Ref<Node> node);

    /// The screen's height in UI units.
    int32_t ActiveHeight() const;
    /// Applies a new manual or screen size now instead of at the next update.
    void UpdateScale();

    void OnEnable() override { UpdateScale(); }
    void OnUpdate() override { UpdateScale(); }

    int32_t m_manual_width = 750;
    int32_t m_manual_height = 1334;

private:
    float ExactHeight() const;
};

}  // namespace kavo::widgets
