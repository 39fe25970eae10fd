/*
 * Reports funnel steps as custom analytics events, gives the times at which timelines report them,
 * and keeps the player's funnel id and variant draws in the stored preferences. A preference is
 * written when its key is missing and read from then on, so an install keeps its id and its draws.
 * InitUID has to run before GetUID gives a usable id.
 */
#include "fight/ui/guide/stat.h"

#include "base/logic/random.h"
#include "base/uuid.h"
#include "fight/view/fight_settings.h"
#include "platform/engine/clock.h"
#include "platform/engine/preferences.h"
#include "platform/engine/value.h"
#include "services/analytics/stat_adjust.h"

namespace kavo::KavoGame::Stat {
namespace {

constexpr const char* kUidKey = "QuillfenUID";
constexpr const char* kABTestKey = "ABTest";
constexpr const char* kRPG2BossKey = "RPG2Boss";

/// The stored funnel user id, once read or made.
std::string _uid;

/// A coin stored on first use and kept from then on.
int32_t StoredCoin(const char* key) {
    namespace Preferences = engine::Preferences;
    // Drawing happens once per key; later calls skip it and read the stored 0 or 1.
    if (!Preferences::HasKey(key)) {
        KavoGame::SubtractiveRandom coin(static_cast<int32_t>(engine::Time::UnixMilliseconds() / 1000));
        // A draw of exactly 0.5 stores 0, since the comparison is strict.
        Preferences::SetInt(key, coin.NextDouble() > 0.5 ? 1 : 0);
    }
    return Preferences::GetInt(key);
}

}  // namespace

void TrackFacebookEvent(StatEvent statEvent, std::optional<float> /*valueToSum*/) {
    Params param = Params::New();
    // The member's name goes out as text, so renaming a StatEvent member changes what is reported.
    param.Set("GuideLog", "[NewHandTrack][" + EnumName(statEvent) + "]");
    StatAdjust::TrackCustomEvent(param);
}

void TrackEventAlpha(StatEvent statEvent, std::optional<float> valueToSum) {
    TrackFacebookEvent(statEvent, valueToSum);
}

std::string GetKey(StatEvent statEvent) {
    // The key carries the enum's number, so a member with value 7 gives "statIndex_7" and
    // renumbering members changes their keys.
    return STAT_INDEX + std::to_string(static_cast<int32_t>(statEvent));
}

const OrderedMap<StatEvent, float>& StatEventDelayTime() {
    static const OrderedMap<StatEvent, float> table{
        {StatEvent::VIDEO1_SHOT1_MASK, 3.0f},
        {StatEvent::VIDEO1_SHOT2_KILL, 9.0f},
        {StatEvent::VIDEO1_SHOT3_OPEN, 11.7f},
        {StatEvent::VIDEO1_SHOT4_CASH, 13.4f},
        {StatEvent::VIDEO2_SHOT1_LEAVE_BANK, 3.0f},
        {StatEvent::VIDEO2_SHOT2_GRAB_CAR, 11.2f},
        {StatEvent::VIDEO3_SHOT1_DRIVING_1, 5.0f},
        {StatEvent::VIDEO3_SHOT1_DRIVING_2, 10.0f},
        {StatEvent::VIDEO3_SHOT2_GARAGE_TALKING_1, 16.0f},
        {StatEvent::BEGIN_WAREHOUSE_MEETING, 4.0f},
        {StatEvent::WAREHOUSE_MEETING_TALKING_P1, 5.0f},
        {StatEvent::WAREHOUSE_MEETING_TALKING_P2, 10.0f},
        {StatEvent::WAREHOUSE_MEETING_TALKING_P3, 15.0f},
        {StatEvent::WAREHOUSE_MEETING_TALKING_P4, 20.0f},
        {StatEvent::WAREHOUSE_MEETING_TALKING_P5, 25.0f},
        {StatEvent::WAREHOUSE_MEETING_TALKING_P6, 30.0f},
    };
    return table;
}

const OrderedMap<StatEvent, float>& BTestStatEventDelayTime() {
    // Unlike the other table, this one has the garage talk at 21 seconds instead of 16 and has no
    // P5 or P6.
    static const OrderedMap<StatEvent, float> table{
        {StatEvent::BEGIN_WAREHOUSE_MEETING, 4.0f},       {StatEvent::WAREHOUSE_MEETING_TALKING_P1, 5.0f},
        {StatEvent::WAREHOUSE_MEETING_TALKING_P2, 10.0f}, {StatEvent::WAREHOUSE_MEETING_TALKING_P3, 15.0f},
        {StatEvent::WAREHOUSE_MEETING_TALKING_P4, 20.0f}, {StatEvent::VIDEO3_SHOT2_GARAGE_TALKING_1, 21.0f},
    };
    return table;
}

void InitUID() {
    namespace Preferences = engine::Preferences;
    if (Preferences::HasKey(kUidKey)) {
        _uid = Preferences::GetString(kUidKey);
        return;
    }
    _uid = RandomUuid();
    Preferences::SetString(kUidKey, _uid);
}

const std::string& GetUID() {
    // Empty until InitUID has run.
    return _uid;
}

int32_t GetABTest() {
    // A setting of -1 means no forced group. A forced group is returned without being stored, so
    // the stored draw is untouched by it.
    if (const FightSettings* settings = HostSettings(); settings && settings->test_ABTest != -1)
        return settings->test_ABTest;
    return StoredCoin(kABTestKey);
}

int32_t IsRPG2Boss() {
    return StoredCoin(kRPG2BossKey);
}

}  // namespace kavo::KavoGame::Stat
