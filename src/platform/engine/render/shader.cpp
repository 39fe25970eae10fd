/*
 * Keeps the list of known shaders and finds them by name. A lookup tries the list, then makes a
 * built-in shader on demand, and last loads the shader resources, whose loader adds them through
 * `Define`, before it tries the list again.
 */
#include "platform/engine/render/shader.h"

#include "base/console.h"
#include "platform/engine/assets/resources.h"

namespace kavo::engine {
namespace {

std::vector<Ref<Shader>> g_shaders;

Ref<Shader> FindDefined(std::string_view name) {
    // Destroyed shaders test as empty and are passed over. Of two with the same name, the one
    // defined first wins.
    for (const Ref<Shader> shader : g_shaders)
        if (shader && shader->Name() == name)
            return shader;
    return {};
}

/// A shader's name is inside its file, so all of them have to be read.
void LoadResourceShaders() {
    for (const std::string& path : Resources::Library().List(""))
        if (path.ends_with(".shader.json"))
            console::Guarded([&] { Resources::Load<Shader>(path); });
}

}  // namespace

Ref<Shader> Shader::Find(std::string_view name) {
    if (const Ref<Shader> shader = FindDefined(name))
        return shader;
    if (name == kDefault || name == kGrey) {
        const Ref<Shader> shader = Define(std::string(name));
        shader->m_grey = name == kGrey;
        return shader;
    }
    // Misses are not remembered, so each lookup of an unknown name comes here again.
    LoadResourceShaders();
    return FindDefined(name);
}

Ref<Shader> Shader::Define(std::string name) {
    // Drops the entries of destroyed shaders, so that the list does not keep growing.
    std::erase_if(g_shaders, [](Ref<Shader> shader) { return !shader; });
    const Ref<Shader> shader = g_shaders.emplace_back(Create<Shader>());
    shader->SetName(std::move(name));
    return shader;
}

}  // namespace kavo::engine
