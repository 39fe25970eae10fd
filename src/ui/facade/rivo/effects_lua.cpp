/*
 * Registers the facade's fades, tweens, materials, particles and animators with the script module.
 * `BindEffects` asks for the RIVO namespace, by the same name `BindCore` uses, and passes its
 * builder to one helper for each header. An entry pairs a script name with a function pointer;
 * values after the pointer are defaults for the function's last parameters. Names with several C++
 * overloads go through `Pick`, which chooses one by its parameter types.
 */
#include "platform/engine/animation/animator.h"
#include "platform/engine/render/renderer.h"
#include "platform/script/module.h"
#include "platform/widgets/tweener.h"
#include "ui/facade/bindings.h"
#include "ui/facade/rivo/animators.h"
#include "ui/facade/rivo/fades.h"
#include "ui/facade/rivo/materials.h"
#include "ui/facade/rivo/particles.h"
#include "ui/facade/rivo/tweeners.h"
#include "ui/framework/windows/view_base.h"

namespace kavo::RIVO {
namespace {

using script::Pick;
using tween::Ease;

// Function pointers carry no default arguments, so `Ease::Unset` is given beside the functions
// whose last parameter is the ease. `TweenAllRendererAlpha` and `TweenAllParticlesAlpha` take
// `ease` before `trans` and `path`, where a default for the last parameter cannot reach it.
void BindFadesFamily(script::NamespaceBuilder rivo) {
    // `TweenTransAlpha` is bound twice, and the number of arguments separates the two. Four to six
    // arguments fade from a start to an end value, by default with a linear ease and active
    // objects only. Three arguments mean node, start value and duration, and fade to each widget's
    // own alpha, so the last number is not an end value. The overload that returns a list of
    // tweens is not registered here.
    rivo.Static("SetWidgetsAlpha", &SetWidgetsAlpha)
        .Static("SetAllWidgetsAlpha", &SetAllWidgetsAlpha)
        .Static("TweenWidgetAlpha", &TweenWidgetAlpha, Ease::Unset)
        .Static("TweenColorGeneric", &TweenColorGeneric, Ease::Unset)
        .Static("TweenColorRecursion", &TweenColorRecursion, Ease::Unset)
        .Static("TweenTransAlpha", Pick<Ref<Node>, float, float, float, Ease, bool>(&TweenTransAlpha), Ease::Linear,
                false)
        .Static("TweenTransAlpha", Pick<Ref<Node>, float, float>(&TweenTransAlpha))
        .Static("TweenPanelAlpha", &TweenPanelAlpha, Ease::Unset)
        .Static("TweenViewFadeIn", &TweenViewFadeIn, Ease::Unset)
        .Static("TweenUGUITextAlpha", &TweenUGUITextAlpha, Ease::Unset)
        .Static("SetAllRawImageAlpha", &SetAllRawImageAlpha)
        .Static("TweenAllRawImageAlpha", &TweenAllRawImageAlpha)
        .Static("CrossFadeRawImageAlpha", &CrossFadeRawImageAlpha)
        .Static("CrossFadeUGUISliderAlpha", &CrossFadeUGUISliderAlpha)
        .Static("DOColor", &DOColor)
        .Static("DOFade", &DOFade)
        .Static("TweenSpriteRendererAlpha", &TweenSpriteRendererAlpha)
        .Static("BeginTweenSpriteRendererAlpha", &BeginTweenSpriteRendererAlpha)
        .Static("TweenMaterialFade", &TweenMaterialFade)
        .Static("TweenAllRendererAlpha", &TweenAllRendererAlpha)
        .Static("TweenAllParticlesAlpha", &TweenAllParticlesAlpha)
        .Static("DOParticleFade", &DOParticleFade)
        .Static("PlayScreenFade", &PlayScreenFade)
        .Static("DOShakePosition", &DOShakePosition)
        .Static("StartCurveMove", &StartCurveMove);
}

void BindTweenersFamily(script::NamespaceBuilder rivo) {
    rivo.Static("TweenAllWidgetAlpha", &TweenAllWidgetAlpha)
        .Static("TweenBeginChatNewMessage", &TweenBeginChatNewMessage)
        .Static("TweenEndChatNewMessage", &TweenEndChatNewMessage)
        .Static("SetFade", &SetFade)
        .Static("DestroyAllTweenColor", &DestroyAllTweenColor)
        .Static("DestroyAllUITweener", &DestroyAllUITweener)
        .Static("BeginPlayTween", &BeginPlayTween)
        .Static("CreateOrDestroytween", &CreateOrDestroytween)
        .Static("RemoveTweenPosition", &RemoveTweenPosition)
        .Static("SetUITweenerAnimationCurve", &SetUITweenerAnimationCurve);
}

// The two forms of `SetMaterial` differ in their first argument, a material object or a string.
// The string form also has a path between the node and the flag, so the flag is the third argument
// in one and the fourth in the other.
void BindMaterialsFamily(script::NamespaceBuilder rivo) {
    rivo.Static("SetMaterial", Pick<Ref<engine::Material>, Ref<Node>, bool>(&SetMaterial))
        .Static("SetMaterial", Pick<const std::string&, Ref<Node>, Path, bool>(&SetMaterial))
        .Static("SetShader", &SetShader)
        .Static("ReplaceShader", &ReplaceShader)
        .Static("SetShaderValues", &SetShaderValues)
        .Static("SetTextureMaterial", &SetTextureMaterial)
        .Static("SetMeshRenderMaterial", &SetMeshRenderMaterial)
        .Static("PlayLightSweep", &PlayLightSweep)
        .Static("SetMaterialColor", &SetMaterialColor)
        .Static("SetMaterialInt", &SetMaterialInt)
        .Static("SetAllMaterialFloat", &SetAllMaterialFloat)
        .Static("TweenMaterialFloat", &TweenMaterialFloat)
        .Static("TweenAllMaterialFloat", &TweenAllMaterialFloat)
        .Static("TweenSkinMaterialPropertyBlockColor", &TweenSkinMaterialPropertyBlockColor, Ease::Unset)
        .Static("SetGlobalColor", &SetGlobalColor)
        .Static("SetGlobalFloat", &SetGlobalFloat)
        .Static("InitGlobalColorConfig", &InitGlobalColorConfig)
        .Static("SetLineRendererPositionList", &SetLineRendererPositionList)
        .Static("SetLineRendererColor", &SetLineRendererColor)
        .Static("SetLightCullingMask", &SetLightCullingMask);
}

// The alpha fades of particles, `TweenAllParticlesAlpha` and `DOParticleFade`, are bound with the
// other fades and not in this family.
void BindParticlesFamily(script::NamespaceBuilder rivo) {
    rivo.Static("ScaleParticles", &ScaleParticles)
        .Static("AdaptParticles", &AdaptParticles)
        .Static("StopAllParticles", &StopAllParticles)
        .Static("SetParticleProgress", &SetParticleProgress)
        .Static("SetParticlesColor", &SetParticlesColor)
        .Static("SetAllParticlesColor", &SetAllParticlesColor);
}

void BindAnimatorsFamily(script::NamespaceBuilder rivo) {
    rivo.Static("SetAnimator", &SetAnimator)
        .Static("SetAnimatorTrigger", &SetAnimatorTrigger)
        .Static("GetAnimatorStateSpeed", &GetAnimatorStateSpeed)
        .Static("GetAnimatorStateInfo", &GetAnimatorStateInfo)
        .Static("SetAnimationProgress", &SetAnimationProgress)
        .Static("SetAnimatorUpdateMode", &SetAnimatorUpdateMode)
        .Static("SetAnimatorNormalizedTime", &SetAnimatorNormalizedTime)
        .Static("SetAnimatorUpdate", &SetAnimatorUpdate)
        .Static("SetSkeletonAnimationByAnimationName", &SetSkeletonAnimationByAnimationName);
}

}  // namespace

// No script name occurs in two of the families, so the helpers do not depend on their order. A new
// entry should keep to that, or the order of these calls may start to matter.
void BindEffects(script::Module& lua) {
    const script::NamespaceBuilder rivo = lua.Namespace("RIVO");
    BindFadesFamily(rivo);
    BindTweenersFamily(rivo);
    BindMaterialsFamily(rivo);
    BindParticlesFamily(rivo);
    BindAnimatorsFamily(rivo);
}

}  // namespace kavo::RIVO
