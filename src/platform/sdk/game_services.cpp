/*
 * Records calls to the player account and answers them through the dispatcher. The signed-in
 * player is one string, and a completion reports success when that string is not empty.
 */
#include "platform/sdk/game_services.h"

#include "base/settings.h"
#include "platform/engine/dispatcher.h"
#include "platform/sdk/call_record.h"

namespace kavo::sdk::GameServices {
namespace {

constexpr std::string_view kService = "game_services";

std::string g_player;

// The sign-in state is read when the posted work runs, not when it is posted.
void CompleteLater(Completion completion) {
    engine::Dispatcher::Post([completion = std::move(completion)] { completion(IsAuthenticated()); });
}

}  // namespace

void Authenticate(Completion completion) {
    RecordCall(kService, "Authenticate");
    // Posted ahead of the completion, which would otherwise report the state from before the
    // player was set.
    engine::Dispatcher::Post([] { g_player = settings::Text("sdk.game_center_player"); });
    CompleteLater(std::move(completion));
}

bool IsAuthenticated() {
    return !g_player.empty();
}

std::string LocalUserId() {
    return g_player;
}

void ShowLeaderboard() {
    RecordCall(kService, "ShowLeaderboard");
}

void ShowAchievements() {
    RecordCall(kService, "ShowAchievements");
}

void ReportProgress(const std::string& achievement_id, double percent, Completion completion) {
    RecordCall(kService, "ReportProgress", {achievement_id, percent});
    CompleteLater(std::move(completion));
}

void ReportScore(int64_t score, const std::string& leaderboard_id, Completion completion) {
    RecordCall(kService, "ReportScore", {score, leaderboard_id});
    CompleteLater(std::move(completion));
}

}  // namespace kavo::sdk::GameServices
