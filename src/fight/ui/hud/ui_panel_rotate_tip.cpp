/*
 * Runs the fight's notices: scrolling tips, the red-alert overlays, the enemy and boss warnings,
 * and the boss bar with its cast slider. RotateTipModule listens to fight events for its whole
 * life and passes them to the panel whenever one exists. The panel's OnUpdate advances the tips,
 * the hit flash and the boss bar by frame time, while slides and fades run as tweens. Init must
 * come first, because it finds the nodes and fills the pool of tip items that StepTips draws from.
 */
#include "base/arithmetic.h"
#include "fight/config/tables/csv_mgr.h"
#include "fight/config/tables/map_tables.h"
#include "fight/config/tables/monster_tables.h"
#include "fight/config/tables/show_tables.h"
#include "fight/core/c_global_common_mgr.h"
#include "fight/core/c_map.h"
#include "fight/core/c_monster.h"
#include "fight/core/debuger.h"
#include "fight/sync/fg_event_system_mgr.h"
#include "fight/sync/game_server_manager.h"
#include "fight/ui/bridge/fg_docm_data.h"
#include "fight/ui/controls/battle_control_module.h"
#include "fight/ui/frame/layout_mgr.h"
#include "fight/ui/guide/stat.h"
#include "fight/ui/hud/rotate_tip_module.h"
#include "fight/view/entities/sound_mgr.h"
#include "fight/view/entities/texture_mgr.h"
#include "platform/canvas/button.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/slider.h"
#include "platform/canvas/text.h"
#include "platform/engine/animation/animator.h"
#include "platform/engine/clock.h"

