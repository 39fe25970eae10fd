#pragma once

#include <vector>

#include "platform/engine/component.h"
#include "platform/widgets/fwd.h"

/// Gives nodes a place for floating texts.
namespace kavo {

namespace HudTextControl {

/// That of the root which was made last.
inline Ref<widgets::HudText> hudText;

/// Puts a "HudTextRoot" under the parent, unless there is one below it. `sortingId` is the sorting layer of its panel.
void InitHudText(Ref<Node> parent, Vector2 textOffset, bool needPanel, int32_t sortingId);

}  // namespace HudTextControl

/// For trying out floating texts: the space key adds one to each `HudText` below its node.
class HudTestController final : public engine::Component {
public:
    void OnStart() override;
    void OnUpdate() override;

private:
    std::vector<Ref<widgets::HudText>> hud_text_list;
};

}  // namespace kavo
