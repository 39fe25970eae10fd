#pragma once

#include <vector>

#include "platform/engine/component.h"
#include "platform/widgets/fwd.h"

namespace kavo {
namespace engine {
class BoxCollider;
}

/// Greys a button out and takes its touches away, until it is reset or hidden.
class RestoreGrayColor final : public engine::Component {
public:
    /// Records the widgets and their colours, once. Later widgets are never greyed.
    void TryInit();
    void SetGray();
    void Reset();

    void OnEnable() override { TryInit(); }
    void OnDisable() override { Reset(); }

private:
    struct WidgetColors {
        Ref<widgets::Widget> m_widget;
        Color m_color;
        Color m_gray;
    };

    void Show(bool gray);

    std::vector<WidgetColors> m_widgets;
    Ref<engine::BoxCollider> m_box;
    bool mInit = false;
};

}  // namespace kavo
