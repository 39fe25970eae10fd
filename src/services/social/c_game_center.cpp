#include "services/social/c_game_center.h"

#include <utility>

#include <fmt/format.h>

#include "base/console.h"
#include "platform/engine/auto_rotation.h"
#include "platform/sdk/game_services.h"

namespace kavo::CGameCenter {
namespace {

namespace service = sdk::GameServices;

enum class Operation { OpenLeaderboard, LogIn, FinishAchievement, ReportScore, None };

constexpr const char* m_leaderboard_id = "Quorl7";
constexpr double kComplete = 100;

Operation m_operator = Operation::None;
std::string m_achievement_id;
int64_t m_leaderboard_score = 0;
bool m_is_authencated = false;
std::string m_last_user;
bool m_app_starting = true;

}  // namespace

bool LogIn() {
    m_app_starting = true;
    m_operator = Operation::LogIn;
    m_is_authencated = false;
    service::Authenticate(&GameCenterCallBack);
    return true;
}

bool IsLogInDone() {
    return m_is_authencated;
}

bool OpenLeaderBoard() {
    m_operator = Operation::OpenLeaderboard;
    service::Authenticate(&GameCenterCallBack);
    return true;
}

bool OpenAchievement() {
    if (!service::IsAuthenticated())
        return false;
    service::ShowAchievements();
    return true;
}

bool FinishAchievement(const std::string& id) {
    m_operator = Operation::FinishAchievement;
    m_achievement_id = id;
    service::ReportProgress(id, kComplete, &GameCenterCallBack);
    return true;
}

bool ReportScore(int64_t score) {
    m_operator = Operation::ReportScore;
    m_leaderboard_score = score;
    service::ReportScore(score, m_leaderboard_id, &GameCenterCallBack);
    return true;
}

std::string GetLocalUser() {
    return service::LocalUserId();
}

bool IsUserChanged() {
    if (std::exchange(m_app_starting, false))
        SetLastUser();
    return GetLocalUser() != m_last_user;
}

void SetLastUser() {
    m_last_user = GetLocalUser();
}

void GameCenterCallBack(bool success) {
    const std::string outcome = success ? " ok" : " fail";
    switch (std::exchange(m_operator, Operation::None)) {
        case Operation::OpenLeaderboard:
            console::Log("Authenticate" + outcome);
            if (success)
                service::ShowLeaderboard();
            break;
        case Operation::LogIn:
            m_is_authencated = true;
            console::Log("Authenticate" + outcome);
            if (success)
                console::Log("local user id:" + GetLocalUser());
            break;
        case Operation::FinishAchievement:
            console::Log("finish achievement " + m_achievement_id + outcome);
            break;
        case Operation::ReportScore:
            if (!success)
                console::Log("report score fail");
            console::Log(fmt::format("report score {} of {}{}", m_leaderboard_score, m_leaderboard_id, outcome));
            break;
        case Operation::None:
            break;
    }
    engine::Screen::g_auto_rotation = {.m_landscape_left = false, .m_landscape_right = false};
}

}  // namespace kavo::CGameCenter
