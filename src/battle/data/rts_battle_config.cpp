/*
 * Loads the battle's tuning from JSON text and answers lookups on it by troop, tower or commander.
 * NewRTSBattleConfig fetches the text, Parse checks it and reads it into a record, and
 * FillPlayableValues then replaces what would keep a battle from ending. A missing or unreadable
 * file leads to PlayableDefaults instead, while Parse used alone skips the filling. The lookups by
 * kind pick one member through a switch and have a fixed answer for kinds without one.
 * GetCommanderAttackDelayTime works differently: its first call builds an index that later calls
 * on the same record reuse.
 */
#include "battle/data/rts_battle_config.h"

#include <limits>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "base/error.h"
#include "core/log/debuger.h"
#include "platform/engine/record.h"
#include "resources/facade/res_mgr.h"

namespace kavo::battle {
namespace {

/// Members without whose values no battle ends: a troop that cannot turn never faces its target, and a shot needs an
/// offset for each size of hit point. A tuning file that lacks them, or one that cannot be read, plays with these.
constexpr std::string_view kPlayableValues = R"({"solider_rotate_speed": 360, "tank_kanone_rotate_speed": 180,
    "helicopter_rotate_speed": 360, "rocket_rotate_speed": 360, "armored_kanone_rotate_speed": 180,
    "armored_move_rotate_speed": 360, "armored_attack_point_sparse": 3, "hitted_point_offset_limit": [0, 0.1, 0.2, 0.3]})";

// Serves the log lines of NewRTSBattleConfig alone: the values themselves are already in the
// config when this is returned, and PlayableDefaults drops it.
struct Filled {
    // Bare member names, and for an offset list that is too short a phrase such as
    // "hitted_point_offset_limit entries 2 to 3".
    std::vector<std::string> m_lacking;
    /// "name value" of each member whose value no battle ends with: a speed or a spacing that is not above 0.
    std::vector<std::string> m_endless;
};

/// Fills in what `members` lack of the playable values, or hold in a form that ends no battle, and the entries that a
/// list of hit point offsets shorter than the playable one lacks; tells what it filled.
Filled FillPlayableValues(RTSBattleConfig& config, const Params& members) {
    const Params lacking = Params::New();
    Filled filled;
    std::vector<std::string>& names = filled.m_lacking;
    const Params playable = engine::ParseJson(kPlayableValues).AsTable();
    for (const auto& [name, value] : playable.Entries()) {
        // Asks the file's own table and not `config`, where a member that the file left out looks
        // the same as one that was given its default. A missing tank_kanone_rotate_speed goes to
        // m_lacking and one of 0 to m_endless; both end up as 180.
        const Value held = members.Get(name);
        if (held.IsNil())
            names.push_back(name);
        else if (value.IsNumber() && held.IsNumber() && !(held.AsNumber() > 0))
            filled.m_endless.push_back(fmt::format("{} {}", name, held.ToString()));
        else
            continue;
        lacking.Set(name, value);
    }
    // Relies on ReadData leaving alone the members that its table does not name, so that what the
    // file did set survives. It has to come before the length check below: a wholly missing offset
    // list is complete by then and is not reported a second time.
    engine::ReadData(lacking, config);
    // A second record gives the playable offsets as a vector of floats, so that kPlayableValues
    // stays the one place that states them.
    RTSBattleConfig whole;
    engine::ReadData(playable, whole);
    std::vector<float>& limits = config.hitted_point_offset_limit;
    const std::vector<float>& playable_limits = whole.hitted_point_offset_limit;
    if (limits.size() < playable_limits.size()) {
        // Must run before the insert, while limits.size() is still the index of the first missing
        // entry: for [0, 0.5] it is 2, and the text says 2 to 3.
        names.push_back(
            fmt::format("hitted_point_offset_limit entries {} to {}", limits.size(), playable_limits.size() - 1));
        // Copies the tail from that same index on, so each entry keeps its place: [0, 0.5] becomes
        // [0, 0.5, 0.2, 0.3].
        limits.insert(limits.end(), playable_limits.begin() + static_cast<std::ptrdiff_t>(limits.size()),
                      playable_limits.end());
    }
    return filled;
}

}  // namespace

