/*
 * Drives a folding list of hero icons and the photo of the chosen hero. Init finds the nodes,
 * wires the buttons, opens the list without animation and then makes one icon per showcase record.
 * A tap on an icon reaches OnSelectHero, which updates the settings and the highlights and passes
 * the icon's record to HeroPhotoMgr; drags and the talent button go to the same manager. Opening
 * and closing the list both run through Fold, which locks the list button until its completion
 * method has run. Showing the panel selects hero 1, and hiding it clears the selection and the
 * photo data.
 */
#include "fight/ui/panels/ui_panel_hero_select.h"

#include "base/console.h"
#include "fight/config/tables/csv_mgr.h"
#include "fight/config/tables/show_tables.h"
#include "fight/core/creature_tables.h"
#include "fight/ui/components/ui_item.h"
#include "fight/ui/frame/layout_mgr.h"
#include "fight/view/entities/hero_photo_mgr.h"
#include "fight/view/entities/texture_mgr.h"
#include "fight/view/fight_settings.h"
#include "platform/engine/assets/resources.h"
#include "platform/engine/device.h"
#include "platform/engine/input/input.h"
#include "platform/tween/tween.h"

namespace kavo {

using KavoGame::UIItem;

namespace {}  // namespace

UIPanelHeroSelect::HeroIconData::HeroIconData(const KavoGame::HeroShowCsvData& data, const Ref<Node>& icon)
    : heroId(data.Index), config(data), m_icon(icon) {
    btnClick = icon->GetComponent<canvas::Button>();
    iconSelect = icon->Find("Select");
    heroIcon = icon->GetComponent<canvas::Image>();
    // The picture takes two lookups: the hero id gives the hero record, and its IconRes gives the
    // atlas and sprite names. If either is missing, the icon keeps the picture it was copied with.
    const auto* textures = KavoGame::CsvMgr::Find<KavoGame::CsvTextureCfg>(KavoGame::eAC_CsvTextureCfg);
    const KavoGame::HeroCsvData* hero = CreatureTables::Hero(heroId);
    const KavoGame::TextureCsvData* sprite = hero && textures ? textures->GetData(hero->IconRes) : nullptr;
    if (sprite && heroIcon)
        TextureMgr::CreateInstance(false)->LoadSprite(heroIcon, sprite->AtlasName, sprite->SpriteName, nullptr);
}

void UIPanelHeroSelect::Init() {
    UIBase::Init();
    const Ref<Node> dynamic = UIItem::GetChild(m_panel, "dynamic");
    BtnClose = UIItem::GetChildComp<canvas::Button>(dynamic, "BtnClose");
    BtnOpenHeroList = UIItem::GetChildComp<canvas::Button>(dynamic, "LeftPart/Btn_OpenHeroList");
    BtnTalent = UIItem::GetChildComp<canvas::Button>(dynamic, "RightPart/BG/Btn_Talent");
    const Ref<Node> fold = BtnOpenHeroList ? BtnOpenHeroList->GetNode() : Ref<Node>();
    ShowHeroIcon = UIItem::GetChild(fold, "Icon");
    HeroIconTemplate = UIItem::GetChild(fold, "HeroIcon");
    ScrollView = UIItem::GetChildComp<canvas::RectTransform>(fold, "Scroll View");
    Content = ScrollView ? ScrollView->GetNode()->Find("Viewport/Content") : Ref<Node>();
    if (const Ref<Node> drag = UIItem::GetChild(dynamic, "LeftPart/DragEvent"))
        DragEventListener = UIDragListener::Get(drag);
    rawImage = UIItem::GetChildComp<canvas::RawImage>(dynamic, "RawImage");
    // The width has to be read before OpenHeroList below, which uses it for the target size;
    // folding then changes the height alone. Without a scroll view the default of 140 stays.
    if (ScrollView)
        ListWidth = ScrollView->Size().x;
    if (DragEventListener)
        DragEventListener->OnDragEvent = {this, &UIPanelHeroSelect::OnDragEvent};
    isUnFold = true;
    if (BtnClose)
        BtnClose->m_on_click = {this, &UIPanelHeroSelect::OnClickClose};
    if (BtnOpenHeroList)
        BtnOpenHeroList->m_on_click = {this, &UIPanelHeroSelect::OnClickOpenHeroList};
    if (BtnTalent)
        BtnTalent->m_on_click = {this, &UIPanelHeroSelect::OnClickTalent};
    // The list starts at full height, so the first tap on its button folds it.
    OpenHeroList(true);
    InitLeftHeroList();
}

void UIPanelHeroSelect::InitLeftHeroList() {
    const auto* shows = KavoGame::CsvMgr::Find<KavoGame::CsvHeroShowCfg>(KavoGame::eAC_CsvHeroShowCfg);
    if (!shows || !HeroIconTemplate || !Content)
        return;
    // Ids must run from 1 without a gap, since the first missing record ends the list: with
    // records 1, 2 and 4, hero 4 gets no icon.
    for (int32_t id = 1;; ++id) {
        const KavoGame::HeroShowCsvData* show = shows->GetData(id);
        if (!show)
            return;
        const Ref<Node> icon = engine::Instantiate(HeroIconTemplate, Content);
        icon->SetActive(true);
        icon->SetLocalScale(Vector3(1));
        // This reference holds only until the next emplace_back may move the elements, so the
        // handler below captures the id and not the data.
        HeroIconData& data = heroIconList.emplace_back(*show, icon);
        if (data.btnClick) {
            const Ref<UIPanelHeroSelect> self(this);
            data.btnClick->m_on_click = [self, heroId = data.heroId] {
                if (self)
                    self->OnSelectHero(heroId);
            };
        }
    }
}

void UIPanelHeroSelect::OnClickOpenHeroList() {
    if (isPlayFold)
        return;
    if (isUnFold)
        CloseHeroList(false);
    else
        OpenHeroList(false);
}

void UIPanelHeroSelect::OpenHeroList(bool immediately) {
    Fold(Vector2(ListWidth, ListHeight), 1, immediately, &UIPanelHeroSelect::OnOpenListComplete);
}

void UIPanelHeroSelect::CloseHeroList(bool immediately) {
    Fold(Vector2(ListWidth, 0), -1, immediately, &UIPanelHeroSelect::OnCloseListComplete);
}

// Shared by opening and closing. The flag is raised first and only the completion method clears
// it, so each path has to reach that method or the list button stays locked. With the default
// sizes, closing shrinks the list from 140 by 600 to 140 by 0 in half a second.
void UIPanelHeroSelect::Fold(Vector2 size, float arrowScaleY, bool immediately, void (UIPanelHeroSelect::*complete)()) {
    isPlayFold = true;
    // Without a scroll view there is nothing to animate, yet the state still switches. This path
    // leaves the scale of ShowHeroIcon as it is.
    if (immediately || !ScrollView) {
        if (ScrollView)
            ScrollView->SetSize(size);
        (this->*complete)();
        return;
    }
    if (ShowHeroIcon)
        ShowHeroIcon->SetLocalScale(Vector3(1, arrowScaleY, 1));
    const Ref<canvas::RectTransform> rect = ScrollView;
    const Ref<UIPanelHeroSelect> self(this);
    tween::To([rect] { return rect->Size(); }, [rect](Vector2 value) { rect->SetSize(value); }, size, kFoldSeconds)
        .SetTarget(rect)
        .OnComplete([self, complete] {
            // The tween can outlast the panel, so the reference is tested before the call.
            if (self)
                (self.Get()->*complete)();
        });
}

void UIPanelHeroSelect::OnOpenListComplete() {
    isUnFold = true;
    isPlayFold = false;
}

void UIPanelHeroSelect::OnCloseListComplete() {
    isUnFold = false;
    isPlayFold = false;
}

void UIPanelHeroSelect::OnSelectHero(int32_t index) {
    // Choosing the current hero again does nothing, which spares a reload of the same photo.
    if (index == curSelectId)
        return;
    curSelectId = index;
    if (FightSettings* settings = HostSettings())
        settings->SelectCharacterIndex = index;
    const HeroIconData* matched = nullptr;
    // The loop does not stop at the match, because the icons after it may still need their
    // highlight switched off.
    for (const HeroIconData& icon : heroIconList) {
        const bool selected = icon.heroId == index;
        if (icon.iconSelect)
            icon.iconSelect->SetActive(selected);
        if (selected)
            matched = &icon;
    }
    if (rawImage)
        rawImage->GetNode()->SetActive(true);
    // By now the id and the settings are already changed, so an id without an icon leaves no icon
    // highlighted and asks for no photo.
    if (!matched) {
        console::LogError("HeroSelect 选中的icon对应的数据没有:" + std::to_string(index));
        return;
    }
    HeroPhotoMgr::CreateInstance(true)->ShowPhoto(matched->config);
}

void UIPanelHeroSelect::ShowPanel(bool toShow) {
    UIBase::ShowPanel(toShow);
    HeroPhotoMgr& photos = *HeroPhotoMgr::CreateInstance(true);
    if (toShow) {
        // The manager gets its target image before the selection asks it for a photo.
        photos.SetRawImage(rawImage);
        OnSelectHero(1);
        return;
    }
    // Without this, a panel hidden on hero 1 would return early from OnSelectHero(1) at its next
    // show, and the photo reset below would not be shown again.
    curSelectId = -1;
    photos.ResetData();
}

void UIPanelHeroSelect::OnClickTalent() {
    HeroPhotoMgr::CreateInstance(true)->ChangePhotoView();
}

void UIPanelHeroSelect::OnDragEvent(eDragEvent eventType, Vector2 offset) {
    if (eventType != eDragEvent::Drag)
        return;
    // The drag is passed on as a share of the screen width, so the turn does not depend on
    // resolution: 192 pixels to the right on a screen 1920 wide give -0.1.
    HeroPhotoMgr::CreateInstance(true)->RotatePhoto(-offset.x / static_cast<float>(engine::Screen::Width()));
}

void UIPanelHeroSelect::OnClickClose() {
    LayoutMgr::CreateInstance(true)->ClosePanel(LogicModuleIndex::eLM_PanelHeroSelect);
}

// Test keys of the showcase's memory use.
void UIPanelHeroSelect::OnUpdate() {
    if (!isShow)
        return;
    // If both keys go down in one frame, only "h" acts. It takes the sprite from the hidden
    // template alone; the icons already made keep theirs.
    if (engine::Input::GetKeyDown(engine::KeyOf('h'))) {
        console::LogError("去除引用");
        if (const Ref<canvas::Image> image = UIItem::GetComponent<canvas::Image>(HeroIconTemplate))
            image->SetSprite(nullptr);
    } else if (engine::Input::GetKeyDown(engine::KeyOf('j'))) {
        console::LogError("UnloadUnusedAssets");
        engine::Resources::UnloadUnusedAssets();
    }
}

}  // namespace kavo
