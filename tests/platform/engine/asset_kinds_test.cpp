/*
 * Feeds small files and packed bundles to the loaders and checks the objects that come out: their
 * values, their errors and how long they live. AddResource puts bytes under a path, and Load finds
 * them by that path and the kind asked for, so one picture can serve as several kinds. A Ref tests
 * false once its object is destroyed, and the lifetime tests read it that way.
 */
#include "base/zip.h"
#include "platform/engine/animation/animator_controller.h"
#include "platform/engine/assets/bundle.h"
#include "platform/engine/render/atlas.h"
#include "platform/engine/render/renderer.h"
#include "support/engine_test.h"

namespace kavo::engine {
namespace {

using AssetKinds = test::EngineTest;
using testing::HasSubstr;

constexpr Color kRed{1, 0, 0, 1};

Bytes PictureWithRedBottomLeft() {
    const Ref<Texture> texture = Create<Texture>(4, 8);
    // The one red corner would give away a picture turned upside down; the other pixels stay
    // white.
    texture->SetPixel(0, 0, kRed);
    return texture->EncodePng();
}

TEST_F(AssetKinds, APictureIsATextureASpriteAndAnAtlasSheet) {
    AddResource("ui/sheet.png", PictureWithRedBottomLeft());
    AddResource("ui/common.atlas.json",
                R"({"texture": "ui/sheet", "sprites": [{"name": "ok", "x": 1, "y": 2, "width": 2, "height": 2}]})");
    const auto texture = Resources::Load<Texture>("ui/sheet");
    EXPECT_EQ(texture->GetPixel(0, 0), kRed);
    EXPECT_EQ(texture->GetPixel(0, 7), kWhite);
    EXPECT_EQ(Resources::Load<Sprite>("ui/sheet")->m_texture, texture);

    const auto atlas = Resources::Load<Atlas>("ui/common");
    // The sprite is placed from the top of the 4 by 8 sheet and uv from the bottom: x is 1 / 4, y
    // is 1 - (2 + 2) / 8 = 0.5, and the size is 2 / 4 by 2 / 8.
    EXPECT_EQ(atlas->UvRect(*atlas->FindSprite("ok")), (Rect{0.25f, 0.5f, 0.5f, 0.25f}));
    EXPECT_FALSE(atlas->FindSprite("OK"));
}

TEST_F(AssetKinds, ABrokenFileIsNamedWithItsFault) {
    // Each case is a file name, its bytes and a part of the expected message. The mesh, for one,
    // has a single vertex, so index 1 in triangle 0 is out of range.
    const std::array<std::string, 3> cases[] = {
        {"a.png", PictureWithRedBottomLeft().substr(0, 40), "picture"},
        {"b.wav", "RIFF....WAVEfmt \xff\xff\xff\xff", "sound"},
        {"c.mesh.json", R"({"vertices": [[0, 0, 0]], "triangles": [0, 0, 1]})", "triangle 0"},
        {"d.controller.json", R"({"states": [{"name": "A", "transitions": [{"to": "B"}]}]})", "no state \"B\""},
        {"e.material.json", R"({"textures": {"_MainTex": "gone"}})", "_MainTex"},
    };
    for (const auto& [file, bytes, fault] : cases) {
        AddResource(file, bytes);
        EXPECT_THAT([&] { Resources::Load(file); },
                    testing::ThrowsMessage<ContentError>(testing::AllOf(HasSubstr(file), HasSubstr(fault))));
    }
}

TEST_F(AssetKinds, AShaderIsFoundByTheNameInItsFile) {
    AddResource("shaders/glow.shader.json", R"({"name": "Test/Glow", "blend": "Additive"})");
    EXPECT_EQ(Shader::Find("Test/Glow")->m_blend, Blend::Additive);
    EXPECT_FALSE(Shader::Find("glow"));
}

TEST_F(AssetKinds, ARenderersOwnMaterialIsACopyThatDiesWithIt) {
    AddResource("skin.material.json", R"({"shader": "Test/Skin", "floats": {"_Gloss": 2}})");
    const Ref<Node> node = Build(R"({"components": [{"type": "MeshRenderer", "material": "skin"}]})");
    const auto renderer = node->GetComponent<Renderer>();
    const Ref<Material> shared = renderer->SharedMaterial();
    const Ref<Material> own = renderer->GetMaterial();
    // The next GetMaterial must return the same copy, now at 2 + 1 = 3, while the shared one keeps
    // 2.
    own->SetFloat("_Gloss", own->GetFloat("_Gloss") + 1);
    EXPECT_EQ(renderer->GetMaterial()->GetFloat("_Gloss"), 3);
    EXPECT_EQ(shared->GetFloat("_Gloss"), 2);
    EXPECT_EQ(own->GetShader(), Shader::Find("Test/Skin"));

    const auto clone = Instantiate(node)->GetComponent<Renderer>();
    DestroyNow(node);
    // The clone was made after the change, and its material still holds 3 though the first
    // renderer and its copy are gone.
    EXPECT_EQ(clone->SharedMaterial()->GetFloat("_Gloss"), 3);
    const Ref<Material> clones_own = clone->GetMaterial();
    DestroyNow(clone);
    EXPECT_FALSE(clones_own);
}

Bytes IconBundle() {
    // The material says gem and the file is Gem: paths in a bundle ignore case.
    return zip::Pack({{"icons/Gem.png", PictureWithRedBottomLeft()},
                      {"gem.material.json", R"({"textures": {"_MainTex": "icons/gem"}})"}});
}

TEST_F(AssetKinds, ABundleUnloadsWithOrWithoutItsAssets) {
    for (const bool with_assets : {false, true}) {
        const auto bundle = Bundle::LoadFromFile(m_data.Write("icons.assetbundle", IconBundle()));
        EXPECT_TRUE(bundle->Contains("GEM.png"));
        EXPECT_FALSE(bundle->LoadAsset<Atlas>("gem"));
        const auto texture = bundle->LoadAsset<Material>("gem")->MainTexture();
        EXPECT_EQ(texture, bundle->LoadAsset<Texture>("gem"));
        bundle->Unload(with_assets);
        // A texture that is gone gives true here, which is right only when the assets were
        // unloaded too.
        EXPECT_EQ(!texture, with_assets);
    }
}

TEST_F(AssetKinds, ABundleListsTheAssetsOfAKindInItsOwnOrder) {
    const auto bundle = Bundle::LoadFromMemory(zip::Pack({{"z.material.json", "{}"},
                                                          {"icons/Gem.png", PictureWithRedBottomLeft()},
                                                          {"a.material.json", "{}"},
                                                          {"warm.shadervariants", "anything"}}));
    std::vector<std::string> names;
    for (const Ref<Material> material : bundle->LoadAllAssets<Material>())
        names.push_back(material->Name());
    // z before a is the order of packing, not of names.
    EXPECT_THAT(names, testing::ElementsAre("z", "a"));
    EXPECT_EQ(bundle->LoadAllAssets<Texture>().size(), 1u);
    const auto variants = bundle->LoadAsset<ShaderVariantCollection>("warm");
    ASSERT_TRUE(variants);
    variants->WarmUp();
    EXPECT_TRUE(variants->IsWarmedUp());
}

TEST_F(AssetKinds, ADamagedBundleRaisesOrFinishesEmpty) {
    // A zip has its directory at the end, so the first 60 bytes can't be unpacked. The direct load
    // throws, while the asynchronous one ends with no bundle.
    const Bytes damaged = IconBundle().substr(0, 60);
    EXPECT_THROW(Bundle::LoadFromMemory(damaged), FormatError);

    const auto bad = Bundle::LoadFromMemoryAsync(damaged);
    const auto good = Bundle::LoadFromMemoryAsync(IconBundle());
    EXPECT_FALSE(good->IsDone());
    Step();
    EXPECT_TRUE(good->IsDone() && good->GetBundle());
    EXPECT_FALSE(bad->GetBundle());

    const auto orphan = good->GetBundle()->LoadAssetAsync("gem");
    good->GetBundle()->Unload(true);
    EXPECT_FALSE(orphan->Asset());
}

}  // namespace
}  // namespace kavo::engine