// Never returns null, and each call makes a new record, so two battles share no state.
std::shared_ptr<RTSBattleConfig> RTSBattleConfig::NewRTSBattleConfig() {
    const std::optional<std::string> text = ResMgr::LoadText(kAssetPath);
    if (!text) {
        Debuger::LogError("battle tuning file missing: " + std::string(kAssetPath));
        // A copy, since the shared defaults are const while GetCommanderAttackDelayTime needs a
        // record that it can write its index to.
        return std::make_shared<RTSBattleConfig>(PlayableDefaults());
    }
    std::shared_ptr<RTSBattleConfig> config;
    try {
        // A whole number out of its range raises here too, so one such value gives up the entire
        // file and not just that member.
        config = Parse(*text);
    } catch (const Error& error) {
        // A battle needs its tuning: a broken file plays with the defaults, as a missing one does.
        Debuger::LogError("battle tuning file " + std::string(kAssetPath) +
                          " unreadable, defaults used: " + error.what());
        return std::make_shared<RTSBattleConfig>(PlayableDefaults());
    }
    // The text is parsed a second time because the record no longer tells which members the file
    // named. AsTable fits here since Parse has already refused text whose top level is not an
    // object.
    const Filled filled = FillPlayableValues(*config, engine::ParseJson(*text).AsTable());
    if (!filled.m_lacking.empty())
        Debuger::LogError(fmt::format("battle tuning file {} lacks {}: playable values used", kAssetPath,
                                      fmt::join(filled.m_lacking, ", ")));
    // A line of its own because these members are present in the file and get overridden, so the
    // value found is logged along with the name.
    if (!filled.m_endless.empty())
        Debuger::LogError(fmt::format("battle tuning file {} holds {}, with which no battle ends: playable values used",
                                      kAssetPath, fmt::join(filled.m_endless, ", ")));
    return config;
}

// Built once, on the first call, and shared from then on.
const RTSBattleConfig& RTSBattleConfig::PlayableDefaults() {
    static const RTSBattleConfig defaults = [] {
        RTSBattleConfig config;
        // An empty table makes every playable member count as lacking, so all of them are set. The
        // returned names are dropped, as there is no file to report on.
        FillPlayableValues(config, Params::New());
        return config;
    }();
    return defaults;
}

// Gives the record just as the text has it: members left out keep their initialisers, even a 0
// that NewRTSBattleConfig would go on to replace.
std::shared_ptr<RTSBattleConfig> RTSBattleConfig::Parse(std::string_view text) {
    const Value data = engine::ParseJson(text);
    // Text can be valid JSON and still be no object, such as [1, 2] or 5; this turns it away
    // before AsTable is called.
    if (data.GetKind() != Value::Kind::Table)
        throw FormatError("the battle tuning is no JSON object");
    const Params members = data.AsTable();
    auto config = std::make_shared<RTSBattleConfig>();
    // A whole number outside its member's range would wrap into a wrong value without a word.
    config->Fields([&](std::string_view name, auto& member) {
        // Decided at compile time for each member, so floats, bools and lists get no check. For an
        // int32_t member 2147483647 passes and 2147483648 raises.
        if constexpr (std::is_same_v<std::remove_cvref_t<decltype(member)>, int32_t>) {
            const Value* value = members.Entries().Find(name);
            // Ends the check of this one member only; the walk goes on with the next.
            if (!value || !value->IsNumber())
                return;
            const double number = value->AsNumber();
            if (!(number >= std::numeric_limits<int32_t>::min() && number <= std::numeric_limits<int32_t>::max()))
                throw FormatError("battle tuning member " + std::string(name) + " out of range: " + value->ToString());
        }
    });
    // Comes after the range check, which has to see the numbers before they are converted to
    // int32_t.
    engine::ReadData(data, *config);
    return config;
}

float RTSBattleConfig::GetTroopSparse(EnumAICharacterType troop_type) const {
    switch (troop_type) {
        case EnumAICharacterType::Solider:
            return solider_attack_point_sparse;
        case EnumAICharacterType::Tank:
            return tank_attack_point_sparse;
        case EnumAICharacterType::Plane:
            return helicopter_attack_point_sparse;
        case EnumAICharacterType::Rocket:
            return rocket_attack_point_sparse;
        case EnumAICharacterType::ArmoredVehicle:
            return armored_attack_point_sparse;
        // Riders land here, as they do in the other troop lookups except GetMoveRotateSpeed.
        default:
            return 1;
    }
}

