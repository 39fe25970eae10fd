#pragma once

#include <memory>

#include "fight/ui/frame/gui_mgr.h"
#include "fight/ui/frame/widget.h"
#include "fight/ui/panels/ui_panel_abtest.h"

namespace kavo {

/// The layer shown while the scripts answer a request to leave the fight; the panel carries it all.
class UIPanelMask : public UIBase {};

/// Placed directly under the UI root, above the panels.
class MaskModule final : public KavoGame::ViewModule<UIPanelMask> {
public:
    MaskModule() : ViewModule(LogicModuleIndex::eLM_PanelMask) {}
    static std::shared_ptr<KavoGame::Widget> CreateMaskModule() { return std::make_shared<MaskModule>(); }
    Ref<Node> GetRoot() const override { return GUIMgr::ms_UIRoot; }
};

/// Placed directly under the UI root, above the panels.
class ABTestModule final : public KavoGame::ViewModule<UIPanelABTest> {
public:
    ABTestModule() : ViewModule(LogicModuleIndex::eLM_PanelABTest) {}
    static std::shared_ptr<KavoGame::Widget> CreateABTestModule() { return std::make_shared<ABTestModule>(); }
    Ref<Node> GetRoot() const override { return GUIMgr::ms_UIRoot; }
};

}  // namespace kavo
