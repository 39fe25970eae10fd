#pragma once

#include <cstdint>
#include <string>

/// The player's platform account, the game's one leaderboard, and achievements. Requests give true at once and end in
/// `GameCenterCallBack`, which takes every completion for that of the latest request.
namespace kavo::CGameCenter {

bool LogIn();
/// True after a failed login too.
bool IsLogInDone();

bool OpenLeaderBoard();
/// False while the player is not signed in.
bool OpenAchievement();
bool FinishAchievement(const std::string& id);
bool ReportScore(int64_t score);
inline bool ResetAchiement() {
    return true;
}

std::string GetLocalUser();
/// Since `SetLastUser`. The first call after the start or a `LogIn` only remembers the player.
bool IsUserChanged();
void SetLastUser();

/// Also keeps the screen upright, which the platform's own views may have changed.
void GameCenterCallBack(bool success);

}  // namespace kavo::CGameCenter
