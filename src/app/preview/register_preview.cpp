/*
 * Registers the artists' preview components with the class registry, with the fields and methods
 * that are to be found by name.
 */
#include "app/bindings.h"
#include "app/preview/anim_info_show_utility.h"
#include "app/preview/animation_preview.h"
#include "app/preview/effect_play_handle.h"
#include "platform/engine/class_registry.h"

namespace kavo {

void RegisterPreviewTools() {
    using engine::RegisterClass;
    RegisterClass<AnimationPreview>("AnimationPreview")
        .Field("liststring", &AnimationPreview::liststring)
        .Field("list3Dstring", &AnimationPreview::list3Dstring)
        .Field("isChangeTex", &AnimationPreview::isChangeTex)
        .Field("isname", &AnimationPreview::isname)
        .Method("SwitchAnim", &AnimationPreview::SwitchAnim)
        .Method("Switch3DAnim", &AnimationPreview::Switch3DAnim);
    // Stepping is not registered: `OnStart` ties `Next` and `Previous` to the two buttons.
    RegisterClass<EffectPlayHandle>("EffectPlayHandle")
        .Field("skill_name", &EffectPlayHandle::skill_name)
        .Field("next_btn", &EffectPlayHandle::next_btn)
        .Field("pre_btn", &EffectPlayHandle::pre_btn)
        .Field("SkillPath", &EffectPlayHandle::SkillPath);
    // Registered by its name alone, without its counts or `GetParas`.
    RegisterClass<AnimInfoShowUtility>("AnimInfoShowUtility");
}

}  // namespace kavo
