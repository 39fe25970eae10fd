#pragma once

#include <memory>

#include "fight/ui/frame/widget.h"

namespace kavo {

/// The view of the tips shown before a fight begins.
class UIPanelRotateTip : public UIBase {};

class RotateTipModule final : public KavoGame::ViewModule<UIPanelRotateTip> {
public:
    RotateTipModule() : ViewModule(LogicModuleIndex::eLM_PanelRotateTip) {}
    static std::shared_ptr<KavoGame::Widget> CreateLogicModule() { return std::make_shared<RotateTipModule>(); }
};

}  // namespace kavo
