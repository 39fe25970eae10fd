#pragma once

#include <vector>

#include "platform/engine/component.h"

namespace kavo::widgets {
class Slider;
class SpriteWidget;
}  // namespace kavo::widgets

namespace kavo::battle {

/// A unit's health bar: the health fill, its complement growing from the other side, a shield fill, and the
/// overlay sprite by how much health is left.
class BloodBar : public engine::Component {
public:
    static constexpr float GreenLine = 0.7f;
    static constexpr float YellowLine = 0.45f;
    static constexpr float OrangeLine = 0.2f;

    void OnCreate() override;
    void SetValue(float fraction);
    void SetShieldValue(float fraction);
    void Reset();

    Ref<widgets::Slider> m_blood_slider;
    Ref<widgets::Slider> m_right_to_left_slider;
    Ref<widgets::Slider> m_shield_slider;
    Ref<widgets::SpriteWidget> m_foreground;

private:
    /// A bar made on an inactive node binds its widgets at its first use.
    void Bind();
    bool m_bound = false;
};

/// The pool of health bars under its node, scaled with the camera zoom. The node's first child is left alone.
class BloodBarMgr : public engine::Component {
public:
    Ref<BloodBar> GetBloodBar();
    void FreeBloodBar(Ref<BloodBar> bar);
    void SetScale(float scale);
    void Clear();

    Ref<Node> m_blood_bar_prefab;
    std::vector<Ref<BloodBar>> m_unused_blood_bar_list;
    float m_scale = 1;
};

}  // namespace kavo::battle
