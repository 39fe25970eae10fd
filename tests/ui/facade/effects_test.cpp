/*
 * Checks the effects side of the script facade: shaders and materials, property overrides, lights,
 * particles, clipping, render order, animators and the depth test. The fixture opens a window with
 * an icon, a mesh, particles and a hidden mesh, where the renderers start from one shared
 * material. Tests look at whether a call changes that material, gives a renderer one of its own,
 * or writes to its property block, as this decides what else on the screen is affected.
 */
#include "facade_test.h"
#include "platform/engine/animation/animator.h"
#include "platform/engine/animation/particle_system.h"
#include "platform/engine/assets/resources.h"
#include "platform/engine/device.h"
#include "platform/engine/render/lighting.h"
#include "platform/engine/render/renderer.h"
#include "platform/widgets/sprite_widget.h"
#include "resources/facade/res_mgr.h"

namespace kavo::test {
namespace {

using engine::Renderer;

class Effects : public FacadeTest {
protected:
    // The material is added before the window opens, as the window's JSON refers to it. The root
    // asks for 500 by 1000 on a screen of 1000 by 3000, so with the width kept at 500 the height
    // becomes 1500 units. The clipping and particle tests below calculate with that.
    Effects() {
        AddResource("fx/glow.material.json", R"({"shader": "Glow"})");
        engine::Screen::SetResolution(1000, 3000);
        Open(R"({"name": "window", "components": [{"type": "Root", "manual_width": 500, "manual_height": 1000},
                {"type": "Panel", "clipping": "Soft", "clip_region": [0, 0, 300, 150], "clip_offset": [150, 0]}],
            "children": [
                {"name": "icon", "components": [{"type": "TextureWidget"}]},
                {"name": "fx", "components": [{"type": "Panel"}, {"type": "MeshRenderer", "material": "fx/glow"}], "children": [
                    {"name": "sparks", "components": [
                        {"type": "ParticleRenderer", "render_mode": "Stretch", "material": "fx/glow"},
                        {"type": "ParticleSystem", "start_size": [1.5, 3], "start_speed": 4}]},
                    {"name": "hidden", "active": false, "components": [{"type": "MeshRenderer", "material": "fx/glow"}]}]}]})");
    }

    // Reads the shared material, which does not make a copy for the renderer, so comparing two
    // results tells whether they are the same object.
    Ref<engine::Material> MaterialOf(std::string_view path) const { return Get<Renderer>(path)->SharedMaterial(); }
};

TEST_F(Effects, AMaterialOfTheSameShaderIsNotApplied) {
    // One new material goes to the mesh and the icon alike, while the hidden node is passed over
    // and keeps its shader.
    RunLua("RIVO.SetShader('Unlit/Grey', ui, nil, true)");
    const auto grey = MaterialOf("fx");
    EXPECT_EQ(grey->GetShader()->Name(), "Unlit/Grey");
    EXPECT_EQ(Get<widgets::Widget>("icon")->GetMaterial(), grey);
    EXPECT_EQ(MaterialOf("fx/hidden")->GetShader()->Name(), "Glow");

    // A second call with the same shader keeps the material in place, and an unknown shader is
    // reported without touching it.
    RunLua("RIVO.SetShader('Unlit/Grey', ui, nil, true) RIVO.SetShader('Nothing', ui, 'fx')");
    EXPECT_EQ(MaterialOf("fx"), grey);
    EXPECT_THAT(m_log.Errors(), testing::ElementsAre("[RIVO Error]:SetShader Shader null (at test:1)"));

    // At 90 degrees the sweep's direction points straight up, so its y is sin 90 = 1.
    RunLua("RIVO.PlayLightSweep(ui:Find('icon'), 1, 2, 1, 90, 3)");
    const auto sweep = Get<widgets::Widget>("icon")->GetMaterial();
    EXPECT_EQ(sweep->GetShader()->Name(), "Unlit/Light Sweep");
    EXPECT_FLOAT_EQ(sweep->GetFloat("_FlashDirY"), 1);
}

