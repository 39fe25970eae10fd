/*
 * Declares the battle sound configuration as plain records and the functions that choose sounds
 * from it. Each record names its members in Fields, through which the engine's data reader fills
 * them from JSON; the lists are then indexed by id into dictionaries for lookup. Load with Init or
 * InitFromText before reporting events, report a tower's stop with the type and uuid of its
 * attack, and call UnInit to drop the configuration together with timers and slots.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "base/ordered_map.h"
#include "battle/units/ai_enums.h"

namespace kavo::battle {

// Selects the clip list in RTSBattleSoundAttack; the play functions treat any value other than
// Shot as Hit.
KAVO_ENUM(EnumRTSBattleAttackSoundType, Shot = 0, Hit = 1);

struct RTSBattleSoundAttack {
    // Fields hands each member to the visitor with its JSON key. A new member needs a line here
    // too, or reading will pass it over.
    void Fields(auto&& field) {
        field("shot", shot);
        field("hit", hit);
        field("upper_limit", upper_limit);
    }
    std::vector<std::string> shot;
    std::vector<std::string> hit;
    // Number of towers of one type that may hold a slot at once, counted by uuid. Troop attacks do
    // not consult it.
    int32_t upper_limit = 0;
};

/// The clips of a troop event and the chance that one plays.
struct RTSBattleSoundChance {
    void Fields(auto&& field) {
        field("music", music);
        field("probability", probability);
    }
    std::vector<std::string> music;
    // Compared with a random roll between 0 and 1: 0.25 lets about one event in four through.
    float probability = 0;
};
using RTSBattleSoundTroopDie = RTSBattleSoundChance;
using RTSBattleSoundTroopAttacking = RTSBattleSoundChance;
using RTSBattleSoundTroopAttacked = RTSBattleSoundChance;

// Event sounds of one troop. The id is matched against the number of an EnumAICharacterType, or
// against commander_id for attack sounds. The lists without a probability are played without a
// roll.
struct RTSBattleSoundTroop {
    void Fields(auto&& field) {
        field("id", id);
        field("attack", attack);
        field("die", die);
        field("send_troop", send_troop);
        field("attacking", attacking);
        field("attacked", attacked);
        field("retreat", retreat);
        field("destroy_building", destroy_building);
        field("signal_dub", signal_dub);
    }
    int32_t id = 0;
    RTSBattleSoundAttack attack;
    RTSBattleSoundTroopDie die;
    std::vector<std::string> send_troop;
    RTSBattleSoundTroopAttacking attacking;
    RTSBattleSoundTroopAttacked attacked;
    std::vector<std::string> retreat;
    std::vector<std::string> destroy_building;
    std::vector<std::string> signal_dub;
};

struct RTSBattleSoundTower {
    void Fields(auto&& field) {
        field("id", id);
        field("attack", attack);
    }
    int32_t id = 0;
    RTSBattleSoundAttack attack;
};

// music is the effect and may overlap other sounds; dub is the voice line and waits for the gate.
struct RTSBattleSoundSkill {
    void Fields(auto&& field) {
        field("id", id);
        field("music", music);
        field("dub", dub);
    }
    int32_t id = 0;
    std::vector<std::string> music;
    std::vector<std::string> dub;
};

// Minimum game seconds between two death sounds of the same group, measured from the last one that
// really played.
struct RTSBattleSoundDieMusicInterval {
    void Fields(auto&& field) {
        field("solider_rocket", solider_rocket);
        field("heli_tank", heli_tank);
        field("building", building);
    }
    float solider_rocket = 0;
    float heli_tank = 0;
    float building = 0;
};

struct RTSBattleSoundConst {
    void Fields(auto&& field) {
        field("die_music_interval", die_music_interval);
        field("attacking_attacked_music_interval", attacking_attacked_music_interval);
        field("destroy_building_music_interval", destroy_building_music_interval);
    }
    RTSBattleSoundDieMusicInterval die_music_interval;
    // One interval for both attacking and attacked lines, which share a timer.
    float attacking_attacked_music_interval = 0;
    float destroy_building_music_interval = 0;
};

/// The sound file "ui/scene/rtsbattle/RTSBattle_music_config".
struct RTSBattleSoundConfig {
    static constexpr std::string_view kAssetPath = "ui/scene/rtsbattle/RTSBattle_music_config";

    // The dictionaries are left out on purpose: they are derived from the lists after reading and
    // are no part of the file.
    void Fields(auto&& field) {
        field("troop", troop);
        field("tower", tower);
        field("landmine", landmine);
        field("const_number", const_number);
        field("skill", skill);
    }

    std::vector<RTSBattleSoundTroop> troop;
    std::vector<RTSBattleSoundTower> tower;
    std::string landmine;
    RTSBattleSoundConst const_number;
    std::vector<RTSBattleSoundSkill> skill;
    // Built from the lists by id; a repeated id keeps the first.
    OrderedMap<int32_t, RTSBattleSoundTroop> troop_dict;
    // Holds copies of the list entries, so the lists and dictionaries must be changed together.
    OrderedMap<int32_t, RTSBattleSoundTower> tower_dict;
    OrderedMap<int32_t, RTSBattleSoundSkill> skill_dict;
};

/// Which battle sound plays for an event, if any: a random clip of its list, at most so many tower shots of a type
/// at once, minimum intervals between deaths and voice lines, chance for some, and never two voice lines at once.
/// One battle at a time; times are game seconds.
namespace RTSBattleSoundMgr {

void Init();
/// Parses a configuration in place of the built-in file.
void InitFromText(std::string_view text);
void UnInit();
bool IsLoaded();
// Null before loading. The pointer is owned by the shared state and must not be used after UnInit
// or another load.
const RTSBattleSoundConfig* Config();

void Play(const std::string& sound_name, bool reset, bool loop, float weak_bg_time);
std::string RandomMusic(const std::vector<std::string>& music_list);
// The play functions of this group return without telling whether anything sounded; limits and
// empty lists end in silence.
void PlayTroopAttackSound(int32_t commander_id, bool is_attacker, int32_t uuid, EnumRTSBattleAttackSoundType type);
void TroopStopAttack(EnumAICharacterType character_type, bool is_attacker, int32_t uuid);
void PlayTowerAttackSound(int32_t tower_type, int32_t uuid, EnumRTSBattleAttackSoundType type);
// Has an effect only for a tower whose attack sound took a slot; a repeated call does nothing.
void TowerStopAttack(int32_t tower_type, int32_t uuid);
void PlayLandmineShotSound();
void PlayTroopDieSound(EnumAICharacterType type);
void PlayBuildingDieSound(int32_t game_building_id);
void PlaySkillSound(int32_t skill_type);
bool IsDubPlaying();
// Starts the line even if another one is playing and returns false only for an empty name.
bool PlayDub(const std::string& name);
void PlaySendTroopSound(EnumAICharacterType type);
void PlayTroopRetreatSound(EnumAICharacterType type);
void PlaySignalSkillDub(EnumAICharacterType type);
void PlaySkillDub(int32_t skill_type);
void PlayTroopAttackingDub(EnumAICharacterType type);
// Silent for a troop without an entry, while the other troop voice functions throw for it unless a
// line is already playing.
void PlayTroopAttackedSound(EnumAICharacterType type);
void PlayDestroyBuildingSound(EnumAICharacterType type);

}  // namespace RTSBattleSoundMgr
}  // namespace kavo::battle
