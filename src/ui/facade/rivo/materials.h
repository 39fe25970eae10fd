#pragma once

#include <string>

#include "platform/tween/tween.h"
#include "ui/facade/rivo/core.h"

/// The facade's functions over materials, shaders, the property overrides of renderers, lines and lights.
namespace kavo::RIVO {

/// Gives the material to the texture widgets and renderers that do not draw with a shader of its name already.
void SetMaterial(Ref<engine::Material> material, Ref<Node> trans, bool include_children = false);
void SetMaterial(const std::string& mat_name, Ref<Node> trans, Path path = {}, bool include_children = false);
/// The same with a new material of that shader.
void SetShader(std::string_view shader_name, Ref<Node> trans, Path path = {}, bool include_children = false);
/// For the renderers whose shader's name holds `name`.
void ReplaceShader(Ref<Node> trans, std::string_view name, std::string_view replace_shader_name,
                   bool include_children = false);
/// `json` has the lists "floatValues" and "intValues" of {"key", "value"}. The float "renderQueue" is added each time.
void SetShaderValues(Ref<Node> trans, std::string_view json, bool include_children = false);
void SetTextureMaterial(const std::string& mat_name, Ref<Node> trans, Path path = {});
void SetMeshRenderMaterial(Ref<engine::Material> mat, Ref<Node> trans, Path path = {});
/// `direction` is in degrees.
void PlayLightSweep(Ref<Node> trans, float delay, float interval, float loop, float direction, float cover_time);

/// These write overrides and change no material. `SetMaterialInt` and `TweenMaterialFloat` reach only the first
/// renderer, and a duration of 0 makes no tween.
void SetMaterialColor(Ref<Node> trans, std::string_view property_name, std::string_view color);
void SetMaterialInt(Ref<Node> trans, std::string_view property_name, int32_t value);
void SetAllMaterialFloat(Ref<Node> trans, std::string_view property_name, float value);
std::optional<tween::Tween> TweenMaterialFloat(Ref<Node> trans, const std::string& property_name, float value,
                                               float duration);
std::vector<tween::Tween> TweenAllMaterialFloat(Ref<Node> trans, const std::string& property_name, float value,
                                                float duration);
std::optional<tween::Tween> TweenSkinMaterialPropertyBlockColor(Ref<Node> trans, const std::string& property_name,
                                                                Color start_color, Color end_color, float duration,
                                                                tween::Ease ease = {});

void SetGlobalColor(std::string_view color_str);
void SetGlobalFloat(std::string_view value_name, float value);
void InitGlobalColorConfig(float fov_min, float fov_max, const std::string& fov_min_color,
                           const std::string& fov_max_color);

void SetLineRendererPositionList(std::vector<Vector3> positions, Ref<Node> trans, Path path = {});
void SetLineRendererColor(std::string_view start_color, std::string_view end_color, Ref<Node> trans, Path path = {});
/// `mask` is the number of the one layer to light.
void SetLightCullingMask(int32_t mask, Ref<Node> trans, Path path = {});

}  // namespace kavo::RIVO