TEST_F(Effects, ShaderValuesAccumulateInTheRenderersOwnMaterial) {
    // The queue value is added to the current one with its fraction cut off, so two rounds give
    // 3000 + 10 + 10 = 3020 and not 3021. The whole number stored under _Mode is still 3 although
    // a float uses the same key. JSON that is not an object is passed over without an error.
    RunLua(R"(for i = 1, 2 do RIVO.SetShaderValues(ui, [[{"intValues": [{"key": "_Mode", "value": 3}],
        "floatValues": [{"key": "renderQueue", "value": 10.7}, {"key": "_Mode", "value": 1}]}]], true) end
        RIVO.SetShaderValues(ui, '[1]', true))");
    // The hidden mesh is included here, and the asset on disk keeps its queue of 3000, because the
    // values go to a copy that belongs to the renderer.
    EXPECT_EQ(MaterialOf("fx/hidden")->RenderQueue(), 3020);
    EXPECT_EQ(MaterialOf("fx")->GetInt("_Mode"), 3);
    EXPECT_EQ(engine::Resources::Load<engine::Material>("fx/glow")->RenderQueue(), 3000);
}

TEST_F(Effects, OverridesAreSetOrTweenedWithoutLosingOneAnother) {
    // A duration of 0 sets the value at once and returns no tween. The two tweens belong to the
    // visible renderers, fx and sparks.
    RunLua(R"(
        assert(RIVO.TweenMaterialFloat(ui, '_Cut', 2, 0) == nil)
        assert(RIVO.TweenAllMaterialFloat(ui, '_Cut', 6, 1).Count == 2)
        RIVO.SetMaterialColor(ui, '_TintColor', '#ff0000')
        RIVO.DOParticleFade(0, 1, ui))");
    // Halfway in time the easing has covered three quarters of the way, so _Cut is 2 + 0.75 * 4 =
    // 5, and the alpha has gone from 1 to 0.25. The fade touches just the alpha, so the red set
    // before it stays.
    Step(2, 0.25);
    const engine::PropertyBlock& block = Get<Renderer>("fx")->m_property_block;
    EXPECT_FLOAT_EQ(block.GetFloat("_Cut"), 5);
    EXPECT_EQ(block.GetColor("_TintColor"), (Color{1, 0, 0, 0.25f}));
    // The override lives in the renderer's property block, so the material shared with other
    // renderers never learns of it.
    EXPECT_FALSE(MaterialOf("fx")->HasProperty("_Cut"));
}

TEST_F(Effects, ALightIsLimitedToTheLayerOfItsNumberAndIntegersAndPointListsAreSetAsGiven) {
    const Ref<engine::Light> light = m_ui->Find("fx")->AddComponent<engine::Light>();
    const Ref<engine::Light> inner = m_ui->Find("fx/sparks")->AddComponent<engine::Light>();
    const Ref<engine::LineRenderer> line = m_ui->Find("icon")->AddComponent<engine::LineRenderer>();
    // The number is a layer, not a mask, and lights below the named node are set too.
    RunLua("RIVO.SetLightCullingMask(5, ui, 'fx')");
    EXPECT_EQ(light->m_culling_mask, 1 << 5);
    EXPECT_EQ(inner->m_culling_mask, 1 << 5);
    // The layer wraps within the 32 bits of a mask: 37 % 32 is 5.
    RunLua("RIVO.SetLightCullingMask(37, ui, 'fx')");
    EXPECT_EQ(light->m_culling_mask, 1 << (37 % 32));

    // The integer can be read back as a float from the property block.
    RunLua("RIVO.SetMaterialInt(ui:Find('fx'), '_Steps', 3)");
    EXPECT_EQ(Get<Renderer>("fx")->m_property_block.GetFloat("_Steps"), 3.0f);

    RunLua("RIVO.SetLineRendererPositionList({Vector3(1, 2, 3), Vector3(4, 5, 6)}, ui, 'icon')");
    EXPECT_EQ(line->m_positions, (std::vector<Vector3>{{1, 2, 3}, {4, 5, 6}}));
    // An empty list is a valid value and removes the old points; it is not taken as a missing
    // argument.
    RunLua("RIVO.SetLineRendererPositionList({}, ui, 'icon')");
    EXPECT_TRUE(line->m_positions.empty());
    EXPECT_THAT(m_log.Errors(), testing::ElementsAre());
}

