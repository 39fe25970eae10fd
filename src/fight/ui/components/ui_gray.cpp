#include "fight/ui/components/ui_gray.h"

#include "fight/view/entities/shader_mgr.h"
#include "platform/canvas/canvas.h"
#include "platform/engine/node.h"
#include "platform/engine/render/material.h"
#include "platform/engine/render/shader.h"

namespace kavo::KavoGame {
namespace {

/// The fight's button-gray shader; null before the fight's shaders are in or without one, and the node then keeps
/// its default look.
Ref<engine::Shader> GrayShader() {
    const ShaderMgr* shaders = ShaderMgr::Instance();
    return shaders ? shaders->GetShader(eShaderRes::eButtonGray) : nullptr;
}

}  // namespace

Ref<UIGray> UIGray::Get(const Ref<Node>& go) {
    const Ref<UIGray> gray = go->GetOrAddComponent<UIGray>();
    gray->Init();
    return gray;
}

void UIGray::Init() {
    if (m_init)
        return;
    m_init = true;
    m_obj = GetNode();
    if (!m_image)
        m_image = m_obj->GetComponent<canvas::Image>();
    if (!m_rawimage)
        m_rawimage = m_obj->GetComponent<canvas::RawImage>();
    if (!m_text && m_obj->ChildCount() > 0)
        if (const Ref<Node> text = m_obj->Find("text"))
            m_text = text->GetComponent<canvas::Text>();
}

void UIGray::SetGray(bool isgray, bool isactive) {
    m_gray = isgray;
    SetShader(isgray ? eBtnEffectTpye::Gray : eBtnEffectTpye::None);
    GetNode()->GetOrAddComponent<canvas::CanvasGroup>()->m_blocks_raycasts = isactive;
}

void UIGray::SetShader(eBtnEffectTpye type) {
    Init();
    m_childList = m_obj->GetComponentsInChildren<canvas::Graphic>(Search::WithInactive);
    if (type == eBtnEffectTpye::None && !m_gray) {
        for (const Ref<canvas::Graphic>& graphic : m_childList)
            graphic->SetMaterial(nullptr);
        m_childList.clear();
        return;
    }
    // A subtree without graphics is not grayed, and a gray node keeps its look against any other effect.
    if (m_childList.empty() || (type != eBtnEffectTpye::Gray && m_gray))
        return;
    if (!m_matGray)
        if (const Ref<engine::Shader> shader = GrayShader())
            m_matGray = engine::Create<engine::Material>(shader);
    for (const Ref<canvas::Graphic> own :
         {m_image.As<canvas::Graphic>(), m_rawimage.As<canvas::Graphic>(), m_text.As<canvas::Graphic>()})
        if (own)
            own->SetMaterial(m_matGray);
}

void UIGray::DestroyCurBtn() {
    engine::Destroy(this);
}

}  // namespace kavo::KavoGame
