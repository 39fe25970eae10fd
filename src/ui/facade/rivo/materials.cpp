/*
 * Changes how nodes are drawn, either by handing widgets and renderers a material or by writing
 * values into the property block of a renderer. The material functions meet in `Apply`, which
 * passes over a target whose shader already has the right name, and whose result tells `SetShader`
 * whether its new material found a user. Materials asked for by name arrive through a load
 * callback, so the node or widget is tested again there. Float overrides, at once or over time,
 * run through `MoveOverride`. The rest sets shader globals and the fields of lines and lights.
 */
#include "ui/facade/rivo/materials.h"

#include "base/text.h"
#include "core/json/json_object.h"
#include "platform/engine/clock.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/render/lighting.h"
#include "platform/engine/render/renderer.h"
#include "platform/widgets/sprite_widget.h"
#include "resources/facade/res_mgr_loaders.h"
#include "ui/controls/effects/shader_globals.h"
#include "ui/facade/rivo/guard.h"
#include "ui/facade/wrappers/ui_util.h"

namespace kavo::RIVO {
namespace {

using engine::LineRenderer;
using engine::Material;
using engine::Renderer;
using engine::Shader;
using tween::Tween;
using widgets::TextureWidget;

/// Whether anything took the material.
bool Apply(Ref<Material> material, Ref<Node> node, bool include_children) {
    // Shaders are compared by name, not by identity, so a target whose shader has this name keeps
    // its present material along with that material's values.
    const std::string shader = material->GetShader()->Name();
    bool taken = false;
    for (const auto widget : OwnOrAll<TextureWidget>(*node, include_children)) {
        if (widget->GetShader()->Name() != shader) {
            widget->SetMaterial(material);
            taken = true;
        }
    }
    // A renderer without a shared material is passed over and does not count as a taker. The test
    // reads the shared material and leaves it unchanged.
    for (const auto renderer : OwnOrAll<Renderer>(*node, include_children)) {
        if (const auto present = renderer->SharedMaterial(); present && present->GetShader()->Name() != shader) {
            renderer->SetMaterial(material);
            taken = true;
        }
    }
    return taken;
}

// An asset of another type raises, and does so from the load callback that received it.
Ref<Material> AsMaterial(Ref<engine::Object> asset) {
    if (const auto material = asset.As<Material>())
        return material;
    throw TypeError("\"" + asset->Name() + "\" is not a material");
}

// A missing field counts as an empty list, so a JSON object with only one of the two lists is
// valid.
std::vector<JSONObject> ListIn(const JSONObject& values, std::string_view name) {
    return values.HasField(name) ? values[name].AsArray() : std::vector<JSONObject>();
}

void ApplyShaderValues(Material& material, const JSONObject& values) {
    for (const JSONObject& entry : ListIn(values, "floatValues")) {
        const float value = entry["value"].AsFloat();
        // "renderQueue" is an offset to the material's queue and not a shader property. The value
        // loses its fraction first: with a queue of 3000, 5.7 gives 3005, and the same call again
        // gives 3010. The sum wraps on overflow.
        if (const std::string key = entry["key"].AsString(); key == "renderQueue")
            material.SetRenderQueue(WrappingAdd(material.RenderQueue(), Truncate(value)));
        else
            material.SetFloat(key, value);
    }
    // No key is special here: a "renderQueue" in this list is set as an ordinary integer property.
    for (const JSONObject& entry : ListIn(values, "intValues"))
        material.SetInt(entry["key"].AsString(), entry["value"].AsInt());
}

// Moves one float override to `value`. The tween starts from what the property block holds, not
// from the value in the material.
std::optional<Tween> MoveOverride(Ref<Renderer> renderer, const std::string& name, float value, float duration) {
    // Both lambdas copy `name`, since a tween goes on calling them after this function has
    // returned and the caller's string may be gone.
    const auto get = [name](const Renderer& each) { return each.m_property_block.GetFloat(name); };
    const auto set = [name](Renderer& each, float now) { each.m_property_block.SetFloat(name, now); };
    // Exactly 0 writes the value here and now. The empty result then means that there is nothing
    // to wait for, not that nothing changed.
    if (duration != 0)
        return tween::To(renderer, get, set, value, duration);
    set(*renderer, value);
    return std::nullopt;
}

}  // namespace

// The material stays the caller's concern: whether anything took it is ignored, and it is not
// destroyed here. `trans` must not be null, as `Apply` dereferences it.
void SetMaterial(Ref<Material> material, Ref<Node> trans, bool include_children) {
    Apply(material, trans, include_children);
}

void SetMaterial(const std::string& mat_name, Ref<Node> trans, Path path, bool include_children) {
    if (const Ref<Node> node = Locate(trans, path, "SetMaterial trans null")) {
        // The lambda holds its own copies of the node and the flag, because the load may finish
        // after this call. A node that is gone by then is skipped before the asset's type is
        // looked at.
        ResMgr::LoadObject(mat_name, [node, include_children](Ref<engine::Object> asset) {
            if (node)
                Apply(AsMaterial(asset), node, include_children);
        });
    }
}

void SetShader(std::string_view shader_name, Ref<Node> trans, Path path, bool include_children) {
    const Ref<Node> node = Locate(trans, path, "SetShader trans null");
    // The shader is looked up only for a node that was found, so a missing node does not cause a
    // second message about the shader.
    const auto shader = node ? Reported(Shader::Find(shader_name), "SetShader Shader null") : nullptr;
    if (!shader)
        return;
    // One new material is shared by the targets that take it. When each of them already draws with
    // this shader nobody holds the material, and it is destroyed at once so that repeated calls
    // leave none behind.
    const auto material = engine::Create<Material>(shader);
    if (!Apply(material, node, include_children))
        engine::DestroyNow(material);
}

void ReplaceShader(Ref<Node> trans, std::string_view name, std::string_view replace_shader_name,
                   bool include_children) {
    // Inactive renderers are included, so parts that are shown later have the new shader too.
    // `trans` must not be null.
    const auto renderers = OwnOrAll<Renderer>(*trans, include_children, Search::WithInactive);
    const auto shader = Shader::Find(replace_shader_name);
    if (!shader)
        return;
    // The name is checked on the shared material, and `GetMaterial` is called only for a renderer
    // that matches. Renderers that don't match are left untouched.
    for (const auto renderer : renderers)
        if (const auto shared = renderer->SharedMaterial(); shared && Contains(shared->GetShader()->Name(), name))
            renderer->GetMaterial()->SetShader(shader);
}

void SetShaderValues(Ref<Node> trans, std::string_view json, bool include_children) {
    // The text is parsed once, and the same values then go to each renderer that has a material,
    // inactive ones included.
    const JSONObject values(json);
    for (const auto renderer : OwnOrAll<Renderer>(*trans, include_children, Search::WithInactive))
        if (const auto material = renderer->GetMaterial())
            ApplyShaderValues(*material, values);
}

// Unlike `SetMaterial`, this compares no shader names: the widget gets the material even when its
// present one uses the same shader.
void SetTextureMaterial(const std::string& mat_name, Ref<Node> trans, Path path) {
    if (const auto widget = Locate<TextureWidget>(trans, path, "SetTextureMaterial trans null")) {
        ResMgr::LoadObject(mat_name, [widget](Ref<engine::Object> asset) {
            if (widget)
                widget->SetMaterial(AsMaterial(asset));
        });
    }
}

// Also sets the material without comparing shaders, and only on the mesh renderer of the located
// node.
void SetMeshRenderMaterial(Ref<Material> mat, Ref<Node> trans, Path path) {
    if (const auto mesh = Locate<engine::MeshRenderer>(trans, path, "SetMeshRenderMaterial trans null"))
        mesh->SetMaterial(mat);
}

void PlayLightSweep(Ref<Node> trans, float delay, float interval, float loop, float direction, float cover_time) {
    const auto widget = Own<TextureWidget>(trans, "PlayLightSweep trans null", "UITexture component is null");
    if (!widget)
        return;
    // The shader has to be in place before `GetMaterial`, so that the values below land on the
    // sweep's material. On a repeated call `SetShader` finds the shader already there, keeps the
    // material, and the values are simply rewritten.
    SetShader("Unlit/Light Sweep", trans);
    if (const auto material = widget->GetMaterial()) {
        material->SetFloat("_FlashDelayTime", delay);
        material->SetFloat("_IntervalTime", interval);
        material->SetFloat("_FlashLoop", loop);
        // Taken anew at each call, so the sweep's start time is the moment of the latest call.
        material->SetFloat("_StartTime", engine::Time::SinceSceneLoad());
        // The angle becomes a unit vector: 0 degrees gives (1, 0), and 90 degrees gives (0, 1) up
        // to rounding.
        material->SetFloat("_FlashDirX", std::cos(glm::radians(direction)));
        material->SetFloat("_FlashDirY", std::sin(glm::radians(direction)));
        material->SetFloat("_LightCoverTime", cover_time);
    }
    widget->Refresh();
}

void SetMaterialColor(Ref<Node> trans, std::string_view property_name, std::string_view color) {
    if (!Reported(trans, "SetMaterialColor trans null"))
        return;
    // A hidden node has only its own renderer coloured.
    for (const auto renderer : OwnOrAll<Renderer>(*trans, trans->ActiveInHierarchy()))
        renderer->m_property_block.SetColor(property_name, UiUtil::IntToColor(color));
}

void SetMaterialInt(Ref<Node> trans, std::string_view property_name, int32_t value) {
    if (!Reported(trans, "SetMaterialInt trans null"))
        return;
    // The first renderer found at or below the node is the only one written. Having none is
    // reported, unlike in `TweenMaterialFloat`.
    if (const auto renderer = Reported(trans->GetComponentInChildren<Renderer>(), "SetMaterialInt renderer null"))
        renderer->m_property_block.SetInt(property_name, value);
}

void SetAllMaterialFloat(Ref<Node> trans, std::string_view property_name, float value) {
    for (const auto renderer : AllUnder<Renderer>(Reported(trans, "SetAllMaterialFloat trans null")))
        renderer->m_property_block.SetFloat(property_name, value);
}

// An empty result has three causes: no node, no renderer, or a duration of 0, and only in the last
// has the value been written.
std::optional<Tween> TweenMaterialFloat(Ref<Node> trans, const std::string& property_name, float value,
                                        float duration) {
    if (!Reported(trans, "TweenMaterialFloat trans null"))
        return std::nullopt;
    const auto renderer = trans->GetComponentInChildren<Renderer>();
    return renderer ? MoveOverride(renderer, property_name, value, duration) : std::nullopt;
}

// Starts a separate tween per renderer, each from that renderer's own override. With a duration of
// 0 the values are written and the list comes back empty. `trans` must not be null.
std::vector<Tween> TweenAllMaterialFloat(Ref<Node> trans, const std::string& property_name, float value,
                                         float duration) {
    std::vector<Tween> tweens;
    for (const auto renderer : trans->GetComponentsInChildren<Renderer>())
        if (const auto started = MoveOverride(renderer, property_name, value, duration))
            tweens.push_back(*started);
    return tweens;
}

std::optional<Tween> TweenSkinMaterialPropertyBlockColor(Ref<Node> trans, const std::string& property_name,
                                                         Color start_color, Color end_color, float duration,
                                                         tween::Ease ease) {
    if (!Reported(trans, "SetMaterialPropertyBlockFloat trans null"))
        return std::nullopt;
    // The skins are gathered once, here. A single tween colours them together, and a skin added
    // below the node later is not reached.
    const auto set_color =
        ForAll(AllUnder<engine::SkinnedMeshRenderer>(trans),
               [property_name](Renderer& skin, Color color) { skin.m_property_block.SetColor(property_name, color); });
    // Written before the tween exists, so the skins have the start colour without waiting for its
    // first step.
    set_color(start_color);
    return tween::FromTo(start_color, end_color, duration, set_color).SetEase(ease);
}

void SetGlobalColor(std::string_view color_str) {
    engine::ShaderGlobals().SetColor("GlobalColor", UiUtil::IntToColor(color_str));
}

void SetGlobalFloat(std::string_view value_name, float value) {
    engine::ShaderGlobals().SetFloat(value_name, value);
}

void InitGlobalColorConfig(float fov_min, float fov_max, const std::string& fov_min_color,
                           const std::string& fov_max_color) {
    ShaderGlobalColorCtl::InitGlobalColorConfig(fov_min, fov_max, fov_min_color, fov_max_color);
}

// Replaces the whole list of points instead of adding to it. The vector is taken by value so that
// it can be moved into the line.
void SetLineRendererPositionList(std::vector<Vector3> positions, Ref<Node> trans, Path path) {
    if (const auto line = Locate<LineRenderer>(trans, path, "SetLineRendererPositionList trans null",
                                               "SetLineRendererPositionList component null"))
        line->m_positions = std::move(positions);
}

void SetLineRendererColor(std::string_view start_color, std::string_view end_color, Ref<Node> trans, Path path) {
    if (const auto line = Locate<LineRenderer>(trans, path, "SetLineRendererColor trans null",
                                               "SetLineRendererColor component null")) {
        line->m_start_color = UiUtil::IntToColor(start_color);
        line->m_end_color = UiUtil::IntToColor(end_color);
    }
}

// The new mask replaces the old one on each light found at or below the node. Layers lit before
// are not kept.
void SetLightCullingMask(int32_t mask, Ref<Node> trans, Path path) {
    for (const auto light : AllUnder<engine::Light>(Locate(trans, path, "SetLightCullingMask trans null")))
        light->m_culling_mask = engine::LayerMask(mask);
}

}  // namespace kavo::RIVO