// The 0.2 is for kinds without a member. A kind that has one, but that the file leaves out, gives
// the initialiser 0 instead.
float RTSBattleConfig::GetTroopBulletFlyTime(EnumAICharacterType troop_type) const {
    switch (troop_type) {
        case EnumAICharacterType::Solider:
            return solider_bullet_fly_time;
        case EnumAICharacterType::Tank:
            return tank_bullet_fly_time;
        case EnumAICharacterType::Plane:
            return helicopter_bullet_fly_time;
        case EnumAICharacterType::Rocket:
            return rocket_bullet_fly_time;
        case EnumAICharacterType::ArmoredVehicle:
            return armored_bullet_fly_time;
        default:
            return 0.2f;
    }
}

// Tanks and armored vehicles answer with their kanone speed here and with their move_rotate_speed
// in GetMoveRotateSpeed. All five members read are among the playable values, so a missing or 0
// speed has been replaced in a config from NewRTSBattleConfig.
float RTSBattleConfig::GetTroopRotateSpeed(EnumAICharacterType troop_type) const {
    switch (troop_type) {
        case EnumAICharacterType::Solider:
            return solider_rotate_speed;
        case EnumAICharacterType::Tank:
            return tank_kanone_rotate_speed;
        case EnumAICharacterType::Plane:
            return helicopter_rotate_speed;
        case EnumAICharacterType::Rocket:
            return rocket_rotate_speed;
        case EnumAICharacterType::ArmoredVehicle:
            return armored_kanone_rotate_speed;
        default:
            return 0.2f;
    }
}

float RTSBattleConfig::GetMoveRotateSpeed(EnumAICharacterType type) const {
    switch (type) {
        case EnumAICharacterType::Solider:
        case EnumAICharacterType::Rider:
            return solider_move_rotate_speed;
        case EnumAICharacterType::Tank:
            return tank_move_rotate_speed;
        case EnumAICharacterType::Plane:
            return helicopter_move_rotate_speed;
        case EnumAICharacterType::Rocket:
            return rocket_move_rotate_speed;
        case EnumAICharacterType::ArmoredVehicle:
            return armored_move_rotate_speed;
        default:
            return 0;
    }
}

namespace {
/// The value of one of the five moving kinds other than riders, or 0.
float ByMovingKind(EnumAICharacterType type, float solider, float tank, float plane, float rocket, float armored) {
    // The five values are all plain floats, so the compiler cannot notice two swapped arguments.
    // Callers must keep the order solider, tank, plane, rocket, armored, with the helicopter_
    // member in third place.
    switch (type) {
        case EnumAICharacterType::Solider:
            return solider;
        case EnumAICharacterType::Tank:
            return tank;
        case EnumAICharacterType::Plane:
            return plane;
        case EnumAICharacterType::Rocket:
            return rocket;
        case EnumAICharacterType::ArmoredVehicle:
            return armored;
        default:
            return 0;
    }
}
}  // namespace

float RTSBattleConfig::GetMaxSlowDownDistance(EnumAICharacterType type) const {
    return ByMovingKind(type, solider_max_slowdown_distance, tank_max_slowdown_distance,
                        helicopter_max_slowdown_distance, rocket_max_slowdown_distance, armored_max_slowdown_distance);
}

float RTSBattleConfig::GetSlowDownPercentDistance(EnumAICharacterType type) const {
    return ByMovingKind(type, solider_slowdown_percent_distance, tank_slowdown_percent_distance,
                        helicopter_slowdown_percent_distance, rocket_slowdown_percent_distance,
                        armored_slowdown_percent_distance);
}

float RTSBattleConfig::GetMoveAccelerationTime(EnumAICharacterType type) const {
    return ByMovingKind(type, solider_move_acceleration_time, tank_move_acceleration_time,
                        helicopter_move_acceleration_time, rocket_move_acceleration_time,
                        armored_move_acceleration_time);
}

