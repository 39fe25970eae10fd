/*
 * Picks and starts the sounds of battle events from a JSON configuration that is parsed once and
 * indexed by id. Each event function looks up its entry, applies the limits that concern it (tower
 * slots, minimum intervals, a random roll) and hands a randomly picked clip to SoundManager. Voice
 * lines also pass a shared gate, the name of the last one started, so that a new one gives way
 * while that clip still plays. Configuration, timestamps, slots and that name share one static
 * State, which Init or InitFromText must fill before lookups that throw on missing data, and which
 * UnInit clears.
 */
#include "battle/data/rts_battle_sound_mgr.h"

#include "base/error.h"
#include "battle/data/battle_util.h"
#include "battle/data/rts_battle_game_data.h"
#include "core/log/debuger.h"
#include "net/proto/game_tables.pb.h"
#include "platform/engine/clock.h"
#include "platform/engine/random.h"
#include "platform/engine/record.h"
#include "resources/audio/sound_manager.h"
#include "resources/facade/res_mgr.h"

namespace kavo::battle::RTSBattleSoundMgr {
namespace {

struct State {
    std::shared_ptr<RTSBattleSoundConfig> m_sound_info;
    OrderedMap<int32_t, std::set<int32_t>> m_attacker_troop_attack_sound_set;
    OrderedMap<int32_t, std::set<int32_t>> m_defender_troop_attack_sound_set;
    // Tower type to the uuids that hold a sounding slot. PlayTowerAttackSound adds to it and
    // TowerStopAttack removes, so a tower that never reports its stop keeps its slot until UnInit.
    OrderedMap<int32_t, std::set<int32_t>> m_tower_attack_sound_set;
    // In this and the following timestamps -1 means "not played yet", which TooSoon reads as no
    // restriction. Game time 0 is a valid start, so 0 could not serve as the marker.
    float m_solider_rocket_die_sound_last_time = -1;
    float m_heli_tank_die_sound_last_time = -1;
    float m_building_die_sound_last_time = -1;
    float m_attacking_attacked_sound_last_time = -1;
    float m_destroy_building_sound_last_time = -1;
    std::string m_last_dub;
};

// One battle at a time plays sounds; its state lives here between `Init` and `UnInit`.
State& S() {
    static State state;
    return state;
}

float Now() {
    return engine::Time::GameTime();
}

// The interval is half open: with last = 10 and interval = 2, a call at 11.5 is refused and one at
// 12 passes. An interval of 0 holds nothing back.
bool TooSoon(float last, float interval) {
    return last >= 0 && Now() - last < interval;
}

// Strict lookup: without a configuration it throws, where Skill returns null. The reference points
// into the configuration held by State, so it must not be kept across UnInit or a new
// InitFromText.
const RTSBattleSoundTroop& Troop(int32_t id) {
    if (!S().m_sound_info)
        throw MissingObjectError("the battle sounds are not loaded");
    return Require(S().m_sound_info->troop_dict.Find(id), "battle sound of troop " + std::to_string(id));
}

const RTSBattleSoundTower& Tower(int32_t id) {
    if (!S().m_sound_info)
        throw MissingObjectError("the battle sounds are not loaded");
    return Require(S().m_sound_info->tower_dict.Find(id), "battle sound of tower " + std::to_string(id));
}

const RTSBattleSoundSkill* Skill(int32_t id) {
    return S().m_sound_info ? S().m_sound_info->skill_dict.Find(id) : nullptr;
}

void PlayOne(const std::string& name) {
    SoundManager::Play(name, true, false, 0);
}

// An empty list yields an empty name, which PlayDub refuses, so the remembered voice line stays as
// it was.
void DubFrom(const std::vector<std::string>& list) {
    if (IsDubPlaying())
        return;
    PlayDub(RandomMusic(list));
}

// Copies the entries into the dictionary, first one wins: ids 3, 5, 3 leave two entries and log
// one error. Later edits to the list do not reach the copies.
template <class Entry>
void Index(const std::vector<Entry>& list, OrderedMap<int32_t, Entry>& dict, std::string_view what) {
    for (const Entry& entry : list) {
        if (dict.Find(entry.id)) {
            Debuger::LogError("repeated " + std::string(what) +
                              " id in the battle sounds: " + std::to_string(entry.id));
            continue;
        }
        dict[entry.id] = entry;
    }
}

}  // namespace

void Init() {
    const std::optional<std::string> text = ResMgr::LoadText(RTSBattleSoundConfig::kAssetPath);
    if (!text)
        throw TypeError("the battle sound file is not a text: " + std::string(RTSBattleSoundConfig::kAssetPath));
    InitFromText(*text);
}

// Parses and indexes into a separate object and installs it last, so an exception on the way
// leaves the former configuration in use. Timestamps, tower slots and the last voice line are not
// touched here; UnInit resets those.
void InitFromText(std::string_view text) {
    auto config = std::make_shared<RTSBattleSoundConfig>();
    engine::ReadData(engine::ParseJson(text), *config);
    Index(config->troop, config->troop_dict, "troop");
    Index(config->tower, config->tower_dict, "tower");
    Index(config->skill, config->skill_dict, "skill");
    S().m_sound_info = std::move(config);
}

// Assigning a fresh State clears everything at once, so a field added to State is reset without a
// change here as long as it has a default.
void UnInit() {
    S() = State{};
}

bool IsLoaded() {
    return S().m_sound_info != nullptr;
}

const RTSBattleSoundConfig* Config() {
    return S().m_sound_info.get();
}

void Play(const std::string& sound_name, bool reset, bool loop, float weak_bg_time) {
    SoundManager::Play(sound_name, reset, loop, weak_bg_time);
}

// An empty list gives an empty string, which callers take as "nothing to play". The integer Range
// must exclude its upper end, because size() itself would index one past the last clip.
std::string RandomMusic(const std::vector<std::string>& music_list) {
    if (music_list.empty())
        return {};
    return music_list[static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(music_list.size())))];
}

