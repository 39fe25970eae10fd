#pragma once

#include <memory>

#include "fight/ui/frame/widget.h"

namespace kavo {

/// The view of the heads, bars and flying texts over the creatures.
class UIPanelHead : public UIBase {};

/// The head panel's module; its panel stands at the top of the scene.
class HeadModule final : public KavoGame::ViewModule<UIPanelHead> {
public:
    HeadModule() : ViewModule(LogicModuleIndex::eLM_PanelHead) {}
    static std::shared_ptr<KavoGame::Widget> CreateLogicModule() { return std::make_shared<HeadModule>(); }
    Ref<Node> GetRoot() const override { return {}; }
};

}  // namespace kavo
