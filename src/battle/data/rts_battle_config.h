/*
 * Holds the battle's tuning as one flat record, in which the member initialisers stand for
 * whatever the file leaves out. Fields ties each JSON name to its member, and Parse walks it to
 * check whole numbers before the values are read in. Code gets a record from NewRTSBattleConfig
 * and then reads members directly or through the Get lookups, which choose a member by troop kind,
 * tower number or commander id. After loading, the lookups write to one member only, the commander
 * index, which the first commander lookup fills from the loaded list.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/ordered_map.h"
#include "battle/units/ai_enums.h"

namespace kavo::battle {

// One entry of commander_attack_delay_time. The list keeps the file's order, which decides between
// two entries with the same id.
struct CommanderAttackDelayTime {
    // The names are the keys inside each JSON entry of the list, so they have to match the file.
    void Fields(auto&& field) {
        field("id", id);
        field("delay_time", delay_time);
    }

    int32_t id = 0;
    float delay_time = 0;
};

/// The battle's tuning, read once per battle from "ui/scene/rtsbattle/RTSBattle_battle_config": a JSON object of
/// these members, each optional. Never changed after loading.
struct RTSBattleConfig {
    // Used both to load the file and to name it in the log lines, so the two cannot drift apart.
    static constexpr std::string_view kAssetPath = "ui/scene/rtsbattle/RTSBattle_battle_config";

    /// Reads the built-in tuning file. A missing or unreadable file is logged and gives the defaults. Members that a
    /// battle cannot end without take playable values where the file lacks them, and the line names them.
    static std::shared_ptr<RTSBattleConfig> NewRTSBattleConfig();
    /// Raises `FormatError` for text that is not a JSON object of these members.
    static std::shared_ptr<RTSBattleConfig> Parse(std::string_view text);
    /// The tuning of a battle without a file: the record's defaults with the members it cannot end without playable.
    static const RTSBattleConfig& PlayableDefaults();

    // 1 for kinds without a member of their own. An armored vehicle's value starts at 0 and is
    // raised to 3 by the playable values, unless the file gives one above 0.
    float GetTroopSparse(EnumAICharacterType troop_type) const;
    float GetTroopBulletFlyTime(EnumAICharacterType troop_type) const;
    // 0.2 for kinds without a member, riders among them, so the fallback still turns, if slowly.
    float GetTroopRotateSpeed(EnumAICharacterType troop_type) const;
    // Riders share the solider value; a kind outside the listed ones gets 0.
    float GetMoveRotateSpeed(EnumAICharacterType type) const;
    // This lookup and the next two answer 0 for riders and other kinds without a member, and for
    // armored vehicles unless the file sets a value. Callers therefore have to cope with 0, for
    // instance before they divide by it.
    float GetMaxSlowDownDistance(EnumAICharacterType type) const;
    float GetSlowDownPercentDistance(EnumAICharacterType type) const;
    float GetMoveAccelerationTime(EnumAICharacterType type) const;
    int32_t GetAstarmapErode(EnumAICharacterType type) const;
    // The tower lookups take the plain number and convert it to EnumAIBuildingType themselves. An
    // unknown number raises nothing and gets the fallback, which here is 0.2.
    float GetTowerBulletFlyTime(int32_t tower_type) const;
    // Only TankTower has a curve; the others get 0.
    float GetTowerBulletFlyCurveRadio(int32_t tower_type) const;
    // 0 for towers other than SoliderTower and TankTower. Without a value in the file TankTower
    // gives -40 here and 0 in GetTowerDegreeForGround.
    float GetTowerDegreeForSky(int32_t tower_type) const;
    float GetTowerDegreeForGround(int32_t tower_type) const;
    float GetTowerGunRotateTime(int32_t tower_type) const;
    float GetTowerAttackEffectOffset(int32_t tower_type) const;
    /// 0 for a commander that the file does not list; of a repeated id the first counts.
    float GetCommanderAttackDelayTime(int32_t commander_id);

    // The one place that ties a JSON name to its member. `field` gets the name and a reference to
    // the member, so a visitor can look at the member's type, as the range check in Parse does, or
    // write to it. A new tuning member needs a line here as well as its declaration, or the file
    // cannot set it. The names also have to agree with the keys in kPlayableValues, which are
    // matched by text.
    void Fields(auto&& field) {
        field("solider_bullet_fly_time", solider_bullet_fly_time);
        field("solider_attack_point_sparse", solider_attack_point_sparse);
        field("solider_rotate_speed", solider_rotate_speed);
        field("solider_move_anim_speed", solider_move_anim_speed);
        field("solider_squat_per", solider_squat_per);
        field("solider_die_dis_upper_limit", solider_die_dis_upper_limit);
        field("solider_atk_point_line_spacing", solider_atk_point_line_spacing);
        field("solider_atk_point_second_line_spacing_decrease", solider_atk_point_second_line_spacing_decrease);
        field("solider_move_rotate_speed", solider_move_rotate_speed);
        field("solider_max_slowdown_distance", solider_max_slowdown_distance);
        field("solider_slowdown_percent_distance", solider_slowdown_percent_distance);
        field("solider_end_reached_distance", solider_end_reached_distance);
        field("solider_move_acceleration_time", solider_move_acceleration_time);
        field("solider_astarmap_erode", solider_astarmap_erode);
        field("tank_bullet_fly_time", tank_bullet_fly_time);
        field("tank_bullet_fly_curve_radio", tank_bullet_fly_curve_radio);
        field("tank_attack_point_sparse", tank_attack_point_sparse);
        field("tank_kanone_rotate_speed", tank_kanone_rotate_speed);
        field("tank_track_speed", tank_track_speed);
        field("tank_die_shadow_disappear_speed", tank_die_shadow_disappear_speed);
        field("tank_move_rotate_speed", tank_move_rotate_speed);
        field("tank_max_slowdown_distance", tank_max_slowdown_distance);
        field("tank_slowdown_percent_distance", tank_slowdown_percent_distance);
        field("tank_end_reached_distance", tank_end_reached_distance);
        field("tank_move_acceleration_time", tank_move_acceleration_time);
        field("tank_astarmap_erode", tank_astarmap_erode);
        field("armored_bullet_fly_time", armored_bullet_fly_time);
        field("armored_bullet_fly_curve_radio", armored_bullet_fly_curve_radio);
        field("armored_attack_point_sparse", armored_attack_point_sparse);
        field("armored_kanone_rotate_speed", armored_kanone_rotate_speed);
        field("armored_track_speed", armored_track_speed);
        field("armored_die_shadow_disappear_speed", armored_die_shadow_disappear_speed);
        field("armored_radius", armored_radius);
        field("armored_move_rotate_speed", armored_move_rotate_speed);
        field("armored_max_slowdown_distance", armored_max_slowdown_distance);
        field("armored_slowdown_percent_distance", armored_slowdown_percent_distance);
        field("armored_end_reached_distance", armored_end_reached_distance);
        field("armored_move_acceleration_time", armored_move_acceleration_time);
        field("armored_astarmap_erode", armored_astarmap_erode);
        // These three keys begin with armord_, unlike the armored_ ones above. The string has to
        // stay as the file spells it, or the member silently keeps its initialiser 0.
        field("armord_back_car_angle", armord_back_car_angle);
        field("armord_back_car_min_distance", armord_back_car_min_distance);
        field("armord_back_car_max_distance", armord_back_car_max_distance);
        field("tank_armored_stay_rotation_time", tank_armored_stay_rotation_time);
        field("helicopter_bullet_fly_time", helicopter_bullet_fly_time);
        field("helicopter_attack_point_sparse", helicopter_attack_point_sparse);
        field("helicopter_rotate_speed", helicopter_rotate_speed);
        field("helicopter_move_rotate_speed", helicopter_move_rotate_speed);
        field("helicopter_max_slowdown_distance", helicopter_max_slowdown_distance);
        field("helicopter_slowdown_percent_distance", helicopter_slowdown_percent_distance);
        field("helicopter_end_reached_distance", helicopter_end_reached_distance);
        field("helicopter_move_acceleration_time", helicopter_move_acceleration_time);
        field("helicopter_astarmap_erode", helicopter_astarmap_erode);
        field("rocket_bullet_fly_time", rocket_bullet_fly_time);
        field("rocket_bullet_fly_curve_radio", rocket_bullet_fly_curve_radio);
        field("rocket_attack_point_sparse", rocket_attack_point_sparse);
        field("rocket_rotate_speed", rocket_rotate_speed);
        field("rocket_move_anim_speed", rocket_move_anim_speed);
        field("rocket_squat_per", rocket_squat_per);
        field("rocket_die_dis_upper_limit", rocket_die_dis_upper_limit);
        field("rocket_atk_point_line_spacing", rocket_atk_point_line_spacing);
        field("rocket_atk_point_second_line_spacing_decrease", rocket_atk_point_second_line_spacing_decrease);
        field("rocket_move_rotate_speed", rocket_move_rotate_speed);
        field("rocket_max_slowdown_distance", rocket_max_slowdown_distance);
        field("rocket_slowdown_percent_distance", rocket_slowdown_percent_distance);
        field("rocket_end_reached_distance", rocket_end_reached_distance);
        field("rocket_move_acceleration_time", rocket_move_acceleration_time);
        field("rocket_astarmap_erode", rocket_astarmap_erode);
        field("tower_rotate_search_factor", tower_rotate_search_factor);
        field("tower_rotate_speed", tower_rotate_speed);
        field("tower_detect_rotate_speed", tower_detect_rotate_speed);
        field("tower_detect_rotate_start_delay", tower_detect_rotate_start_delay);
        field("tower_detect_rotate_interval", tower_detect_rotate_interval);
        field("general_tower1_bullet_fly_time", general_tower1_bullet_fly_time);
        field("general_tower1_attack_effect_offset", general_tower1_attack_effect_offset);
        field("general_tower2_bullet_fly_time", general_tower2_bullet_fly_time);
        field("general_tower2_attack_effect_offset", general_tower2_attack_effect_offset);
        field("general_tower3_bullet_fly_time", general_tower3_bullet_fly_time);
        field("general_tower3_attack_open_close_speed", general_tower3_attack_open_close_speed);
        field("general_tower3_detect_open_close_start_delay", general_tower3_detect_open_close_start_delay);
        field("general_tower3_detect_open_close_interval", general_tower3_detect_open_close_interval);
        field("general_tower3_detect_open_close_speed", general_tower3_detect_open_close_speed);
        field("solider_tower_bullet_fly_time", solider_tower_bullet_fly_time);
        field("solider_tower_degree_for_sky", solider_tower_degree_for_sky);
        field("solider_tower_degree_for_ground", solider_tower_degree_for_ground);
        field("solider_tower_gun_rotate_time", solider_tower_gun_rotate_time);
        field("tank_tower_bullet_fly_time", tank_tower_bullet_fly_time);
        field("tank_tower_bullet_fly_curve_radio", tank_tower_bullet_fly_curve_radio);
        field("tank_tower_degree_for_sky", tank_tower_degree_for_sky);
        field("tank_tower_degree_for_ground", tank_tower_degree_for_ground);
        field("tank_tower_gun_rotate_time", tank_tower_gun_rotate_time);
        field("plane_tower_bullet_fly_time", plane_tower_bullet_fly_time);
        field("warehouse_drop_start_delay", warehouse_drop_start_delay);
        field("warehouse_drop_interval", warehouse_drop_interval);
        field("troop_start_floor_limit", troop_start_floor_limit);
        field("troop_start_upper_limit", troop_start_upper_limit);
        field("low_health_change_percent", low_health_change_percent);
        field("hitted_point_random_range", hitted_point_random_range);
        // The spelling of this name, too, is part of the file format: a change here alone would
        // leave the member at 1 whatever the file says.
        field("bullet_destory_delay_time", bullet_destory_delay_time);
        field("bullet_tail_dismiss_time", bullet_tail_dismiss_time);
        field("signal_range", signal_range);
        field("onheal_times", onheal_times);
        field("command_num_move_distance", command_num_move_distance);
        field("command_num_move_duration", command_num_move_duration);
        field("command_num_fade_delay", command_num_fade_delay);
        field("command_num_fly_time", command_num_fly_time);
        // A list shorter than four entries is topped up after reading, so what the file holds and
        // what the battle sees can differ.
        field("hitted_point_offset_limit", hitted_point_offset_limit);
        field("tree_shake_time", tree_shake_time);
        field("tree_shake_range", tree_shake_range);
        field("search_target_frame_interval", search_target_frame_interval);
        field("simulator_level_id", simulator_level_id);
        field("simulator_not_die", simulator_not_die);
        field("solider_tiny_adjust_pos", solider_tiny_adjust_pos);
        field("solider_tiny_adjust_distance", solider_tiny_adjust_distance);
        field("tree_shake_curve_y_ratio", tree_shake_curve_y_ratio);
        // The derived index m_commander_delay is left out of this walk on purpose of its role: it
        // is built from this list and is no part of the file.
        field("commander_attack_delay_time", commander_attack_delay_time);
    }

    // The initialisers from here on are what a member keeps when the file does not name it. A
    // lookup then returns that initialiser and not its own fallback: for soliders
    // GetTroopBulletFlyTime gives 0, not 0.2.
    float solider_bullet_fly_time = 0;
    float solider_attack_point_sparse = 2;
    // The 0 lasts only in a record that comes straight from Parse. NewRTSBattleConfig and
    // PlayableDefaults put 360 in its place, since a troop has to be able to turn.
    float solider_rotate_speed = 0;
    float solider_move_anim_speed = 0;
    float solider_squat_per = 0.3f;
    float solider_die_dis_upper_limit = 10;
    float solider_atk_point_line_spacing = 0.5f;
    float solider_atk_point_second_line_spacing_decrease = 1;
    // Also the value for riders, through GetMoveRotateSpeed, so a change to it affects both kinds.
    float solider_move_rotate_speed = 360;
    float solider_max_slowdown_distance = 0.6f;
    float solider_slowdown_percent_distance = 0;
    float solider_end_reached_distance = 1;
    float solider_move_acceleration_time = 0;
    // Being an int32_t, this member gets the range check in Parse. A float member has none, so
    // changing the type of a member also changes how the file is checked.
    int32_t solider_astarmap_erode = 0;
    float tank_bullet_fly_time = 0;
    float tank_bullet_fly_curve_radio = 0;
    float tank_attack_point_sparse = 3;
    // Separate from tank_move_rotate_speed below, which already starts at 360. This one starts at
    // 0 and needs the playable 180.
    float tank_kanone_rotate_speed = 0;
    float tank_track_speed = 0;
    float tank_die_shadow_disappear_speed = 0;
    float tank_move_rotate_speed = 360;
    float tank_max_slowdown_distance = 0.6f;
    float tank_slowdown_percent_distance = 0;
    float tank_end_reached_distance = 1;
    float tank_move_acceleration_time = 0;
    int32_t tank_astarmap_erode = 0;
    float armored_bullet_fly_time = 0;
    float armored_bullet_fly_curve_radio = 0;
    // Starts at 0, where the other troop kinds start at 2 or 3, and is therefore the one spacing
    // among the playable values: a missing value, 0 or a negative number becomes 3.
    float armored_attack_point_sparse = 0;
    // Replaced by the playable 180 when the file leaves it out or gives a number that is not above
    // 0.
    float armored_kanone_rotate_speed = 0;
    float armored_track_speed = 0;
    float armored_die_shadow_disappear_speed = 0;
    float armored_radius = 0;
    // The only move_rotate_speed that starts at 0; the others start at 360. That is why it alone
    // of them is among the playable values, which set it to 360.
    float armored_move_rotate_speed = 0;
    // The armored distances start at 0, while the other kinds have 0.6 here and 1 for
    // end_reached_distance. A file without them gives armored vehicles a different approach to
    // their goal than tanks.
    float armored_max_slowdown_distance = 0;
    float armored_slowdown_percent_distance = 0;
    float armored_end_reached_distance = 0;
    float armored_move_acceleration_time = 0;
    int32_t armored_astarmap_erode = 0;
    float armord_back_car_angle = 0;
    float armord_back_car_min_distance = 0;
    float armord_back_car_max_distance = 0;
    float tank_armored_stay_rotation_time = 0;
    float helicopter_bullet_fly_time = 0;
    float helicopter_attack_point_sparse = 3;
    // Replaced by the playable 360 if missing or not above 0. GetTroopRotateSpeed returns it for
    // the Plane kind, as the helicopter_ members stand for that kind in the lookups.
    float helicopter_rotate_speed = 0;
    float helicopter_move_rotate_speed = 360;
    float helicopter_max_slowdown_distance = 0.6f;
    float helicopter_slowdown_percent_distance = 0;
    float helicopter_end_reached_distance = 1;
    float helicopter_move_acceleration_time = 0;
    int32_t helicopter_astarmap_erode = 0;
    float rocket_bullet_fly_time = 0;
    float rocket_bullet_fly_curve_radio = 0;
    float rocket_attack_point_sparse = 2;
    // Replaced by the playable 360 on the same terms as the solider and helicopter speeds.
    float rocket_rotate_speed = 0;
    float rocket_move_anim_speed = 0;
    float rocket_squat_per = 0.3f;
    float rocket_die_dis_upper_limit = 10;
    float rocket_atk_point_line_spacing = 0.5f;
    float rocket_atk_point_second_line_spacing_decrease = 1;
    float rocket_move_rotate_speed = 360;
    float rocket_max_slowdown_distance = 0.6f;
    float rocket_slowdown_percent_distance = 0;
    float rocket_end_reached_distance = 1;
    float rocket_move_acceleration_time = 0;
    int32_t rocket_astarmap_erode = 0;
    float tower_rotate_search_factor = 5;
    float tower_rotate_speed = 90;
    float tower_detect_rotate_speed = 90;
    float tower_detect_rotate_start_delay = 4;
    float tower_detect_rotate_interval = 4;
    float general_tower1_bullet_fly_time = 0;
    // A file without this member gives 0 for GeneralTower1; the 10 in GetTowerAttackEffectOffset
    // is not a default for it.
    float general_tower1_attack_effect_offset = 0;
    float general_tower2_bullet_fly_time = 0;
    float general_tower2_attack_effect_offset = 0;
    float general_tower3_bullet_fly_time = 0;
    float general_tower3_attack_open_close_speed = 0;
    float general_tower3_detect_open_close_start_delay = 4;
    float general_tower3_detect_open_close_interval = 4;
    float general_tower3_detect_open_close_speed = 1;
    float solider_tower_bullet_fly_time = 0;
    float solider_tower_degree_for_sky = 0;
    float solider_tower_degree_for_ground = 0;
    float solider_tower_gun_rotate_time = 0;
    float tank_tower_bullet_fly_time = 0;
    float tank_tower_bullet_fly_curve_radio = 0;
    // The only negative initialiser in the record, so code that reads the angle has to accept
    // values below 0.
    float tank_tower_degree_for_sky = -40;
    float tank_tower_degree_for_ground = 0;
    // Unlike solider_tower_gun_rotate_time, which starts at 0, this gives a TankTower a rotate
    // time even without a file.
    float tank_tower_gun_rotate_time = 2;
    float plane_tower_bullet_fly_time = 0;
    float warehouse_drop_start_delay = 6;
    float warehouse_drop_interval = 8;
    float troop_start_floor_limit = 0;
    float troop_start_upper_limit = 1;
    float low_health_change_percent = 0;
    float hitted_point_random_range = 0;
    float bullet_destory_delay_time = 1;
    float bullet_tail_dismiss_time = 1;
    int32_t signal_range = 5;
    int32_t onheal_times = 0;
    float command_num_move_distance = 100;
    float command_num_move_duration = 1;
    float command_num_fade_delay = 0.5f;
    float command_num_fly_time = 1.5f;
    // Empty until loaded. A record from NewRTSBattleConfig or PlayableDefaults has at least four
    // entries, so indexes 0 to 3 can be read; one that comes straight from Parse can have fewer.
    // Only the length is made up, and a longer list from the file is kept whole.
    std::vector<float> hitted_point_offset_limit;
    float tree_shake_time = 0;
    int32_t tree_shake_range = 0;
    int32_t search_target_frame_interval = 15;
    int32_t simulator_level_id = 0;
    bool simulator_not_die = false;
    // Stays empty when the file does not set it, and no playable values fill it, so its size has
    // to be checked before an entry is read.
    std::vector<float> solider_tiny_adjust_pos;
    float solider_tiny_adjust_distance = 0;
    float tree_shake_curve_y_ratio = 0;
    // Kept as the file lists it, repeats included. Entries added after the first call of
    // GetCommanderAttackDelayTime have no effect on it, because the index is not built again.
    std::vector<CommanderAttackDelayTime> commander_attack_delay_time;

private:
    // Index from commander id to delay, unset until the first lookup. The optional tells "not
    // built yet" from "built from an empty list". Filling it is the reason why
    // GetCommanderAttackDelayTime is not const and cannot be called on the reference that
    // PlayableDefaults returns.
    std::optional<OrderedMap<int32_t, float>> m_commander_delay;
};

}  // namespace kavo::battle
