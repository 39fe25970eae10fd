/*
 * Shows a sprite sheet by giving a raw image a material that holds its row and column counts.
 * SetAnimTexture makes that material once and puts it on the image. EnableAnim takes it off and
 * puts it back, so it has nothing to switch on before SetAnimTexture has succeeded.
 */
#include "fight/view/stage/ui_mat_animation.h"

#include "base/console.h"
#include "base/parse.h"
#include "fight/view/entities/shader_mgr.h"
#include "platform/canvas/image.h"
#include "platform/engine/node.h"
#include "platform/engine/render/material.h"

namespace kavo::KavoGame {

Ref<UIMatAnimation> UIMatAnimation::Get(const Ref<Node>& item) {
    if (!item)
        return nullptr;
    if (const Ref<UIMatAnimation> own = item->GetComponent<UIMatAnimation>())
        return own;
    return item->AddComponent<UIMatAnimation>();
}

Ref<canvas::RawImage> UIMatAnimation::GetImage() {
    // A failed search is remembered too, so the image must be on the node before the first call.
    if (!std::exchange(m_imageLooked, true))
        m_rawImage = GetNode()->GetComponent<canvas::RawImage>();
    return m_rawImage;
}

// "fire@2@8" gives 8 and a bare "12" gives 12; "fire", "fire@" and "fire@0" all give 1.
int32_t UIMatAnimation::ColumnCount(std::string_view textureName) {
    const size_t at = textureName.rfind('@');
    const std::string_view count = at == std::string_view::npos ? textureName : textureName.substr(at + 1);
    return std::max(TryParseInt(count).value_or(1), 1);
}

// The name is read for its column count only; the texture itself is not set here.
void UIMatAnimation::SetAnimTexture(std::string_view textureName) {
    if (!m_mat)
        if (const Ref<engine::Shader> shader = ShaderMgr::CreateInstance(true)->GetShader(eShaderRes::eUIMatAnim))
            m_mat = engine::Create<engine::Material>(shader);
    const Ref<canvas::RawImage> image = GetImage();
    if (!m_mat || !image) {
        console::LogError("UIMatAnimation Material created error !");
        return;
    }
    image->SetMaterial(m_mat);
    m_mat->SetFloat("_RowCount", 1);
    m_mat->SetFloat("_ColCount", static_cast<float>(ColumnCount(textureName)));
}

void UIMatAnimation::EnableAnim(bool enable) {
    const Ref<canvas::RawImage> image = GetImage();
    if (!image)
        return;
    const Ref<engine::Material> current = image->GetMaterial();
    if (!enable) {
        // Only the own material is removed; one that other code has set stays.
        if (current && current == m_mat)
            image->SetMaterial(nullptr);
        return;
    }
    if (current && current != m_mat) {
        console::LogError("ui shader 和其他的冲突");
        return;
    }
    if (m_mat && !current)
        image->SetMaterial(m_mat);
}

}  // namespace kavo::KavoGame
