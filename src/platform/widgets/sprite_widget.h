#pragma once

#include <optional>
#include <string>

#include "platform/widgets/image.h"
#include "platform/widgets/widget.h"

/// The widgets that show an image.
namespace kavo::widgets {

/// What sprite and texture widgets share: how the image covers the box.
class BasicSprite : public Widget {
public:
    DrawType GetDrawType() const { return m_type; }
    void SetDrawType(DrawType type) { Change(m_type, type); }
    FillDirection GetFillDirection() const { return m_fill_direction; }
    void SetFillDirection(FillDirection direction) { Change(m_fill_direction, direction); }
    float FillAmount() const { return m_fill_amount; }
    void SetFillAmount(float amount) { Change(m_fill_amount, Clamp01(amount)); }
    bool IsFillInverted() const { return m_invert; }
    void SetFillInverted(bool invert) { Change(m_invert, invert); }

    void MakePixelPerfect() override;

protected:
    /// Nothing while there is no image, and then nothing is drawn.
    virtual std::optional<ImageSource> Source() const = 0;
    void Fill(Geometry& geometry) override;

private:
    friend struct TemplateFields;

    DrawType m_type = DrawType::Simple;
    FillDirection m_fill_direction = FillDirection::Radial360;
    float m_fill_amount = 1;
    bool m_invert = false;
};

/// Shows one sprite of an atlas.
class SpriteWidget final : public BasicSprite {
public:
    Ref<engine::Atlas> GetAtlas() const { return m_atlas; }
    void SetAtlas(Ref<engine::Atlas> atlas) { Change(m_atlas, atlas); }
    const std::string& SpriteName() const { return m_sprite_name; }
    void SetSpriteName(std::string name) { Change(m_sprite_name, std::move(name)); }

    Ref<engine::Texture> MainTexture() const override;
    Vector4 Border() const override;

private:
    friend struct TemplateFields;

    std::optional<ImageSource> Source() const override;
    void Fill(Geometry& geometry) override;
    bool IsSourceStale() const override { return AtlasVersion() != m_filled_version; }
    Ref<engine::Material> SourceMaterial() const override;
    uint32_t AtlasVersion() const;

    Ref<engine::Atlas> m_atlas;
    std::string m_sprite_name;
    uint32_t m_filled_version = 0;
    /// The atlas and sprite of the last warning, so that a missing sprite is reported once.
    mutable std::string m_warned;
};

/// Shows a texture of its own, or else its material's.
class TextureWidget final : public BasicSprite {
public:
    Ref<engine::Texture> MainTexture() const override;
    void SetMainTexture(Ref<engine::Texture> texture) { Change(m_texture, texture); }
    Vector4 Border() const override { return m_border; }
    void SetBorder(Vector4 border) { Change(m_border, border); }
    Rect UvRect() const { return m_uv; }
    void SetUvRect(Rect uv) { Change(m_uv, uv); }

    /// Draws these quads of the texture instead of the whole image.
    void SetQuads(std::vector<Quad> quads);

private:
    friend struct TemplateFields;

    std::optional<ImageSource> Source() const override;
    void Fill(Geometry& geometry) override;
    bool IsSourceStale() const override { return MainTexture() != m_filled_texture; }

    Ref<engine::Texture> m_texture;
    Vector4 m_border{0};
    Rect m_uv{0, 0, 1, 1};
    std::optional<std::vector<Quad>> m_quads;
    Ref<engine::Texture> m_filled_texture;
};

}  // namespace kavo::widgets
