#pragma once

#include <memory>
#include <optional>

#include "fight/config/tables/hero_tables.h"
#include "fight/sync/c_frame_time_mgr.h"
#include "fight/ui/frame/widget.h"
#include "platform/canvas/button.h"

namespace kavo {

/// Presents a newly won hero in the hero showcase. Its first show is the preload and touches nothing; every later show
/// keeps the hero on screen for three seconds of fight time before a tap can take it away.
class UIPanelGetHero : public UIBase {
public:
    static constexpr int32_t kHeroShowId = 5;
    static constexpr int32_t kClickDelayMs = 3000;

    void Init() override;
    bool InitDynamicText() override;
    void ShowPanel(bool toShow) override;
    void InitHeroData();
    void OnSelectHero();
    void OnClick();

    std::optional<KavoGame::HeroShowCsvData> _heroData;
    Ref<Node> effctRoot;
    Ref<Node> _tipsRoot;
    Ref<canvas::Button> _clickBtn;
    bool isFirstTime = true;

private:
    void OnClickAllowed();
    static void SetFightCameraEnabled(bool enabled);
};

using GetHeroModule = KavoGame::PanelModule<UIPanelGetHero, LogicModuleIndex::eLM_PanelGetHero>;

}  // namespace kavo
