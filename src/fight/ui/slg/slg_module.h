#pragma once

#include <memory>

#include "fight/ui/frame/widget.h"

namespace kavo {

/// The view of the troop battles' overlay on the strategy map.
class UIPanelSlg : public UIBase {};

/// The SLG overlay's module; its panel stands at the top of the scene.
class SlgModule final : public KavoGame::ViewModule<UIPanelSlg> {
public:
    SlgModule() : ViewModule(LogicModuleIndex::eLM_PanelSlg) {}
    static std::shared_ptr<KavoGame::Widget> CreateSlgModule() { return std::make_shared<SlgModule>(); }
    Ref<Node> GetRoot() const override { return {}; }
};

}  // namespace kavo
