/*
 * Shows a unit's health and shield on sliders and recycles the bars through a pool. BloodBarMgr
 * hands out a pooled bar or instantiates one, and in both cases the bar's node is inactive, so the
 * caller has to show it. FreeBloodBar resets and hides a bar before pooling it.
 */
#include "battle/data/blood_bar.h"

#include <algorithm>

#include "platform/engine/node.h"
#include "platform/engine/object.h"
#include "platform/widgets/slider.h"
#include "platform/widgets/sprite_widget.h"
#include "resources/facade/res_mgr_fonts.h"

namespace kavo::battle {

void BloodBar::OnCreate() {
    Bind();
}

void BloodBar::Bind() {
    // Set before the lookups, so a bar whose prefab lacks a child is not searched again; the
    // missing part stays null and the setters pass over it.
    m_bound = true;
    m_blood_slider = GetComponent<widgets::Slider>();
    if (const Ref<Node> node = GetNode()->Find("right_to_left_bar"))
        m_right_to_left_slider = node->GetComponent<widgets::Slider>();
    if (const Ref<Node> node = GetNode()->Find("shield_bar"))
        m_shield_slider = node->GetComponent<widgets::Slider>();
    if (const Ref<Node> node = GetNode()->Find("Overlay"))
        m_foreground = node->GetComponent<widgets::SpriteWidget>();
}

void BloodBar::SetValue(float fraction) {
    if (!m_bound)
        Bind();
    if (m_blood_slider)
        m_blood_slider->SetValue(fraction);
    // At 0.3 health this slider stands at 0.7.
    if (m_right_to_left_slider)
        m_right_to_left_slider->SetValue(1 - fraction);
    if (!m_foreground)
        return;
    // From 0.7 up the overlay is green, from 0.2 up to 0.7 yellow, and below that red; 0.2 itself
    // is still yellow.
    if (fraction >= GreenLine)
        m_foreground->SetSpriteName("bg_xoq_battle_progress_green");
    else if (fraction >= OrangeLine)
        m_foreground->SetSpriteName("bg_xoq_battle_progress_yellow");
    else if (fraction < OrangeLine)
        m_foreground->SetSpriteName("bg_xoq_battle_progress_red");
}

void BloodBar::SetShieldValue(float fraction) {
    if (!m_bound)
        Bind();
    if (m_shield_slider)
        m_shield_slider->SetValue(fraction);
}

void BloodBar::Reset() {
    SetValue(1);
    SetShieldValue(0);
}

Ref<BloodBar> BloodBarMgr::GetBloodBar() {
    if (!m_unused_blood_bar_list.empty()) {
        const Ref<BloodBar> bar = m_unused_blood_bar_list.front();
        m_unused_blood_bar_list.erase(m_unused_blood_bar_list.begin());
        return bar;
    }
    const Ref<Node> node = engine::Instantiate(m_blood_bar_prefab, GetNode());
    // A new bar gets its atlas processing and scale once, here; later scale changes reach it
    // through SetScale.
    ResMgr::ProcessAssetAltas(node);
    node->SetActive(false);
    node->SetLocalScale(Vector3(m_scale));
    return node->GetOrAddComponent<BloodBar>();
}

void BloodBarMgr::FreeBloodBar(Ref<BloodBar> bar) {
    if (!bar)
        return;
    bar->Reset();
    bar->GetNode()->SetActive(false);
    // A bar freed twice is pooled once, so that no two units are handed the same bar.
    if (std::find(m_unused_blood_bar_list.begin(), m_unused_blood_bar_list.end(), bar) == m_unused_blood_bar_list.end())
        m_unused_blood_bar_list.push_back(bar);
}

void BloodBarMgr::SetScale(float scale) {
    m_scale = scale;
    const std::vector<Ref<Node>> children = GetNode()->Children();
    for (size_t i = 1; i < children.size(); ++i)
        children[i]->SetLocalScale(Vector3(scale));
}

void BloodBarMgr::Clear() {
    const std::vector<Ref<Node>> children = GetNode()->Children();
    // Counts down to index 1, and an empty or single-child list skips the body. Bars still in use
    // under this node are destroyed as well.
    for (size_t i = children.size(); i-- > 1;)
        engine::Destroy(children[i]);
    // Emptied too, so that GetBloodBar does not hand out a destroyed bar.
    m_unused_blood_bar_list.clear();
}

}  // namespace kavo::battle
