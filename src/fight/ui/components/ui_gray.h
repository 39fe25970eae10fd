#pragma once

#include <cstdint>
#include <vector>

#include "platform/canvas/graphic.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/engine/component.h"

namespace kavo::KavoGame {

/// The looks a button can take.
enum class eBtnEffectTpye : int32_t { None = 0, Light = 1, Dark = 2, Gray = 3 };

/// Grays its node (the node's own image and raw image, and the text of its child "text") and says whether the node
/// takes touches.
class UIGray final : public engine::Component {
public:
    /// The node's, added when it has none, with its references filled.
    static Ref<UIGray> Get(const Ref<Node>& go);

    void OnStart() override { Init(); }
    /// Fills the references the first time only.
    void Init();
    /// `isactive` off lets touches through the node and its subtree, grayed or not.
    void SetGray(bool isgray, bool isactive);
    void SetGrayButActive(bool isgray) { SetGray(isgray, true); }
    void SetShader(eBtnEffectTpye type);
    void DestroyCurBtn();

    Ref<canvas::Image> m_image;
    Ref<canvas::RawImage> m_rawimage;
    Ref<canvas::Text> m_text;
    Ref<Node> m_obj;
    /// Made once, from the fight's button-gray shader, and kept.
    Ref<engine::Material> m_matGray;
    std::vector<Ref<canvas::Graphic>> m_childList;
    bool m_gray = false;
    bool m_init = false;
};

}  // namespace kavo::KavoGame
