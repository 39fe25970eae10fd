/*
 * Connects the battle panel's nodes with the fight: it wires the buttons and sticks, switches
 * views by fire mode and auto play, and keeps a skill icon for each hero given to it. Init binds
 * the nodes; InitData and UnInitData open and close a fight. Icon slots stay in m_IconList between
 * fights, while m_IconDic maps the current fight's player ids onto them. Health and energy changes
 * are written to an icon's sliders, and these then serve as the state that RefreshIcon and the
 * weak guide read back.
 */
#include "fight/ui/controls/ui_panel_battle_control.h"

#include "base/console.h"
#include "fight/ai/brains/c_ai_master_player.h"
#include "fight/config/tables/csv_mgr.h"
#include "fight/config/tables/hero_tables.h"
#include "fight/config/tables/map_tables.h"
#include "fight/config/tables/show_tables.h"
#include "fight/core/c_global_common_mgr.h"
#include "fight/core/c_map.h"
#include "fight/core/c_player_mgr.h"
#include "fight/core/creature_tables.h"
#include "fight/core/debuger.h"
#include "fight/core/game_shot_mgr.h"
#include "fight/sync/fg_event_system_mgr.h"
#include "fight/sync/game_server_manager.h"
#include "fight/ui/bridge/fg_docm_data.h"
#include "fight/ui/bridge/util_fg_notify_lua.h"
#include "fight/ui/controls/battle_control_module.h"
#include "fight/ui/controls/move_joy_stick.h"
#include "fight/ui/frame/gui_mgr.h"
#include "fight/ui/frame/layout_mgr.h"
#include "fight/ui/guide/guide_mgr.h"
#include "fight/ui/hud/rotate_tip_module.h"
#include "fight/view/entities/sound_mgr.h"
#include "fight/view/entities/texture_mgr.h"
#include "fight/view/fight_settings.h"
#include "fight/view/override_function.h"
#include "platform/canvas/button.h"
#include "platform/canvas/image.h"
#include "platform/canvas/slider.h"
#include "platform/canvas/text.h"
#include "platform/canvas/toggle.h"

