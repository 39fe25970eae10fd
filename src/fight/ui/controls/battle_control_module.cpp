/*
 * Turns the input of the fight's control panel into commands for the master hero. Moving the stick
 * sends commands at once, while shooting just sets a press flag that `UpdateUI` reads on its next
 * pass through `UpdateMasterBattle`, which then plays a press and a release of skill 0. Each skill
 * use has two halves: Down stores the skill and its target, Up spends them. The hero is held
 * weakly in `m_master`, refreshed by `InitData`, so methods lock it and check it before use.
 * Nothing here moves or hurts a creature directly.
 */
#include "fight/ui/controls/battle_control_module.h"

#include <array>
#include <cmath>

#include "base/logic/c_algo.h"
#include "core/records/entity_data.h"
#include "fight/config/tables/csv_mgr.h"
#include "fight/config/tables/hero_tables.h"
#include "fight/config/tables/skill_tables.h"
#include "fight/core/c_monster_mgr.h"
#include "fight/core/c_player_mgr.h"
#include "fight/sync/fg_event_system_mgr.h"
#include "fight/sync/fsp_commands.h"
#include "fight/sync/game_server_manager.h"
#include "fight/ui/controls/move_joy_stick.h"
#include "fight/ui/frame/gui_mgr.h"
#include "fight/ui/frame/layout_mgr.h"
#include "fight/view/camera_mgr.h"
#include "fight/view/entities/bone_entity.h"
#include "fight/view/entities/entity_mgr.h"
#include "fight/view/fight_settings.h"
#include "fight/view/views/c_view_creature.h"
#include "fight/view/views/c_view_object.h"
#include "platform/engine/device.h"
#include "platform/engine/physics/physics.h"
#include "platform/engine/render/camera.h"

