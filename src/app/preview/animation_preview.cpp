/*
 * Prepares a line-up of units for viewing and lets clips and switches be tried on it. `OnStart`
 * gathers the renderers, sprite animations and animators below the node, and the later methods
 * work on these lists, so units added afterwards are not in them. `OnUpdate` compares the two
 * public switches with the values last applied and acts when one has changed. Playing a clip is
 * left to the caller, through one method for sprites and one for animators.
 */
#include "app/preview/animation_preview.h"

#include "base/console.h"
#include "base/number_format.h"
#include "base/text.h"
#include "platform/engine/animation/animator.h"
#include "platform/engine/physics/rigidbody.h"
#include "platform/widgets/text_mesh.h"
#include "ui/controls/animations/qz_sprite_animation.h"

namespace kavo {
namespace {

using widgets::TextMesh;

// Names the label nodes and is also how `ApplyLabelSwitch` tells them from other texts.
constexpr const char* kLabelName = "name";

Ref<TextMesh> AddLabel(Ref<Node> unit, Vector3 position, float character_size) {
    const Ref<Node> node = Node::Create(kLabelName, unit);
    node->SetLocalPosition(position);
    const auto label = node->AddComponent<TextMesh>();
    label->m_text = unit->Name();
    label->m_character_size = character_size;
    return label;
}

// The half turn is in the unit's own space, so the label turns with the model.
void LabelModel(Ref<Node> unit) {
    const auto label = AddLabel(unit, {0, 2.5f, 0}, 0.1f);
    label->GetNode()->SetLocalEulerAngles({0, 180, 0});
    label->m_font_size = 30;
}

void LabelSprite(Ref<Node> unit) {
    const auto label = AddLabel(unit, {0, 0.2f, -0.8f}, 0.2f);
    // Set in world angles, unlike the model's label, so the tilt of 45 degrees does not depend on
    // how the unit is turned.
    label->GetNode()->SetEulerAngles({45, 0, 0});
    label->m_font_style = engine::FontStyle::Bold;
}

bool IsSpriteUnit(std::string_view name) {
    return Contains(name, "commander-") || Contains(name, "soldier-") || Contains(name, "hero-");
}

std::string IdleClipOf(Ref<Node> sprite) {
    // A sprite under a parent called "commander_2" gets "idle_flag_4"; one under "soldier_2", or
    // without a parent, gets "idle_4".
    return sprite->Parent() && Before(sprite->Parent()->Name(), "_") == "commander" ? "idle_flag_4" : "idle_4";
}

}  // namespace

void AnimationPreview::OnStart() {
    const Ref<Node> root = GetNode();
    // Copied one by one because the list holds the base type `Renderer`, which `ApplyChangeTex`
    // works with.
    std::ranges::copy(root->GetComponentsInChildren<engine::SkinnedMeshRenderer>(), std::back_inserter(listMat));
    for (const auto body : root->GetComponentsInChildren<engine::Rigidbody>())
        body->m_kinematic = true;
    list = root->GetComponentsInChildren<QZSpriteAnimation>();
    list3D = root->GetComponentsInChildren<engine::Animator>();
    LabelUnits();
}

void AnimationPreview::LabelUnits() const {
    if (liststring.empty()) {
        std::ranges::for_each(GetNode()->Children(), LabelModel);
        return;
    }
    // The labels added on the way are called "name", which `IsSpriteUnit` does not match, so no
    // label gets a label.
    for (const Ref<Node> node : GetNode()->Subtree(Search::ActiveOnly))
        if (IsSpriteUnit(node->Name()))
            LabelSprite(node);
}

void AnimationPreview::OnUpdate() {
    // `exchange` stores the new value and returns the old one, so the work is done once per
    // change. If `isChangeTex` turns true, false is returned and differs; in the next frame true
    // is returned and nothing happens. A switch already set before the first frame is applied in
    // that frame.
    if (std::exchange(m_applied_change_tex, isChangeTex) != isChangeTex)
        ApplyChangeTex();
    console::Log(FormatBool(isname) + "||" + FormatBool(m_applied_name));
    if (std::exchange(m_applied_name, isname) != isname)
        ApplyLabelSwitch();
}

void AnimationPreview::ApplyChangeTex() const {
    for (const Ref<engine::Renderer> renderer : listMat) {
        const auto material = renderer ? renderer->GetMaterial() : nullptr;
        if (!material || !Contains(material->Name(), "blue"))
            continue;
        // The shader properties are integers: the switch arrives as 0 or 1.
        material->SetInt("_ChangeTex", isChangeTex);
        material->SetInt("_Rim", isChangeTex);
    }
}

void AnimationPreview::ApplyLabelSwitch() const {
    const auto texts = GetNode()->GetComponentsInChildren<TextMesh>();
    console::Log(std::to_string(texts.size()));
    for (const Ref<TextMesh> text : texts)
        if (text->Name() == kLabelName)
            text->SetEnabled(isname);
}

void AnimationPreview::SwitchAnim(const std::string& name) {
    for (const Ref<QZSpriteAnimation> animation : list) {
        const bool has_clip = std::ranges::count(animation->clipNames, name) > 0;
        if (has_clip)
            console::Log(name + "|" + name);
        animation->Play(has_clip ? name : IdleClipOf(animation->GetNode()));
    }
}

void AnimationPreview::Switch3DAnim(const std::string& name) {
    for (const Ref<engine::Animator> animator : list3D)
        animator->Play(name);
}

}  // namespace kavo
