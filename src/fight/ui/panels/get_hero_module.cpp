/*
 * Presents a new hero and, after a click, closes the panel and moves the fight on. Showing the
 * panel puts up the hero's photo and turns the fight camera off, and hiding it undoes both. The
 * click button opens only after a delay, when the effect and the hint appear. Init must come
 * first, because it finds the nodes and copies the hero's table row.
 */
#include "fight/ui/panels/get_hero_module.h"

#include "fight/config/tables/csv_mgr.h"
#include "fight/core/debuger.h"
#include "fight/ui/bridge/fg_docm_data.h"
#include "fight/ui/components/ui_item.h"
#include "fight/ui/frame/layout_mgr.h"
#include "fight/ui/guide/stat.h"
#include "fight/view/camera_mgr.h"
#include "fight/view/entities/hero_photo_mgr.h"
#include "fight/view/override_function.h"
#include "fight/view/stage/mask_mgr.h"
#include "platform/canvas/text.h"
#include "platform/engine/render/camera.h"

namespace kavo {

using KavoGame::UIItem;
using KavoGame::OverrideFunction::SetActiveNew;

namespace {

constexpr int32_t kTipsTextId = 1007;
constexpr int32_t kHeroTextId = 1006;
constexpr float kFadeSeconds = 1.0f;

}  // namespace

void UIPanelGetHero::Init() {
    UIBase::Init();
    effctRoot = UIItem::GetChild(m_panel, "dynamic/content/effectRoot");
    _tipsRoot = UIItem::GetChild(m_panel, "dynamic/tips");
    _clickBtn = UIItem::GetChildComp<canvas::Button>(m_panel, "dynamic/click");
    if (_clickBtn)
        _clickBtn->m_on_click = {this, &UIPanelGetHero::OnClick};
    InitHeroData();
}

// The row is copied, so the panel does not depend on a pointer into the table. Without a row the
// panel still opens, but OnSelectHero asks for no photo.
void UIPanelGetHero::InitHeroData() {
    const auto* shows = KavoGame::CsvMgr::Find<KavoGame::CsvHeroShowCfg>(KavoGame::eAC_CsvHeroShowCfg);
    const KavoGame::HeroShowCsvData* row = shows ? shows->GetData(kHeroShowId) : nullptr;
    _heroData = row ? std::optional(*row) : std::nullopt;
}

bool UIPanelGetHero::InitDynamicText() {
    if (!UIBase::InitDynamicText())
        return false;
    UIItem::SetText(UIItem::GetComponent<canvas::Text>(_tipsRoot),
                    FGDocmData::GetLabelByCfg(kTipsTextId).value_or(std::string()));
    UIItem::SetText(UIItem::GetChildComp<canvas::Text>(m_panel, "dynamic/content/GerHeroText"),
                    FGDocmData::GetLabelByCfg(kHeroTextId).value_or(std::string()));
    InitDynamicTextFinish = true;
    return true;
}

void UIPanelGetHero::ShowPanel(bool toShow) {
    UIBase::ShowPanel(toShow);
    // Hiding always restores the camera, even if the first showing never turned it off.
    if (!toShow) {
        HeroPhotoMgr::CreateInstance(true)->ResetData();
        SetFightCameraEnabled(true);
        return;
    }
    // The first call with true only clears the flag and shows no hero; the presentation starts
    // with the second.
    if (std::exchange(isFirstTime, false))
        return;
    OnSelectHero();
    SetFightCameraEnabled(false);
}

void UIPanelGetHero::OnSelectHero() {
    // Locked until OnClickAllowed, so the hero cannot be clicked away before kClickDelayMs has
    // passed.
    if (_clickBtn)
        _clickBtn->m_interactable = false;
    SetActiveNew(_tipsRoot, false);
    if (_heroData)
        HeroPhotoMgr::CreateInstance(true)->ShowPhoto(*_heroData);
    SetActiveNew(effctRoot, false);
    const Ref<UIPanelGetHero> self(this);
    CFrameTimeMgr::CreateInstance(true)->RegisterEvent(kClickDelayMs, [self] {
        if (self)
            self->OnClickAllowed();
    });
}

// Undoes, in one step, the three things OnSelectHero switched off.
void UIPanelGetHero::OnClickAllowed() {
    SetActiveNew(effctRoot, true);
    if (_clickBtn)
        _clickBtn->m_interactable = true;
    SetActiveNew(_tipsRoot, true);
}

void UIPanelGetHero::OnClick() {
    KavoGame::Stat::TrackFacebookEvent(KavoGame::StatEvent::NEW_HERO_SHOW);
    // The closing work is handed to the fade as a callback and captures nothing, so it does not
    // rely on this panel still existing.
    MaskMgr::CreateInstance(false)->ShowFadeInEffect(
        [] {
            LayoutMgr& layout = *LayoutMgr::CreateInstance(true);
            // The panel is closed before the layout is told to go on.
            layout.ClosePanel(LogicModuleIndex::eLM_PanelGetHero);
            layout.OnMap5GetHero();
        },
        kFadeSeconds);
}

void UIPanelGetHero::SetFightCameraEnabled(bool enabled) {
    // There may be no fight camera, in which case nothing is switched.
    if (const Ref<engine::Camera>& camera = CameraMgr::CreateInstance(true)->GetFightCamera())
        camera->SetEnabled(enabled);
}

}  // namespace kavo
