#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "fight/ui/components/ui_gray.h"
#include "platform/canvas/image.h"
#include "platform/canvas/pointer.h"
#include "platform/canvas/text.h"
#include "platform/engine/component.h"

namespace kavo::KavoGame {

/// Press feedback for a button of the fight's canvas: darkened and scaled while pressed, lit while hovered, greyed
/// while disabled. It also sets the button's label.
class UIButton final : public engine::Component, public canvas::PointerHandler {
public:
    /// The node's button, added when it has none; a new one takes `conChild` as `m_isIncChild`.
    static Ref<UIButton> Get(const Ref<Node>& node, bool canClickScale, bool conChild, bool canClickBig);
    static Ref<UIButton> Get(const Ref<Node>& node);

    void OnStart() override { Init(); }
    /// Finds the image, the label and the images that the effects cover, the first time only.
    void Init();

    void SetText(std::string text);
    void SetTextColor(Color color);
    /// Back to the label's colour at the set-up.
    void SetTextRawColor();
    /// Disabled, the button is grey, ignores the pointer and still blocks touches to what lies below it.
    void SetEnable(bool active);
    /// The same, but a disabled button lets touches through.
    void SetActiveNew(bool active);

    /// A disabled button keeps its grey against press and hover. Images with their own `UIGray` are left alone.
    void SetShader(eBtnEffectTpye type);
    void SetScale(bool bTrue);
    /// Enlarges the button and draws it over its siblings, or puts it back.
    void SetScaleBig(bool bTrue);
    /// The node's index among its siblings; -1 without a parent.
    int32_t RecordingTransPos() const;
    /// Back to the sibling index recorded at the press, if one was.
    void RestoreTrans();
    void DestroyCurBtn();

    void OnPointerDown(const canvas::PointerEvent&) override;
    void OnPointerUp(const canvas::PointerEvent&) override;
    void OnPointerEnter(const canvas::PointerEvent&) override;
    void OnPointerExit(const canvas::PointerEvent&) override;
    void OnDeselect() override;
    uint32_t HandledEvents() const override {
        return canvas::kPointerDown | canvas::kPointerUp | canvas::kHover | canvas::kDeselect;
    }

    Ref<canvas::Image> m_image;
    Ref<canvas::Text> m_text;
    bool m_isIncChild = true;
    bool m_canClickScale = true;
    bool m_canClickBig = true;
    Ref<Node> m_obj;
    Color m_rawColor = kWhite;
    bool m_gray = false;
    bool m_init = false;
    std::vector<Ref<canvas::Image>> m_imageList;
    Ref<engine::Material> m_matLight;
    Ref<engine::Material> m_matDark;
    Ref<engine::Material> m_matGray;
    /// For the effects whose shader is missing.
    Ref<engine::Material> m_matCommon;
    bool hadChange = false;
    Vector2 selfAnMin{0, 1};
    Vector2 selfAnMax{0, 1};
    Vector2 selfPovit{0, 1};
    Vector2 selfSize{0};
    Vector3 selfPos{0};
    std::string parentName;
    int32_t oldPos = -1;

private:
    void CollectImages();
    Ref<engine::Material> EffectMaterial(eBtnEffectTpye type);
    /// False under a grid, which keeps its children where it puts them.
    bool PrepareScale();
    void RestoreAnchors();
    void SetGray(bool active);
};

}  // namespace kavo::KavoGame
