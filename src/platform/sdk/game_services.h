#pragma once

#include <cstdint>
#include <functional>
#include <string>

/// The platform's player account, with its leaderboards and achievements. Completions come in a later frame. The
/// stand-in records each call and signs in the player of the setting "sdk.game_center_player", if there is one.
namespace kavo::sdk::GameServices {

using Completion = std::function<void(bool success)>;

void Authenticate(Completion completion);
bool IsAuthenticated();
/// Empty until the player is signed in.
std::string LocalUserId();

void ShowLeaderboard();
void ShowAchievements();
void ReportProgress(const std::string& achievement_id, double percent, Completion completion);
void ReportScore(int64_t score, const std::string& leaderboard_id, Completion completion);

}  // namespace kavo::sdk::GameServices
