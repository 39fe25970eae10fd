#pragma once

#include <memory>

#include "fight/ui/frame/widget.h"

namespace kavo {

/// The view of the panel that hands the player a new hero.
class UIPanelGetHero : public UIBase {};

class GetHeroModule final : public KavoGame::ViewModule<UIPanelGetHero> {
public:
    GetHeroModule() : ViewModule(LogicModuleIndex::eLM_PanelGetHero) {}
    static std::shared_ptr<KavoGame::Widget> CreateGetHeroModule() { return std::make_shared<GetHeroModule>(); }
};

}  // namespace kavo
