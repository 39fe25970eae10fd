#pragma once

#include <string>

#include "platform/engine/render/renderer.h"
#include "platform/widgets/geometry.h"
#include "platform/widgets/text_layout.h"

namespace kavo::widgets {

/// Text in the 3D scene, centred on its node.
class TextMesh final : public engine::Renderer {
public:
    void Triangulate(const engine::Camera& camera, engine::MeshData& out) const override;
    Ref<engine::Texture> MainTexture() const override;

    std::string m_text;
    int32_t m_font_size = 13;
    FontStyle m_font_style = FontStyle::Normal;
    /// The node's units that ten pixels of the font take.
    float m_character_size = 1;

private:
    Bounds LocalBounds() const override;
    float UnitsPerPixel() const { return m_character_size / 10; }
    TextLayout LayOut() const;
    Geometry Glyphs() const;
};

}  // namespace kavo::widgets
