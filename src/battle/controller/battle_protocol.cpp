/*
 * Carries out the messages that steer a battle and the clicks on its field. Each action_ method
 * with data unpacks JSON from its Params and changes the state of BattleSceneMgr; the outcome goes
 * back through the BattleUtil notices. Entering an attack fills the troop and skill lists,
 * choosing a troop or skill stores its id and sets the scene state, and the next click on the
 * field is then read according to that state. The first troop or skill used also starts a battle
 * that has not started. Effects arrive through callbacks, so serial numbers tell whether one is
 * still wanted.
 */
#include "base/arithmetic.h"
#include "base/error.h"
#include "battle/controller/battle_scene_mgr.h"
#include "battle/controller/json_payload.h"
#include "battle/data/battle_util.h"
#include "battle/data/rts_battle_config.h"
#include "battle/data/rts_battle_game_data.h"
#include "battle/data/rts_battle_level.h"
#include "battle/data/rts_battle_scene_manager.h"
#include "battle/data/rts_battle_sound_mgr.h"
#include "battle/data/rts_effect_mgr.h"
#include "battle/movement/troop_info.h"
#include "battle/skills/ai_skill_base.h"
#include "core/bus/msg_manager.h"
#include "net/proto/game_tables.pb.h"
#include "platform/engine/node.h"
#include "platform/engine/object.h"
#include "platform/engine/random.h"
#include "platform/engine/record.h"
#include "platform/engine/render/camera.h"

