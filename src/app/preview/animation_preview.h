#pragma once

#include <string>
#include <vector>

#include "platform/engine/component.h"

namespace kavo {

class QZSpriteAnimation;

/// The artists' line-up of units: labels each with its name and plays one clip on all of them.
class AnimationPreview final : public engine::Component {
public:
    /// For the sprite units. One that lacks the clip idles.
    void SwitchAnim(const std::string& name);
    void Switch3DAnim(const std::string& name);

    void OnStart() override;
    void OnUpdate() override;

    /// The clips on offer. With any for sprites, the units are found by name; else they are the node's children.
    std::vector<std::string> liststring;
    std::vector<std::string> list3Dstring;
    /// Switches the team colour of the blue materials.
    bool isChangeTex = false;
    /// Shows the labels.
    bool isname = true;

private:
    void LabelUnits() const;
    void ApplyChangeTex() const;
    void ApplyLabelSwitch() const;

    std::vector<Ref<QZSpriteAnimation>> list;
    std::vector<Ref<engine::Animator>> list3D;
    std::vector<Ref<engine::Renderer>> listMat;
    bool m_applied_change_tex = false;
    bool m_applied_name = true;
};

}  // namespace kavo
