/*
 * Loads the effects of a folder once and shows one at a time, replacing the last.
 */
#include "app/preview/effect_play_handle.h"

#include "base/arithmetic.h"
#include "platform/engine/assets/resources.h"

namespace kavo {

void EffectPlayHandle::OnStart() {
    next_btn->m_on_click += {this, &EffectPlayHandle::Next};
    pre_btn->m_on_click += {this, &EffectPlayHandle::Previous};
    objs = engine::Resources::LoadAll<Node>(SkillPath);
    Show(0);
}

void EffectPlayHandle::Show(int32_t position) {
    if (objs.empty())
        return;
    // Adding the count keeps the remainder from going negative. With 5 effects, -1 gives 4 and 5
    // gives 0.
    index = (position + CountOf(objs)) % CountOf(objs);
    const Ref<Node> effect = At(objs, index);
    Destroy(CurSkill);
    CurSkill = Instantiate(effect);
    CurSkill->SetName(effect->Name());
    // Overrides the placement stored in the template, so each effect appears at the same spot and
    // size.
    CurSkill->SetLocalPosition(Vector3(0));
    CurSkill->SetLocalRotation(Quaternion());
    CurSkill->SetLocalScale(Vector3(1));
    skill_name->SetText("技能名字:" + effect->Name());
}

}  // namespace kavo
