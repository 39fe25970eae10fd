/*
 * Gives the engine's class registry the surface-effect classes, each with the fields that can be
 * reached by name. Every class follows one pattern: RegisterClass opens an entry under a string,
 * and chained Field calls each pair a string with a member pointer. The function keeps no state of
 * its own.
 */
#include "app/bindings.h"
#include "app/surface/material_changer.h"
#include "platform/engine/class_registry.h"
#include "platform/engine/render/camera.h"
#include "ui/controls/effects/shader_globals.h"
#include "ui/controls/effects/surface_effects.h"

namespace kavo {

void RegisterSurfaceEffects() {
    using engine::RegisterClass;
    RegisterClass<ShaderGlobalColorCtl>("ShaderGlobalColorCtl").Field("m_camera", &ShaderGlobalColorCtl::m_camera);
    // Here and below, the compiler checks the member pointer against the class but not the string
    // beside it. Renaming a member leaves its string as it was, and the two can then differ
    // without a build error.
    RegisterClass<ShaderSetGlobalVector>("ShaderSetGlobalVector")
        .Field("use_real_time", &ShaderSetGlobalVector::use_real_time);
    RegisterClass<MipmapBiasByDeviceLevel>("MipmapBiasByDeviceLevel")
        .Field("high_mipmapbias", &MipmapBiasByDeviceLevel::high_mipmapbias)
        .Field("medium_mipmapbias", &MipmapBiasByDeviceLevel::medium_mipmapbias)
        .Field("low_mipmapbias", &MipmapBiasByDeviceLevel::low_mipmapbias);
    RegisterClass<TextureOffsetAnimation>("TextureOffsetAnimation")
        .Field("TilingXMultiplier", &TextureOffsetAnimation::TilingXMultiplier);
    RegisterClass<WaterPlane>("WaterPlane")
        .Field("scale", &WaterPlane::scale)
        .Field("sinSpeedX", &WaterPlane::sinSpeedX)
        .Field("sinSpeedZ", &WaterPlane::sinSpeedZ)
        .Field("perlinSpeedX", &WaterPlane::perlinSpeedX)
        .Field("perlinSpeedZ", &WaterPlane::perlinSpeedZ)
        .Field("recalculateNormals", &WaterPlane::recalculateNormals)
        .Field("isSin", &WaterPlane::isSin)
        .Field("isPerlin", &WaterPlane::isPerlin);
    RegisterClass<WarmShader>("WarmShader").Field("shader_variants", &WarmShader::shader_variants);
    // The fields form four pairs, an index and a materials field for each name.
    // GlockG22TexturesIndex has a plural that the other three index fields lack, so the names
    // cannot be built from one template.
    RegisterClass<MaterialChanger>("MaterialChanger")
        .Field("DisertEgalTextureIndex", &MaterialChanger::DisertEgalTextureIndex)
        .Field("GlockG22TexturesIndex", &MaterialChanger::GlockG22TexturesIndex)
        .Field("SAndW357TextureIndex", &MaterialChanger::SAndW357TextureIndex)
        .Field("SAndW500TextureIndex", &MaterialChanger::SAndW500TextureIndex)
        .Field("DisertEgalMaterials", &MaterialChanger::DisertEgalMaterials)
        .Field("GlockG22Materials", &MaterialChanger::GlockG22Materials)
        .Field("SAndW357Materials", &MaterialChanger::SAndW357Materials)
        .Field("SAndW500Materials", &MaterialChanger::SAndW500Materials);
}

}  // namespace kavo
