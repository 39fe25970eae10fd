/*
 * Shows the loading text, the progress and a stage's backgrounds. SetMapId has to come before
 * InitData, which passes the stored id to SetBG; that finds the stage's row and then the atlas and
 * sprite of each texture. An image stays hidden until its sprite has arrived. The exit event
 * releases the sprites, and its listener lasts from Init to OnDestroy, not just while the panel is
 * shown.
 */
#include "fight/ui/panels/ui_panel_res_init.h"

#include "fight/config/tables/csv_mgr.h"
#include "fight/config/tables/map_tables.h"
#include "fight/config/tables/show_tables.h"
#include "fight/core/debuger.h"
#include "fight/ui/components/ui_item.h"
#include "fight/view/entities/texture_mgr.h"
#include "fight/view/override_function.h"
#include "platform/engine/audio/audio_source.h"
#include "resources/audio/sound_manager.h"

namespace kavo {

using KavoGame::UIItem;

void UIPanelResInit::Init() {
    UIBase::Init();
    if (m_panel)
        m_panel->SetActive(true);
    m_text = UIItem::GetChildComp<canvas::Text>(m_root, "panel/dynamic/bottom/text_pct");
    m_slider = UIItem::GetChildComp<canvas::Slider>(m_root, "panel/dynamic/bottom/slider");
    BG1 = UIItem::GetChildComp<canvas::Image>(m_root, "panel/static/BG1");
    BG2 = UIItem::GetChildComp<canvas::Image>(m_root, "panel/static/BG2");
    allBGImages = {BG1, BG2};
    FG_EventSystemMgr::Instance()->AddListener(FG_GameEvent::ExitFightGame, {this, &UIPanelResInit::OnExitFightGame});
}

// Takes back the same pair of object and method that Init added, so that no event is sent to a
// destroyed panel.
void UIPanelResInit::OnDestroy() {
    FG_EventSystemMgr::Instance()->RemoveListener(FG_GameEvent::ExitFightGame,
                                                  {this, &UIPanelResInit::OnExitFightGame});
}

void UIPanelResInit::InitData() {
    UIBase::InitData();
    // Hiding has to come before SetBG: a sprite that arrives at once shows its image, and hiding
    // it afterwards would undo that.
    HideBackgrounds();
    SetBG(curMapId);
    if (m_panel)
        if (const Ref<engine::AudioSource> music = m_panel->GetComponent<engine::AudioSource>())
            music->SetEnabled(SoundManager::IsMusicOn());
}

void UIPanelResInit::SetBG(int32_t sceneId) {
    const auto* maps = KavoGame::CsvMgr::Find<KavoGame::CsvMapCfg>(KavoGame::eAC_CsvMapCfg);
    const KavoGame::MapListCsvInfo* stage = maps ? maps->GetMapInfoCSV(sceneId) : nullptr;
    // Without a table or a row for the id nothing is loaded, and the backgrounds stay as they
    // were.
    if (!stage)
        return;
    const auto* textures = KavoGame::CsvMgr::Find<KavoGame::CsvTextureCfg>(KavoGame::eAC_CsvTextureCfg);
    // The shorter list sets the end: a stage with one texture fills BG1 alone, and the third of
    // three is ignored.
    for (size_t i = 0; i < allBGImages.size() && i < stage->LoadingBG.size(); ++i) {
        const Ref<canvas::Image> image = allBGImages[i];
        const KavoGame::TextureCsvData* sprite = textures ? textures->GetData(stage->LoadingBG[i]) : nullptr;
        if (!image || !sprite)
            continue;
        // Shown once its sprite is there, so that the screen never shows an empty background.
        TextureMgr::CreateInstance(true)->LoadSprite(image, sprite->AtlasName, sprite->SpriteName, [image] {
            if (image)
                image->GetNode()->SetActive(true);
        });
    }
}

void UIPanelResInit::OnExitFightGame(const FGEventArg& /*arg*/) {
    TextureMgr& textures = *TextureMgr::CreateInstance(true);
    // Each image that was found is passed on, even one for which SetBG asked for no sprite.
    for (const Ref<canvas::Image>& image : allBGImages)
        if (image)
            textures.UnloadSprite(image);
}

void UIPanelResInit::SetText(std::string value) {
    if (m_text)
        m_text->SetText(std::move(value));
}

void UIPanelResInit::SetProgress(float value) {
    if (!m_slider)
        return;
    // A progress value also switches the slider's node on, so a slider that starts hidden appears
    // with the first value.
    KavoGame::OverrideFunction::SetActiveNew(m_slider->GetNode(), true);
    m_slider->SetValue(value);
}

void UIPanelResInit::HideBackgrounds() {
    for (const Ref<canvas::Image>& image : allBGImages)
        if (image)
            image->GetNode()->SetActive(false);
}

}  // namespace kavo
