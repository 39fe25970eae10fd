#include "platform/canvas/content_size_fitter.h"

#include "platform/canvas/graphic.h"

namespace kavo::canvas {

// The width comes first, because the height of a text depends on it.
void ContentSizeFitter::Fit() {
    const Ref<Graphic> graphic = GetComponent<Graphic>();
    if (!graphic)
        return;
    const Ref<RectTransform> rect = graphic->GetRectTransform();
    if (m_fit_width)
        rect->SetSize({graphic->PreferredWidth(), rect->Size().y});
    if (m_fit_height)
        rect->SetSize({rect->Size().x, graphic->PreferredHeight()});
}

}  // namespace kavo::canvas