namespace kavo::battle {
namespace {

// The sea island part of an enter message. The presence of "difficulty" alone decides whether
// floor is set; without it the other two fields stay 0 and mean nothing.
struct SeaIsland {
    bool floor = false;
    int32_t level = 0;
    int32_t field_id = 0;
};

SeaIsland ReadSeaIsland(const Value& outer) {
    if (!payload::Has(outer, "difficulty"))
        return {};
    return {true, payload::IntOf(outer, "difficulty"), payload::IntOf(outer, "field_id")};
}

// The flag is written each time, but the level and field id only for a sea island floor. Otherwise
// they keep their former values, so a reader must look at m_is_sea_island_floor first, as
// OpenBuildingInformation does.
void KeepSeaIsland(BattleSceneMgr& mgr, const SeaIsland& sea) {
    mgr.m_is_sea_island_floor = sea.floor;
    if (sea.floor) {
        mgr.m_sea_island_building_lv = sea.level;
        mgr.m_field_id = sea.field_id;
    }
}

std::vector<int32_t> Ints(const Value& list) {
    std::vector<int32_t> out;
    for (const Value& element : payload::Elements(list))
        out.push_back(payload::Int(element));
    return out;
}

}  // namespace

void BattleSceneMgr::action_enter_detect(const Params& param) {
    KeepSeaIsland(*this, ReadSeaIsland(payload::Str(param)));
    // Detect is the state in which a click on a building opens its information; in other states
    // OpenBuildingInformation only closes what is open.
    m_scene_state = EnumSceneState::Detect;
}

void BattleSceneMgr::action_enter_attack(const Params& param) {
    const Value outer = payload::Str(param);
    // The "enter_param" member is itself JSON text, so it is parsed a second time. The floor,
    // points, troops and skills come from this inner object, while the battle key and the sea
    // island members come from the outer one.
    const Value enter = engine::ParseJson(payload::Member(outer, "enter_param").AsText());
    // Everything is read before anything is kept, so that a set-up that fails halfway leaves the battle as it was.
    const int32_t floor_id = payload::IntOf(enter, "floor_id");
    std::string battle_key = payload::Member(outer, "battle_key").ToString();
    const int32_t command_point = payload::IntOf(enter, "honor_point");
    const SeaIsland sea = ReadSeaIsland(outer);
    std::vector<std::shared_ptr<RTSTroopInfo>> troops;
    std::vector<std::shared_ptr<RTSSkillInfo>> skills;
    for (const Value& troop : payload::Elements(payload::Member(enter, "troop"))) {
        auto info = std::make_shared<RTSTroopInfo>();
        info->m_id = payload::IntOf(troop, "m_id");
        // Both counts start equal. Dispatch then takes from m_save_num, the troops still in
        // reserve, and leaves m_total_num alone.
        info->m_total_num = info->m_save_num = payload::IntOf(troop, "m_save_num");
        info->m_conv_rate = payload::Member(troop, "m_conv_rate").AsNumber();
        info->m_attack_buff = payload::FloatOf(troop, "m_attack_buff");
        info->m_defense_buff = payload::FloatOf(troop, "m_defense_buff");
        info->m_health_buff = payload::FloatOf(troop, "m_health_buff");
        for (const Value& life : payload::Elements(payload::Member(troop, "life_troop_list")))
            info->life_troop_list.push_back(life.AsNumber());
        troops.push_back(info);
    }
    for (const Value& skill : payload::Elements(payload::Member(enter, "skill"))) {
        auto info = std::make_shared<RTSSkillInfo>();
        info->m_id = payload::IntOf(skill, "skill_id");
        info->m_type = payload::IntOf(skill, "skill_type");
        info->value = payload::IntOf(skill, "skill_value");
        info->m_counter = Ints(payload::Member(skill, "counter_list"));
        info->m_duration = payload::IntOf(skill, "skill_duration");
        info->num_type = payload::IntOf(skill, "m_bound_type");
        info->range = payload::IntOf(skill, "skill_range");
        info->frequency = payload::IntOf(skill, "effect_frequency");
        info->associate_skill_frequency = payload::IntOf(skill, "associate_skill_frequency");
        info->associate_skill_value = payload::IntOf(skill, "associate_skill_value");
        info->effect_scale = payload::IntOf(skill, "effect_scale");
        info->m_command_point_list = Ints(payload::Member(skill, "command_point_list"));
        skills.push_back(info);
    }
    // From here on the values read above are kept; reading that can fail on bad input must stay
    // before this line.
    m_floor_id = floor_id;
    m_battle_key = std::move(battle_key);
    m_command_point = command_point;
    KeepSeaIsland(*this, sea);
    // The new entries are added behind those already in the lists. GetTroopInfo and GetSkillInfo
    // return the first match, so with a repeated id the earlier entry is the one used.
    m_troop_info_list.insert(m_troop_info_list.end(), troops.begin(), troops.end());
    m_skill_info_list.insert(m_skill_info_list.end(), skills.begin(), skills.end());
    SetSceneState(EnumSceneState::SendTroop);
    m_battle_state = EnumBattleState::NotStart;
}

void BattleSceneMgr::action_quit(const Params&) {
    // Quitting counts as a defeat only while no result exists; a battle already won, lost or
    // retreated from keeps its result.
    if (m_battle_state == EnumBattleState::NotStart || m_battle_state == EnumBattleState::Start)
        SetBattleState(EnumBattleState::Lose);
}

void BattleSceneMgr::action_battle_start_countdown_end(const Params&) {
    // A battle that has ended does not start again.
    if (m_battle_state == EnumBattleState::NotStart)
        m_battle_state = EnumBattleState::Start;
    // This runs whatever the battle state is. If a troop or skill was used during the countdown
    // the notice has already gone out, and the flag inside stops a second one.
    SendConfirmDungeonRpgEnter();
}

void BattleSceneMgr::action_battle_end_countdown_end(const Params&) {
    // After a result the countdown's end changes nothing: a won battle stays won.
    if (m_battle_state == EnumBattleState::Win || m_battle_state == EnumBattleState::Lose ||
        m_battle_state == EnumBattleState::Retreat)
        return;
    SetBattleState(EnumBattleState::Lose);
}

void BattleSceneMgr::action_quit_scene(const Params&) {
    Uninit();
}
void BattleSceneMgr::action_pause_game(const Params&) {
    PauseGame();
}
void BattleSceneMgr::action_resume_game(const Params&) {
    ResumeGame();
}

// Sends the notice once, whichever comes first: the end of the start countdown, a dispatched troop
// or a cast skill. The flag is raised before sending, so a call made from within the broadcast
// would also be turned away. The key goes out with an "a" in front, so "17" is sent as "a17".
void BattleSceneMgr::SendConfirmDungeonRpgEnter() {
    if (m_confirm_dungeon_rpg_enter)
        return;
    m_confirm_dungeon_rpg_enter = true;
    BattleUtil::NotifyConfirmDungeonRpgEnter(m_floor_id, "a" + m_battle_key);
}

// Returns the list's own record, so counts changed through it, as Dispatch does, change the
// battle. An unknown id gives null, which each caller has to handle.
std::shared_ptr<RTSTroopInfo> BattleSceneMgr::GetTroopInfo(int32_t troop_id) const {
    for (const auto& info : m_troop_info_list)
        if (info->m_id == troop_id)
            return info;
    return nullptr;
}

bool BattleSceneMgr::HasNotSentTroop() const {
    return std::any_of(m_troop_info_list.begin(), m_troop_info_list.end(),
                       [](const auto& info) { return info->m_save_num > 0; });
}

void BattleSceneMgr::ShowClickCircle(const std::string& name, Vector3 point) {
    const Ref<RTSEffectMgr> effects = RTSEffectMgr::Instance();
    if (!effects)
        return;
    // The point is captured by value because the callback may run after this method has returned.
    effects->GetEffect(name, m_effect_root, true, [point](Ref<Node> circle) { circle->SetPosition(point); });
}

void BattleSceneMgr::RejectTouch(Vector3 point) {
    ShowClickCircle("click_circle_red", point);
    BattleUtil::NotifyClickSendTroopArea();
}

// Reads a click by the name of the collider it hit and by the scene state. Clicks are dropped
// while IsHellFireMissleGoing is set or once the battle has a result, and a message without a
// position is ignored.
void BattleSceneMgr::OnSceneClicked(const Params& param) {
    if (IsHellFireMissleGoing || m_battle_state == EnumBattleState::Win || m_battle_state == EnumBattleState::Lose ||
        m_battle_state == EnumBattleState::Retreat)
        return;
    const Value touch = payload::Str(param);
    if (!payload::Has(touch, "position"))
        return;
    const Vector3 position = payload::VectorOf(touch, "position");
    // The height is dropped, so a hit at (3, 5, 7) becomes the ground point (3, 0, 7).
    const Vector3 point{position.x, 0, position.z};
    const std::string name = payload::Has(touch, "name") ? payload::Member(touch, "name").ToString() : "";
    // A negative troop id means that no troop is chosen.
    const bool sending = m_scene_state == EnumSceneState::SendTroop && m_select_troop_id >= 0;
    // This collider only matters while sending. At other times the name matches none of the
    // branches below and the click does nothing.
    if (sending && name == "battle_area_collider") {
        Dispatch(point);
        return;
    }
    if (name == "valid_collider") {
        CloseInvestigateEffect();
        if (m_scene_state == EnumSceneState::Normal && m_select_skill_id >= 0) {
            const auto skill = GetSkillInfo(m_select_skill_id);
            // Skills that need no ground click were already released in action_skill_clicked, so a
            // later click must not cast them a second time.
            if (skill && IsSkillReleaseNeedClickGround(static_cast<EnumAISkillType>(skill->m_type)))
                ReleaseSkill(point);
            return;
        }
        if (sending)
            RejectTouch(point);
    } else if (name == "block_collider") {
        OpenBuildingInformation(param.Get("trans").To<Ref<Node>>());
    } else if (name == "base_collider") {
        CloseInvestigateEffect();
        // A skill cannot be cast here, so the player gets the skill area tip, and the skill stays
        // chosen for another click.
        if (m_scene_state == EnumSceneState::Normal && m_select_skill_id >= 0) {
            BattleUtil::NotifyClickSendSkillArea();
            return;
        }
        if (sending)
            RejectTouch(point);
    }
}

void BattleSceneMgr::Dispatch(Vector3 point) {
    CloseInvestigateEffect();
    const int32_t troop_id = m_select_troop_id;
    const auto info = GetTroopInfo(troop_id);
    if (!info)
        throw Error("no troop " + std::to_string(troop_id) + " in this battle");
    if (info->m_save_num < 1)
        return;
    // One click lands at most the limit from the game data and never more than the reserve: with a
    // limit of 5 and 3 in reserve, 3 land and the reserve becomes 0.
    const int32_t landed = std::min(RTSBattleGameData::GetSendTroopMaxNumById(troop_id), info->m_save_num);
    info->m_save_num -= landed;
    info->m_alive_num += landed;
    // The alive number is reported only once the reserve of this troop is used up.
    // UpdateAttackerAliveNum keeps to the same rule, so the two must change together.
    if (info->m_save_num < 1)
        BattleUtil::NotifyAliveTroopNum(troop_id, info->m_alive_num);
    // The dispatch area is switched off when the last reserve of all troops is gone, not just that
    // of the chosen one.
    if (!HasNotSentTroop() && m_scene_mgr)
        m_scene_mgr->SetDispatchAreaState(false);
    ShowClickCircle("click_circle_green", point);
    BattleUtil::NotifyConfirmTroop(troop_id);
    SendConfirmDungeonRpgEnter();
    // Kept apart from m_has_send_troop_or_skill because only a troop opens the towers: after a
    // skill cast first, the first troop must still do so.
    if (!m_has_send_troop) {
        m_has_send_troop = true;
        NotifyGeneralTower3Open();
    }
    if (!m_has_send_troop_or_skill) {
        m_has_send_troop_or_skill = true;
        if (m_battle_state == EnumBattleState::NotStart)
            m_battle_state = EnumBattleState::Start;
    }
}

void BattleSceneMgr::OpenBuildingInformation(Ref<Node> touched) {
    // The touched node lies two levels below its building, hence the parent of the parent. A
    // missing level leaves building null.
    const Ref<Node> parent = touched ? touched->Parent() : Ref<Node>();
    const Ref<Node> building = parent ? parent->Parent() : Ref<Node>();
    // Closing comes before the checks, so a click on a building outside Detect still dismisses an
    // open view. It also raises m_investigate_serial, which must happen before the serial is
    // captured below.
    CloseInvestigateEffect();
    if (!building || m_scene_state != EnumSceneState::Detect)
        return;
    const Ref<RTSBattleSceneBuilding> scene_building = building->GetComponent<RTSBattleSceneBuilding>();
    const Ref<AICharacterBase> unit = building->GetComponent<AICharacterBase>();
    if (!scene_building)
        return;
    const RTSBattleBuilding& record = scene_building->battleBuilding;
    const auto* table = RTSBattleGameData::GetBuildingRPGById(record.id);
    const int32_t level = m_is_sea_island_floor ? m_sea_island_building_lv : record.level;
    int32_t ring = 0;
    // The second a3 entry is divided by 10000 and rounded down before it is doubled: 35000 gives 3
    // and then 6, not 7. Anything from 0 to 9999 gives 0, and no ring is requested.
    if (table && table->b().a3_size() > 1)
        ring = static_cast<int32_t>(std::floor(static_cast<double>(table->b().a3(1)) / 10000.0)) * 2;
    if (ring != 0)
        if (const Ref<RTSEffectMgr> effects = RTSEffectMgr::Instance()) {
            const Ref<BattleSceneMgr> self(this);
            // Any later close raises the member, so the captured number no longer matches and the
            // late ring goes back to the pool.
            const int32_t serial = m_investigate_serial;
            effects->GetEffect("investigate_range", building, false, [self, building, ring, serial](Ref<Node> effect) {
                if (!self || serial != self->m_investigate_serial) {
                    // The information was closed before its ring arrived.
                    if (const Ref<RTSEffectMgr> pool = RTSEffectMgr::Instance())
                        pool->DestoryEffect(effect);
                    return;
                }
                self->m_investigate_effect = effect;
                effect->SetPosition(building->Position());
                effect->SetLocalScale(Vector3(static_cast<float>(ring)));
            });
        }
    float atk = 0;
    if (table) {
        // Levels count from 1 and the table from 0: level 3 reads entry 2, and level 1 or lower
        // reads entry 0. A level beyond the table leaves atk at 0, which the notice then omits.
        const int index = level < 2 ? 0 : level - 1;
        if (index < table->b().a4_size())
            atk = static_cast<float>(table->b().a4(index));
    }
    BattleUtil::NotifyOpenInvestigatePopView(building, record.id, level < 2 ? 1 : level, unit ? unit->GetMaxHP() : 0,
                                             m_camera, atk);
}

// Takes down the ring and the view together. The serial rises even when no ring is shown, because
// one may still be on its way, and the close notice is sent whether or not a view is open.
void BattleSceneMgr::CloseInvestigateEffect() {
    if (m_investigate_effect) {
        if (const Ref<RTSEffectMgr> effects = RTSEffectMgr::Instance())
            effects->DestoryEffect(m_investigate_effect);
    }
    // Released, it belongs to the pool: a later close must not release it again.
    m_investigate_effect = {};
    ++m_investigate_serial;
    BattleUtil::NotifyCloseInvestigatePopView();
}

void BattleSceneMgr::action_troop_clicked(const Params& param) {
    // OnSceneClicked uses the troop id only in the SendTroop state and the skill id only in
    // Normal, so the choice takes effect through the state as well as the id.
    m_select_troop_id = payload::IntOf(payload::Str(param), "troop_id");
    SetSceneState(EnumSceneState::SendTroop);
}

void BattleSceneMgr::action_add_command_num(const Params& param) {
    // The points stop at the ends of their range instead of wrapping round.
    m_command_point = Truncate(static_cast<double>(m_command_point) + payload::IntOf(payload::Str(param), "m_num"));
}

void BattleSceneMgr::action_guide_circle_effect(const Params& param) {
    if (!m_camera)
        return;
    const Vector3 screen = payload::VectorOf(payload::Str(param), "screen_pos");
    ShowClickCircle("click_circle_guide", m_camera->ScreenToWorldPoint(screen));
}

void BattleSceneMgr::action_click_send_troop_area_circle_effect(const Params& param) {
    const Value circle = payload::Str(param);
    const Vector3 world = payload::VectorOf(circle, "world_pos");
    const float repeat = payload::FloatOf(circle, "repeat_time");
    const Ref<RTSEffectMgr> effects = RTSEffectMgr::Instance();
    if (!effects)
        return;
    const Ref<BattleSceneMgr> self(this);
    // Raising the serial outdates requests still under way, so when several overlap only the
    // newest puts up its circle.
    const int32_t serial = ++m_circle_serial;
    effects->GetEffect("click_circle_guide", m_effect_root, false, [self, world, repeat, serial](Ref<Node> effect) {
        if (!self || serial != self->m_circle_serial) {
            // Removed, or asked for again, before it arrived.
            engine::Destroy(effect);
            return;
        }
        // A circle asked for anew replaces the one shown.
        self->action_destroy_send_troop_area_circle_effect(nullptr);
        // The call above raised the serial, say from 5 to 6. It is set back to 5, the number of
        // the circle now being shown.
        self->m_circle_serial = serial;
        effect->SetPosition(world);
        // The circle stays hidden until the first replay. With a repeat time of 2 that comes after
        // 1 second, and then every 2 seconds.
        effect->SetActive(false);
        self->m_circle_effect = effect;
        self->InvokeRepeating("ReplayCircleEffect", repeat * 0.5f, repeat, [self] {
            if (self)
                self->ReplayCircleEffect();
        });
    });
}

void BattleSceneMgr::ReplayCircleEffect() {
    if (!m_circle_effect)
        return;
    // Switching the node off first makes the activation a real change even when the circle is
    // already showing, so it starts anew.
    m_circle_effect->SetActive(false);
    m_circle_effect->SetActive(true);
}

void BattleSceneMgr::action_destroy_send_troop_area_circle_effect(const Params&) {
    // Raised before the check for a shown circle, so that a circle still loading is also cancelled
    // and destroyed on arrival.
    ++m_circle_serial;
    if (!m_circle_effect)
        return;
    engine::Destroy(m_circle_effect);
    m_circle_effect = {};
    CancelInvoke("ReplayCircleEffect");
}

void BattleSceneMgr::action_investigate_close(const Params&) {
    CloseInvestigateEffect();
}
void BattleSceneMgr::on_scale_start(const Params&) {
    CloseInvestigateEffect();
}
void BattleSceneMgr::on_drag_start(const Params&) {
    CloseInvestigateEffect();
}

void BattleSceneMgr::AddCommandPoint(int32_t command, Ref<Node> node) {
    // Without a camera there is no screen position to work out; the points are still announced,
    // with a zero vector.
    const Vector3 screen = m_camera ? m_camera->WorldToScreenPoint(node->Position()) : Vector3(0);
    BattleUtil::NotifyAddCommandPoint(command, screen, Config().command_num_fly_time);
}

// Takes one unit off the alive count of its troop. Units that are not troops, or whose troop id is
// not in this battle, change nothing.
void BattleSceneMgr::UpdateAttackerAliveNum(Ref<AICharacterBase> unit) {
    if (!unit || !BattleUtil::IsTroopType(unit->GetCharacterType()))
        return;
    const auto info = GetTroopInfo(unit->TroopId());
    if (!info)
        return;
    info->m_alive_num -= 1;
    if (info->m_save_num < 1)
        BattleUtil::NotifyAliveTroopNum(info->m_id, info->m_alive_num);
}

// The three attack speed skills need no place on the field. They are cast as soon as they are
// chosen, with the origin as their point, and skip the grid check in ReleaseSkill.
bool BattleSceneMgr::IsSkillReleaseNeedClickGround(EnumAISkillType kind) {
    return kind != EnumAISkillType::SoliderAddAtkSpeed && kind != EnumAISkillType::TankAddAtkSpeed &&
           kind != EnumAISkillType::PlaneAddAtkSpeed;
}

std::shared_ptr<RTSSkillInfo> BattleSceneMgr::GetSkillInfo(int32_t skill_id) const {
    for (const auto& info : m_skill_info_list)
        if (info->m_id == skill_id)
            return info;
    return nullptr;
}

void BattleSceneMgr::action_skill_clicked(const Params& param) {
    const int32_t skill_id = payload::IntOf(payload::Str(param), "skill_id");
    const auto info = GetSkillInfo(skill_id);
    if (!info)
        throw Error("no skill " + std::to_string(skill_id) + " in this battle");
    // A skill without a price can never be cast, so it is refused before it becomes the chosen one.
    if (info->m_command_point_list.empty())
        throw RangeError("skill " + std::to_string(skill_id) + " has no price");
    m_select_skill_id = skill_id;
    if (!IsSkillReleaseNeedClickGround(static_cast<EnumAISkillType>(info->m_type)))
        ReleaseSkill({0, 0, 0});
    NotifyWarehouseStopDrop();
    // Set last, after an immediate skill has been released. In this state OnSceneClicked takes the
    // next ground click as the place for the chosen skill.
    m_scene_state = EnumSceneState::Normal;
}

void BattleSceneMgr::ReleaseSkill(Vector3 point) {
    const auto info = GetSkillInfo(m_select_skill_id);
    if (!info)
        throw Error("no skill " + std::to_string(m_select_skill_id) + " in this battle");
    const auto kind = static_cast<EnumAISkillType>(info->m_type);
    // A skill with a place must land on a cell of the map. This is checked before anything is
    // paid, so a refused cast costs no points and no use.
    if (IsSkillReleaseNeedClickGround(kind) && (!m_solider_astar_map || !m_solider_astar_map->GetGridByPosition(point)))
        throw Error("a skill is cast on the field");
    // The price is asked for the coming use, counted from 1: a skill cast twice so far is priced
    // as use 3.
    const int32_t cost = info->GetCostCommandPoint(info->m_used_time + 1);
    // With too few points the cast ends silently, and m_used_time stays as it was, so the price of
    // the next try is the same.
    if (m_command_point < cost)
        return;
    info->m_used_time += 1;
    m_command_point = Truncate(static_cast<double>(m_command_point) - cost);
    if (IsSkillReleaseNeedClickGround(kind))
        ShowClickCircle("click_circle_green", point);
    InitSkill(CreateSkillGameObject(kind, point), kind, m_select_skill_id);
    BattleUtil::NotifyConfirmSkill(m_select_skill_id);
    if (!m_has_send_troop_or_skill) {
        m_has_send_troop_or_skill = true;
        if (m_battle_state == EnumBattleState::NotStart)
            m_battle_state = EnumBattleState::Start;
    }
    SendConfirmDungeonRpgEnter();
}

Ref<Node> BattleSceneMgr::CreateSkillGameObject(EnumAISkillType kind, Vector3 point) {
    // The node's name carries the number of the kind, so kind 3 becomes "[3]skill".
    const Ref<Node> node =
        Node::Create("[" + std::to_string(static_cast<int32_t>(kind)) + "]skill", BattleRootChild("skill_root"));
    node->SetLocalPosition(point);
    return node;
}

void BattleSceneMgr::InitSkill(Ref<Node> node, EnumAISkillType kind, int32_t skill_id) {
    AddSkillComponent(Ref<BattleSceneMgr>(this), node, kind, SkillParamsFor(*this, kind, skill_id));
    RTSBattleSoundMgr::PlaySkillSound(static_cast<int32_t>(kind));
    RTSBattleSoundMgr::PlaySkillDub(static_cast<int32_t>(kind));
    if (kind != EnumAISkillType::Signal)
        return;
    std::vector<EnumAICharacterType> kinds;
    // Each living kind is listed once, so ten units of one kind and one of another have equal
    // chances of being heard.
    for (const Ref<AICharacterBase>& unit : AIList(m_attacker_troop_list))
        if (unit && !unit->IsDead() && std::find(kinds.begin(), kinds.end(), unit->GetCharacterType()) == kinds.end())
            kinds.push_back(unit->GetCharacterType());
    if (!kinds.empty()) {
        // The result is used directly as an index, which relies on the integer Range leaving out
        // its upper bound.
        const int32_t pick = engine::Random::Range(0, static_cast<int32_t>(kinds.size()));
        RTSBattleSoundMgr::PlaySignalSkillDub(kinds[static_cast<size_t>(pick)]);
    }
}

}  // namespace kavo::battle