namespace kavo {
namespace {

// A missing root, node or component gives null, so lookups can be chained, and the users of the
// result check it.
template <class T>
Ref<T> Comp(const Ref<Node>& root, std::string_view path) {
    const Ref<Node> node = root ? root->Find(path) : nullptr;
    return node ? node->GetComponent<T>() : nullptr;
}

template <class T>
void Activate(const Ref<T>& component, bool active) {
    if (component)
        component->GetNode()->SetActive(active);
}

void Activate(const Ref<Node>& node, bool active) {
    if (node)
        node->SetActive(active);
}

void SetText(const Ref<canvas::Text>& text, std::string value) {
    if (text)
        text->SetText(std::move(value));
}

// An id without a label clears the text rather than leaving what the layout held.
void SetLabel(const Ref<Node>& root, std::string_view path, int32_t id) {
    SetText(Comp<canvas::Text>(root, path), FGDocmData::GetLabelByCfg(id).value_or(""));
}

void SetInteractable(const Ref<canvas::Button>& button, bool on) {
    if (button)
        button->m_interactable = on;
}

std::shared_ptr<BattleControlModule> Controls() {
    return BattleControlModule::Get();
}

}  // namespace

void UIPanelRotateTip::Init() {
    UIBase::Init();
    msgQueue.clear();
    itemStack.clear();
    // Slot 0 holds the tip that is fading out, and slots 1 to MaxShowCount hold the visible rows,
    // hence the extra element.
    itemList.assign(static_cast<size_t>(MaxShowCount) + 1, nullptr);
    const Ref<Node> root = m_root;
    m_ItemRoot = root->Find("panel/dynamic/ItemRoot");
    m_ItemPrototype = m_ItemRoot ? m_ItemRoot->Find("item") : nullptr;
    // The row height has to be known before the pool is filled below, since ResetItemTip already
    // places each item with it.
    if (const Ref<canvas::RectTransform> rect = Comp<canvas::RectTransform>(m_ItemPrototype, ""))
        itemHeight = rect->Size().y;
    m_OnHitWarning = Comp<canvas::Image>(root, "panel/dynamic/OnHitWarning");
    m_EnemyWarning = root->Find("panel/dynamic/EnemyWarning");
    m_EnemyWarningButton = Comp<canvas::Button>(m_EnemyWarning, "");
    m_Enemy_TopTips = Comp<canvas::RectTransform>(m_EnemyWarning, "TopTips");
    m_Enemy_BottomTips = Comp<canvas::RectTransform>(m_EnemyWarning, "BottomTips");
    m_Ememy_Mask = Comp<canvas::Image>(m_EnemyWarning, "Mask");
    _bossWarning = root->Find("panel/dynamic/BossWarning");
    _bossWarningButton = Comp<canvas::Button>(_bossWarning, "");
    _bossWarningCanvasGroup = Comp<canvas::CanvasGroup>(_bossWarning, "");
    warningTipsAnim = Comp<engine::Animator>(root, "panel/dynamic/WarningTips");
    warningText = Comp<canvas::Text>(root, "panel/dynamic/WarningTips/Text");
    warningTipsAnim2 = Comp<engine::Animator>(root, "panel/dynamic/WarningTips2");
    warningText2 = Comp<canvas::Text>(root, "panel/dynamic/WarningTips2/Text");
    BossHPRoot = Comp<canvas::RectTransform>(root, "panel/dynamic/BossHPRoot");
    BossHPSlider = Comp<canvas::Slider>(root, "panel/dynamic/BossHPRoot");
    BossIcon = Comp<canvas::Image>(root, "panel/dynamic/BossHPRoot/Icon");
    BossName = Comp<canvas::Text>(root, "panel/dynamic/BossHPRoot/Icon/TextName");
    BossLevel = Comp<canvas::Text>(root, "panel/dynamic/BossHPRoot/Icon/TextLevel");
    CastSliderGo = root->Find("panel/dynamic/BossHPRoot/CastSlider");
    CastSlider = Comp<canvas::Slider>(CastSliderGo, "");

    const Ref<UIPanelRotateTip> self(this);
    if (m_EnemyWarningButton)
        m_EnemyWarningButton->m_on_click = {self, &UIPanelRotateTip::OnClickScreen};
    // One tip is made per slot, MaxShowCount + 1 in all, and they are reused from then on.
    if (m_ItemPrototype)
        for (int32_t i = 0; i <= MaxShowCount; ++i)
            ResetItemTip(CreateItemTip());
    FG_EventSystemMgr* bus = FG_EventSystemMgr::Instance();
    bus->AddListener(FG_GameEvent::PauseGame, {self, &UIPanelRotateTip::OnGamePause});
    bus->AddListener(FG_GameEvent::ExitFightGame, {self, &UIPanelRotateTip::OnExitFightGame});
}

// The listeners must be removed with the same target and method pairs that Init added. The pending
// automatic click is cancelled as well, so that it does not outlive the panel.
void UIPanelRotateTip::OnDestroy() {
    FG_EventSystemMgr* bus = FG_EventSystemMgr::Instance();
    const Ref<UIPanelRotateTip> self(this);
    bus->RemoveListener(FG_GameEvent::PauseGame, {self, &UIPanelRotateTip::OnGamePause});
    bus->RemoveListener(FG_GameEvent::ExitFightGame, {self, &UIPanelRotateTip::OnExitFightGame});
    CFrameTimeMgr* timers = CFrameTimeMgr::Instance();
    if (timers && CloseEnemyWarningTimer.IsValid())
        timers->UnRegisterEvent(CloseEnemyWarningTimer);
}

// Needs m_ItemPrototype, which Init checks before calling. The clone is not ready for use until
// ResetItemTip has hidden it and put it in the pool.
UIPanelRotateTip::TipPtr UIPanelRotateTip::CreateItemTip() {
    auto tip = std::make_shared<ItemTip>();
    tip->itemTrans = Instantiate(m_ItemPrototype);
    tip->itemTrans->SetParent(m_ItemRoot);
    tip->itemTrans->SetLocalScale(Vector3(1));
    tip->canvasGroup = tip->itemTrans->GetOrAddComponent<canvas::CanvasGroup>();
    tip->UGUIText = Comp<canvas::Text>(tip->itemTrans, "text");
    return tip;
}

// Returns a tip to the pool. Everything a ride through the slots changes is restored here, because
// StepTips sets only the text, the active state and isMoving when it takes the tip out again. The
// tip must already be out of itemList or be cleared from it right after, or it would be in two
// places.
void UIPanelRotateTip::ResetItemTip(const TipPtr& tip) {
    tip->canvasGroup->m_alpha = 1;
    SetText(tip->UGUIText, "");
    tip->curStayTime = 0;
    tip->curMoveTime = 0;
    tip->isMoving = false;
    tip->itemTrans->SetActive(false);
    tip->itemTrans->SetLocalPosition(Vector3(0, CalcItemPosY(MaxShowCount + 1, 0), 0));
    itemStack.push_back(tip);
}

// A tip in slot k slides from the row below up to its own row. With a height of 40, slot 2 starts
// at -120 and ends at -80, and -120 is also where slot 3 comes to rest, so changing slots causes
// no jump. An interval of zero or less counts as a finished move.
float UIPanelRotateTip::CalcItemPosY(int32_t index, float moveTime) const {
    const float share = moveInterval > 0 ? moveTime / moveInterval : 1.0f;
    return itemHeight * share - itemHeight * static_cast<float>(index + 1);
}

// InitDynamicTextFinish is set only after the labels are written; when the base class declines,
// nothing is touched.
bool UIPanelRotateTip::InitDynamicText() {
    if (!UIBase::InitDynamicText())
        return false;
    SetLabel(m_root, "panel/dynamic/EnemyWarning/TopTips/tips", 1000);
    SetLabel(m_root, "panel/dynamic/BossWarning/TopTips/tips", 1002);
    SetLabel(m_root, "panel/dynamic/EnemyWarning/BottomTips", 1001);
    InitDynamicTextFinish = true;
    return true;
}

void UIPanelRotateTip::InitData() {
    InitDynamicText();
    ResetWarningTips();
}

// The overlays vanish at once, but a boss bar that is showing slides away first, since HideBossHP
// deactivates it at the end of its tween.
void UIPanelRotateTip::UnInitData() {
    ShowOnHitWarning(false);
    Activate(m_EnemyWarning, false);
    HideBossHP();
    Activate(_bossWarning, false);
}

void UIPanelRotateTip::ResetWarningTips() {
    for (const Ref<engine::Animator>& animator : {warningTipsAnim, warningTipsAnim2}) {
        if (!animator)
            continue;
        animator->SetEnabled(false);
        // Zero alpha hides the text while its node stays active. The group is added if the layout
        // has none.
        animator->GetNode()->GetOrAddComponent<canvas::CanvasGroup>()->m_alpha = 0;
    }
}

void UIPanelRotateTip::PlayWarningText(const Ref<engine::Animator>& animator, const Ref<canvas::Text>& text,
                                       const std::string& value) {
    // ResetWarningTips leaves the animator disabled, so it is enabled before it plays. The text is
    // set even without an animator.
    if (animator) {
        animator->SetEnabled(true);
        animator->Play("default", 0.0f, 0);
    }
    SetText(text, value);
}

void UIPanelRotateTip::OnUpdate() {
    const float dt = engine::Time::DeltaTime();
    StepTips(dt);
    if (isWarningShow) {
        // The flash starts at full maxAlpha, as the cosine of 0 is 1, and the absolute value makes
        // it pulse between maxAlpha and 0 without going negative.
        WarningTime += dt * WarningRate;
        timeToLastHit += dt;
        if (m_OnHitWarning)
            m_OnHitWarning->SetColor(kWhite.WithAlpha(std::abs(std::cos(WarningTime)) * maxAlpha));
        // ShowOnHitWarning(true) sets this time back to zero, so repeated hits keep the flash
        // alive and it ends only after a quiet spell longer than timeToLastHitMax.
        if (timeToLastHit > timeToLastHitMax)
            ShowOnHitWarning(false);
    }
    if (isShowBossHP) {
        // Capped at 1, so the bar reaches its target one second after UpdateBossHP. The refresh
        // goes on after that, which lets RefreshBossHP notice a death that comes later than the
        // empty bar.
        gradualLastTime = std::min(gradualLastTime + dt, 1.0f);
        RefreshBossHP(BossBarValue());
    }
}

// Blends from the value shown at the last change to the target. Going from 1 to 0.6, the bar
// stands at 0.8 after half a second. A target at or below kLeastHp skips the blend and empties the
// bar at once.
float UIPanelRotateTip::BossBarValue() const {
    if (targetHPNum <= kLeastHp)
        return 0;
    return (1 - gradualLastTime) * lastHPNum + gradualLastTime * targetHPNum;
}

// Moves tips up through the slots, from the lowest index to the highest. A slot vacated in this
// pass can therefore be taken by the next tip in the same pass, while a tip that has just advanced
// is not stepped twice. At most one queued message enters per call.
void UIPanelRotateTip::StepTips(float dt) {
    if (itemList.empty())
        return;
    const auto place = [this](const TipPtr& tip, int32_t slot) {
        tip->itemTrans->SetLocalPosition(Vector3(0, CalcItemPosY(slot, tip->curMoveTime), 0));
    };
    // The pointer is copied, not referenced, so the tip stays reachable while its slot is cleared.
    if (const TipPtr leaving = itemList[0]) {
        leaving->curMoveTime = std::min(leaving->curMoveTime + dt, moveInterval);
        place(leaving, 0);
        // Fades in step with the slide: with an interval of 0.5, a tip 0.2 into its move has an
        // alpha of 0.6.
        leaving->canvasGroup->m_alpha = moveInterval > 0 ? (moveInterval - leaving->curMoveTime) / moveInterval : 0;
        if (leaving->curMoveTime >= moveInterval) {
            ResetItemTip(leaving);
            itemList[0] = nullptr;
        }
    }
    for (int32_t k = 1; k <= MaxShowCount; ++k) {
        const TipPtr tip = itemList[static_cast<size_t>(k)];
        if (!tip)
            continue;
        if (tip->isMoving) {
            tip->curMoveTime = std::min(tip->curMoveTime + dt, moveInterval);
            place(tip, k);
            if (tip->curMoveTime >= moveInterval) {
                tip->curMoveTime = 0;
                tip->isMoving = false;
            }
        }
        bool mayAdvance = !tip->isMoving;
        // Only the top row counts its stay, and the count includes the time spent sliding into it.
        // Lower rows wait just for the slot above to become free.
        if (k == 1) {
            tip->curStayTime = std::min(tip->curStayTime + dt, StayTime);
            mayAdvance = mayAdvance && tip->curStayTime >= StayTime;
        }
        // curMoveTime is already 0 here, because a tip that is not moving has had it reset. The
        // new slide therefore begins at the old row.
        if (mayAdvance && !itemList[static_cast<size_t>(k - 1)]) {
            tip->isMoving = true;
            itemList[static_cast<size_t>(k - 1)] = tip;
            itemList[static_cast<size_t>(k)] = nullptr;
        }
    }
    // A reference, so that assigning to it fills the slot itself. If the last slot is taken or the
    // pool is empty, the message stays queued for a later frame.
    TipPtr& entry = itemList[static_cast<size_t>(MaxShowCount)];
    if (!entry && !msgQueue.empty() && !itemStack.empty()) {
        entry = itemStack.back();
        itemStack.pop_back();
        entry->itemTrans->SetActive(true);
        SetText(entry->UGUIText, msgQueue.front());
        msgQueue.pop_front();
        entry->isMoving = true;
    }
}

void UIPanelRotateTip::ShowOnHitWarning(bool toshow) {
    isWarningShow = toshow;
    // Both clocks restart on every hit, so the flash jumps back to its brightest point.
    if (toshow) {
        WarningTime = 0;
        timeToLastHit = 0;
    }
    // The flash tints the overlay's picture white; without a picture it would whiten the whole screen.
    Activate(m_OnHitWarning, toshow && m_OnHitWarning && m_OnHitWarning->GetSprite());
}

void UIPanelRotateTip::ShowEnemyWarning() {
    if (!m_EnemyWarning)
        return;
    m_EnemyWarning->SetActive(true);
    // Clicks are blocked until the slide-in completes; otherwise OnClickScreen could start the
    // opposite slide while this one is still moving the same parts.
    SetInteractable(m_EnemyWarningButton, false);
    const Ref<UIPanelRotateTip> self(this);
    tween::FromTo(0.0f, 1.0f, kWarningSlideSeconds,
                  [self](float value) {
                      if (self)
                          self->OnTweenValue(value);
                  })
        .SetEase(tween::Ease::OutSine)
        .SetTarget(m_EnemyWarning)
        .OnComplete([self] {
            if (self)
                SetInteractable(self->m_EnemyWarningButton, true);
        });
    // With automatic fighting on, a timer does the click. Its delay has to outlast the slide,
    // because AutoClickEnemyWarning does nothing while the button is still disabled.
    if (CGlobalCommonMgr::autoFightStatus == CGlobalCommonMgr::eAutoFightStatus::Enable)
        CloseEnemyWarningTimer = CFrameTimeMgr::CreateInstance(true)->RegisterEvent(kAutoClickMs, [self] {
            if (self)
                self->AutoClickEnemyWarning();
        });
}

// At 0 the tips are apart, at 120 and -500, with a clear mask; at 1 both stand at -300 and the
// mask has an alpha of 0.4. Halfway they are at -90 and -400. The same function serves both
// directions, as OnClickScreen runs it from 1 back to 0.
void UIPanelRotateTip::OnTweenValue(float value) {
    if (m_Enemy_TopTips)
        m_Enemy_TopTips->SetAnchoredPosition(Vector2(0, 120 * (1 - value) - 300 * value));
    if (m_Enemy_BottomTips)
        m_Enemy_BottomTips->SetAnchoredPosition(Vector2(0, -500 * (1 - value) - 300 * value));
    if (m_Ememy_Mask)
        m_Ememy_Mask->SetColor(kBlack.WithAlpha(0.4f * value));
}

void UIPanelRotateTip::AutoClickEnemyWarning() {
    if (m_EnemyWarningButton && m_EnemyWarningButton->m_interactable)
        OnClickScreen();
}

void UIPanelRotateTip::OnClickScreen() {
    SoundMgr::CreateInstance(true)->PlaySound(kTapSound, {});
    // Without a server manager or context the map counts as 0, which matches no case, so no event
    // is tracked and the rest still runs.
    const auto& context = GameServerManager::Instance() ? GameServerManager::Instance()->Context() : nullptr;
    switch (context ? context->param.mapId : 0) {
        case 4:
        case 5:
            KavoGame::Stat::TrackFacebookEvent(KavoGame::StatEvent::RPG2_ENTER_BATTLE);
            break;
        case 6:
            KavoGame::Stat::TrackFacebookEvent(KavoGame::StatEvent::RPG3_ENTER_BATTLE);
            break;
        case 3:
            KavoGame::Stat::TrackFacebookEvent(KavoGame::StatEvent::RPG_ENTER_BATTLE);
            break;
        default:
            break;
    }
    // Disabling the button and cancelling the timer keep a second click, by hand or automatic,
    // from entering the fight twice during the slide-out.
    SetInteractable(m_EnemyWarningButton, false);
    if (CFrameTimeMgr* timers = CFrameTimeMgr::Instance(); timers && CloseEnemyWarningTimer.IsValid())
        timers->UnRegisterEvent(CloseEnemyWarningTimer);
    CloseEnemyWarningTimer = {};
    const Ref<UIPanelRotateTip> self(this);
    tween::FromTo(1.0f, 0.0f, kWarningSlideSeconds,
                  [self](float value) {
                      if (self)
                          self->OnTweenValue(value);
                  })
        .SetEase(tween::Ease::InSine)
        .SetTarget(m_EnemyWarning)
        .OnComplete([self] {
            if (!self)
                return;
            // The fight is entered only once the overlay has slid away, so a tween that never
            // completes would hold the fight back.
            Activate(self->m_EnemyWarning, false);
            if (LayoutMgr* layout = LayoutMgr::Instance())
                layout->EnterFightGame();
        });
}

// First step of the boss warning. The skill controls stay hidden until OnClickBossWarning brings
// them back, and the button stays disabled until ShowBossWarningTapScreen.
void UIPanelRotateTip::ShowBossWarning() {
    if (const auto controls = Controls(); controls && controls->m_ui)
        controls->m_ui->SwitchSkillRoot(false);
    if (_bossWarning) {
        _bossWarning->SetActive(true);
        SetInteractable(_bossWarningButton, false);
        // The fade in OnClickBossWarning ends at zero alpha, so a second warning would be
        // invisible without this.
        if (_bossWarningCanvasGroup)
            _bossWarningCanvasGroup->m_alpha = 1;
    }
    // The id is kept so that OnClickBossWarning can stop this sound.
    _bossWarningSoundId = SoundMgr::CreateInstance(true)->PlaySound(kBossWarningSound, {});
}

void UIPanelRotateTip::ShowBossWarningTapScreen() {
    SetInteractable(_bossWarningButton, true);
}

void UIPanelRotateTip::OnClickBossWarning() {
    if (const auto controls = Controls(); controls && controls->m_ui)
        controls->m_ui->SwitchSkillRoot(true);
    SoundMgr::CreateInstance(true)->Remove(_bossWarningSoundId);
    SetInteractable(_bossWarningButton, false);
    // With no group there is nothing to fade, so the node is hidden at once.
    if (!_bossWarningCanvasGroup) {
        Activate(_bossWarning, false);
        return;
    }
    // The tween holds the group and the node themselves, so its callbacks do not need the panel.
    const Ref<canvas::CanvasGroup> group = _bossWarningCanvasGroup;
    const Ref<Node> warning = _bossWarning;
    tween::To([group] { return group->m_alpha; }, [group](float alpha) { group->m_alpha = alpha; }, 0.0f,
              kBossFadeSeconds)
        .SetEase(tween::Ease::Linear)
        .SetTarget(group)
        .OnComplete([warning] { Activate(warning, false); });
}

void UIPanelRotateTip::OnBossCreate(const std::shared_ptr<CMonster>& boss) {
    // Stored before the checks, so a null boss also clears the previous one. The reference is
    // weak: the panel does not keep a monster alive, and readers must lock it.
    curBoss = boss;
    const std::shared_ptr<CMap> map = CMapMgr::Get();
    if (!boss || !map)
        return;
    const auto* bosses = KavoGame::CsvMgr::Find<KavoGame::CsvBossInfoCfg>(KavoGame::eAC_CsvBossInfoCfg);
    // For instance, with a step of 100, field type 3 and m_NormalId 12 would give row 312. Other
    // maps look up the monster's own id.
    const bool field = map->GetTypeId() > kFieldMapTypes;
    // A field map's boss is its type's row for the stage's difficulty. The type id comes from the tables, so the
    // record id wraps as the tables' integers do.
    const int32_t id = field ? WrappingAdd(map->m_NormalId, WrappingMultiply(map->GetTypeId(), kFieldBossIdStep))
                             : boss->GetMonsterID();
    const KavoGame::BossInfoCsvData* row = bosses ? bosses->GetData(id) : nullptr;
    // Without a row the bar is not prepared. This is logged for field maps only, where the id is
    // computed; on other maps the method just returns.
    if (!row) {
        if (field)
            KavoGame::Debuger::LogError("PanelRotateTip", "野外场景的配置boss信息不存在id为:" + std::to_string(id));
        return;
    }
    // ShowBossHP refuses to run until this is set, so a boss without a row gets no bar through it.
    isBossCreate = true;
    const auto* textures = KavoGame::CsvMgr::Find<KavoGame::CsvTextureCfg>(KavoGame::eAC_CsvTextureCfg);
    if (const KavoGame::TextureCsvData* icon = textures ? textures->GetData(row->IconId) : nullptr; icon && BossIcon)
        TextureMgr::CreateInstance(true)->LoadSprite(BossIcon, icon->AtlasName, icon->SpriteName, nullptr);
    SetText(BossLevel, row->Level);
    SetText(BossName, FGDocmData::GetLabelByCfg(row->NameIndex).value_or(""));
    targetHPNum = 1;
    if (BossHPSlider)
        BossHPSlider->SetValue(1);
    const auto* maps = KavoGame::CsvMgr::Find<KavoGame::CsvMapCfg>(KavoGame::eAC_CsvMapCfg);
    const KavoGame::MapListCsvInfo* mapRow = maps ? maps->GetMapInfoCSV(map->GetSceneId()) : nullptr;
    // On these maps the bar is filled in but kept back; a later call to ShowBossHP, which the
    // module also offers, brings it out.
    if (mapRow && mapRow->ShowBossHPByTL)
        return;
    ShowBossHP();
}

// Does nothing if the bar is already out, so repeated calls do not restart the slide.
void UIPanelRotateTip::ShowBossHP() {
    if (isShowBossHP || !isBossCreate || !BossHPRoot)
        return;
    isShowBossHP = true;
    BossHPRoot->GetNode()->SetActive(true);
    // The bar is put at the starting point of the slide right away, since the tween waits for
    // kBossBarDelay before it moves anything.
    BossHPRoot->SetAnchoredPosition(HPTopPosition);
    // A hide slide still under way would go on moving the bar and finally deactivate it.
    BossHPMoveTweener.Kill();
    const Ref<UIPanelRotateTip> self(this);
    BossHPMoveTweener = tween::FromTo(0.0f, 1.0f, kBossBarSlideSeconds,
                                      [self](float value) {
                                          if (self)
                                              self->OnBossHPMove(value);
                                      })
                            .SetEase(tween::Ease::OutSine)
                            .SetDelay(kBossBarDelay)
                            .SetTarget(BossHPRoot);
}

void UIPanelRotateTip::HideBossHP() {
    if (!isShowBossHP || !BossHPRoot)
        return;
    // Clearing the flag first stops the refresh in OnUpdate, so a dead boss triggers this only
    // once.
    isShowBossHP = false;
    BossHPRoot->SetAnchoredPosition(HPBottomPosition);
    BossHPMoveTweener.Kill();
    const Ref<UIPanelRotateTip> self(this);
    const Ref<Node> bar = BossHPRoot->GetNode();
    BossHPMoveTweener = tween::FromTo(1.0f, 0.0f, kBossBarSlideSeconds,
                                      [self](float value) {
                                          if (self)
                                              self->OnBossHPMove(value);
                                      })
                            .SetEase(tween::Ease::InSine)
                            .SetTarget(BossHPRoot)
                            .OnComplete([bar] { Activate(bar, false); });
    // The cast slider sits inside the bar, so its tween is ended along with it.
    HideBossCastSlider();
}

// 0 is HPTopPosition and 1 is HPBottomPosition. Showing runs from 0 to 1, hiding from 1 to 0.
void UIPanelRotateTip::OnBossHPMove(float value) {
    if (BossHPRoot)
        BossHPRoot->SetAnchoredPosition(HPBottomPosition * value + HPTopPosition * (1 - value));
}

// Only sets the goal; OnUpdate moves the slider. The casts avoid integer division, so 300 of 1200
// gives 0.25 and not 0.
void UIPanelRotateTip::UpdateBossHP() {
    const std::shared_ptr<CMonster> boss = curBoss.lock();
    if (!boss)
        return;
    const int32_t max = boss->GetMaxHP();
    // A maximum that is not positive leaves nothing to show.
    targetHPNum = max > 0 ? static_cast<float>(boss->GetHP()) / static_cast<float>(max) : 0.0f;
    // Starting from what the slider shows now, not from the old target, keeps the bar from jumping
    // when hits follow each other within a second.
    lastHPNum = BossHPSlider ? BossHPSlider->GetValue() : 0;
    gradualLastTime = 0;
}

void UIPanelRotateTip::RefreshBossHP(float value) {
    if (BossHPSlider)
        BossHPSlider->SetValue(value);
    const std::shared_ptr<CMonster> boss = curBoss.lock();
    // An empty bar alone is not enough: a living boss with very little health keeps its bar. A
    // boss that no longer exists counts as dead.
    if (value <= 0 && (!boss || boss->IsDie()))
        HideBossHP();
}

// Runs the slider from full to empty over the given time and then hides it. An earlier cast is
// killed first, so two tweens never write to the slider together.
void UIPanelRotateTip::ShowBossCastSlider(float time) {
    if (!CastSliderGo)
        return;
    CastSliderGo->SetActive(true);
    BossCastTweener.Kill();
    OnCastSliderChanged(1);
    const Ref<UIPanelRotateTip> self(this);
    BossCastTweener = tween::FromTo(1.0f, 0.0f, time,
                                    [self](float value) {
                                        if (self)
                                            self->OnCastSliderChanged(value);
                                    })
                          .SetTarget(CastSliderGo)
                          .OnComplete([self] {
                              if (self)
                                  self->HideBossCastSlider();
                          });
}

void UIPanelRotateTip::OnCastSliderChanged(float value) {
    if (CastSlider)
        CastSlider->SetValue(value);
}

// Reached when the cast completes, when it is interrupted and when the boss bar hides. Dropping
// the handle separates a finished cast from the next one.
void UIPanelRotateTip::HideBossCastSlider() {
    Activate(CastSliderGo, false);
    BossCastTweener.Kill();
    BossCastTweener = {};
}

// Only the cast countdown is paused here, with true pausing it and false resuming it. Without a
// running cast the event has no effect.
void UIPanelRotateTip::OnGamePause(const FGEventArg& obj) {
    if (!BossCastTweener.IsActive())
        return;
    if (obj.To<bool>())
        BossCastTweener.Pause();
    else
        BossCastTweener.Play();
}

// Releases the icon that OnBossCreate loaded.
void UIPanelRotateTip::OnExitFightGame(const FGEventArg& /*obj*/) {
    if (BossIcon)
        TextureMgr::CreateInstance(true)->UnloadSprite(BossIcon);
}

// The subscriptions belong to the module and not to the panel, so events may arrive while m_ui is
// null; each handler checks for that.
RotateTipModule::RotateTipModule() : ViewModule(LogicModuleIndex::eLM_PanelRotateTip) {
    FG_EventSystemMgr* bus = FG_EventSystemMgr::Instance();
    bus->AddListener(FG_GameEvent::ShowTips, {this, &RotateTipModule::ShowTips});
    bus->AddListener(FG_GameEvent::CreateBoss, {this, &RotateTipModule::OnBossCreate});
    bus->AddListener(FG_GameEvent::BossDead, {this, &RotateTipModule::OnBossDead});
    bus->AddListener(FG_GameEvent::BossHPChanged, {this, &RotateTipModule::RefreshBossHP});
    bus->AddListener(FG_GameEvent::BossShowCast, {this, &RotateTipModule::ShowBossCastSlider});
    bus->AddListener(FG_GameEvent::BossCastInterrupt, {this, &RotateTipModule::InterruptBossCast});
}

// Mirrors the constructor pair by pair. A listener left behind would still point at the destroyed
// module, so an event added above must be removed here too.
RotateTipModule::~RotateTipModule() {
    FG_EventSystemMgr* bus = FG_EventSystemMgr::Instance();
    bus->RemoveListener(FG_GameEvent::ShowTips, {this, &RotateTipModule::ShowTips});
    bus->RemoveListener(FG_GameEvent::CreateBoss, {this, &RotateTipModule::OnBossCreate});
    bus->RemoveListener(FG_GameEvent::BossDead, {this, &RotateTipModule::OnBossDead});
    bus->RemoveListener(FG_GameEvent::BossHPChanged, {this, &RotateTipModule::RefreshBossHP});
    bus->RemoveListener(FG_GameEvent::BossShowCast, {this, &RotateTipModule::ShowBossCastSlider});
    bus->RemoveListener(FG_GameEvent::BossCastInterrupt, {this, &RotateTipModule::InterruptBossCast});
}

void RotateTipModule::ShowTips(const FGEventArg& obj) {
    if (m_ui && obj.IsText())
        m_ui->ShowTips(obj.AsText());
}

void RotateTipModule::OnBossCreate(const FGEventArg& obj) {
    // Recorded even when there is no panel to show the boss.
    isBossCreate = true;
    if (m_ui)
        m_ui->OnBossCreate(obj.Unbox<CMonster>());
}

// The payload is not needed, as the panel reads the health from the boss it stored in
// OnBossCreate.
void RotateTipModule::RefreshBossHP(const FGEventArg& /*obj*/) {
    if (m_ui)
        m_ui->UpdateBossHP();
}

void RotateTipModule::ShowBossCastSlider(const FGEventArg& obj) {
    // Payloads that are not numbers are ignored, since the value becomes the length of the
    // countdown.
    if (m_ui && obj.IsNumber())
        m_ui->ShowBossCastSlider(obj.To<float>());
}

void RotateTipModule::InterruptBossCast(const FGEventArg& /*obj*/) {
    if (m_ui)
        m_ui->HideBossCastSlider();
}

// This and the calls below go straight to the panel. Without one they are dropped, not queued, so
// a warning asked for too early does not appear later.
void RotateTipModule::ShowWarning(bool toshow) {
    if (m_ui)
        m_ui->ShowOnHitWarning(toshow);
}

void RotateTipModule::ShowEnemyWarning() {
    if (m_ui)
        m_ui->ShowEnemyWarning();
}

void RotateTipModule::ShowBossWarning() {
    if (m_ui)
        m_ui->ShowBossWarning();
}

void RotateTipModule::ShowBossWarningTapScreen() {
    if (m_ui)
        m_ui->ShowBossWarningTapScreen();
}

void RotateTipModule::ShowBossHP() {
    if (m_ui)
        m_ui->ShowBossHP();
}

void RotateTipModule::ShowWarningTips(const std::string& tips) {
    if (m_ui)
        m_ui->ShowWarningTips(tips);
}

void RotateTipModule::ShowWarningTips2(const std::string& tips) {
    if (m_ui)
        m_ui->ShowWarningTips2(tips);
}

}  // namespace kavo
