/*
 * Checks the components that set a scene's light, fog, lightmaps, shader colours and materials.
 * Much of what they write is shared state, namely RenderSettings, ShaderGlobals and loaded
 * resources, so the tests look there for results. The fixture makes the pictures a, b and c, each
 * with a material that uses it, and the JSON names them.
 */
#include "app/lighting/day_night_controller.h"
#include "app/surface/material_changer.h"
#include "app/surface/shader_util.h"
#include "core/config/const.h"
#include "game_support/game_test.h"
#include "platform/engine/assets/resources.h"
#include "platform/engine/clock.h"
#include "platform/engine/render/camera.h"
#include "resources/facade/res_mgr.h"
#include "ui/controls/effects/shader_globals.h"

namespace kavo {
namespace {

using engine::Renderer;
using engine::RenderSettings;
using engine::ShaderGlobals;

struct Lighting : test::GameTest {
    Lighting() {
        for (const std::string name : {"a", "b", "c"}) {
            AddResource(name + ".png", engine::Create<engine::Texture>(1, 1)->EncodePng());
            AddResource(name + ".material.json", R"({"textures": {"_MainTex": ")" + name + R"(.png"}})");
        }
    }

    // Tests compare the result with references held elsewhere, which relies on repeated loads of
    // one name giving the same object.
    static Ref<engine::Texture> Picture(const std::string& name) {
        return engine::Resources::Load<engine::Texture>(name + ".png");
    }
};

TEST_F(Lighting, TheDaySwingsThereAndBackAndDrivesTheLights) {
    const auto cycle = Build(R"({"components": [{"type": "DayNightController", "sun": "sun", "fillLight": "fill",
        "updateDayRateInSeconds": 2, "updateNightRateInSeconds": 2, "updateAllDayRateInSeconds": 4}], "children": [
        {"name": "sun", "components": [{"type": "Light"}]}, {"name": "fill", "components": [{"type": "Light"}]}]})")
                           ->GetComponent<DayNightController>();
    // The half second puts the samples below at 1.5, 2.5 and so on, clear of the whole seconds. It
    // is still night here, as the fog colour shows.
    RunFor(0.5);
    EXPECT_EQ(RenderSettings::Current().m_fog_color, cycle->fogNightColor);
    // The light climbs to its ceiling of 1.3 at the sixth sample and stays there through the
    // tenth. The eleventh equals the fifth, 1.25781, because the day runs back along the same
    // curve.
    const float intensities[] = {0.67578f, 0.85156f, 0.94141f, 1.04688f, 1.25781f, 1.3f,
                                 1.3f,     1.3f,     1.3f,     1.3f,     1.25781f};
    for (const float intensity : intensities) {
        RunFor(1);
        EXPECT_NEAR(cycle->sun->m_intensity, intensity, 1e-4) << cycle->currentTimeOfDay;
    }
}

TEST_F(Lighting, ABakedSceneCyclesOnlyWhenTheScriptsAskForIt) {
    // The round without the cycle goes first and must leave white, so the night colour in the
    // second round is a real change.
    for (const bool wanted : {false, true}) {
        Const::State().NEED_DAYNIGHT = wanted;
        const auto cycle = Node::Create("scene")->AddComponent<DayNightControllerBakery>();
        RunFor(0.5);
        EXPECT_EQ(ShaderGlobals().GetColor("_DayNightColor"), wanted ? cycle->goNightColor : kWhite);
    }
}

TEST_F(Lighting, LightmapsJoinTheSceneOnceAndRenderersFollowThem) {
    // The scene starts with an empty slot and picture a at index 1. Joining drops the empty slot,
    // so a moves to index 0 and the earlier renderer must be moved with it.
    RenderSettings::Current().m_lightmaps = {nullptr, Picture("a")};
    const auto earlier = Node::Create("earlier")->AddComponent<engine::MeshRenderer>();
    earlier->m_lightmap_index = 1;
    for (int copy = 0; copy < 2; ++copy) {
        // The first info entry names no renderer and must be passed over. The second points at the
        // node itself with index 0 of the prefab's own list, which is b; in the scene's list b
        // stands at index 1. The second copy must find b there and not add it again.
        const Ref<Node> house = Instantiate(Build(R"({"components": [{"type": "MeshRenderer"},
            {"type": "PrefabLightmapData", "m_Lightmaps": ["b.png", "a.png"],
             "m_RendererInfo": [{"lightmapIndex": 1}, {"renderer": ".", "lightmapIndex": 0}]}]})"));
        EXPECT_EQ(house->GetComponent<Renderer>()->m_lightmap_index, 1);
    }
    EXPECT_THAT(RenderSettings::Current().m_lightmaps, testing::ElementsAre(Picture("a"), Picture("b")));
    EXPECT_EQ(earlier->m_lightmap_index, 0);
}

