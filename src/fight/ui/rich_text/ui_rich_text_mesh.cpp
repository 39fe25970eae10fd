/*
 * Carries the text graphic through its frames: the lines in m_Lines feed the mesh, the emoji nodes
 * and the hit test for links. Two flags pass work to the next update: a built mesh asks for the
 * emoji nodes to be placed, and a rebuilt font texture asks for a new layout.
 */
#include "fight/ui/rich_text/ui_rich_text.h"
#include "fight/ui/rich_text/ui_rich_text_mgr.h"
#include "platform/canvas/canvas.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/render/material.h"
#include "platform/engine/render/texture.h"

namespace kavo::KavoGame {

void UIRichText::OnStart() {
    if (!m_Font)
        m_Font = widgets::BuiltinFont("Arial.ttf");
    widgets::FontTextureRebuilt() += {this, &UIRichText::FontTextureRebuilt};
    ParseText();
    UpdateLines();
}

void UIRichText::OnDestroy() {
    widgets::FontTextureRebuilt() -= {this, &UIRichText::FontTextureRebuilt};
    m_Lines.clear();
    onLinkClick = nullptr;
}

void UIRichText::OnUpdate() {
    // The nodes come first because they belong to the lines the mesh was just built from. A new
    // layout replaces those lines, and its own mesh sets the flag again.
    if (m_IsPopulateMeshDone) {
        m_IsPopulateMeshDone = false;
        UpdateAssetGo();
    }
    if (m_IsFontTextureDirty) {
        m_IsFontTextureDirty = false;
        UpdateLines();
    }
}

void UIRichText::FontTextureRebuilt(Ref<engine::Font> font) {
    // Several rebuilds before the next update cost a single layout, since this sets just a flag.
    if (m_Font && font == m_Font)
        m_IsFontTextureDirty = true;
}

void UIRichText::OnPopulateMesh(canvas::VertexHelper& helper, const Rect& /*rect*/) {
    helper.Clear();
    for (const LineData& line : m_Lines)
        line.OnPopulateCharMesh(helper);
    m_IsPopulateMeshDone = true;
}

Ref<engine::Texture> UIRichText::MainTexture() const {
    if (m_Font)
        if (const Ref<engine::Texture> texture = widgets::FontTexture(m_Font))
            return texture;
    if (const Ref<engine::Material> material = GetMaterial())
        if (const Ref<engine::Texture> texture = material->MainTexture())
            return texture;
    return engine::Texture::White();
}

void UIRichText::UpdateAssetGo() {
    // Handing everything back first lets the loop take the same nodes out of the cache again.
    ClearAssetGoEx();
    const Ref<Node> own = GetNode();
    for (const LineData& line : m_Lines)
        for (const AssetData& asset : line.assetDatas)
            if (const Ref<UIRichTextRes> res = UIRichTextMgr::CreateRichImgTrans(asset, own, line.z))
                m_richReses.push_back(res);

    if (!m_IsAutoAdaptiveWidthHeight)
        return;
    // The new size lays the text out again, and the mesh and the images follow in the next frames.
    const Ref<canvas::RectTransform> rect = GetRectTransform();
    const Vector2 size = rect->Size();
    // An axis that wraps or truncates keeps its given size and the other takes the text's: under
    // Wrap and Overflow, a rectangle 300 wide whose text is 120 high becomes 300 by 120.
    const bool wrap = m_HorizontalOverflow == HorizontalWrapMode::Wrap;
    const bool truncate = m_VerticalOverflow == VerticalWrapMode::Truncate;
    if (wrap && truncate)
        return;
    rect->SetSize({wrap ? size.x : m_PreferredWidth, truncate ? size.y : m_PreferredHeight});
}

void UIRichText::ClearAssetGoEx() {
    for (const Ref<UIRichTextRes>& res : m_richReses)
        UIRichTextMgr::DestroyRichImgTrans(res);
    m_richReses.clear();
}

void UIRichText::ClearAssetGo() {
    const Ref<Node> own = GetNode();
    for (const Ref<UIRichTextRes> res : own->GetComponentsInChildren<UIRichTextRes>())
        if (res->GetNode() != own)
            engine::Destroy(res->GetNode());
}

void UIRichText::OnPointerClick(const canvas::PointerEvent& event) {
    if (!onLinkClick || m_IsDrag)
        return;
    const Ref<engine::Camera> camera = event.m_press_camera ? event.m_press_camera : event.m_camera;
    if (!camera)
        return;
    const std::optional<Vector2> point = GetRectTransform()->LocalPointOf(camera->ScreenPointToRay(event.m_position));
    if (!point)
        return;
    for (const LineData& line : m_Lines) {
        // The first rectangle that contains the point wins.
        for (const LinkData& link : line.linkDatas) {
            if (!link.rect.Contains(*point))
                continue;
            // The callback may set a new text, which ends these lines.
            const DelegateUIRichTextEvent callback = onLinkClick;
            // The argument is copied for the same reason as the callback, and the return keeps the
            // loops off lines that may be gone.
            callback(std::string(link.arg));
            return;
        }
    }
}

}  // namespace kavo::KavoGame