namespace kavo {
namespace {

// On the map with this id `SetSkillIcons` gives an icon to the master alone; elsewhere each player
// gets one.
constexpr int32_t kMapMasterIconOnly = 3;

// Missing settings count as no free aim: targets then come from the hero's own search, and the
// shoot stick does not turn the view.
bool FreeAim() {
    const FightSettings* settings = HostSettings();
    return settings && settings->m_FreeMode;
}

/// Turns the master hero by a drag of `pixels`, measured against the screen's height.
void TurnCamera(Vector2 pixels) {
    CameraMgr* camera = CameraMgr::Instance();
    // Before the UI has measured the screen there is nothing to measure the drag against.
    if (!camera || !(GUIMgr::m_screenHeight > 0))
        return;
    // Both axes are divided by the height, so equal drags sideways and upwards weigh the same. At
    // a height of 1080, a drag of (108, 54) pixels becomes (0.1, 0.05).
    camera->OnCameraDrag(pixels / GUIMgr::m_screenHeight);
}

}  // namespace

// Null while there is no layout manager, so callers have to check the result.
std::shared_ptr<BattleControlModule> BattleControlModule::Get() {
    const LayoutMgr* layout = LayoutMgr::Instance();
    return layout ? layout->GetLogicModule<BattleControlModule>(LogicModuleIndex::eLM_PanelJoyStick) : nullptr;
}

// A hero that is gone and one that is dead both give null, so the caller needs one check for the
// two.
std::shared_ptr<CMasterPlayer> BattleControlModule::LiveMaster() const {
    const std::shared_ptr<CMasterPlayer> master = m_master.lock();
    return master && !master->IsDie() ? master : nullptr;
}

void BattleControlModule::Init() {
    m_ui = GetUI<UIPanelBattleControl>();
    // The panel's stick callbacks capture the module weakly: a strong pointer would keep it alive
    // as long as they are kept. `shared_from_this` needs a module already owned by a `shared_ptr`,
    // so this can't run from the constructor.
    const std::weak_ptr<BattleControlModule> self = std::static_pointer_cast<BattleControlModule>(shared_from_this());
    m_ui->SetMoveJoyStickEvent([self](eJoyStickEvent event, MoveJoyStick& stick) {
        if (const auto module = self.lock())
            module->OnMoveEvent(event, stick);
    });
    m_ui->SetShootJoyStickEvent([self](eJoyStickEvent event, MoveJoyStick& stick) {
        if (const auto module = self.lock())
            module->OnShootEvent(event, stick);
    });
    m_ui->SetDragCameraEvent({self, &BattleControlModule::OnDragCamera});
    m_ui->SetClickBtnShootEvent({self, &BattleControlModule::OnClickShoot});
    m_ui->SetShootCollectBtnEvent({self, &BattleControlModule::OnClickShootCollectBtn});
    FG_EventSystemMgr::Instance()->AddListener(FG_GameEvent::PlayTimeline,
                                               {self, &BattleControlModule::OnEventStopOperation});
}

void BattleControlModule::InitData() {
    Widget::InitData();
    OnLoadSelect();
}

void BattleControlModule::OnLoadSelect() {
    // The module goes on with this hero until the next call, so a change of master has to come
    // through here to take effect.
    m_master = CPlayerMgr::GetMaster();
}

void BattleControlModule::SetVisible(bool toShow) {
    // A stick held as the controls go away is let go, or the hero would walk on behind whatever replaced them.
    if (!toShow && (!m_isFirstJoyStick || m_moveDir != Vector3(0)))
        OnMove(true, Vector2(0));
    Widget::SetVisible(toShow);
    // `SetSkillIcons` uses the panel and the game server manager without checking them, so both
    // are tested here first.
    const GameServerManager* logic = GameServerManager::Instance();
    if (toShow && m_ui && logic && logic->IsRunning())
        SetSkillIcons();
}

void BattleControlModule::SetSkillIcons() {
    // Hero ids by place on the panel; a place without a player stays 0.
    std::array<int32_t, 3> sortIndex{};
    const auto& context = GameServerManager::Instance()->Context();
    const int32_t mapId = context ? context->param.mapId : 0;
    // Counts the icons given out, not the players walked, so null or skipped players leave no gap.
    int32_t slot = 0;
    const std::shared_ptr<CMasterPlayer> master = CPlayerMgr::GetMaster();
    for (const std::shared_ptr<CPlayer>& player : CPlayerMgr::Table().All()) {
        if (!player)
            continue;
        if (mapId != kMapMasterIconOnly || player == master)
            m_ui->SetSkillIcon(slot++, player->GetId(), player->GetHeroID());
        // Players 0 and 1 swap places and player 2 keeps its own: heroes 11, 12 and 13 with
        // indices 0, 1 and 2 give {12, 11, 13}. This runs for players without an icon too.
        switch (player->GetPropNum(CREATURE_PROPID_INDEX)) {
            case 0:
                sortIndex[1] = player->GetHeroID();
                break;
            case 1:
                sortIndex[0] = player->GetHeroID();
                break;
            case 2:
                sortIndex[2] = player->GetHeroID();
                break;
            default:
                break;
        }
    }
    m_ui->SortSkillIcon(sortIndex);
    m_ui->RefreshAutoFightBtn();
}

void BattleControlModule::UnInit() {
    Widget::UnInit();
    // The stick's state is reset directly, without the stop message `OnMove` would send.
    m_isFirstJoyStick = true;
    m_moveDir = Vector3(0);
    // Goes through the release path so that the flag and the button's look change together.
    OnClickShoot(eDragEvent::Up, Vector2(0));
}

void BattleControlModule::UpdateUI(float /*fTime*/, float /*fDTime*/) {
    if (!IsShow())
        return;
    const std::shared_ptr<CMasterPlayer> master = m_master.lock();
    if (!master || master->GetPropNum(CREATURE_PROPID_HPCUR) < 1)
        return;
    if (m_ui)
        m_ui->UpdateUI();
    // Sends a direction that could not go out when the stick moved because there was no master.
    // With the stick at rest the direction is zero and the call does nothing.
    if (m_isFirstJoyStick)
        PushMoveCommand();
    // Under auto play the firing step is not run from here; without a panel it runs as in manual
    // play.
    if (!m_ui || !m_ui->isAutoPlay)
        UpdateMasterBattle(false);
}

// Anything but Up is taken as a new stick position, Down included.
void BattleControlModule::OnMoveEvent(eJoyStickEvent jsEvent, MoveJoyStick& move) {
    OnMove(jsEvent == eJoyStickEvent::Up, move.m_delta);
}

void BattleControlModule::OnMove(bool bUp, Vector2 delta) {
    const std::shared_ptr<CMasterPlayer> master = m_master.lock();
    if (master && master->IsDie())
        return;
    if (bUp) {
        m_moveDir = Vector3(0);
        m_curVelocity = Vector3(0);
        // Makes the next direction go out at once, however close it is to the last one sent.
        m_isFirstJoyStick = true;
        // A hero whose movement is limited gets no stop message, but the stick's state is cleared
        // all the same.
        if (master && !master->IsLimitMove())
            master->SendStopMoveMessage(CmdFspStopMove());
        return;
    }
    // The height is cleared first: a turn left over from the camera's pitch would otherwise give a stick in its dead
    // zone a direction of its own.
    m_moveDir = Normalized(Vector3(delta.x, 0, delta.y));
    // Taken before the camera's turn is applied, so this is the angle of the stick itself and not
    // of the direction in the world.
    m_moveAngle = KavoGame::CAlgo::angle(m_moveDir, m_frontDiv);
    // Makes the stick relative to the view. Without a main camera its axes are used as the
    // world's.
    if (const Ref<engine::Camera> camera = engine::Camera::Main())
        m_moveDir = Normalized(camera->GetNode()->Rotation() * m_moveDir);
    MasterMove();
}

// Compares with the last direction sent, not the last one seen, so small turns add up: three turns
// the same way of 0.4 times `kResendAngle` reach 1.2 times and send at the third. This spares a
// command for each tiny move of the stick.
void BattleControlModule::MasterMove() {
    if (m_isFirstJoyStick || Angle(m_curVelocity, m_moveDir) > kResendAngle)
        PushMoveCommand();
}

void BattleControlModule::PushMoveCommand() {
    const std::shared_ptr<CMasterPlayer> master = m_master.lock();
    // A zero direction sends nothing and leaves the last one sent standing; stopping is left to
    // the release in `OnMove`.
    if (m_moveDir == Vector3(0) || !master)
        return;
    // The direction counts as sent even when the limit below holds the message back, so `UpdateUI`
    // does not try it again on each pass.
    m_isFirstJoyStick = false;
    m_curVelocity = m_moveDir;
    if (!master->IsLimitMove())
        master->SendMoveMessage(CmdFspLogicMove(m_moveDir, m_moveAngle));
}

void BattleControlModule::OnShootEvent(eJoyStickEvent jsEvent, MoveJoyStick& move) {
    switch (jsEvent) {
        case eJoyStickEvent::Down:
            // Fires nothing by itself: `UpdateMasterBattle` sees the flag on the next update and
            // shoots for as long as it stays set.
            isPressShooting() = true;
            return;
        case eJoyStickEvent::Up:
            if (const std::shared_ptr<CMasterPlayer> master = m_master.lock())
                master->PushCommand(CmdFspLogicReScan());
            isPressShooting() = false;
            return;
        case eJoyStickEvent::Drag:
            // Without free aim the hero picks its own target, so dragging the stick has no effect
            // on the view.
            if (FreeAim())
                TurnCamera(move.m_curFrameDelta / kShootStickTurnDivisor);
            return;
        case eJoyStickEvent::None:
            return;
    }
}

// Events other than Down and Up are dropped, so a finger sliding on the button does not end the
// press. `UnInit` and `OnEventStopOperation` also call this with Up to let go of the button.
void BattleControlModule::OnClickShoot(eDragEvent eventName, Vector2 /*offset*/) {
    if (eventName != eDragEvent::Down && eventName != eDragEvent::Up)
        return;
    isPressShooting() = eventName == eDragEvent::Down;
    if (m_ui)
        m_ui->SetBtnShootStatus(isPressShooting());
}

void BattleControlModule::OnClickShootCollectBtn(eDragEvent type, Vector2 /*delta*/) {
    if (type == eDragEvent::Down) {
        // A flag apart from `isPressShooting`: it fires as well, but makes `OnSkillEvent` choose
        // its target with `GetInteractTarget`.
        isPressShootAndCollet() = true;
    } else if (type == eDragEvent::Up) {
        isPressShootAndCollet() = false;
        if (const std::shared_ptr<CMasterPlayer> master = m_master.lock())
            master->PushCommand(CmdFspLogicReScan());
    }
}

// Ignored while shooting is pressed; in free aim the shoot stick turns the camera during that
// time.
void BattleControlModule::OnDragCamera(eDragEvent eventName, Vector2 offset) {
    if (eventName == eDragEvent::Drag && !isPressShooting())
        TurnCamera(offset);
}

void BattleControlModule::OnEventStopOperation(const FGEventArg& /*obj*/) {
    OnClickShoot(eDragEvent::Up, Vector2(0));
}

// Down looks up the skill and fixes its target; Up uses what Down stored and ignores its own
// `index`. The two must therefore come in pairs, Down first.
void BattleControlModule::OnSkillEvent(int32_t index, eJoyStickEvent jsEvent, Vector2 /*m_delta*/, bool /*bCancel*/) {
    const std::shared_ptr<CMasterPlayer> master = LiveMaster();
    if (!master)
        return;
    if (jsEvent == eJoyStickEvent::Down) {
        const auto* skills =
            KavoGame::CsvMgr::Find<KavoGame::CsvPlayerInitSkillCfg>(KavoGame::eAC_CsvPlayerInitSkillCfg);
        const auto* row = skills ? skills->GetPlayerInitSkillByIndex(master->GetHeroID(), index) : nullptr;
        const auto* table = KavoGame::CsvMgr::Find<KavoGame::CsvSkillCfg>(KavoGame::eAC_CsvSkillCfg);
        // A slot without a skill is no press, and its release uses nothing.
        info = row && table ? table->GetSkillInfo(row->nSkillId) : nullptr;
        if (!info)
            return;
        m_curSkillIndex = index;
        m_skillRangeVal = static_cast<float>(info->MaxRange) - kRangeMargin;
        // Free aim comes first, even with the shoot-and-collect button held: the crosshair alone
        // then decides, and the skill's range is not asked.
        CCreature* target = nullptr;
        if (FreeAim())
            target = ShootRay();
        else if (isPressShootAndCollet())
            target = master->GetInteractTarget(m_skillRangeVal);
        else
            target = master->GetTarget(info->Id, m_skillRangeVal);
        // Kept weakly, so a target that goes between press and release turns into null instead of
        // a dangling pointer. Finding no target also clears the one from the press before.
        m_curSelectCreature =
            target ? std::static_pointer_cast<CCreature>(target->shared_from_this()) : std::weak_ptr<CCreature>();
        return;
    }
    if (jsEvent == eJoyStickEvent::Up && info)
        UseSkill(m_curSkillIndex);
}

void BattleControlModule::UseSkill(int32_t index) {
    const std::shared_ptr<CMasterPlayer> master = m_master.lock();
    if (!master)
        return;
    GameServerManager* logic = GameServerManager::Instance();
    // Skill 1 may be used in a paused game, and the pause is dealt with before the skill is used.
    // Other skills leave it alone.
    if (index == 1 && logic->IsPause())
        logic->PauseOrResume(false, false);
    const std::shared_ptr<CCreature> target = m_curSelectCreature.lock();
    master->PlayerUseSkillByIndex(index, target.get());
}

// The creature under the crosshair, or null. The pointer owns nothing, so the caller has to use it
// at once or take shared ownership, as `OnSkillEvent` does before storing it weakly.
CCreature* BattleControlModule::ShootRay() const {
    const Ref<engine::Camera> camera = engine::Camera::Main();
    if (!m_ui || !camera)
        return nullptr;
    const Vector3 offset = m_ui->GetCrossHairScreenPos();
    // The screen's middle pixel, in whole pixels.
    const int32_t middleX = engine::Screen::Width() / 2;
    const int32_t middleY = engine::Screen::Height() / 2;
    // The crosshair's position counts from the screen's middle, while the ray needs a screen
    // point: on 1920 by 1080, an offset of (10, -20) gives (970, 520).
    const Vector2 point(offset.x + static_cast<float>(middleX), offset.y + static_cast<float>(middleY));
    const std::vector<engine::RaycastHit> hits =
        engine::Physics::RaycastAll(camera->ScreenPointToRay(point), kShootRayLength, kMonsterLayerMask);
    // The first entry alone is looked at; when it is no monster, later hits are not tried.
    if (hits.empty() || !hits.front().m_collider)
        return nullptr;
    const Ref<Node> node = hits.front().m_collider->GetNode();
    if (node->Tag() != "Fight_Monster")
        return nullptr;
    // The collider may sit on a part below the node that carries the entity's data, hence the
    // search upwards. The entity's `Hid` then leads to the object id, and that to the monster.
    const Ref<EntityData> entity = FindEntityDataFromParent(node);
    const EntityMgr* entities = EntityMgr::Instance();
    if (!entity || !entities)
        return nullptr;
    return CMonsterMgr::Get(entities->GetObjIdByEntityId(entity->Hid)).get();
}

// Starts with the node itself, so its own data wins over an ancestor's.
Ref<EntityData> BattleControlModule::FindEntityDataFromParent(Ref<Node> trans) {
    for (; trans; trans = trans->Parent())
        if (const Ref<EntityData> data = trans->GetComponent<EntityData>())
            return data;
    return nullptr;
}

// One step of the hero's automatic firing: reload, then passive skill, then shot. With `ai` set,
// it goes on without any button held.
void BattleControlModule::UpdateMasterBattle(bool ai) {
    const std::shared_ptr<CMasterPlayer> master = m_master.lock();
    if (!master)
        return;
    const int32_t bullets = master->GetPropNum(CREATURE_PROPID_BULLETNUM);
    if (bullets < 1) {
        // True means ready here, as in the shot's test below: the reload waits until skills 0 and
        // 3 both are.
        if (!master->IsSkillCDByIndex(0) || !master->IsSkillCDByIndex(3))
            return;
        // The step goes on after this, but `bullets` keeps the old count, so no shot follows in
        // the same call.
        master->PlayReloadBullet();
    }
    if (master->PlayPassiveSkill())
        return;
    // With nothing pressed the target is let go, so that the next press starts without the old
    // one.
    if (!ai && !isPressShooting() && !isPressShootAndCollet()) {
        master->SetTarget(nullptr);
        return;
    }
    master->UpdateFaceToTarget();
    const int32_t frame = GameServerManager::CurrentFrameIndex();
    // The UI may update several times within one logic frame, and this allows one try per frame:
    // 60 updates over 15 frames make 15 tries at most.
    if (lastShootFrameIndex == frame)
        return;
    // Noted before the shot is tested, so a frame in which the skill is not ready is used up too.
    lastShootFrameIndex = frame;
    if (bullets >= 1 && master->IsSkillCDByIndex(0)) {
        // Both halves are needed: Down finds skill and target, Up uses them.
        OnSkillEvent(0, eJoyStickEvent::Down, Vector2(0), false);
        OnSkillEvent(0, eJoyStickEvent::Up, Vector2(0), false);
    }
}

void BattleControlModule::RefreshPlayerHP(const CCreature* player) {
    if (player && m_ui)
        m_ui->SetIconHP(player->GetId(), player->GetPropNum(CREATURE_PROPID_HPCUR),
                        player->GetPropNum(CREATURE_PROPID_HPMAXCUR));
}

void BattleControlModule::RefreshPlayerEnergy(const CCreature* player) {
    if (player && m_ui)
        m_ui->SetEnergyNum(player->GetId(), player->GetPropNum(CREATURE_PROPID_ENERGY),
                           player->GetPropNum(CREATURE_PROPID_ENERGYMAX));
}

// Takes no player id to the panel, unlike health and energy, so the caller decides whose bullets
// are shown.
void BattleControlModule::RefreshBulletNum(const CCreature* player) {
    if (player && m_ui)
        m_ui->SetBulletNum(player->GetPropNum(CREATURE_PROPID_BULLETNUM),
                           player->GetPropNum(CREATURE_PROPID_BULLETMAX));
}

namespace {

/// The panel shows the skill of slot 5 in cell 4.
int32_t CellOfSkill(int32_t occ, int32_t skillId) {
    const auto* skills = KavoGame::CsvMgr::Find<KavoGame::CsvPlayerInitSkillCfg>(KavoGame::eAC_CsvPlayerInitSkillCfg);
    // Without the table the slot is -1, which `UpdateSkillCd` drops.
    const int32_t slot = skills ? skills->GetPlayeSkillIndexBySkillId(occ, skillId) : -1;
    return slot == 5 ? 4 : slot;
}

}  // namespace

void BattleControlModule::UpdateSkillCd(int32_t occ, int32_t skillId, float cd) {
    const int32_t cell = CellOfSkill(occ, skillId);
    if (cell < 0 || cell > 5 || !m_ui)
        return;
    m_ui->SetCD(cell, cd);
}

void BattleControlModule::UpdateSkillIcon(int32_t occ, int32_t skillId, int32_t resid) {
    if (m_ui)
        m_ui->SetIcon(CellOfSkill(occ, skillId), resid, false);
}

void BattleControlModule::SetSlience(int32_t index, bool bTrue) {
    if (m_ui)
        m_ui->SetSilence(index, bTrue);
}

void BattleControlModule::ChangeMaster(const std::shared_ptr<CMasterPlayer>& master) {
    // Cleared first, so the former hero's entity does not stay when the new one has no view or its
    // entity 0 is of another type.
    m_battleEnt.reset();
    const std::shared_ptr<CViewObject> view = master ? ClientView(master->GetMtBase()) : nullptr;
    if (view)
        if (const NewEntityPtr ent = view->GetEnt(0); ent && ent->GetEntityType() == eEntityType::eBattleEntity)
            m_battleEnt = std::static_pointer_cast<BattleEntity>(ent);
    // The hero under the player's hand wears no camp ring.
    if (const auto creature = std::dynamic_pointer_cast<CViewCreature>(view))
        creature->DestoryCamp();
    // Reads the master from `CPlayerMgr`, not from the argument, so the manager must already hold
    // the new hero when this is called.
    InitData();
}

}  // namespace kavo