// Tolerant, unlike the functions that go through Troop: a missing configuration, an unknown id or
// an empty list simply stays silent.
void PlayTroopAttackSound(int32_t commander_id, bool, int32_t, EnumRTSBattleAttackSoundType type) {
    if (!S().m_sound_info)
        return;
    const RTSBattleSoundTroop* troop = S().m_sound_info->troop_dict.Find(commander_id);
    if (!troop)
        return;
    const std::string pick =
        RandomMusic(type == EnumRTSBattleAttackSoundType::Shot ? troop->attack.shot : troop->attack.hit);
    if (!pick.empty())
        PlayOne(pick);
}

namespace {
OrderedMap<int32_t, std::set<int32_t>>& GetTroopAttackSoundSet(bool is_attacker) {
    return is_attacker ? S().m_attacker_troop_attack_sound_set : S().m_defender_troop_attack_sound_set;
}
}  // namespace

void TroopStopAttack(EnumAICharacterType character_type, bool is_attacker, int32_t uuid) {
    if (std::set<int32_t>* set = GetTroopAttackSoundSet(is_attacker).Find(static_cast<int32_t>(character_type)))
        set->erase(uuid);
}

// A tower that already holds a slot may sound again; a new one is refused once the type is full.
// With upper_limit 2 and towers 7 and 9 registered, tower 11 is silent while 7 still plays.
void PlayTowerAttackSound(int32_t tower_type, int32_t uuid, EnumRTSBattleAttackSoundType type) {
    const RTSBattleSoundAttack& attack = Tower(tower_type).attack;
    std::set<int32_t>* set = S().m_tower_attack_sound_set.Find(tower_type);
    if (set && !set->contains(uuid) && static_cast<int32_t>(set->size()) >= attack.upper_limit)
        return;
    const std::string pick = RandomMusic(type == EnumRTSBattleAttackSoundType::Shot ? attack.shot : attack.hit);
    if (pick.empty())
        return;
    // General towers play a looping clip, which is why TowerStopAttack has to stop it explicitly.
    // The slot is taken after the empty-clip check, so a silent attack uses none.
    SoundManager::Play(pick, true, BattleUtil::IsGeneralTower(tower_type), 0);
    S().m_tower_attack_sound_set[tower_type].insert(uuid);
}

void TowerStopAttack(int32_t tower_type, int32_t uuid) {
    std::set<int32_t>* set = S().m_tower_attack_sound_set.Find(tower_type);
    if (!set || !set->contains(uuid))
        return;
    // The randomly picked clip is not remembered, so all shot clips of the type are stopped to be
    // sure to hit the looping one.
    if (BattleUtil::IsGeneralTower(tower_type))
        for (const std::string& clip : Tower(tower_type).attack.shot)
            SoundManager::Stop(clip);
    set->erase(uuid);
}

void PlayLandmineShotSound() {
    if (S().m_sound_info)
        PlayOne(S().m_sound_info->landmine);
}

// Two groups keep separate timers: Solider and Rocket share one, Plane and tanks the other, so a
// dying tank does not mute a dying soldier. A type in neither group has no interval.
void PlayTroopDieSound(EnumAICharacterType type) {
    const RTSBattleSoundDieMusicInterval* interval =
        S().m_sound_info ? &S().m_sound_info->const_number.die_music_interval : nullptr;
    const bool human = type == EnumAICharacterType::Solider || type == EnumAICharacterType::Rocket;
    const bool machine = type == EnumAICharacterType::Plane || BattleUtil::IsTank(type);
    if (interval && human && TooSoon(S().m_solider_rocket_die_sound_last_time, interval->solider_rocket))
        return;
    if (interval && machine && TooSoon(S().m_heli_tank_die_sound_last_time, interval->heli_tank))
        return;
    const RTSBattleSoundTroopDie& die = Troop(static_cast<int32_t>(type)).die;
    const float r = engine::Random::Range(0.0f, 1.0f);
    // With a probability of 0.3, a roll of 0.25 plays and 0.4 does not. Written as a negated
    // comparison, it also stays silent for a NaN probability.
    if (!(r <= die.probability))
        return;
    const std::string pick = RandomMusic(die.music);
    if (pick.empty())
        return;
    PlayOne(pick);
    // The timer starts only once a clip has been played, so a failed roll or an empty list does
    // not delay the next death.
    if (human)
        S().m_solider_rocket_die_sound_last_time = Now();
    else if (machine)
        S().m_heli_tank_die_sound_last_time = Now();
}

