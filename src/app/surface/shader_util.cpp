/*
 * Swaps the shader on the material of the first matching renderer at or below a node; the two
 * public functions differ only in renderer type and shader path.
 */
#include "app/surface/shader_util.h"

#include "platform/engine/assets/resources.h"
#include "platform/engine/render/renderer.h"

namespace kavo::ShaderUtil {
namespace {

template <class Renderer>
bool ReplaceShader(Ref<Node> trans, std::string_view shader_path) {
    const Ref<Renderer> renderer = trans ? trans->GetComponentInChildren<Renderer>() : nullptr;
    if (!renderer)
        return false;
    // The change lands on the shared material, so it shows on every renderer that uses that
    // material.
    renderer->SharedMaterial()->SetShader(engine::Resources::Load<engine::Shader>(shader_path));
    return true;
}

}  // namespace

bool FixDragonModel(Ref<Node> trans) {
    return ReplaceShader<engine::SkinnedMeshRenderer>(trans, "Shader/Dragon-shader/vek-Dragon-meterials05");
}

bool FixDragonFence(Ref<Node> trans) {
    return ReplaceShader<engine::MeshRenderer>(trans, "Shader/Dragon-shader/vek-Dragon-scene01");
}

}  // namespace kavo::ShaderUtil
