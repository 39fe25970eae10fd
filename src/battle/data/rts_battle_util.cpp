/*
 * Converts between position ids, grid cells and world positions, builds asset names for level
 * objects, and loads the battle levels. Cell centres are computed once into a static table, and
 * the reverse way rounds each axis on its own. Levels are parsed from one JSON asset on first use
 * into a table shared by the process, which stays until UnInitBattleLevelConfig drops it. The tool
 * functions at the end write levels back as JSON files and always parse the asset anew instead of
 * using that table.
 */
#include "battle/data/rts_battle_util.h"

#include <cmath>
#include <optional>
#include <set>
#include <vector>

#include "base/arithmetic.h"
#include "base/error.h"
#include "base/files.h"
#include "base/ordered_map.h"
#include "battle/data/rts_battle_game_data.h"
#include "battle/data/rts_battle_level.h"
#include "core/log/debuger.h"
#include "net/proto/game_tables.pb.h"
#include "platform/engine/application.h"
#include "platform/engine/node.h"
#include "platform/engine/object.h"
#include "platform/engine/record.h"
#include "resources/facade/res_mgr.h"
#include "resources/update/asset_update_manager.h"

namespace kavo::battle::RTSBattleUtil {
namespace {

/// The centres of all cells, [x - 1][y - 1] at (x - 1) * Z_LEN + (y - 1); filled once, never changed.
const std::vector<Vector3>& Centres() {
    static const std::vector<Vector3> posId2Position = [] {
        std::vector<Vector3> table;
        table.reserve(X_LEN * Z_LEN);
        for (int32_t x = 1; x <= X_LEN; ++x) {
            for (int32_t y = 1; y <= Z_LEN; ++y) {
                const float px = static_cast<float>(x) * GRID_LEN;
                const float pz = static_cast<float>(y) * GRID_LEN;
                // Subtracting half a cell turns the far edge into the centre: x = 1 gives 0.992 -
                // 0.496 = 0.496. The push order, y inside x, must match the index formula in
                // GetPosition.
                table.emplace_back(px - halfGridLen, 0.0f, pz - halfGridLen);
            }
        }
        return table;
    }();
    return posId2Position;
}

/// A world coordinate to its cell number on one axis, below 1 or above `count` beyond the field, within one more
/// field's width of it.
std::optional<int32_t> AxisCellBeyond(float p, int32_t count) {
    // Adding half a cell puts the centre of cell n at f = n, so its far edge lies at n + 0.5. The
    // strict > 0.5 below keeps that edge in cell n: p = 0.992 gives 1.5 and cell 1, p = 1.0 gives
    // about 1.508 and cell 2.
    const float f = (p + halfGridLen) / GRID_LEN;
    // A NaN would pass both range comparisons below and reach the integer cast, so it has to be
    // caught here.
    if (!std::isfinite(f))
        return std::nullopt;
    const double fraction = static_cast<double>(f) - std::trunc(static_cast<double>(f));
    const double cell = fraction > 0.5 ? std::ceil(static_cast<double>(f)) : std::floor(static_cast<double>(f));
    // For count = 100 this keeps cells -99 to 200. It also bounds the value before the cast to
    // int32_t, which is undefined for a double out of range.
    if (cell < 1 - count || cell > 2 * count)
        return std::nullopt;
    return static_cast<int32_t>(cell);
}

/// A world coordinate to its cell number on one axis, 0 off the field.
int32_t AxisCell(float p, int32_t count) {
    const std::optional<int32_t> cell = AxisCellBeyond(p, count);
    // 0 can stand for "off the field" because cells are numbered from 1.
    return cell && *cell >= 1 && *cell <= count ? *cell : 0;
}

// The level table is shared by every battle of the process, until a level scene drops it.
std::optional<OrderedMap<int32_t, std::shared_ptr<RTSBattleLevel>>>& LevelTable() {
    // The optional tells "not read yet" from a table that was read and is empty. The levels are
    // shared pointers, so one handed out earlier outlives the reset of the table.
    static std::optional<OrderedMap<int32_t, std::shared_ptr<RTSBattleLevel>>> table;
    return table;
}

std::string LevelAssetText() {
    const std::optional<std::string> text = ResMgr::LoadText(RTSBattleLevelConfig::kAssetPath);
    if (!text)
        throw TypeError("the battle level file is not a text: " + std::string(RTSBattleLevelConfig::kAssetPath));
    return *text;
}

}  // namespace

// Id 3007 is cell (3, 7) and reads index 2 * 100 + 6 = 206. The range test must come first, since
// the remainder can be as large as 999 and would run into other rows or past the table. No real
// centre lies at the origin, so the fallback stays distinguishable.
Vector3 GetPosition(int32_t id) {
    const int32_t x = id / 1000;
    const int32_t y = id % 1000;
    if (x < 1 || x > X_LEN || y < 1 || y > Z_LEN)
        return {0, 0, 0};
    return Centres()[static_cast<size_t>((x - 1) * Z_LEN + (y - 1))];
}

Vector2 Id2Coord(int32_t id) {
    // The id's thousands are its row: the division truncates on purpose.
    const int32_t x = id / 1000;
    const int32_t y = id % 1000;
    return {static_cast<float>(x), static_cast<float>(y)};
}

// Each coordinate goes through Truncate before they are combined, so (3, 7) becomes 3007. Nothing
// checks that the cell lies on the field.
int32_t Coord2Id(Vector2 coord) {
    return Truncate(coord.x) * 1000 + Truncate(coord.y);
}

// The y of a cell comes from the world's z axis; height is ignored. Being off the field on one
// axis is enough for 0, which no cell uses as the smallest id is 1001.
int32_t GetPositionId(Vector3 position) {
    const int32_t x = AxisCell(position.x, X_LEN);
    const int32_t y = AxisCell(position.z, Z_LEN);
    if (x == 0 || y == 0)
        return 0;
    return x * 1000 + y;
}

// At x = 99.5 this reports cell 101, where GetPositionId gives 0. Check the range before packing
// such a pair into an id: (1, -1) would become 999.
std::optional<std::pair<int32_t, int32_t>> GetPositionCoord(Vector3 position) {
    const std::optional<int32_t> x = AxisCellBeyond(position.x, X_LEN);
    const std::optional<int32_t> y = AxisCellBeyond(position.z, Z_LEN);
    if (!x || !y)
        return std::nullopt;
    return std::pair(*x, *y);
}

Vector3 GetBaseScale() {
    return {GRID_LEN, 1, GRID_LEN};
}

Quaternion GetQuaternion(int32_t direction) {
    switch (static_cast<EnumRTSBattleDirection>(direction)) {
        case EnumRTSBattleDirection::Forward:
            return FromEuler({0, 0, 0});
        case EnumRTSBattleDirection::Backward:
            return FromEuler({0, 180, 0});
        case EnumRTSBattleDirection::Left:
            return FromEuler({0, 90, 0});
        case EnumRTSBattleDirection::Right:
            return FromEuler({0, -90, 0});
        // An unknown number gives the same rotation as Forward.
        default:
            return FromEuler({0, 0, 0});
    }
}

// A fixed list of ids; it decides the suffix in GetBuildingBasePrefabName, so building 9 on
// terrain 3 ends in "base_3_2" and building 7 in "base_3_1".
bool IsTowerBuildingId(int32_t id) {
    static const std::set<int32_t> towerBuildingIdSet{8, 9, 10, 11, 25, 26};
    return towerBuildingIdSet.contains(id);
}

std::string GetTroopPrefabName(int32_t id) {
    return "UI/Scene/RTSBattle/troop/rts_troop_" + std::to_string(2) + "_" + std::to_string(id) + "_enemy";
}

std::string GetBuildingPrefabName(int32_t id, std::string_view idx) {
    return "UI/Scene/RTSBattle/building/rts_building_" + std::to_string(id) + "_" + std::string(idx);
}

std::string GetBuildingPrefabName(const RTSBattleBuilding& building) {
    const std::string variant = GetBuildingPrefabName(building.id, building.GetPrefabModeIdx());
    // Cuts after the last slash and keeps it, so the bundle becomes
    // "UI%Scene%RTSBattle%building%.assetbundle". It stands for the whole folder, so the answer
    // below is the same for every building.
    const std::string folder = variant.substr(0, variant.rfind('/') + 1);
    const std::string bundle = ResMgr::ReplaceString(folder, "/", "%") + ".assetbundle";
    if (AssetUpdateManager::IsAssetDownloaded("ui", bundle, true, 10))
        return variant;
    return GetBuildingPrefabName(building.id, "1");
}

std::string GetBuildingBasePrefabName(int32_t id, int32_t terrain_id) {
    return "UI/Scene/RTSBattle/building/rts_building_base_" + std::to_string(terrain_id) + "_" +
           (IsTowerBuildingId(id) ? "2" : "1");
}

// Fills id, level and the three stats; other members keep their defaults. A missing record or
// level throws, so no building with partly filled stats is returned.
RTSBattleBuilding GetTargetLevelBuilding(int32_t id, int32_t level) {
    RTSBattleBuilding building;
    building.id = id;
    building.level = level;
    const auto* record = RTSBattleGameData::GetBuildingRPGById(id);
    if (!record)
        throw Error("no building record " + std::to_string(id));
    // Levels count from 1, so level 3 reads index 2. The test runs for each list because their
    // lengths need not agree.
    const auto entry = [&](const google::protobuf::RepeatedField<int32_t>& list) {
        if (level < 1 || level > list.size())
            throw RangeError("no level " + std::to_string(level) + " for building " + std::to_string(id));
        return list.Get(level - 1);
    };
    building.attack = entry(record->b().a0());
    building.defence = entry(record->b().a1());
    building.hp = entry(record->b().a2());
    return building;
}

// The node itself stays; it must not be null.
void DestroyAllChild(Ref<Node> node) {
    for (const Ref<Node>& child : node->Children())
        engine::Destroy(child);
}

// Returns the table's own object, not a copy: a change made through it is seen by everyone who
// reads that level later. Use Clone for a level to be modified.
std::shared_ptr<RTSBattleLevel> ReadBattleLevel(int32_t level_id) {
    InitBattleLevelConfig();
    if (const auto* level = LevelTable()->Find(level_id))
        return *level;
    if (const auto* fallback = LevelTable()->Find(10101))
        return *fallback;
    throw Error("no battle level " + std::to_string(level_id) + " and no level 10101");
}

void InitBattleLevelConfig() {
    if (LevelTable())
        return;
    auto& table = LevelTable().emplace();
    // The callback runs before ReadBattleLevelConfig returns, which is why capturing the local
    // table by reference works. Of levels with the same id the first is kept.
    ReadBattleLevelConfig([&](const std::shared_ptr<RTSBattleLevelConfig>& config) {
        for (const RTSBattleLevel& level : config->battleLevelList)
            if (!table.Find(level.levelId))
                table[level.levelId] = std::make_shared<RTSBattleLevel>(level);
    });
}

// Each call parses the asset into a new object, so the action may keep or change it without
// affecting the shared table. If loading or parsing throws, the action is not called.
void ReadBattleLevelConfig(const std::function<void(std::shared_ptr<RTSBattleLevelConfig>)>& action) {
    auto config = std::make_shared<RTSBattleLevelConfig>();
    engine::ReadData(engine::ParseJson(LevelAssetText()), *config);
    action(config);
}

void UnInitBattleLevelConfig() {
    LevelTable().reset();
}

std::string LevelConfigPath() {
    return engine::Application::PersistentDataPath() + "/Scripts/RTSBattle/RTSBattle/Editor/level_config";
}

std::string LevelEditorConfigPath() {
    return engine::Application::PersistentDataPath() + "/Scripts/RTSBattle/RTSBattle/Editor/editor_config.json";
}

void WriteBattleLevelConfig(const RTSBattleLevelConfig& config) {
    for (const RTSBattleLevel& level : config.battleLevelList) {
        const std::string path = LevelConfigPath() + "/level_" + std::to_string(level.levelId) + ".json";
        const std::string text = engine::PrintJson(engine::WriteData(level));
        // A file error on one level is swallowed so that the remaining levels are still written.
        try {
            files::Replace(path, text);
        } catch (const FileError&) {
        }
        if (!std::filesystem::exists(path))
            Debuger::LogError("level not save success " + std::to_string(level.levelId));
    }
}

void SaveLevelConfigToAssetRes(const std::function<void(std::string)>& action) {
    ReadBattleLevelConfig([&](const std::shared_ptr<RTSBattleLevelConfig>& config) {
        const std::string path = engine::Application::PersistentDataPath() +
                                 "/Scripts/RTSBattle/RTSBattle/Editor/rts_battle_level_config.json";
        // A file error is not caught here and reaches the caller, so the action gets the path only
        // after the write has succeeded.
        files::Replace(path, engine::PrintJson(engine::WriteData(*config)));
        action(path);
    });
}

// Ignores its arguments and does not invoke the callback, so callers of the two loaders below must
// not wait for it.
void LoadBattleScenePrefab(std::string_view, const std::function<void(Ref<Node>)>&, Ref<Node>, std::string_view) {}

void LoadBuildingPrefab(const RTSBattleBuilding& building, const std::function<void(Ref<Node>)>& call_back,
                        Ref<Node> parent) {
    // Although no object is loaded, building the name still checks the bundle and may ask for its
    // download. Variant "1" of building 8 is passed as the default.
    LoadBattleScenePrefab(GetBuildingPrefabName(building), call_back, parent, GetBuildingPrefabName(8, "1"));
}

void LoadTroopPrefab(const RTSBattleTroop& troop, const std::function<void(Ref<Node>)>& call_back, Ref<Node> parent) {
    // Troop 0 supplies the default name, "rts_troop_2_0_enemy" in the troop folder.
    LoadBattleScenePrefab(GetTroopPrefabName(troop.id), call_back, parent, GetTroopPrefabName(0));
}

}  // namespace kavo::battle::RTSBattleUtil
