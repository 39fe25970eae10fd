#pragma once

#include <string>
#include <vector>

#include "platform/canvas/button.h"
#include "platform/canvas/text.h"

namespace kavo {

/// The artists' viewer of skill effects: two buttons step, round and round, through the templates of a built-in folder.
class EffectPlayHandle final : public engine::Component {
public:
    void Next() { Show(index + 1); }
    void Previous() { Show(index - 1); }

    void OnStart() override;

    Ref<canvas::Text> skill_name;
    Ref<canvas::Button> next_btn;
    Ref<canvas::Button> pre_btn;
    std::string SkillPath = "Skill";

private:
    void Show(int32_t position);

    int32_t index = 0;
    std::vector<Ref<Node>> objs;
    Ref<Node> CurSkill;
};

}  // namespace kavo
