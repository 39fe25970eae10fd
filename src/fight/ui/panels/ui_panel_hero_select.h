/*
 * Holds the state of the hero choice: the icons, the chosen id and the two flags of the folding
 * list. Init fills heroIconList once, and OnSelectHero searches it by id. isUnFold tells the last
 * state reached and isPlayFold that a change is under way; the completion methods settle both.
 */
#pragma once

#include <memory>
#include <vector>

#include "fight/config/tables/hero_tables.h"
#include "fight/ui/frame/widget.h"
#include "platform/canvas/button.h"
#include "platform/canvas/image.h"
#include "platform/canvas/rect_transform.h"
#include "ui/controls/bridges/canvas_bridges.h"

namespace kavo {

/// A foldable list of hero icons beside a turnable showcase of the chosen hero.
class UIPanelHeroSelect : public UIBase {
public:
    /// One icon of the list, with the showcase record it stands for.
    struct HeroIconData {
        HeroIconData(const KavoGame::HeroShowCsvData& data, const Ref<Node>& icon);

        // Taken from the record's Index and also used as the key into the hero table.
        int32_t heroId = 0;
        KavoGame::HeroShowCsvData config;
        Ref<Node> m_icon;
        Ref<canvas::Button> btnClick;
        Ref<Node> iconSelect;
        Ref<canvas::Image> heroIcon;
    };

    static constexpr float kFoldSeconds = 0.5f;

    void Init() override;
    void UnInitData() override {}
    void ShowPanel(bool toShow) override;
    void OnUpdate() override;
    void InitLeftHeroList();
    /// Ignored while the list folds or unfolds.
    void OnClickOpenHeroList();
    // True sets the size at once; false animates it over kFoldSeconds.
    void OpenHeroList(bool immediately);
    void CloseHeroList(bool immediately);
    void OnOpenListComplete();
    void OnCloseListComplete();
    void OnSelectHero(int32_t index);
    void OnClickTalent();
    void OnDragEvent(eDragEvent eventType, Vector2 offset);
    void OnClickClose();

    // The height of the open list; a closed one has height 0.
    float ListHeight = 600;
    float ListWidth = 140;
    Ref<canvas::Button> BtnClose;
    Ref<canvas::Button> BtnOpenHeroList;
    Ref<canvas::Button> BtnTalent;
    Ref<Node> ShowHeroIcon;
    Ref<Node> HeroIconTemplate;
    Ref<canvas::RectTransform> ScrollView;
    Ref<Node> Content;
    Ref<UIDragListener> DragEventListener;
    Ref<canvas::RawImage> rawImage;
    bool isUnFold = false;
    bool isPlayFold = false;
    std::vector<HeroIconData> heroIconList;
    // -1 stands for no choice, so the first selection of any listed hero goes through.
    int32_t curSelectId = -1;

private:
    // The method passed as complete has to clear isPlayFold.
    void Fold(Vector2 size, float arrowScaleY, bool immediately, void (UIPanelHeroSelect::*complete)());
};

using HeroSelectModule = KavoGame::PanelModule<UIPanelHeroSelect, LogicModuleIndex::eLM_PanelHeroSelect>;

}  // namespace kavo
