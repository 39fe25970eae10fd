#pragma once

/// The files that load as textures, sprites, atlases, shaders, materials, meshes and fonts.
namespace kavo::engine {

void RegisterRenderAssets();

}  // namespace kavo::engine
