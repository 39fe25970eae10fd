#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/ordered_map.h"
#include "fight/sync/stat_event.h"

/// The prologue's new-player funnel: each step the player reaches goes to the attribution service as a custom event.
namespace kavo::KavoGame {

/// Never filled nor sent.
struct CreateUIDJsonParam {
    int64_t ctime = 0;
    int32_t user_type = 0;
    int32_t device_level = 0;
};

namespace Stat {

inline constexpr const char* STAT_INDEX = "statIndex_";

/// Sends one step as "[NewHandTrack][" + its member name + "]" under "GuideLog". The value is not used.
void TrackFacebookEvent(StatEvent statEvent, std::optional<float> valueToSum = std::nullopt);
void TrackEventAlpha(StatEvent statEvent, std::optional<float> valueToSum = std::nullopt);
std::string GetKey(StatEvent statEvent);

/// Seconds from a timeline's start to its reported steps: group A and the videos, then group B.
const OrderedMap<StatEvent, float>& StatEventDelayTime();
const OrderedMap<StatEvent, float>& BTestStatEventDelayTime();

/// The stored funnel user id, made once.
void InitUID();
const std::string& GetUID();
/// The host's forced group, else the stored one, drawn on first use.
int32_t GetABTest();
int32_t IsRPG2Boss();
/// Every caller that picks between variants therefore takes B.
inline bool IsBTest() {
    return true;
}
inline int32_t IsOpenBattleSuccessView() {
    return 0;
}
inline int32_t GetRPG2MapId() {
    return 5;
}
inline int32_t GetRPG3MapId() {
    return 6;
}

}  // namespace Stat
}  // namespace kavo::KavoGame