TEST_F(Effects, ParticleScalingAccumulates) {
    // Two calls of 2 make a factor of 4, so the sizes 1.5 and 3 become 6 and 12. AdaptParticles
    // then multiplies them by 1000 / 1500, the wanted height over the real one, which gives 4 and
    // 8. The speed goes from 4 to 16, the bare factor of 4, so adapting changes sizes but not
    // speed.
    RunLua("RIVO.ScaleParticles(2, ui) RIVO.ScaleParticles(2, ui) RIVO.AdaptParticles(ui, 'fx')");
    const auto sparks = Get<engine::ParticleSystem>("fx/sparks");
    EXPECT_FLOAT_EQ(sparks->m_start_size.m_constant_min, 4);
    EXPECT_FLOAT_EQ(sparks->m_start_size.m_constant, 8);
    EXPECT_EQ(sparks->m_start_speed.m_constant, 16);
    EXPECT_EQ(sparks->m_shape.m_radius, 4);
    EXPECT_EQ(Get<engine::ParticleRenderer>("fx/sparks")->m_length_scale, 8);
}

TEST_F(Effects, EffectsAreClippedToTheNearestClippingPanel) {
    // The panel on fx does not clip, so the search goes on up to the window's panel.
    RunLua("RIVO.UpdateClip(ui:Find('fx/sparks'))");
    EXPECT_EQ(MaterialOf("fx/sparks")->GetShader()->Name(), "Unlit/Particles Additive Clip");
    // The vector holds left, bottom, right and top in world space. The region of 300 by 150, moved
    // 150 to the right, spans 0 to 300 and -75 to 75. As 1500 units cover a height of 2, a unit is
    // 1 / 750, which gives 0 to 0.4 and -0.1 to 0.1.
    const Vector4 area = MaterialOf("fx/sparks")->GetVector("_Area");
    EXPECT_LT(glm::distance(area, Vector4(0, -0.1f, 0.4f, 0.1f)), 1e-5f);
    // Both nodes began with the same material, so the clipping shader has to go into a copy made
    // for the particles.
    EXPECT_EQ(MaterialOf("fx")->GetShader()->Name(), "Glow");
    RunLua("assert(RIVO.TweenPanelClipping(Vector2(0, 0), Vector2(1, 1), 1, ui, 'fx') == nil)");
}

TEST_F(Effects, RenderersAreNumberedInHierarchyOrder) {
    // Numbers count up from 100 in the order of the tree: fx gets 100, sparks 101 and hidden 102,
    // so inactive renderers take a number too.
    RunLua("RIVO.SetListRenderLayerOrder({2}, {100}, {ui}, {'fx'})");
    EXPECT_EQ(Get<Renderer>("fx")->m_sorting_order, 100);
    EXPECT_EQ(Get<Renderer>("fx/hidden")->m_sorting_order, 102);
    EXPECT_EQ(Get<Renderer>("fx/hidden")->SortingLayerName(), "2");
    // Two layers with a single node raise an error before a renderer is changed, and the next
    // checks find the earlier order and layer.
    EXPECT_NE(LuaError("RIVO.SetListRenderLayerOrder({3, 4}, {1, 2}, {ui}, {'fx', 'fx'})"), "") << "a node short";
    EXPECT_EQ(Get<Renderer>("fx")->m_sorting_order, 100);
    EXPECT_EQ(Get<Renderer>("fx")->SortingLayerName(), "2");
}

TEST_F(Effects, ANameFiresATriggerOrPlaysAStateAndTellsItsTime) {
    // The clip lasts 2 seconds, and the parameter named after the state with "_speed" added slows
    // it to 0.5, so the call returns 2 / 0.5 = 4.
    AddResource("hero/attack.clip.json", R"({"length": 2})");
    AddResource("hero/hero.controller.json", R"({
        "parameters": [{"name": " hit ", "type": "Trigger"}, {"name": "attack_speed", "value": 0.5}],
        "states": [{"name": "idle"}, {"name": "attack", "clip": "hero/attack"}, {"name": "hurt"}],
        "any_state": [{"to": "hurt", "conditions": [{"parameter": " hit "}]}]})");
    Build(R"({"name": "hero", "components": [{"type": "Animator", "controller": "hero/hero"}]})", m_ui);
    // Spaces around names are ignored on both sides: " attack" finds the state, and "hit" finds
    // the parameter " hit ". Firing a trigger returns 0, since no single state's length is known
    // from it. A node without an Animator also gives 0, with a report.
    RunLua(R"(
        assert(RIVO.SetAnimatorTrigger(' attack', ui, 'hero') == 4 and RIVO.GetAnimatorStateInfo(ui, 'hero', 'attack'))
        assert(RIVO.SetAnimatorTrigger('hit', ui, 'hero') == 0)
        assert(RIVO.SetAnimatorTrigger('hit', ui, 'icon') == 0))");
    // The trigger is acted on when the animator next updates, so the state "hurt" can be checked
    // only after some frames.
    Step(3);
    RunLua("assert(RIVO.GetAnimatorStateInfo(ui, 'hero', 'hurt'))");
    EXPECT_THAT(m_log.Errors(), testing::ElementsAre("[RIVO Error]:GetComponent Animator nullicon (at test:4)"));
}