TEST_F(Lighting, ALowDeviceGetsNoFogAndCoarserMipMaps) {
    ResMgr::State().m_has_init = true;
    for (const RESOURCE_LEVEL level : {RESOURCE_LEVEL::medium, RESOURCE_LEVEL::low}) {
        ResMgr::State().resource_level = level;
        const Ref<Node> node = Build(R"({"components": [{"type": "MeshRenderer", "material": "a"},
            {"type": "PrefabSceneSettingsData", "fog": true}, {"type": "MipmapBiasByDeviceLevel"}]})");
        Step();
        EXPECT_EQ(RenderSettings::Current().m_fog, level != RESOURCE_LEVEL::low);
        // Both rounds use the same texture, so the low level has to replace the bias of 1 with 2.
        EXPECT_EQ(Picture("a")->m_mip_map_bias, level == RESOURCE_LEVEL::low ? 2 : 1);
        // The component removes itself once the bias is set.
        EXPECT_FALSE(node->GetComponent("MipmapBiasByDeviceLevel"));
    }
    // No step follows, so the message about the missing renderer is logged as the component is
    // added.
    Node::Create("bare")->AddComponent("MipmapBiasByDeviceLevel");
    EXPECT_TRUE(m_log.Contains("MipmapBiasByDeviceLevel No MeshRenderer: bare"));
}

TEST_F(Lighting, TheGlobalColorFollowsTheFieldOfView) {
    const auto camera =
        Build(R"({"components": [{"type": "Camera"}, {"type": "ShaderGlobalColorCtl", "m_camera": "."}]})")
            ->GetComponent<engine::Camera>();
    // The range runs from 10 to 30. A text that is no colour counts as clear, which makes the
    // lower end transparent.
    ShaderGlobalColorCtl::InitGlobalColorConfig(10, 30, "no colour", "#ff0000");
    // 5 lies below the range and gives clear, 40 lies above it and gives full red. 20 is halfway,
    // (20 - 10) / (30 - 10) = 0.5, so each channel of red is halved, alpha included.
    for (const auto& [fov, color] : {std::pair(5.f, kClear), {20, {0.5f, 0, 0, 0.5f}}, {40, {1, 0, 0, 1}}}) {
        camera->m_field_of_view = fov;
        Step();
        EXPECT_EQ(ShaderGlobals().GetColor("GlobalColor"), color) << fov;
    }
    // An unchanged field of view leaves the colour as something else set it.
    ShaderGlobals().SetColor("GlobalColor", {0, 0, 1, 1});
    Step();
    EXPECT_EQ(ShaderGlobals().GetColor("GlobalColor"), (Color{0, 0, 1, 1}));
}

TEST_F(Lighting, WavesRiseFromTheRestShapeOfACopiedMesh) {
    AddResource("sea.mesh.json", R"({"vertices": [[0, 5, 0], [1, 5, 0], [0, 5, 1]], "triangles": [0, 1, 2]})");
    const auto water = Build(R"({"components": [{"type": "MeshRenderer", "mesh": "sea"},
        {"type": "WaterPlane", "isSin": true, "isPerlin": false, "scale": 2}]})")
                           ->GetComponent<engine::MeshRenderer>();
    RunFor(1);
    const float time = engine::Time::GameTime();
    // The wave is added to the rest height of 5, with the scale 2 as its amplitude and the
    // vertex's x of 1 as its phase. Starting from the previous frame's height would let the error
    // grow with the frames.
    EXPECT_NEAR(water->m_mesh->m_vertices[1].y, 5 + 2 * std::sin(1 + time) * std::sin(time), 1e-4);
    // The loaded mesh keeps its height, since the component moves the vertices of its own copy.
    EXPECT_EQ(engine::Resources::Load<engine::Mesh>("sea")->m_vertices[1].y, 5);
}

TEST_F(Lighting, WeaponsAndDragonsAreDressedByPart) {
    const Ref<Node> gun = Node::Create("Glock G22");
    for (const char* part : {"MainBody", "MAG", "PART3"})
        Node::Create(part, gun)->AddComponent<engine::MeshRenderer>();
    // The index counts from 1, so 2 selects the second set; the first is empty and would dress
    // nothing.
    const auto changer = Build(R"({"components": [{"type": "MaterialChanger", "GlockG22TexturesIndex": 2,
        "GlockG22Materials": [{}, {"MainBody": "a", "MagAndReloderOrChamber": "b", "Parts": "c"}]}]})");
    Step();
    // There is no fifth set. The parts must keep their materials, and no error may be logged.
    changer->GetComponent<MaterialChanger>()->GlockG22TexturesIndex = 5;
    Step();
    std::string materials;
    for (const auto part : gun->GetComponentsInChildren<Renderer>())
        materials += part->SharedMaterial()->Name();
    // The names are joined in the order of the children: body a, magazine b, part c.
    EXPECT_EQ(materials, "abc");
    EXPECT_THAT(m_log.Errors(), testing::IsEmpty());

    EXPECT_FALSE(ShaderUtil::FixDragonModel(gun));
    EXPECT_TRUE(ShaderUtil::FixDragonFence(gun));
    // The shader is changed on the shared material, so loading it by name shows the new one.
    EXPECT_EQ(engine::Resources::Load<engine::Material>("a")->GetShader()->Name(), "Dragon/scene01");
}

}  // namespace
}  // namespace kavo