int32_t RTSBattleConfig::GetAstarmapErode(EnumAICharacterType type) const {
    switch (type) {
        case EnumAICharacterType::Solider:
            return solider_astarmap_erode;
        case EnumAICharacterType::Tank:
            return tank_astarmap_erode;
        case EnumAICharacterType::Plane:
            return helicopter_astarmap_erode;
        case EnumAICharacterType::Rocket:
            return rocket_astarmap_erode;
        default:
            return 0;
    }
}

float RTSBattleConfig::GetTowerBulletFlyTime(int32_t tower_type) const {
    // The cast checks nothing; a number that matches no case simply reaches the default.
    switch (static_cast<EnumAIBuildingType>(tower_type)) {
        case EnumAIBuildingType::SoliderTower:
            return solider_tower_bullet_fly_time;
        case EnumAIBuildingType::TankTower:
            return tank_tower_bullet_fly_time;
        case EnumAIBuildingType::PlaneTower:
            return plane_tower_bullet_fly_time;
        case EnumAIBuildingType::GeneralTower1:
            return general_tower1_bullet_fly_time;
        case EnumAIBuildingType::GeneralTower2:
            return general_tower2_bullet_fly_time;
        case EnumAIBuildingType::GeneralTower3:
            return general_tower3_bullet_fly_time;
        default:
            return 0.2f;
    }
}

float RTSBattleConfig::GetTowerBulletFlyCurveRadio(int32_t tower_type) const {
    return static_cast<EnumAIBuildingType>(tower_type) == EnumAIBuildingType::TankTower
               ? tank_tower_bullet_fly_curve_radio
               : 0;
}

float RTSBattleConfig::GetTowerDegreeForSky(int32_t tower_type) const {
    switch (static_cast<EnumAIBuildingType>(tower_type)) {
        case EnumAIBuildingType::SoliderTower:
            return solider_tower_degree_for_sky;
        case EnumAIBuildingType::TankTower:
            return tank_tower_degree_for_sky;
        default:
            return 0;
    }
}

float RTSBattleConfig::GetTowerDegreeForGround(int32_t tower_type) const {
    switch (static_cast<EnumAIBuildingType>(tower_type)) {
        case EnumAIBuildingType::SoliderTower:
            return solider_tower_degree_for_ground;
        case EnumAIBuildingType::TankTower:
            return tank_tower_degree_for_ground;
        default:
            return 0;
    }
}

float RTSBattleConfig::GetTowerGunRotateTime(int32_t tower_type) const {
    switch (static_cast<EnumAIBuildingType>(tower_type)) {
        case EnumAIBuildingType::SoliderTower:
            return solider_tower_gun_rotate_time;
        case EnumAIBuildingType::TankTower:
            return tank_tower_gun_rotate_time;
        default:
            return 0;
    }
}

// The 10 goes to towers without a member, GeneralTower3 among them. A GeneralTower1 or
// GeneralTower2 whose member the file leaves out gives 0.
float RTSBattleConfig::GetTowerAttackEffectOffset(int32_t tower_type) const {
    switch (static_cast<EnumAIBuildingType>(tower_type)) {
        case EnumAIBuildingType::GeneralTower2:
            return general_tower2_attack_effect_offset;
        case EnumAIBuildingType::GeneralTower1:
            return general_tower1_attack_effect_offset;
        default:
            return 10;
    }
}

float RTSBattleConfig::GetCommanderAttackDelayTime(int32_t commander_id) {
    // The index is emplaced before the loop, so an empty list also counts as indexed, and a
    // repeated id is logged once per record and not on each call.
    if (!m_commander_delay) {
        m_commander_delay.emplace();
        for (const CommanderAttackDelayTime& entry : commander_attack_delay_time) {
            // Entries {7, 0.5} and {7, 0.9} give commander 7 the 0.5: the second is skipped before
            // the assignment that would overwrite the first.
            if (m_commander_delay->Find(entry.id)) {
                Debuger::LogError("repeated commander in the battle tuning file: " + std::to_string(entry.id));
                continue;
            }
            (*m_commander_delay)[entry.id] = entry.delay_time;
        }
    }
    // Find and not operator[], so that asking for an unlisted id adds no entry to the index.
    const float* delay = m_commander_delay->Find(commander_id);
    return delay ? *delay : 0;
}

}  // namespace kavo::battle