namespace kavo {
namespace {

using KavoGame::OverrideFunction::SetActiveNew;
using Status = CGlobalCommonMgr::eAutoFightStatus;

// On this map CheckCanShowWeakGuide returns at once and leaves the guide as it stands.
constexpr int32_t kMapWithoutCompanionIcons = 3;
constexpr int32_t kFirstMapWithLeaveBtn = 5;

// A missing root, node or component all come out as null, so a template may lack a part; the
// methods below test each reference before they use it.
template <class T>
Ref<T> Comp(const Ref<Node>& root, std::string_view path) {
    const Ref<Node> node = root ? root->Find(path) : nullptr;
    return node ? node->GetComponent<T>() : nullptr;
}

// Gives 0 when no game server manager or no fight context exists.
int32_t RunningMapId() {
    const auto& context = GameServerManager::Instance() ? GameServerManager::Instance()->Context() : nullptr;
    return context ? context->param.mapId : 0;
}

bool LogicRunning() {
    return GameServerManager::Instance() && GameServerManager::Instance()->IsRunning();
}

const KavoGame::TextureCsvData* TextureRow(int32_t id) {
    const auto* table = KavoGame::CsvMgr::Find<KavoGame::CsvTextureCfg>(KavoGame::eAC_CsvTextureCfg);
    return table ? table->GetData(id) : nullptr;
}

std::string Label(int32_t id) {
    return FGDocmData::GetLabelByCfg(id).value_or("");
}

// The tip is dropped without a word when the layout or its tip module is not there.
void ShowTips2(const std::string& text, bool second) {
    const LayoutMgr* layout = LayoutMgr::Instance();
    const auto tips = layout ? layout->GetLogicModule<RotateTipModule>(LogicModuleIndex::eLM_PanelRotateTip) : nullptr;
    if (!tips)
        return;
    if (second)
        tips->ShowWarningTips2(text);
    else
        tips->ShowWarningTips(text);
}

}  // namespace

// The panel's root must exist by now, as it is searched without a test. MapInit comes first and
// also subscribes to the event bus, which OnDestroy undoes.
void UIPanelBattleControl::Init() {
    UIBase::Init();
    MapInit();
    const Ref<Node> root = m_root;
    // The grey look for dead heroes is borrowed from the material on the "dynamic" node's own
    // image; RefreshIcon puts it on an icon and takes it off again.
    if (const Ref<canvas::Image> dynamic = Comp<canvas::Image>(root, "panel/dynamic"))
        GrayMat = dynamic->GetMaterial();
    m_JoyStickMove = Comp<MoveJoyStick>(root, "panel/dynamic/JoyStickMove");
    m_JoyStickShoot = Comp<MoveJoyStick>(root, "panel/dynamic/JoyStickShoot");
    m_BulletNum1 = Comp<canvas::Text>(root, "panel/dynamic/JoyStickShoot/JoyStick/BulletNum");
    m_DragListener = Comp<UIDragListener>(root, "panel/dynamic/TouchEvent");
    m_SkillRoot = root->Find("panel/dynamic/SkillRoot");
    skill_base = m_SkillRoot ? m_SkillRoot->Find("SkillIcon") : nullptr;
    m_CrossHair = root->Find("panel/dynamic/CrossHair");
    constexpr std::array<std::string_view, 4> kCrossParts = {"Right", "Top", "Left", "Down"};
    for (size_t i = 0; i < kCrossParts.size(); ++i)
        m_CrossParts[i] = m_CrossHair ? m_CrossHair->Find(kCrossParts[i]) : nullptr;
    m_FpsText = Comp<canvas::Text>(root, "panel/dynamic/ShowFps");
    if (const Ref<canvas::Text> level = Comp<canvas::Text>(root, "panel/dynamic/ShowDeviceLevel")) {
        const FightSettings* settings = HostSettings();
        const EnumDeviceLevel device = settings ? settings->DeviceLevel() : EnumDeviceLevel::Low;
        level->SetText(device == EnumDeviceLevel::High     ? "高端机"
                       : device == EnumDeviceLevel::Medium ? "中端机"
                                                           : "低端机");
    }
    m_ModeBtn = Comp<canvas::Button>(root, "panel/dynamic/ModeBtn");
    m_ModeBtnText = Comp<canvas::Text>(root, "panel/dynamic/ModeBtn/Text");
    m_BtnShoot = Comp<UIDragListener>(root, "panel/dynamic/BtnShoot");
    BtnShoot_Select = root->Find("panel/dynamic/BtnShoot/Select");
    BtnShoot_UnSelect = root->Find("panel/dynamic/BtnShoot/UnSelect");
    m_BulletNum2 = Comp<canvas::Text>(root, "panel/dynamic/BtnShoot/BulletNum");
    m_BtnAuto = Comp<canvas::Button>(root, "panel/dynamic/BtnAuto");
    mBtnSubRoot = root->Find("panel/dynamic/BtnSub");
    mBtnSubShootBtn = Comp<UIDragListener>(root, "panel/dynamic/BtnSub/ShootAndColletBtn");
    _toggleRealtimeShadow = Comp<canvas::Toggle>(root, "panel/dynamic/ToggleShadow");
    ForceGuideGo = root->Find("panel/dynamic/ForceGuide");
    ForceGuideGo2 = root->Find("panel/dynamic/ForceGuide2");
    WeakGuideGo = root->Find("panel/dynamic/WeakGuide");
    _leaveBtnGO = root->Find("panel/static/LeaveBtn");
    const Ref<Node> autoFight = root->Find("panel/static/AutoFightBtn");
    _AutoBtn = autoFight ? autoFight->Find("AutoBtn") : nullptr;
    _ManualBtn = autoFight ? autoFight->Find("ManualBtn") : nullptr;
    _LockBtn = autoFight ? autoFight->Find("LockBtn") : nullptr;
    _AutoFightText = Comp<canvas::Text>(autoFight, "AutoFightText");

    SetActiveNew(m_ModeBtn, false);
    ShowFireModeViews();
    const Ref<UIPanelBattleControl> self = Ref<UIPanelBattleControl>(this);
    if (m_BtnAuto)
        m_BtnAuto->m_on_click = {self, &UIPanelBattleControl::OnClickBtnAuto};
    SetActiveNew(mBtnSubShootBtn, false);
    if (m_ModeBtn)
        m_ModeBtn->m_on_click = {self, &UIPanelBattleControl::OnClickBtnMode};
    // Each set-up of the panel turns the fire mode over once.
    OnClickBtnMode();
    if (const FightSettings* settings = HostSettings(); _toggleRealtimeShadow && settings) {
        // The stored value is shown before the handler is attached, so this first SetIsOn cannot
        // run the handler and flip the setting.
        _toggleRealtimeShadow->SetIsOn(settings->OpenRealtimeShadow);
        const Ref<canvas::Toggle> toggle = _toggleRealtimeShadow;
        // The handler ignores the toggle's argument: it turns the stored setting over and writes
        // the result back, so the setting leads and the toggle follows.
        _toggleRealtimeShadow->m_on_value_changed = [toggle](bool) {
            FightSettings* current = HostSettings();
            if (!current)
                return;
            current->OpenRealtimeShadow = !current->OpenRealtimeShadow;
            if (toggle)
                toggle->SetIsOn(current->OpenRealtimeShadow);
        };
    }
    if (const Ref<canvas::Button> leave = Comp<canvas::Button>(_leaveBtnGO, ""))
        leave->m_on_click = {self, &UIPanelBattleControl::OnLeaveBtnClicked};
    SetActiveNew(autoFight, true);
    for (const Ref<Node>& button : {_AutoBtn, _ManualBtn, _LockBtn})
        if (const Ref<canvas::Button> click = Comp<canvas::Button>(button, ""))
            click->m_on_click = {self, &UIPanelBattleControl::OnClickAutoFightBtn};
    // This has to come after the fire mode set-up, which has just shown either the shoot stick or
    // the shoot button. The panel thus starts in auto play with its controls hidden until
    // ShowOperationUI(true).
    ShowOperationUI(false);
}

// A listener is removed by the same object and method pair it was added with in MapInit, so a
// listener added there needs its counterpart here.
void UIPanelBattleControl::OnDestroy() {
    FG_EventSystemMgr* bus = FG_EventSystemMgr::Instance();
    const Ref<UIPanelBattleControl> self(this);
    bus->RemoveListener(FG_GameEvent::MiniMapInfo, {self, &UIPanelBattleControl::OnMiniMapInfo});
    bus->RemoveListener(FG_GameEvent::ExitFightGame, {self, &UIPanelBattleControl::OnExitFightGame});
}

// Free aim shows the crosshair and the shoot stick, automatic fire shows the shoot button instead.
// Without host settings the panel counts as automatic.
void UIPanelBattleControl::ShowFireModeViews() {
    const FightSettings* settings = HostSettings();
    const bool freeAim = settings && settings->m_FreeMode;
    SetActiveNew(m_CrossHair, freeAim);
    SetActiveNew(m_JoyStickShoot, freeAim);
    SetActiveNew(m_BtnShoot, !freeAim);
}

// The setting is turned over first and then read again, so the label and the views show the new
// mode. Without settings nothing flips and the automatic mode is shown.
void UIPanelBattleControl::OnClickBtnMode() {
    FightSettings* settings = HostSettings();
    if (settings)
        settings->m_FreeMode = !settings->m_FreeMode;
    const bool freeAim = settings && settings->m_FreeMode;
    if (m_ModeBtnText)
        m_ModeBtnText->SetText(freeAim ? "模式:\n自由射击" : "模式:\n自动射击");
    ShowFireModeViews();
}

// Auto play is the reverse of showing the controls: `show` false sets isAutoPlay and hands the
// master to its brain. A missing or dead master is passed over, though the panel's own flag and
// the views still change.
void UIPanelBattleControl::ShowOperationUI(bool show) {
    isAutoPlay = !show;
    if (const std::shared_ptr<CMasterPlayer> master = CPlayerMgr::GetMaster(); master && !master->IsDie())
        if (const std::shared_ptr<CAiMasterPlayer>& brain = master->GetAiMaster())
            brain->IsAiMode = isAutoPlay;
    SetActiveNew(m_JoyStickMove, show);
    SetActiveNew(m_JoyStickShoot, show);
    SetActiveNew(m_BtnShoot, show);
    SetActiveNew(mBtnSubRoot, show);
    SetActiveNew(m_DragListener, show);
}

// A handler given while the stick is missing is dropped, not kept for later, so this has to follow
// Init. The four setters below work the same way.
void UIPanelBattleControl::SetMoveJoyStickEvent(JoyStickHandler handler) {
    if (m_JoyStickMove)
        m_JoyStickMove->OnJoySticjEvent = std::move(handler);
}

void UIPanelBattleControl::SetShootJoyStickEvent(JoyStickHandler handler) {
    if (m_JoyStickShoot)
        m_JoyStickShoot->OnJoySticjEvent = std::move(handler);
}

void UIPanelBattleControl::SetDragCameraEvent(const DragHandler& handler) {
    if (m_DragListener)
        m_DragListener->OnDragEvent = handler;
}

void UIPanelBattleControl::SetClickBtnShootEvent(const DragHandler& handler) {
    if (m_BtnShoot)
        m_BtnShoot->OnDragEvent = handler;
}

void UIPanelBattleControl::SetShootCollectBtnEvent(const DragHandler& handler) {
    if (mBtnSubShootBtn)
        mBtnSubShootBtn->OnDragEvent = handler;
}

void UIPanelBattleControl::SetBtnShootStatus(bool isPress) {
    SetActiveNew(BtnShoot_Select, isPress);
}

// A world map battle has the button whatever its scene; other battles need a main scene whose id
// is above the limit.
bool UIPanelBattleControl::IsShowLeaveBtn() const {
    if (UtilFGNotifyLua::tpsBattleType == EnumTPSBattleType::WorldMap)
        return true;
    const std::shared_ptr<CMap>& scene = CMapMgr::GetMainScene();
    return scene && scene->GetSceneId() > kFirstMapWithLeaveBtn;
}

// Hiding works on every map, while showing also needs IsShowLeaveBtn to agree.
void UIPanelBattleControl::ShowLeaveBtn(bool toShow) {
    SetActiveNew(_leaveBtnGO, toShow && IsShowLeaveBtn());
}

void UIPanelBattleControl::OnLeaveBtnClicked() {
    // Once the current shots are over the click does nothing, so it neither opens the mask nor
    // pauses.
    if (const GameShotMgr* shots = GameShotMgr::Instance(); shots && shots->CurShotsOver())
        return;
    // The mask does more than cover the panel: while it shows, KeyMgr refuses Space, so the
    // keyboard cannot resume the pause made in the next step.
    if (LayoutMgr* layout = LayoutMgr::Instance())
        layout->OpenPanel(LogicModuleIndex::eLM_PanelMask);
    GameServerManager::Instance()->PauseOrResume(true, false);
    UtilFGNotifyLua::NotifyLua(EnumFGNotifyLuaKey::user, EnumFGNotifyLuaAction::action_on_leave_btn_clicked);
}

// A click swaps Enable and Disable and reports the new status to Lua as "1" or "0". Locked keeps
// its status and explains itself instead, and Hide does nothing. The buttons are redrawn after
// each case.
void UIPanelBattleControl::OnClickAutoFightBtn() {
    using enum EnumFGNotifyLuaAction;
    switch (CGlobalCommonMgr::autoFightStatus) {
        case Status::Locked:
            // A level below 1 gives the tip nothing to name, so Lua is asked for it; with a level
            // of 12 the tip is shown at once.
            if (CGlobalCommonMgr::AutoFightCastleLev < 1)
                UtilFGNotifyLua::NotifyLua(EnumFGNotifyLuaKey::user, action_get_autofight_castlelev);
            else
                ShowCastleLevTips();
            break;
        case Status::Enable:
            CGlobalCommonMgr::autoFightStatus = Status::Disable;
            UtilFGNotifyLua::NotifyLua(EnumFGNotifyLuaKey::user, action_update_auto_fight_status, "0");
            ShowTips2(Label(kTextAutoDisabled), true);
            break;
        case Status::Disable:
            CGlobalCommonMgr::autoFightStatus = Status::Enable;
            UtilFGNotifyLua::NotifyLua(EnumFGNotifyLuaKey::user, action_update_auto_fight_status, "1");
            ShowTips2(Label(kTextAutoEnabled), true);
            break;
        case Status::Hide:
            break;
    }
    RefreshAutoFightBtn();
}

// Puts the level in place of the first "STRING0" of the label: "Level STRING0" with 12 becomes
// "Level 12". A label without that slot is shown as it is.
void UIPanelBattleControl::ShowCastleLevTips() {
    std::string text = Label(kTextCastleLevel);
    constexpr std::string_view kSlot = "STRING0";
    if (const size_t at = text.find(kSlot); at != std::string::npos)
        text.replace(at, kSlot.size(), std::to_string(CGlobalCommonMgr::AutoFightCastleLev));
    ShowTips2(text, false);
}

void UIPanelBattleControl::RefreshAutoFightBtn() {
    const Status status = CGlobalCommonMgr::autoFightStatus;
    if (_AutoFightText) {
        // Locked shares the "on" label with Enable, and Hide leaves the old text alone because the
        // label itself is hidden below.
        if (status == Status::Locked || status == Status::Enable)
            _AutoFightText->SetText(Label(kTextAutoOn));
        else if (status == Status::Disable)
            _AutoFightText->SetText(Label(kTextAutoOff));
    }
    SetActiveNew(_AutoFightText, status != Status::Hide);
    // The three buttons exclude one another: each status but Hide shows one of them, and Hide
    // shows none.
    SetActiveNew(_ManualBtn, status == Status::Disable);
    SetActiveNew(_AutoBtn, status == Status::Enable);
    SetActiveNew(_LockBtn, status == Status::Locked);
}

// Gives a player the icon slot at `index`. A player who already has an icon keeps it, so a
// repeated call changes nothing until UnInitData empties m_IconDic.
void UIPanelBattleControl::SetSkillIcon(int32_t index, int64_t playerId, int32_t heroType) {
    if (m_IconDic.Contains(playerId) || index < 0 || !skill_base)
        return;
    // Fills the list up to the slot asked for: index 2 on an empty list makes slots 0, 1 and 2, of
    // which only slot 2 is entered for the player. A slot left from an earlier fight is reused, so
    // its owner fields are written again below.
    while (static_cast<int32_t>(m_IconList.size()) < index + 1) {
        const Ref<Node> copy = Instantiate(skill_base, m_SkillRoot);
        m_IconList.push_back(GetIconData(copy, static_cast<int32_t>(m_IconList.size()), playerId, heroType));
    }
    IconData& data = *m_IconList[static_cast<size_t>(index)];
    data.index = index;
    data.playerId = playerId;
    data.heroType = heroType;
    LoadIconSprite(data.Icon, heroType);
    if (data.HP_Slider)
        data.HP_Slider->SetValue(1);
    if (data.Skill_Slider)
        data.Skill_Slider->SetValue(0);
    m_IconDic.Set(playerId, m_IconList[static_cast<size_t>(index)]);
    SetActiveNew(data.trans, true);
}

UIPanelBattleControl::IconPtr UIPanelBattleControl::GetIconData(const Ref<Node>& trans, int32_t index, int64_t playerId,
                                                                int32_t heroType) {
    auto data = std::make_shared<IconData>();
    data->trans = trans;
    data->index = index;
    data->playerId = playerId;
    data->heroType = heroType;
    data->Icon = Comp<canvas::Image>(trans, "Icon");
    data->UseSkillBtn = Comp<canvas::Button>(trans, "Icon");
    data->EnergyMax = trans->Find("EnergyMax");
    data->HeroTypeIcon = trans->Find("HeroTypeIcon");
    data->HP_Slider = Comp<canvas::Slider>(trans, "Slider_Hp");
    data->Skill_Slider = Comp<canvas::Slider>(trans, "Slider_Skill");
    data->DeadIcon = trans->Find("DeadIcon");
    LoadIconSprite(data->Icon, heroType);
    if (data->UseSkillBtn) {
        const Ref<UIPanelBattleControl> self(this);
        // The icon data owns a reference to the button, so a shared pointer in the button's
        // handler would close a circle and keep both alive. The hero type is read at the click and
        // not captured, which keeps the handler right after the slot passes to another hero.
        const std::weak_ptr<IconData> weak = data;
        data->UseSkillBtn->m_on_click = [self, weak] {
            const std::shared_ptr<IconData> icon = weak.lock();
            if (self && icon)
                self->UseSkillByHero(icon->heroType);
        };
    }
    return data;
}

// Goes from the hero's row to its IconRes and from there to the atlas and sprite names. A missing
// row leaves the image as it was.
void UIPanelBattleControl::LoadIconSprite(const Ref<canvas::Image>& image, int32_t heroType) {
    const KavoGame::HeroCsvData* hero = CreatureTables::Hero(heroType);
    const KavoGame::TextureCsvData* texture = hero ? TextureRow(hero->IconRes) : nullptr;
    if (image && texture)
        TextureMgr::CreateInstance(true)->LoadSprite(image, texture->AtlasName, texture->SpriteName, nullptr);
}

// Each named hero's icon is moved to the end of its siblings in turn, so the last ones finish in
// the given order: {7, 3, 5} ends as 7, 3, 5, with unnamed icons ahead of them.
void UIPanelBattleControl::SortSkillIcon(const std::array<int32_t, 3>& sortIndex) {
    for (const int32_t heroType : sortIndex)
        for (const IconPtr& data : m_IconDic.Values())
            if (data->heroType == heroType && data->trans)
                data->trans->SetSiblingIndex(data->trans->Parent()->ChildCount() - 1);
}

namespace {

/// A maximum that is not positive gives nothing to show.
float Fraction(int32_t cur, int32_t max) {
    // The casts matter: 30 of 120 gives 0.25, where whole-number division would give 0.
    return max > 0 ? static_cast<float>(cur) / static_cast<float>(max) : 0.0f;
}

}  // namespace

// The slider has to be written before RefreshIcon, which takes the hero's health from it. A player
// without an icon is ignored.
void UIPanelBattleControl::SetIconHP(int64_t playerId, int32_t curHP, int32_t maxHP) {
    const IconPtr data = m_IconDic.Get(playerId, nullptr);
    if (!data)
        return;
    if (data->HP_Slider)
        data->HP_Slider->SetValue(Fraction(curHP, maxHP));
    RefreshIcon(*data);
}

void UIPanelBattleControl::SetEnergyNum(int64_t playerId, int32_t curEnergy, int32_t maxEnergy) {
    const IconPtr data = m_IconDic.Get(playerId, nullptr);
    if (!data)
        return;
    const float energy = Fraction(curEnergy, maxEnergy);
    if (data->Skill_Slider)
        data->Skill_Slider->SetValue(energy);
    RefreshIcon(*data);
    // RefreshIcon may have emptied the slider of a dead hero, but the local `energy` still holds
    // the full value, hence the separate health test. At 99 of 100 nothing happens; at 100 of 100
    // the guide is checked first and then the automatic use.
    if (energy >= 1 && data->HP_Slider && data->HP_Slider->GetValue() > 0) {
        if (GuideMgr* guides = GuideMgr::Instance())
            guides->CheckShowSkillGuide(data->heroType);
        CheckCanAutoUseSkill(data->heroType);
    }
}

// Redraws an icon from its two sliders alone. A hero is ready when alive with full energy, which
// enables the button, shows the full-energy mark and enlarges the icon. An icon without a health
// slider counts as dead.
void UIPanelBattleControl::RefreshIcon(IconData& data) {
    const float hp = data.HP_Slider ? data.HP_Slider->GetValue() : 0;
    const float energy = data.Skill_Slider ? data.Skill_Slider->GetValue() : 0;
    const bool ready = hp > 0 && energy >= 1;
    if (data.UseSkillBtn)
        data.UseSkillBtn->m_interactable = ready;
    SetActiveNew(data.EnergyMax, ready);
    if (data.Icon)
        data.Icon->GetNode()->SetLocalScale(Vector3(ready ? kReadyIconScale : 1.0f));
    if (hp <= 0) {
        // A dead hero's energy display is emptied, which also keeps the weak guide from choosing
        // this icon in the check at the end.
        if (data.Skill_Slider)
            data.Skill_Slider->SetValue(0);
        if (data.Icon)
            data.Icon->SetMaterial(GrayMat);
        SetActiveNew(data.DeadIcon, true);
    } else {
        if (data.Icon)
            data.Icon->SetMaterial(nullptr);
        SetActiveNew(data.DeadIcon, false);
    }
    CheckCanShowWeakGuide();
}

// Called on each energy report that finds a living hero full, so an automatic use that did not
// take effect is tried again with the next report.
void UIPanelBattleControl::CheckCanAutoUseSkill(int32_t heroType) {
    if (CGlobalCommonMgr::autoFightStatus == Status::Enable)
        UseSkillByHero(heroType);
}

// Serves both the icon's click and the automatic use. It goes by hero type, so every slot of that
// type whose player still exists uses its skill at index 1.
void UIPanelBattleControl::UseSkillByHero(int32_t heroType) {
    SoundMgr::CreateInstance(true)->PlaySound(kUseSkillSound, {});
    // A copy: a skill may change the icons.
    for (const IconPtr& data : std::vector<IconPtr>(m_IconList))
        if (data->heroType == heroType)
            if (const std::shared_ptr<CPlayer> player = CPlayerMgr::Get(data->playerId))
                player->PlayerUseSkillByIndex(1, nullptr);
    CheckCanShowWeakGuide();
    // While this flag is set CheckCanShowWeakGuide does nothing; dropping it lets later checks
    // show the weak guide again.
    isShowForceGuide = false;
}

// Gives the position of the first slot with this hero type, or the zero vector when there is none,
// which a caller cannot tell from a real position at the origin.
Vector3 UIPanelBattleControl::GetSkillWorldPos(int32_t heroType) const {
    for (const IconPtr& data : m_IconList)
        if (data->heroType == heroType && data->trans)
            return data->trans->Position();
    return Vector3(0);
}

// Null hides the guide. The position is set before the node is shown, so it does not appear at its
// former place.
void UIPanelBattleControl::ShowWeakGuideOn(const IconData* data) {
    isShowWeakGuide = data != nullptr;
    if (data && WeakGuideGo && data->trans)
        WeakGuideGo->SetPosition(data->trans->Position());
    SetActiveNew(WeakGuideGo, isShowWeakGuide);
}

// Moves the weak guide to the first icon with full energy, or hides it when none is full. The
// early return does not hide it: a guide already showing stays until ShowWeakGuideOn(nullptr) is
// called.
void UIPanelBattleControl::CheckCanShowWeakGuide() {
    if (!LogicRunning() || isShowForceGuide || !needShowWeakGuide || RunningMapId() == kMapWithoutCompanionIcons)
        return;
    for (const IconPtr& data : m_IconDic.Values()) {
        if (data->Skill_Slider && data->Skill_Slider->GetValue() >= 1) {
            ShowWeakGuideOn(data.get());
            return;
        }
    }
    ShowWeakGuideOn(nullptr);
}

// The weak guide is hidden directly, because CheckCanShowWeakGuide returns early once the flag is
// set.
void UIPanelBattleControl::OnShowForceGuide() {
    isShowForceGuide = true;
    ShowWeakGuideOn(nullptr);
}

void UIPanelBattleControl::SwitchSkillRoot(bool on) {
    SetActiveNew(m_SkillRoot, on);
    // The guide's node lies beside the skill root and not under it, so it would stay on screen
    // without its icon. Switching the root on does not bring it back; the next check does.
    if (!on)
        ShowWeakGuideOn(nullptr);
}

void UIPanelBattleControl::SetActiveMoveArea(bool bShow) {
    SetActiveNew(m_JoyStickMove, bShow);
}

void UIPanelBattleControl::InitData() {
    UIBase::InitData();
    MapInitData();
    ShowWeakGuideOn(nullptr);
    ShowLeaveBtn(true);
    // Without a running context needShowWeakGuide keeps its value; with one, a map that has no row
    // turns the guide off.
    if (GameServerManager::Instance() && GameServerManager::Instance()->Context()) {
        const auto* maps = KavoGame::CsvMgr::Find<KavoGame::CsvMapCfg>(KavoGame::eAC_CsvMapCfg);
        const KavoGame::MapListCsvInfo* map = maps ? maps->GetMapInfoCSV(RunningMapId()) : nullptr;
        needShowWeakGuide = map && map->ShowWeakGuide;
    }
}

// Clearing the flag stops RefreshMap. The slots are hidden but kept for the next fight, and the
// emptied m_IconDic lets SetSkillIcon accept the same player ids again.
void UIPanelBattleControl::UnInitData() {
    isInitMiniMap = false;
    m_IconDic.Clear();
    for (const IconPtr& data : m_IconList)
        SetActiveNew(data->trans, false);
}

void UIPanelBattleControl::SetBulletNum(int32_t curBulletNum, int32_t /*maxBulletNum*/) {
    const std::string text = std::to_string(curBulletNum);
    // Both the stick's and the button's label are written, so the count is right whichever of them
    // the fire mode shows.
    for (const Ref<canvas::Text>& label : {m_BulletNum1, m_BulletNum2})
        if (label)
            label->SetText(text);
}

// The argument has no effect: the fire mode alone decides whether the crosshair shows.
void UIPanelBattleControl::ShowCrossHair(bool /*toshow*/) {
    const FightSettings* settings = HostSettings();
    SetActiveNew(m_CrossHair, settings && settings->m_FreeMode);
}

Vector3 UIPanelBattleControl::GetCrossHairScreenPos() const {
    if (!m_CrossHair)
        return Vector3(0);
    const Vector3 local = m_CrossHair->LocalPosition();
    const Vector2 scale = GUIMgr::m_uiScreenScale;
    // Undoes the interface scale: a local x of 300 at a scale of 1.5 gives 200. An axis with scale
    // zero gives 0 instead of dividing by it.
    return Vector3(scale.x != 0 ? local.x / scale.x : 0, scale.y != 0 ? local.y / scale.y : 0, local.z);
}

// The lock is held weakly, so it does not keep the creature alive, and null clears it. The
// creature must be owned by a shared pointer, or shared_from_this throws. The timer starts afresh
// in both cases.
void UIPanelBattleControl::SetCrossHairPos(const CCreature* vObject) {
    m_lockObject = vObject ? std::static_pointer_cast<const CCreature>(vObject->shared_from_this())
                           : std::weak_ptr<const CCreature>();
    m_lockTweener = m_CrossScaleTime;
}

void UIPanelBattleControl::SetShootCollectBtnActive(bool active) {
    // A call that changes nothing ends here, so the release below is sent on the change from shown
    // to hidden and not on each repeated call.
    if (!mBtnSubShootBtn || KavoGame::OverrideFunction::ActiveSelfNew(mBtnSubShootBtn->GetNode()) == active)
        return;
    SetActiveNew(mBtnSubShootBtn, active);
    // A button hidden under the finger may hear no release. If the hold flag is still set, the
    // module is handed an Up event in its place.
    if (active || !BattleControlModule::isPressShootAndCollet())
        return;
    if (const LayoutMgr* layout = LayoutMgr::Instance())
        if (const auto module = layout->GetLogicModule<BattleControlModule>(LogicModuleIndex::eLM_PanelJoyStick))
            module->OnClickShootCollectBtn(eDragEvent::Up, Vector2(0));
}

}  // namespace kavo
