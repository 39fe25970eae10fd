/*
 * Turns pointer events into a button's look in two ways: SetShader swaps the material of its
 * images, while SetScale and SetScaleBig resize the node. The setters run Init first, so the parts
 * are looked up however early they are called. `m_gray` ties these together: while it is set, the
 * pointer handlers do nothing and SetShader refuses other effects. Shrinking and enlarging share
 * PrepareScale and RestoreAnchors, which work as a pair, because the first saves the place that
 * the second puts back.
 */
#include "fight/ui/components/ui_button.h"

#include "fight/view/entities/shader_mgr.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/rect_transform.h"
#include "platform/engine/render/material.h"
#include "platform/engine/render/shader.h"

namespace kavo::KavoGame {
namespace {

constexpr std::string_view kCommonShader = "Velda/UI/Button";
constexpr std::string_view kItemParent = "item_parent";
constexpr float kPressedScale = 0.85f;
constexpr float kRaisedScale = 1.1f;

}  // namespace

Ref<UIButton> UIButton::Get(const Ref<Node>& node, bool canClickScale, bool conChild, bool canClickBig) {
    Ref<UIButton> button = node->GetComponent<UIButton>();
    if (!button) {
        button = node->AddComponent<UIButton>();
        // Set before Init, which collects the images by this flag. An existing button keeps its
        // own value, while the two scale flags below change at each call.
        button->m_isIncChild = conChild;
    }
    button->Init();
    button->m_canClickBig = canClickBig;
    button->m_canClickScale = canClickScale;
    return button;
}

Ref<UIButton> UIButton::Get(const Ref<Node>& node) {
    const Ref<UIButton> button = node->GetOrAddComponent<UIButton>();
    button->Init();
    return button;
}

void UIButton::Init() {
    if (m_init)
        return;
    m_init = true;
    m_obj = GetNode();
    if (!m_image)
        m_image = m_obj->GetComponentInChildren<canvas::Image>();
    if (m_image)
        m_image->m_raycast_target = true;
    if (!m_text)
        m_text = m_obj->GetComponentInChildren<canvas::Text>();
    if (m_text)
        m_rawColor = m_text->GetColor();
    CollectImages();
}

void UIButton::CollectImages() {
    if (m_isIncChild)
        m_imageList = m_obj->GetComponentsInChildren<canvas::Image>();
    else
        m_imageList = {m_image};
}

void UIButton::SetText(std::string text) {
    Init();
    if (m_text)
        m_text->SetText(std::move(text));
}

void UIButton::SetTextColor(Color color) {
    Init();
    if (m_text)
        m_text->SetColor(color);
}

void UIButton::SetTextRawColor() {
    SetTextColor(m_rawColor);
}

void UIButton::SetGray(bool active) {
    Init();
    // Set before SetShader, which reads it: with the old value still true, a request for no effect
    // would be turned away.
    m_gray = !active;
    SetShader(active ? eBtnEffectTpye::None : eBtnEffectTpye::Gray);
}

void UIButton::SetEnable(bool active) {
    SetGray(active);
    m_obj->GetOrAddComponent<canvas::CanvasGroup>()->m_blocks_raycasts = true;
}

void UIButton::SetActiveNew(bool active) {
    SetGray(active);
    m_obj->GetOrAddComponent<canvas::CanvasGroup>()->m_blocks_raycasts = active;
}

void UIButton::SetShader(eBtnEffectTpye type) {
    Init();
    // Children may have come or gone since the last effect, so the list is built anew.
    if (m_isIncChild)
        CollectImages();
    const auto own_gray = [](const Ref<canvas::Image>& image) { return image->GetComponent<UIGray>() != nullptr; };
    if (type == eBtnEffectTpye::None && !m_gray) {
        for (const Ref<canvas::Image>& image : m_imageList)
            if (image && !own_gray(image))
                image->SetMaterial(nullptr);
        return;
    }
    // Comes down to this: a grey button takes no effect but Gray itself. None gets this far only
    // on a grey button and is dropped too.
    if ((m_gray || type == eBtnEffectTpye::Gray) && type != eBtnEffectTpye::Gray)
        return;
    const Ref<engine::Material> material = EffectMaterial(type);
    for (const Ref<canvas::Image>& image : m_imageList) {
        if (!image)
            break;
        if (!own_gray(image))
            image->SetMaterial(material);
    }
}

// Each effect's material is made at its first use and kept in its slot. Without manager or shader
// the slot stays empty, so this call falls back to the common material and the next one tries
// again.
Ref<engine::Material> UIButton::EffectMaterial(eBtnEffectTpye type) {
    Ref<engine::Material>* slot = &m_matLight;
    eShaderRes res = eShaderRes::eButtonLight;
    if (type == eBtnEffectTpye::Gray) {
        slot = &m_matGray;
        res = eShaderRes::eButtonGray;
    } else if (type == eBtnEffectTpye::Dark) {
        slot = &m_matDark;
        res = eShaderRes::eButtonDark;
    }
    if (!*slot)
        if (const ShaderMgr* shaders = ShaderMgr::Instance())
            if (const Ref<engine::Shader> shader = shaders->GetShader(res))
                *slot = engine::Create<engine::Material>(shader);
    if (*slot)
        return *slot;
    if (!m_matCommon)
        m_matCommon = engine::Create<engine::Material>(engine::Shader::Find(kCommonShader));
    return m_matCommon;
}

bool UIButton::PrepareScale() {
    const Ref<Node> parent = m_obj->Parent();
    parentName = parent ? parent->Name() : std::string();
    if (parent && parent->GetComponent<canvas::GridLayoutGroup>())
        return false;
    // Once moved, the node must not be measured again: the shifted position would be saved as the
    // one to restore.
    if (parentName != kItemParent || hadChange)
        return true;
    // Such items are anchored at their top left; about the centre they scale in place.
    const Ref<canvas::RectTransform> rect = m_obj->GetOrAddComponent<canvas::RectTransform>();
    selfSize = rect->Size();
    selfPos = m_obj->LocalPosition();
    rect->SetAnchors(Vector2(0.5f), Vector2(0.5f));
    rect->SetPivot(Vector2(0.5f));
    // The pivot goes from the top left to the centre, so the position moves by half the size: at
    // (100, -50) with a size of 80 by 40 it becomes (140, -70), and the item stays where it was on
    // screen.
    m_obj->SetLocalPosition({selfPos.x + selfSize.x * 0.5f, selfPos.y - selfSize.y * 0.5f, selfPos.z});
    hadChange = true;
    return true;
}

void UIButton::RestoreAnchors() {
    if (!hadChange)
        return;
    hadChange = false;
    const Ref<canvas::RectTransform> rect = m_obj->GetOrAddComponent<canvas::RectTransform>();
    // Anchors and pivot come from fields that default to the top left; PrepareScale saves only
    // size and position.
    rect->SetAnchors(selfAnMin, selfAnMax);
    rect->SetPivot(selfPovit);
    m_obj->SetLocalPosition(selfPos);
}

void UIButton::SetScale(bool bTrue) {
    Init();
    if (!m_canClickScale)
        return;
    if (bTrue) {
        if (PrepareScale())
            m_obj->SetLocalScale(Vector3(kPressedScale));
        return;
    }
    RestoreAnchors();
    m_obj->SetLocalScale(Vector3(1));
}

void UIButton::SetScaleBig(bool bTrue) {
    Init();
    if (!m_canClickBig)
        return;
    if (bTrue) {
        if (!PrepareScale())
            return;
        m_obj->SetLocalScale({kRaisedScale, kRaisedScale, 0});
        // A second press before the release keeps the place of the first.
        if (oldPos == -1)
            oldPos = RecordingTransPos();
        // The last sibling is drawn on top: of 5 siblings, the one at index 2 goes to 4, and
        // RestoreTrans brings it back to 2.
        if (const Ref<Node> parent = m_obj->Parent())
            m_obj->SetSiblingIndex(parent->ChildCount() - 1);
        return;
    }
    RestoreAnchors();
    m_obj->SetLocalScale({1, 1, 0});
    RestoreTrans();
}

int32_t UIButton::RecordingTransPos() const {
    return m_obj && m_obj->Parent() ? m_obj->SiblingIndex() : -1;
}

void UIButton::RestoreTrans() {
    if (oldPos == -1)
        return;
    // Clears the record as it is used, so a second release moves nothing.
    m_obj->SetSiblingIndex(std::exchange(oldPos, -1));
}

void UIButton::DestroyCurBtn() {
    engine::Destroy(this);
}

void UIButton::OnPointerDown(const canvas::PointerEvent&) {
    if (m_gray)
        return;
    SetShader(eBtnEffectTpye::Dark);
    SetScale(true);
    // Runs last, so with both scale flags on, and outside a grid, the pressed button ends at 1.1
    // and not at 0.85.
    SetScaleBig(true);
}

void UIButton::OnPointerUp(const canvas::PointerEvent&) {
    if (m_gray)
        return;
    SetShader(eBtnEffectTpye::None);
    SetScale(false);
    SetScaleBig(false);
}

void UIButton::OnPointerEnter(const canvas::PointerEvent&) {
    if (!m_gray)
        SetShader(eBtnEffectTpye::Light);
}

void UIButton::OnPointerExit(const canvas::PointerEvent&) {
    if (m_gray)
        return;
    SetShader(eBtnEffectTpye::None);
    // Leaving can give back scale and anchors, but the sibling index waits for the release.
    SetScale(false);
}

void UIButton::OnDeselect() {
    if (!m_gray)
        SetShader(eBtnEffectTpye::None);
}

}  // namespace kavo::KavoGame