TEST_F(Effects, AStateWithoutASpeedLastsAsItsClipAndAProgressReplaysTheCurrentState) {
    AddResource("hero/attack.clip.json", R"({"length": 2})");
    // One controller has no speed parameter and the other has a speed of 0. Both fall back to the
    // clip's own 2 seconds, so a speed of 0 does not end in a division by zero.
    AddResource("hero/plain.controller.json",
                R"({"states": [{"name": "idle"}, {"name": "attack", "clip": "hero/attack"}]})");
    AddResource("hero/stopped.controller.json", R"({"parameters": [{"name": "attack_speed", "value": 0}],
        "states": [{"name": "idle"}, {"name": "attack", "clip": "hero/attack"}]})");
    const auto plain =
        Build(R"({"name": "plain", "components": [{"type": "Animator", "controller": "hero/plain"}]})", m_ui)
            ->GetComponent<engine::Animator>();
    Build(R"({"name": "stopped", "components": [{"type": "Animator", "controller": "hero/stopped"}]})", m_ui);
    RunLua(R"(
        assert(RIVO.SetAnimatorTrigger('attack', ui, 'plain') == 2)
        assert(RIVO.SetAnimatorTrigger('attack', ui, 'stopped') == 2))");
    Step(3);
    // The state that is playing, attack, is set to half of its length; the frames before this call
    // make sure that it is the current one.
    RunLua("RIVO.SetAnimationProgress(0.5, false, ui:Find('plain'), '')");
    EXPECT_TRUE(plain->CurrentState().IsName("attack"));
    EXPECT_FLOAT_EQ(plain->CurrentState().m_normalized_time, 0.5f);
    EXPECT_THAT(m_log.Errors(), testing::ElementsAre());
}

TEST_F(Effects, SwitchingTheDepthTestOffAndOnRestoresTheSameMaterials) {
    // The resource manager is set up before the form is built and the switch is used.
    ResMgr::StaticInit();
    AddResource("fx/tested.material.json", R"({"floats": {"_UIShaderZTest": 4}})");
    Build(R"({"name": "form", "children": [
        {"name": "tested", "components": [{"type": "SpriteWidget", "material": "fx/tested"}]},
        {"name": "plain", "components": [{"type": "SpriteWidget", "material": "fx/glow"}]},
        {"name": "label", "active": false, "components": [{"type": "Label", "font": "font/default"}]}]})",
          m_ui);
    // Runs a script and then lists the four materials in a fixed order, so that whole lists can be
    // compared between the steps.
    const auto materials_after = [&](std::string_view script) {
        RunLua(script);
        std::vector<Ref<engine::Material>> materials;
        for (const char* path : {"form/tested", "form/plain", "form/label", "icon"})
            materials.push_back(Get<widgets::Widget>(path)->GetMaterial());
        return materials;
    };

    const auto original = materials_after("");
    const auto off = materials_after("RIVO.SwitchUIZTest(ui, false, false)");
    // A material that has the depth test property is replaced by a copy with the value 0, named
    // after it. The plain one lacks the property and stays as it is, while the inactive label is
    // switched as well.
    EXPECT_EQ(off[0]->Name(), "tested_CloseZTest");
    EXPECT_EQ(off[0]->GetFloat("_UIShaderZTest"), 0);
    EXPECT_EQ(off[1], original[1]);
    EXPECT_EQ(off[2]->Name(), "default_CloseZTest");
    EXPECT_TRUE(off[3]);
    // Switching off twice must not copy a copy, switching on must bring back the very materials
    // from the start, and switching off once more must use the copies made the first time instead
    // of new ones.
    EXPECT_EQ(materials_after("RIVO.SwitchUIZTest(ui, false, false)"), off);
    EXPECT_EQ(materials_after("RIVO.SwitchUIZTest(ui, false, true)"), original);
    EXPECT_EQ(materials_after("RIVO.SwitchUIZTest(ui, false, false)"), off);
}

}  // namespace
}  // namespace kavo::test