void PlayBuildingDieSound(int32_t game_building_id) {
    const float interval = S().m_sound_info ? S().m_sound_info->const_number.die_music_interval.building : 0;
    if (TooSoon(S().m_building_die_sound_last_time, interval))
        return;
    std::string word;
    const auto* record =
        RTSBattleGameData::GetBuildingRPG() ? RTSBattleGameData::GetBuildingRPGById(game_building_id) : nullptr;
    // Index 10 exists only when the list has at least 11 values, hence the size test. A value of 1
    // there selects "boom_mid".
    const int32_t size = record && record->a_size() > 10 ? record->a(10) : -1;
    if (size == 0)
        word = "high";
    else if (size == 1)
        word = "mid";
    else if (size == 2)
        word = "small";
    PlayOne("boom_" + word);
    S().m_building_die_sound_last_time = Now();
}

// Skips the voice line gate and does not set m_last_dub, so a skill's effect can sound over a
// voice line.
void PlaySkillSound(int32_t skill_type) {
    if (const RTSBattleSoundSkill* skill = Skill(skill_type)) {
        const std::string pick = RandomMusic(skill->music);
        if (!pick.empty())
            PlayOne(pick);
    }
}

bool IsDubPlaying() {
    return !S().m_last_dub.empty() && SoundManager::IsPlaying(S().m_last_dub);
}

// Does not ask whether another line is playing; callers check IsDubPlaying first. The name stored
// here is what that check looks at next.
bool PlayDub(const std::string& name) {
    if (name.empty())
        return false;
    PlayOne(name);
    S().m_last_dub = name;
    return true;
}

// The gate is tested before the lookup, so while a line plays neither the list nor the troop's
// existence matters.
void PlaySendTroopSound(EnumAICharacterType type) {
    if (!IsDubPlaying())
        DubFrom(Troop(static_cast<int32_t>(type)).send_troop);
}

void PlayTroopRetreatSound(EnumAICharacterType type) {
    if (!IsDubPlaying())
        DubFrom(Troop(static_cast<int32_t>(type)).retreat);
}

void PlaySignalSkillDub(EnumAICharacterType type) {
    if (!IsDubPlaying())
        DubFrom(Troop(static_cast<int32_t>(type)).signal_dub);
}

void PlaySkillDub(int32_t skill_type) {
    if (IsDubPlaying())
        return;
    if (const RTSBattleSoundSkill* skill = Skill(skill_type))
        DubFrom(skill->dub);
}

namespace {
// Needs a loaded configuration, which both callers establish first. Attacking and attacked lines
// share one timer: after a line at 20 with interval 5, neither kind plays before 25. The roll
// precedes the pick, and the timer moves only if PlayDub accepted a clip.
void ChanceDub(const RTSBattleSoundChance& chance) {
    const float interval = S().m_sound_info->const_number.attacking_attacked_music_interval;
    if (TooSoon(S().m_attacking_attacked_sound_last_time, interval))
        return;
    const float r = engine::Random::Range(0.0f, 1.0f);
    if (r <= chance.probability && PlayDub(RandomMusic(chance.music)))
        S().m_attacking_attacked_sound_last_time = Now();
}
}  // namespace

void PlayTroopAttackingDub(EnumAICharacterType type) {
    if (IsDubPlaying())
        return;
    ChanceDub(Troop(static_cast<int32_t>(type)).attacking);
}

void PlayTroopAttackedSound(EnumAICharacterType type) {
    // Being attacked is tolerated for a type without an entry, whereas PlayTroopAttackingDub
    // throws in that case.
    if (!S().m_sound_info || !S().m_sound_info->troop_dict.Find(static_cast<int32_t>(type)))
        return;
    if (IsDubPlaying())
        return;
    ChanceDub(Troop(static_cast<int32_t>(type)).attacked);
}

void PlayDestroyBuildingSound(EnumAICharacterType type) {
    if (IsDubPlaying())
        return;
    // This lookup must stay ahead of the interval test: it throws when no configuration is loaded,
    // which makes the dereference below valid.
    const RTSBattleSoundTroop& troop = Troop(static_cast<int32_t>(type));
    if (TooSoon(S().m_destroy_building_sound_last_time, S().m_sound_info->const_number.destroy_building_music_interval))
        return;
    if (PlayDub(RandomMusic(troop.destroy_building)))
        S().m_destroy_building_sound_last_time = Now();
}

}  // namespace kavo::battle::RTSBattleSoundMgr
