/*
 * Carries out the orders for a battle scene: it fills the commander table and the troop slots,
 * places, moves and deletes commanders, and starts the fight. A troop goes from `SendTroops`
 * through `LoadTroop`, which loads the model, to `InitTroopAI`, which adds the unit and enters it
 * in its side's list. `InitBuildingAI` sets up buildings on nodes it is given, and
 * `DivideBuilding` then sorts them by kind. The commander table and the slots must be filled
 * before a troop is sent. Commander ids and slot numbers count from 1.
 */
#include "battle/controller/battle_scene_mgr.h"
#include "battle/controller/commander_info.h"
#include "battle/controller/json_payload.h"
#include "battle/data/battle_util.h"
#include "battle/data/rts_battle_config.h"
#include "battle/data/rts_battle_game_data.h"
#include "battle/data/rts_battle_level.h"
#include "battle/data/rts_battle_util.h"
#include "battle/movement/rts_transport.h"
#include "battle/skills/ai_skill_signal.h"
#include "core/bus/msg_manager.h"
#include "net/proto/game_tables.pb.h"
#include "platform/engine/node.h"
#include "platform/engine/object.h"
#include "platform/engine/record.h"
#include "resources/facade/res_mgr_loaders.h"
#include "resources/update/asset_update_manager.h"
#include "ui/facade/rivo/helpers.h"
#include "ui/facade/rivo/nodes.h"

