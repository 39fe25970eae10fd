#include "ui/facade/layout/render_container.h"

#include "ui/facade/rivo/layout.h"

namespace kavo {

void RenderContainer::ForceRefresh() {
    RIVO::UpdateView(GetNode());
}

void RenderContainer::Lift(float distance) {
    Vector3 position = GetNode()->LocalPosition();
    // A node that is not where the last lift left it has been given a new place since.
    if (position.y != m_lifted_y)
        m_unlifted_y = position.y;
    m_lifted_y = position.y = m_unlifted_y + distance;
    GetNode()->SetLocalPosition(position);
}

}  // namespace kavo
