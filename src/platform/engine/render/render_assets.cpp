/*
 * Turns asset files into render objects, with one loader for each pairing of a file suffix and an
 * asset type. A JSON description is read through a `Fields` listing, either straight into the
 * object or into a plain struct here, whose values then go into a new object. A sprite is the one
 * kind that can change after its loader has returned, when the atlas it asked for arrives.
 */
#include "platform/engine/render/render_assets.h"

#include "platform/engine/assets/record_asset.h"
#include "platform/engine/render/atlas.h"
#include "platform/engine/render/atlas_request.h"
#include "platform/engine/render/font.h"
#include "platform/engine/render/mesh.h"
#include "platform/engine/render/shader.h"
#include "platform/engine/render/sprite.h"

namespace kavo::engine {
namespace {

Ref<Object> LoadPictureAsSprite(const AssetFile& file) {
    return Create<Sprite>(file.m_resolver.ResolveAsset(file.m_path, typeid(Texture)).As<Texture>());
}

// Leaves the sprite as it is when the atlas lacks the name or has no texture. The pivot and pixels
// per unit stay those of the sprite's own file.
void TakeFromAtlas(Sprite& sprite, const Atlas& atlas, std::string_view name) {
    const AtlasSprite* entry = atlas.FindSprite(name);
    const Ref<Texture> texture = atlas.GetTexture();
    if (!entry || !texture)
        return;
    const Rect uv = atlas.UvRect(*entry);
    sprite.m_texture = texture;
    // The atlas gives texture coordinates, but a sprite keeps pixels: 0.25 to 0.5 across a texture
    // 1024 wide becomes 256 to 512.
    sprite.m_rect = Rect::FromMinMax(uv.Min() * texture->Size(), uv.Max() * texture->Size());
    sprite.m_border = entry->m_border;
}

Ref<Object> LoadSprite(const AssetFile& file) {
    const Ref<Sprite> sprite = LoadRecordAsset<Sprite>(file);
    // A rectangle left at its default stands for the whole texture.
    if (sprite->m_rect == Rect() && sprite->m_texture)
        sprite->m_rect = Rect::FromMinMax({0, 0}, sprite->m_texture->Size());
    // The tag is not among the sprite's `Fields`, so the file is parsed a second time to find it.
    if (const Value tag = ParseJson(file.m_bytes).AsTable().Get("atlas_tag"); tag.IsText()) {
        g_atlas_requested(tag.AsText(), [sprite, name = file.m_name](Ref<Atlas> atlas) {
            // The atlas may come after the sprite is gone, or be empty, so both are tested before
            // use.
            if (sprite && atlas)
                TakeFromAtlas(*sprite, *atlas, name);
        });
    }
    return sprite;
}

struct AtlasFile {
    void Fields(auto&& field) {
        field("texture", m_texture);
        field("material", m_material);
        field("sprites", m_sprites);
    }

    Ref<Texture> m_texture;
    Ref<Material> m_material;
    std::vector<AtlasSprite> m_sprites;
};

Ref<Object> LoadAtlas(const AssetFile& file) {
    AtlasFile data;
    ReadAssetFile(file, data);
    const Ref<Atlas> atlas = Create<Atlas>();
    atlas->SetTexture(data.m_texture);
    atlas->SetMaterial(data.m_material);
    atlas->SetSprites(std::move(data.m_sprites));
    return atlas;
}

Ref<Object> LoadShader(const AssetFile& file) {
    const Value name = ParseJson(file.m_bytes).AsTable().Get("name");
    // `Define`, unlike a plain `Create`, also lists the shader, which is how `Shader::Find` comes
    // to know it.
    const Ref<Shader> shader = Shader::Define(name.IsNil() ? file.m_name : name.AsText());
    ReadAssetFile(file, *shader);
    return shader;
}

struct MaterialFile {
    void Fields(auto&& field) {
        field("shader", m_shader);
        field("render_queue", m_render_queue);
        // Passing the same visitor on puts the properties at the top level of the file, beside
        // "shader".
        m_properties.Fields(field);
    }

    std::string m_shader{Shader::kDefault};
    int32_t m_render_queue = -1;
    PropertyBlock m_properties;
};

Ref<Object> LoadMaterial(const AssetFile& file) {
    MaterialFile data;
    ReadAssetFile(file, data);
    // A shader needs a file only to look other than the default one, so naming it is enough.
    const Ref<Shader> shader = Shader::Find(data.m_shader);
    // `Define` adds a new shader even for a name already taken, so it runs only after `Find` has
    // come back empty.
    const Ref<Material> material = Create<Material>(shader ? shader : Shader::Define(data.m_shader));
    // Assigns the property part alone, so the shader given at creation stays.
    static_cast<PropertyBlock&>(*material) = std::move(data.m_properties);
    material->SetRenderQueue(data.m_render_queue);
    material->SetName(file.m_name);
    return material;
}

Ref<Object> LoadMesh(const AssetFile& file) {
    MeshData data;
    ReadAssetFile(file, data);
    // Indices go in threes, so a bad one at position 7 is found at start 6 and reported as
    // triangle 2.
    for (size_t start = 0; start < data.m_triangles.size(); start += 3)
        if (!data.HasTriangleAt(start))
            throw FormatError("triangles: triangle " + std::to_string(start / 3) + " does not name three vertices");
    const Ref<Mesh> mesh = Create<Mesh>();
    static_cast<MeshData&>(*mesh) = std::move(data);
    // The bounds come from the vertices, so this has to follow the move. Mesh renderers take their
    // own bounds from them.
    mesh->RecalculateBounds();
    return mesh;
}

struct FontFile {
    void Fields(auto&& field) {
        field("file", m_file);
        field("dynamic", m_dynamic);
    }

    Ref<TextAsset> m_file;
    bool m_dynamic = true;
};

Ref<Object> LoadFont(const AssetFile& file) {
    FontFile data;
    ReadAssetFile(file, data);
    const Ref<Font> font = Create<Font>(data.m_file ? data.m_file->GetBytes() : Bytes());
    font->m_dynamic = data.m_dynamic;
    return font;
}

}  // namespace

void RegisterRenderAssets() {
    // A picture suffix is registered for two types, and the type asked for picks the loader.
    // `LoadPictureAsSprite` relies on this when it resolves its own path again as a texture.
    for (const char* suffix : {".png", ".jpg"}) {
        RegisterAssetKind<Texture>(suffix, [](const AssetFile& file) { return Texture::FromImage(file.m_bytes); });
        RegisterAssetKind<Sprite>(suffix, LoadPictureAsSprite);
    }
    for (const char* suffix : {".ttf", ".otf"})
        RegisterAssetKind<Font>(suffix, [](const AssetFile& file) { return Create<Font>(file.m_bytes); });
    RegisterAssetKind<Font>(".font.json", LoadFont);
    RegisterAssetKind<Sprite>(".sprite.json", LoadSprite);
    RegisterAssetKind<Atlas>(".atlas.json", LoadAtlas);
    RegisterAssetKind<Shader>(".shader.json", LoadShader);
    RegisterAssetKind<Material>(".material.json", LoadMaterial);
    RegisterAssetKind<Mesh>(".mesh.json", LoadMesh);
    RegisterAssetKind<ShaderVariantCollection>(".shadervariants",
                                               [](const AssetFile&) { return Create<ShaderVariantCollection>(); });
}

}  // namespace kavo::engine