namespace kavo::battle {
namespace {

// Direction 1 is the unturned one and each step adds 45 about the y axis: 3 gives 90, 0 gives -45.
Quaternion SlotRotation(int32_t direction) {
    return AngleAxis(static_cast<float>(direction) * 45 - 45, {0, 1, 0});
}

template <class List>
auto& SlotAt(List& list, int32_t index, std::string_view what) {
    // An index may come straight from a message, so it is tested while still signed; cast first,
    // -1 would become a huge number. The result refers into the list and is const when the list
    // is.
    if (index < 0 || index >= static_cast<int32_t>(list.size()))
        throw RangeError(std::string(what) + " " + std::to_string(index) + " out of range");
    return list[static_cast<size_t>(index)];
}

// A level may go beyond what a record lists, and `Get` checks its index only in debug builds.
// Callers pass `level - 1`, so a level of 0 arrives as -1 and raises as well.
int32_t At(const google::protobuf::RepeatedField<int32_t>& list, int32_t index, std::string_view what) {
    if (index < 0 || index >= list.size())
        throw RangeError("building record " + std::string(what) + " has no entry " + std::to_string(index));
    return list.Get(index);
}

}  // namespace

void BattleSceneMgr::action_parse_commander_info(const Params& param) {
    std::vector<std::shared_ptr<RTSBattleCommanderInfo>> list;
    for (const Value& entry : payload::Elements(payload::Str(param))) {
        auto info = std::make_shared<RTSBattleCommanderInfo>();
        info->real_attack = payload::IntOf(entry, "a0");
        info->real_hp = payload::IntOf(entry, "a1");
        // Both speeds and the attack interval come in tenths, so 25 becomes 2.5; the attack range
        // is taken as it comes.
        info->speed = payload::FloatOf(entry, "a2") / 10;
        info->attack_speed = payload::FloatOf(entry, "a3") / 10;
        info->attack_range = payload::FloatOf(entry, "a4");
        info->show_attack = payload::IntOf(entry, "a5");
        info->show_hp = payload::IntOf(entry, "a6");
        info->commander_type = static_cast<EnumCommanderType>(payload::IntOf(entry, "a7"));
        info->force = payload::IntOf(entry, "a8");
        info->walk_speed = payload::FloatOf(entry, "a9") / 10;
        list.push_back(info);
    }
    // The list is replaced once every entry has been read; an entry that raises leaves the former
    // list in use. Commander n is element n - 1.
    m_commander_info_list = std::move(list);
}

void BattleSceneMgr::action_init_troop_pos(const Params& param) {
    const Value slots = payload::Str(param);
    // Everything is read before anything is kept, so that a message that fails halfway leaves the slots as they were.
    const auto read = [&](std::string_view key, std::vector<Vector3>& positions, std::vector<Quaternion>& turns) {
        // Element 0 is a filler with a zero position and the identity rotation, so that slot 1 is
        // element 1. Two slots give lists of three.
        positions.emplace_back(0);
        turns.emplace_back(1, 0, 0, 0);
        for (const Value& slot : payload::Elements(payload::Member(slots, key))) {
            positions.push_back(payload::VectorOf(slot, "pos"));
            turns.push_back(SlotRotation(payload::IntOf(slot, "direction")));
        }
    };
    std::vector<Vector3> enemy_pos;
    std::vector<Quaternion> enemy_dir;
    std::vector<Vector3> self_pos;
    std::vector<Quaternion> self_dir;
    read("enemy_pos", enemy_pos, enemy_dir);
    read("self_pos", self_pos, self_dir);
    // The ids get a filler too, so the id of slot n stands at the same index as its position.
    std::vector<int32_t> enemy_id{-1};
    for (const Value& id : payload::Elements(payload::Member(slots, "enemy_id")))
        enemy_id.push_back(payload::Int(id));
    // The new slots go behind whatever the lists already hold, so slot numbers match list
    // positions when the lists start out empty.
    m_enemy_pos_list.insert(m_enemy_pos_list.end(), enemy_pos.begin(), enemy_pos.end());
    m_enemy_dir_list.insert(m_enemy_dir_list.end(), enemy_dir.begin(), enemy_dir.end());
    m_self_pos_list.insert(m_self_pos_list.end(), self_pos.begin(), self_pos.end());
    m_self_dir_list.insert(m_self_dir_list.end(), self_dir.begin(), self_dir.end());
    m_enemy_id_list.insert(m_enemy_id_list.end(), enemy_id.begin(), enemy_id.end());
    // Starting at 1 passes over the filler, which would otherwise get a marker at the origin.
    // Enemy slots get no markers.
    for (size_t i = 1; i < self_pos.size(); ++i) {
        const Vector3 at = self_pos[i];
        const Ref<BattleSceneMgr> self(this);
        ResMgr::LoadAsset(
            "RTSBattleEffect", "UI/Scene/Expedition/dispatch_troop_area_add",
            [self, at](Value, Ref<Node> marker) {
                // The callback holds copies of the position and the scene reference, so it does
                // not depend on this call's locals. Without a scene or a marker there is nothing
                // to place.
                if (!self || !marker)
                    return;
                marker->SetPosition(at);
                self->m_preview_effect_list.push_back(marker);
            },
            Value(), m_effect_root);
    }
}

void BattleSceneMgr::action_create_commander(const Params& param) {
    const Value order = payload::Str(param);
    const int32_t commander_id = payload::IntOf(order, "commander_id");
    const int32_t pos_index = payload::IntOf(order, "pos_index");
    // A slot is free when it has no entry, and also when its entry holds an empty reference. All
    // checks come before `SendTroops`, so a refused order loads nothing.
    if (m_self_pos_index_commander_dict.Find(pos_index) && *m_self_pos_index_commander_dict.Find(pos_index))
        throw Error("slot " + std::to_string(pos_index) + " already holds a commander");
    const Vector3 at = SlotAt(m_self_pos_list, pos_index, "slot");
    // Slot 0 gets through `SlotAt` because the filler is there, so it is refused here.
    if (pos_index < 1)
        throw RangeError("slot " + std::to_string(pos_index) + " out of range");
    // `LoadTroop` repeats this check for orders that do not come through here, such as
    // `action_send_troop_btn`.
    if (!m_commander_info_list || commander_id < 1 ||
        commander_id > static_cast<int32_t>(m_commander_info_list->size()))
        throw RangeError("no commander " + std::to_string(commander_id));
    const Ref<Node> node = SendTroops(at, commander_id, 0, true, {0, 0, 0}, pos_index);
    // Entered only when the troop is complete: if the model does not load, the exception leaves
    // the slot free and the scripts hear nothing.
    m_self_pos_index_commander_dict[pos_index] = node;
    MsgManager::BroadcastToLua(
        "RTSBattle:action_set_self_pos_commander_dict",
        engine::PrintJson(Value(Params{{"pos_index", Value(pos_index)}, {"commander_id", Value(commander_id)}})));
}

void BattleSceneMgr::action_delete_commander(const Params& param) {
    const int32_t pos_index = payload::IntOf(payload::Str(param), "pos_index");
    const Ref<Node> node = GetCommanderTransByPosIndex(pos_index);
    if (!node)
        throw Error("slot " + std::to_string(pos_index) + " holds no commander");
    const Ref<AICharacterBase> unit = node->GetComponent<AICharacterBase>();
    // The slot dictionary knows the node and the troop list knows the unit; the unit's ID links
    // the two. Counting down with `i-- > 0` visits element 0 and stops without wrapping.
    for (size_t i = m_attacker_troop_list.size(); i-- > 0;) {
        const Ref<AICharacterBase>& candidate = m_attacker_troop_list[i];
        if (candidate && unit && candidate->GetID() == unit->GetID()) {
            m_attacker_troop_list.erase(m_attacker_troop_list.begin() + static_cast<ptrdiff_t>(i));
            m_self_pos_index_commander_dict.Remove(pos_index);
            engine::Destroy(node);
            // Returns at once because `candidate` refers into the list that was just shortened.
            // When no unit matches, the loop runs out and neither the slot nor the node changes.
            return;
        }
    }
}

void BattleSceneMgr::action_change_commander_pos_index(const Params& param) {
    const Value order = payload::Str(param);
    const int32_t from = payload::IntOf(order, "old_pos_index");
    const int32_t to = payload::IntOf(order, "new_pos_index");
    const Ref<Node> moving = GetCommanderTransByPosIndex(from);
    if (!moving)
        throw Error("slot " + std::to_string(from) + " holds no commander");
    const auto renumber = [](const Ref<Node>& node, int32_t slot) {
        // The number is kept in the node's name and in the unit's ID, so both change together;
        // `action_delete_commander` finds the troop by that ID. A node without a unit is only
        // renamed.
        node->SetName(RIVO::SetParams(RIVO::RemoveParams(node->Name()), {slot}));
        if (const Ref<AICharacterBase> unit = node->GetComponent<AICharacterBase>())
            unit->SetID(slot);
    };
    const Ref<Node> other = GetCommanderTransByPosIndex(to);
    if (!other) {
        // A move to a free slot: going from 2 to 5 drops entry 2 and makes entry 5.
        m_self_pos_index_commander_dict.Remove(from);
        m_self_pos_index_commander_dict[to] = moving;
        renumber(moving, to);
        return;
    }
    // A swap. Both nodes were fetched before the first write, so neither is lost when its entry is
    // overwritten. If the two slots are the same, `other` is `moving` and the same values are
    // written twice.
    m_self_pos_index_commander_dict[to] = moving;
    m_self_pos_index_commander_dict[from] = other;
    renumber(moving, to);
    renumber(other, from);
}

void BattleSceneMgr::action_battle_begin(const Params&) {
    // The state changes only if the battle has not started, while the units are started whatever
    // the state. The buildings in `m_defend_building_list` are not started here.
    if (m_battle_state == EnumBattleState::NotStart)
        m_battle_state = EnumBattleState::Start;
    for (const Ref<AICharacterBase>& unit : AIList(m_attacker_troop_list))
        if (unit)
            unit->StartUpdate();
    // Runs as a second pass, after all attackers have been started; defenders keep their click
    // colliders as they are.
    for (const Ref<AICharacterBase>& unit : AIList(m_attacker_troop_list))
        if (unit)
            unit->ResetClickColliderScale();
    for (const Ref<AICharacterBase>& unit : AIList(m_defender_troop_list))
        if (unit)
            unit->StartUpdate();
}

void BattleSceneMgr::action_remove_preview_effect(const Params&) {
    // The markers are hidden, not destroyed, and stay in the list.
    for (const Ref<Node>& marker : m_preview_effect_list)
        if (marker)
            marker->SetActive(false);
}

void BattleSceneMgr::action_set_test(const Params& param) {
    const Value test = payload::Str(param);
    const int32_t self_hp = payload::IntOf(test, "self_hp");
    const int32_t enemy_hp = payload::IntOf(test, "enemy_hp");
    // Pairs each side's troop list with its own value so that one loop serves both. Buildings are
    // in other lists and keep their hit points.
    for (const auto& [list, hp] :
         {std::pair{&m_attacker_troop_list, self_hp}, std::pair{&m_defender_troop_list, enemy_hp}})
        for (const Ref<AICharacterBase>& unit : AIList(*list))
            if (unit) {
                unit->SetMaxHP(hp);
                unit->TestSetCurHP(hp);
            }
}

void BattleSceneMgr::action_send_troop_btn(const Params&) {
    // Drops commander 1 half a unit beside enemy slot 1, but as an attacker, so its rotation comes
    // from own slot 1. It is not entered in the slot dictionary, so deleting or moving by slot
    // does not reach it.
    SendTroops(SlotAt(m_enemy_pos_list, 1, "slot") + Vector3(-0.5f, 0, 0), 1, 0, true, {0, 0, 0}, 1);
}

Ref<Node> BattleSceneMgr::SendTroops(Vector3 pos, int32_t troop_id, int32_t, bool is_attacker, Vector3 meeting_point,
                                     int32_t pos_index, const std::vector<GridPtr>& patrol_path,
                                     const RTSBattleTroop* defence_troop_info, Ref<RTSTransport> transport) {
    // The sides have separate slot lists, so the same number can mean different rotations. An
    // unknown slot raises before anything is loaded.
    const Quaternion dir =
        is_attacker ? SlotAt(m_self_dir_list, pos_index, "slot") : SlotAt(m_enemy_dir_list, pos_index, "slot");
    // The place where the troop appears is also handed over as the place it retreats to.
    return LoadTroop(pos, pos, troop_id, is_attacker, patrol_path, dir, meeting_point, pos_index, defence_troop_info,
                     transport);
}

Ref<Node> BattleSceneMgr::LoadTroop(Vector3 location, Vector3 retreat_pos, int32_t troop_id, bool is_attacker,
                                    const std::vector<GridPtr>& patrol_path, Quaternion initial_dir,
                                    Vector3 meeting_point, int32_t pos_index, const RTSBattleTroop* defence_troop_info,
                                    Ref<RTSTransport> transport) {
    if (!m_commander_info_list || troop_id < 1 || troop_id > static_cast<int32_t>(m_commander_info_list->size()))
        throw RangeError("no commander " + std::to_string(troop_id));
    const RTSBattleCommanderInfo& record = *(*m_commander_info_list)[static_cast<size_t>(troop_id - 1)];
    std::string name = "commander3d-" + std::to_string(troop_id);
    const std::string bundle = ResMgr::ReplaceString(Commander3DPath + name, "/", "%") + ".assetbundle";
    // A model that has not been downloaded gives way to a fallback, 3 for riders and 1 for the
    // others. Only the model changes: `troop_id` still picks the values in `InitTroopAI`.
    if (!AssetUpdateManager::IsAssetDownloaded("ui", bundle, false, 10))
        name = record.commander_type == EnumCommanderType::Rider ? "commander3d-3" : "commander3d-1";
    Ref<Node> loaded;
    // The callback writes to a local by reference, so it has to run before `LoadAsset` returns; a
    // model that is not there by then counts as missing. The last argument sets the sides apart,
    // with "-red" for defenders.
    ResMgr::LoadAsset(
        "Commander3D", Commander3DPath + name, [&loaded](Value, Ref<Node> node) { loaded = node; }, Value(),
        GetNode()->Find("battle_root/ai_root"), is_attacker ? name : name + "-red");
    if (!loaded)
        throw MissingObjectError("commander model " + name + " did not load");
    // Placed and turned before the unit is added, so that `Init` finds the node already in
    // position.
    loaded->SetPosition(location);
    loaded->SetRotation(initial_dir);
    InitTroopAI(loaded, troop_id, 1, 1, is_attacker, retreat_pos, meeting_point, pos_index, patrol_path,
                defence_troop_info, transport);
    return loaded;
}

Ref<AICharacterBase> BattleSceneMgr::AddUnitOfKind(Ref<Node> node, std::string_view class_name) {
    // The class is looked up by its name as text, so a misspelt name shows up only here, at run
    // time, when no `AICharacterBase` comes back.
    const Ref<AICharacterBase> unit = node->AddComponent(class_name).As<AICharacterBase>();
    if (!unit)
        throw MissingObjectError("no unit class " + std::string(class_name));
    return unit;
}

Ref<AICharacterBase> BattleSceneMgr::InitTroopAI(Ref<Node> node, int32_t troop_id, int32_t width, int32_t height,
                                                 bool is_attacker, Vector3 initial, Vector3 meeting_point,
                                                 int32_t pos_index, const std::vector<GridPtr>&, const RTSBattleTroop*,
                                                 Ref<RTSTransport> transport) {
    // Two sources meet here: the commander record gives hit points, attack, speeds and attack
    // range, and the result of `GetTroopFakeRPGById` gives level, search range, bursts and
    // counters. `troop_id` counts from 1, and `at` raises if it is out of range.
    const RTSBattleCommanderInfo& record = *m_commander_info_list->at(static_cast<size_t>(troop_id - 1));
    const FakeRpg fake = RTSBattleGameData::GetTroopFakeRPGById(troop_id);
    const auto kind = static_cast<EnumAICharacterType>(
        RTSBattleGameData::GetTroopTypeByCommanderType(static_cast<int32_t>(record.commander_type)));
    // Every kind other than Rider shares one class; what sets those kinds apart comes in through
    // the values below.
    const Ref<AICharacterBase> unit =
        AddUnitOfKind(node, kind == EnumAICharacterType::Rider ? "AICharacterRider" : "AICharacterSolider");
    unit->SetBattleSceneMgr(Ref<BattleSceneMgr>(this));
    unit->SetAStarMap(m_solider_astar_map);
    unit->m_level = fake.a.at(8);
    unit->SetID(GetCommanderAiID(pos_index, is_attacker));
    unit->SetIsAttacker(is_attacker);
    unit->SetCharacterType(kind);
    unit->SetCommanderType(record.commander_type);
    unit->SetRetreatLocation(initial);
    unit->SetAttackInterval(record.attack_speed);
    unit->SetMaxHP(record.real_hp);
    // This table value is in ten-thousandths, so 5,000 gives 0.5. The search range below uses the
    // same scale and is rounded down: 75,000 gives 7.
    unit->SetAttackContinueInterval(static_cast<float>(fake.a.at(11)) / 10000.0f);
    unit->SetAttackContinueTimes(fake.a.at(12));
    unit->SetMoveSpeed(record.speed);
    unit->SetWalkSpeed(record.walk_speed);
    unit->SetAttackRange(Truncate(record.attack_range));
    unit->SetSearchRange(static_cast<int32_t>(std::floor(static_cast<double>(fake.a.at(7)) / 10000.0)));
    unit->SetCanBeAttackedTarget(true);
    unit->SetDamageType(EnumDamageType::Single);
    unit->SetAttackPointSparse(Config().GetTroopSparse(kind));
    unit->SetWidth(width);
    unit->SetHeight(height);
    unit->SetAttackFlyTime(Config().GetTroopBulletFlyTime(kind));
    unit->SetAtk(record.real_attack);
    unit->SetDef(0);
    unit->SetPartolList({});
    unit->SetTroopCounter(fake.troop_counter);
    unit->SetBuildingCounter(fake.building_counter);
    unit->SetOnattackedType(static_cast<EnumOnattackType>(fake.a.at(9)));
    // The defaults name no commander, so none waits.
    unit->SetAttackDelayTime(BattleConfig ? BattleConfig->GetCommanderAttackDelayTime(troop_id) : 0);
    node->SetName("[" + std::to_string(unit->GetID()) + "]troop_" + EnumName(kind));
    // Element 15 is optional, while the others are read with `at`, which raises. A list of 15
    // values therefore passes and leaves this range at 0; a shorter one fails.
    unit->m_hitted_point_range = fake.a.size() >= 16 ? fake.a[15] : 0;
    UnitKindSetup setup;
    setup.m_troop_id = troop_id;
    setup.m_meeting_point = meeting_point;
    setup.m_attack_ignore_wall = fake.a.at(13) == 1;
    setup.m_bullet_need_curve = fake.a.at(14) == 1;
    // The settings for the kind follow the common ones, and `Init` comes after both so that it
    // sees a unit with all its values.
    unit->ApplyKindSetup(setup);
    unit->Init();
    if (transport)
        transport->ai_list.push_back(unit);
    // Attackers alone get the signal and the boosts. The unit enters its side's list after `Init`,
    // so code that walks the list does not meet a half-built unit.
    if (is_attacker) {
        // A troop that lands under a flare obeys it like those that were there when it was fired.
        if (const Ref<AISkillSignal> signal = m_current_signal)
            signal->NotifySignalSingle(unit);
        m_attacker_troop_list.push_back(unit);
        AddBuff(unit);
    } else {
        m_defender_troop_list.push_back(unit);
    }
    return unit;
}

void BattleSceneMgr::AddBuff(Ref<AICharacterBase> unit) {
    const Ref<AISkillAddAtkSpeed> boosts[] = {AISkillSoliderAddAtkSpeed::Current, AISkillTankAddAtkSpeed::Current,
                                              AISkillPlaneAddAtkSpeed::Current};
    // Each boost that exists is given the unit whatever its kind; nothing here sorts soldiers from
    // tanks or planes.
    for (const Ref<AISkillAddAtkSpeed>& boost : boosts)
        if (boost)
            boost->AddBuff(unit);
}

Ref<AICharacterBase> BattleSceneMgr::InitBuildingAI(Ref<Node> node, int32_t building_id, bool,
                                                    const RTSBattleBuilding& building_info) {
    const auto* record = RTSBattleGameData::GetBuildingRPGById(building_id);
    if (!record)
        throw Error("no building record " + std::to_string(building_id));
    const auto& property = record->b();
    int32_t level = 0;
    int32_t hp = 0;
    int32_t atk = 0;
    int32_t def = 0;
    // On a sea island floor all buildings share one level and take their values from the table
    // alone; `building_info` is left out.
    if (m_is_sea_island_floor) {
        level = m_sea_island_building_lv;
        hp = At(property.a2(), level - 1, "a2");
        atk = At(property.a0(), level - 1, "a0");
        def = At(property.a1(), level - 1, "a1");
    } else {
        // A level below 1 counts as 1, since level n reads element n - 1. The building's own
        // values are added to the table's: 100 and a table entry of 500 give 600 hit points.
        level = std::max(building_info.level, 1);
        hp = building_info.hp + At(property.a2(), level - 1, "a2");
        atk = building_info.attack + At(property.a0(), level - 1, "a0");
        def = building_info.defence + At(property.a1(), level - 1, "a1");
    }
    float interval = 0, burst_interval = 0;
    int32_t burst = 0, range = 0, scope = 0;
    EnumDamageType damage = EnumDamageType::Single;
    // Without a3 the building has no attack figures and the zeros above stand. Otherwise all six
    // elements must be there. 20,000 in element 0 gives an interval of 2, and 65,000 in element 1
    // a range of 6, rounded down.
    if (property.a3_size() > 0) {
        interval = static_cast<float>(At(property.a3(), 0, "a3")) / 10000.0f;
        burst_interval = static_cast<float>(At(property.a3(), 4, "a3")) / 10000.0f;
        burst = At(property.a3(), 5, "a3");
        range = static_cast<int32_t>(std::floor(static_cast<double>(At(property.a3(), 1, "a3")) / 10000.0));
        damage = static_cast<EnumDamageType>(At(property.a3(), 2, "a3"));
        scope = At(property.a3(), 3, "a3");
    }
    const int32_t category = At(record->a(), 0, "a");
    const EnumAICharacterType kind = BattleUtil::GetAICharacterTypeByBuildingType(category);
    // The whole record is read before the node or the unit numbers change, so that a short one leaves neither.
    const bool can_be_attacked = At(record->a(), 6, "a") == 1;
    const int32_t width = At(record->a(), 3, "a");
    const int32_t height = At(record->a(), 4, "a");
    const int32_t bonus = At(record->a(), 5, "a");
    const auto onattacked = static_cast<EnumOnattackType>(At(record->a(), 8, "a"));
    // The highest element that every record must have, so ten are required; elements 11 and 12 may
    // be absent.
    const int32_t explode = At(record->a(), 9, "a");
    UnitKindSetup setup;
    setup.m_kind_type = building_id;
    std::string_view class_name;
    switch (kind) {
        case EnumAICharacterType::Tower:
            class_name = "AICharacterTower";
            // A record too short to hold element 11 gives false instead of raising.
            setup.m_bullet_need_curve = record->a_size() > 11 && record->a(11) == 1;
            break;
        case EnumAICharacterType::Building:
            class_name = "AICharacterBuilding";
            setup.m_is_main_base = category == 4;
            break;
        case EnumAICharacterType::Wall:
            class_name = "AICharacterWall";
            break;
        case EnumAICharacterType::OilDrum:
            class_name = "AICharacterOilDrum";
            break;
        case EnumAICharacterType::Bush:
            class_name = "AICharacterBush";
            break;
        case EnumAICharacterType::LandMine:
            class_name = "AICharacterLandMine";
            break;
        default:
            // Any other kind ends here with an empty reference, so the caller must test the
            // result. The node has no new component and no unit number has been used.
            return {};
    }
    if (kind == EnumAICharacterType::Wall)
        RIVO::SetLayer(13, node);
    const Ref<AICharacterBase> unit = AddUnitOfKind(node, class_name);
    unit->SetBattleSceneMgr(Ref<BattleSceneMgr>(this));
    unit->SetCharacterType(kind);
    unit->SetAStarMap(m_solider_astar_map);
    // A building draws its number from a counter, whereas the ID of a troop is worked out from its
    // slot and side.
    unit->SetID(GetAssignedID());
    unit->SetMaxHP(hp);
    unit->SetAttackInterval(interval);
    unit->SetAttackContinueInterval(burst_interval);
    unit->SetAttackContinueTimes(burst);
    unit->SetAttackRange(range);
    unit->SetSearchRange(0);
    unit->SetDamageType(damage);
    unit->SetScopeDamageRange(scope);
    unit->SetCanBeAttackedTarget(can_be_attacked);
    unit->SetAttackPointSparse(1);
    unit->SetWidth(width);
    unit->SetHeight(height);
    unit->SetAtk(atk);
    unit->SetDef(def);
    unit->SetBonus(bonus);
    unit->SetTroopCounter({property.counter().begin(), property.counter().end()});
    unit->SetOnattackedType(onattacked);
    // The number goes in front of the name the node already has, so "hut" with number 12 becomes
    // "[12]hut"; the name of a troop is replaced outright.
    node->SetName("[" + std::to_string(unit->GetID()) + "]" + node->Name());
    unit->SetExplodeType(explode);
    unit->GameBuildingId = building_id;
    // A level without an entry means no reduction, where the other level tables raise. The value
    // is in ten-thousandths: 2,500 gives 0.25.
    unit->SkillDamageReduction =
        level >= 1 && level <= property.dem_r_size() ? static_cast<float>(property.dem_r(level - 1)) / 10000.0f : 0;
    unit->m_hitted_point_range = record->a_size() >= 13 ? record->a(12) : 0;
    unit->m_level = level;
    unit->SetIsAttacker(false);
    unit->ApplyKindSetup(setup);
    unit->Init();
    // The unit joins the common list only; the lists by kind stay as they are until
    // `DivideBuilding` runs.
    m_defend_building_list.push_back(unit);
    return unit;
}

void BattleSceneMgr::DivideBuilding() {
    // Appends without emptying the lists by kind, so it is meant to run once, after the buildings
    // have been added; a second run would enter each of them twice. The common list keeps its
    // units.
    for (const Ref<AICharacterBase>& unit : AIList(m_defend_building_list)) {
        if (!unit)
            continue;
        switch (unit->GetCharacterType()) {
            case EnumAICharacterType::Tower:
                m_defender_tower_list.push_back(unit);
                break;
            case EnumAICharacterType::Building:
                m_defender_building_list.push_back(unit);
                // If several units say they are the main base, the last one in the list is kept.
                if (unit->IsMainBase())
                    m_main_base_building = unit;
                break;
            case EnumAICharacterType::Wall:
                m_defender_wall_list.push_back(unit);
                break;
            case EnumAICharacterType::OilDrum:
                m_defender_oildrum_list.push_back(unit);
                break;
            case EnumAICharacterType::Bush:
                m_defender_bush_list.push_back(unit);
                break;
            case EnumAICharacterType::LandMine:
                m_defender_landmine_list.push_back(unit);
                break;
            default:
                break;
        }
    }
}

Ref<Node> BattleSceneMgr::GetCommanderTransByPosIndex(int32_t pos_index) const {
    // `Find` gives null for a slot without an entry. That case and an entry holding an empty
    // reference both come back as an empty node, so callers need a single test.
    const Ref<Node>* node = m_self_pos_index_commander_dict.Find(pos_index);
    return node ? *node : Ref<Node>();
}

}  // namespace kavo::battle
