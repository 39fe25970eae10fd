#pragma once

#include <memory>

#include "fight/troops/ui/ui_panel_slg.h"
#include "fight/ui/frame/widget.h"

namespace kavo {

/// The SLG overlay's module; its panel stands at the top of the scene with a camera of its own.
class SlgModule final : public KavoGame::Widget {
public:
    SlgModule() : Widget(LogicModuleIndex::eLM_PanelSlg) {}
    static std::shared_ptr<KavoGame::Widget> CreateSlgModule() { return std::make_shared<SlgModule>(); }

    void Init() override { mUiSlg = GetUI<UIPanelSlg>(); }
    Ref<Node> GetRoot() const override { return {}; }
    /// Empty until the panel has arrived.
    const Ref<UIPanelSlg>& SlgUI() const { return mUiSlg; }

    Ref<UIPanelSlg> mUiSlg;
};

}  // namespace kavo
