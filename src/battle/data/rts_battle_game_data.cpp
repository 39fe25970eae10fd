#include "battle/data/rts_battle_game_data.h"

#include <optional>
#include <string>

#include "base/error.h"
#include "base/files.h"
#include "base/ordered_map.h"
#include "battle/controller/battle_scene_mgr.h"
#include "core/log/debuger.h"
#include "net/proto/game_tables.pb.h"
#include "net/tables/database.h"
#include "platform/engine/application.h"

namespace kavo::battle::RTSBattleGameData {
namespace {

struct Tables {
    std::optional<game_main::game_building_rpg> m_game_building_rpg;
    std::optional<game_main::game_troop_rpg> m_game_troop_rpg;
    std::optional<game_main::game_battle_const> m_game_battle_const;
    std::optional<OrderedMap<int32_t, const game_main::game_building_rpg_BuildingRPG*>> m_game_building_rpg_dic;
    std::optional<OrderedMap<int32_t, const game_main::game_troop_rpg_TroopRPG*>> m_game_troop_rpg_dic;
};

// Decoded tables stay for the process, like the table store that delivers them.
Tables& State() {
    static Tables tables;
    return tables;
}

template <class Message>
void InitPBTable(const std::string& name, std::optional<Message>& table) {
    if (table)
        return;
    if (BattleSceneMgr::IsSimulator) {
        const std::optional<Bytes> bytes =
            files::TryRead(engine::Application::DataPath() + "/ResourceDev/TestData/ByteData/" + name + ".bytes");
        if (!bytes)
            return;
        Message message;
        if (message.ParseFromArray(bytes->data(), static_cast<int>(bytes->size())))
            table = std::move(message);
        return;
    }
    const std::shared_ptr<TableItem> item = Database::GetTable(name, true);
    if (item->m_data) {
        Message message;
        if (message.ParseFromArray(item->m_data->data(), static_cast<int>(item->m_data->size())))
            table = std::move(message);
        else
            Debuger::LogError("parse game card data failed:" + name);
    }
    item->m_data.reset();
}

template <class Record, class List>
void InitDictionary(std::optional<OrderedMap<int32_t, const Record*>>& dic, const List& list) {
    if (dic)
        return;
    // Kept only once whole: a table with a repeated id fails every lookup alike, instead of answering from the
    // records before the repeat.
    OrderedMap<int32_t, const Record*> index;
    for (const Record& record : list) {
        if (index.Find(record.id()))
            throw Error("repeated id " + std::to_string(record.id()) + " in a battle table");
        index[record.id()] = &record;
    }
    dic = std::move(index);
}

const game_main::game_building_rpg_BuildingRPG& RequireBuilding(int32_t building_id) {
    const auto* record = GetBuildingRPGById(building_id);
    if (!record)
        throw Error("no m_game_building_rpg record " + std::to_string(building_id));
    return *record;
}

int32_t EntryOf(const google::protobuf::RepeatedField<int32_t>& list, int index) {
    if (index >= list.size())
        throw RangeError("building record entry " + std::to_string(index) + " out of range");
    return list.Get(index);
}

}  // namespace

const game_main::game_building_rpg* GetBuildingRPG() {
    InitPBTable("game_building_rpg", State().m_game_building_rpg);
    return State().m_game_building_rpg ? &*State().m_game_building_rpg : nullptr;
}

const game_main::game_troop_rpg* GetTroopRPG() {
    InitPBTable("game_troop_rpg", State().m_game_troop_rpg);
    return State().m_game_troop_rpg ? &*State().m_game_troop_rpg : nullptr;
}

const game_main::game_battle_const* GetBattleConst() {
    InitPBTable("game_battle_const", State().m_game_battle_const);
    return State().m_game_battle_const ? &*State().m_game_battle_const : nullptr;
}

const game_main::game_building_rpg_BuildingRPG* GetBuildingRPGById(int32_t id) {
    const auto* table = GetBuildingRPG();
    if (!table)
        throw Error("the table game_building_rpg has not arrived");
    InitDictionary(State().m_game_building_rpg_dic, table->list());
    const auto* found = State().m_game_building_rpg_dic->Find(id);
    return found ? *found : nullptr;
}

const game_main::game_troop_rpg_TroopRPG* GetTroopRPGById(int32_t id) {
    const auto* table = GetTroopRPG();
    if (!table)
        throw Error("the table game_troop_rpg has not arrived");
    InitDictionary(State().m_game_troop_rpg_dic, table->list());
    const auto* found = State().m_game_troop_rpg_dic->Find(id);
    return found ? *found : nullptr;
}

Vector2 GetBuildingSizeByBuildingId(int32_t building_id) {
    const auto* record = GetBuildingRPGById(building_id);
    if (!record)
        return {1, 1};
    return {static_cast<float>(EntryOf(record->a(), 3)), static_cast<float>(EntryOf(record->a(), 4))};
}

int32_t GetBuildingTypeByBuildingId(int32_t building_id) {
    return EntryOf(RequireBuilding(building_id).a(), 0);
}

bool IsBuildingBaseNeedHide(int32_t building_id) {
    return EntryOf(RequireBuilding(building_id).a(), 13) == 1;
}

FakeRpg GetTroopFakeRPGById(int32_t) {
    return {{0, 8000, 0, 90000, 8000, 40000, 140000, 420000, 1, 3, 15, 3000, 3, 0, 0, 3},
            {10000, 5000, 20000, 10000},
            {10000, 5000, 20000, 20000}};
}

int32_t GetTroopTypeByTroopId(int32_t) {
    return 2;
}

int32_t GetTroopTypeByCommanderType(int32_t commander_type) {
    return commander_type == 2 ? 2 : 1;
}

int32_t GetSendTroopMaxNumById(int32_t) {
    return 100;
}

void ResetForTests() {
    State() = {};
}

}  // namespace kavo::battle::RTSBattleGameData
