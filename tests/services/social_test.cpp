/*
 * Tests the social manager through Lua and CGameCenter directly, with answers read from a JSON
 * file and outgoing calls recorded in another. The fixture gives scripts a global manager and a
 * callback, Hear, that turns each result into text. Ask runs one call, lets a few frames pass and
 * returns everything the callbacks got, so a missing or repeated callback shows in the compared
 * text.
 */
#include "platform/engine/auto_rotation.h"
#include "services/services_test.h"
#include "services/social/c_game_center.h"

namespace kavo::test {
namespace {

// A member without outer braces, because Answers adds them; further members can be appended after
// a comma.
constexpr const char* kLogin = R"("LogIn": {"body": {"access_token": "t", "user_id": "7"}})";

class Social : public GameTest {
protected:
    Social() {
        settings::Set("sdk.record_file", (m_data / "calls.jsonl").string());
        // Results are indexed from 0 up to Length - 1. An array inside a result is written as its
        // length, so three recipients become "#3".
        RunLua(R"(
            social, heard = FacebookSDKManager.GetInstance(), {}
            function Hear(result)
                local words = {}
                for i = 0, result.Length - 1 do
                    words[i + 1] = type(result[i]) == "userdata" and "#" .. result[i].Length or tostring(result[i])
                end
                heard[#heard + 1] = table.concat(words, ",")
            end
        )");
    }

    void Answers(const std::string& members) {
        settings::Set("sdk.social_file", m_content.Write("social.json", "{" + members + "}").string());
    }

    /// What the script's callbacks get after that call.
    std::string Ask(const std::string& call) {
        // The list is emptied in the same script as the call, so a callback that fires at once is
        // still caught.
        RunLua("heard = {} social:" + call);
        Step(4);
        return RunLua("return table.concat(heard, ' | ')").AsText();
    }
};

TEST_F(Social, AnAutomaticLoginLoadsWhatTheProfileHoldsAndLogoutForgetsIt) {
    // The faulty entries are on purpose. Of five friends, the repeated id 1, the one without a
    // name and the bare 3 are dropped, which leaves two. The request without any fields is dropped
    // as well.
    Answers(kLogin + std::string(R"(, "Get /me": {"body": {
        "id": "8", "name": "Ann", "email": 5, "picture": {"data": {"url": "me.png"}},
        "friends": {"data": [{"id": "1", "name": "Bo", "picture": {"data": {"url": "bo.png"}}},
                             {"id": "1", "name": "Twin"}, {"id": "2"}, 3, {"id": "4", "name": "Cy", "picture": []}]},
        "apprequests": {"data": [{}, {"id": "r", "created_time": "1970-01-02T00:00:00+0000", "from": {"id": "1"}}]}}})"));

    EXPECT_EQ(Ask("LoginAutomatically(Hear)"), "true,0,");
    // The id stays the "7" of the login although the profile says "8". An email that is not text
    // becomes "", and one day after the epoch is 86400 seconds.
    RunLua(R"(
        assert(social.Id == "7" and social.Token == "t" and social.ValidPermissions[2] == "user_friends")
        assert(social.Name == "Ann" and social.Email == "" and social.PictureUrl == "me.png")
        assert(social.Friends.Length == 2 and tostring(social.Friends[0]) == "id : 1 , name : Bo\nurl : bo.png")
        local request = social.InviteRequests[0]
        assert(social.InviteRequests.Length == 1 and request.FromId == "1" and request.CreatedDateTime == 86400)
        social:Logout()
        assert(not social.IsLogined and social.Token == nil and social.Name == "" and social.Friends.Length == 0)
    )");
}

TEST_F(Social, EveryFailureIsReportedOnce) {
    Answers(R"("LogIn": {"cancelled": true})");
    // A cancelled automatic login reports 2, while the same answer to a login that the player
    // asked for reports 3.
    EXPECT_EQ(Ask("LoginAutomatically(Hear)"), "false,2,");
    EXPECT_EQ(Ask("Login(Hear)"), "false,3,");

    // When an answer holds both an error and a cancellation, the error wins and its text is passed
    // on.
    Answers(kLogin + std::string(R"(, "Get /me": {"error": "down", "cancelled": true}, "ShareLink": {"body": ""})"));
    EXPECT_EQ(Ask("LoginAutomatically(Hear)"), "false,2,down");
    EXPECT_EQ(Ask("ShareLink('https://example.com', Hear)"), "false,4,");

    RunLua("social:Disable()");
    EXPECT_EQ(Ask("UpdateAllProfile(Hear)"), "false,2,");
    EXPECT_EQ(Ask("InviteFriends('hi', Hear)"), "false,2,,0,nil");
}

TEST_F(Social, AppRequestsAreFilteredOnlyWithoutRecipients) {
    Answers(R"("SendAppRequest": {"body": {"request": "r", "to": "1,2,3"}})");
    EXPECT_EQ(Ask("NotifyGameFriends('hi', Hear, {'1'}, 'title', 'data')"), "true,0,,r,#3");
    Answers(R"("SendAppRequest": {"cancelled": true})");
    EXPECT_EQ(Ask("InviteFriends('hi', Hear, nil, 'title', 'data')"), "false,3,,0,nil");

    // The recorded order is data before title, the reverse of the script's call. The filter
    // app_non_users appears just where no recipients were given.
    EXPECT_THAT(RecordedCalls(m_data / "calls.jsonl", "social"),
                ElementsAre(R"(SetShareDialogMode["Feed"])", R"(SendAppRequest["hi",["1"],null,"data","title"])",
                            R"(SendAppRequest["hi",null,["app_non_users"],"data","title"])"));
}

TEST_F(Social, FriendsPicturesComeAsFarAsTheyCan) {
    const auto entry = [](int id) {
        return fmt::format(R"({{"id": "{}", "name": "n", "first_name": "f", "picture": {{"data": {{"url": "u"}}}}}})",
                           id);
    };
    // Friends 1, 2 and 3 are complete, and the file has no picture for 2. So two pictures arrive,
    // the overall result is false, and the failed index is 1, counted from 0.
    Answers(fmt::format(R"("Get /me/friends": {{"body": {{"data": [{}, {}, {{"id": "9", "name": "n"}}, null, {}]}}}},
                           "Get /1/picture": {{"body": "png", "picture": "texture/loading_logo_icon"}},
                           "Get /3/picture": {{"body": "png", "picture": "texture/loading_logo_icon"}})",
                        entry(1), entry(2), entry(3)));
    Ask("UpdateFriendsProfileOnly()");

    EXPECT_EQ(Ask("GetFriendsPicture(function(ok, pictures) heard = {tostring(ok), pictures.Count} end)"), "false | 2");
    EXPECT_TRUE(m_log.Contains("failed task index : 1"));
}

TEST_F(Social, CancelledTasksAndThoseOfAClosedStateCallNobody) {
    Answers(kLogin);
    // All three calls run in one script, before any frame, so the cancellation comes ahead of the
    // answers.
    EXPECT_EQ(Ask("LoginAutomatically(Hear) social:Login(Hear) social:CancelAllTask()"), "");
    EXPECT_FALSE(m_log.Contains("update user profile failed"));

    RunLua("social:Login(Hear)");
    // Destroys the Lua state while the login is pending. Its answer arrives in the next step and
    // must not reach the callback that is gone.
    m_lua.reset();
    Step();
    EXPECT_TRUE(m_log.Contains("lua state is destroyed"));
    EXPECT_THAT(m_log.Lines(console::Level::Exception), IsEmpty());
}

TEST_F(Social, GameCenterFinishesAFailedLoginAndNoticesAnotherPlayer) {
    CGameCenter::LogIn();
    Step();
    // Done means that the attempt has ended, not that it succeeded.
    EXPECT_TRUE(CGameCenter::IsLogInDone());
    EXPECT_FALSE(CGameCenter::OpenAchievement());
    EXPECT_FALSE(CGameCenter::IsUserChanged());
    CGameCenter::ReportScore(5);
    Step();
    EXPECT_THAT(m_log.Lines(), ElementsAre("Authenticate fail", "report score fail", "report score 5 of Quorl7 fail"));
    EXPECT_FALSE(engine::Screen::g_auto_rotation.m_landscape_left);

    // From here on a player is present, where the failed login had found none, and that counts as
    // a change of user.
    settings::Set("sdk.game_center_player", "ann");
    CGameCenter::OpenLeaderBoard();
    Step();
    EXPECT_TRUE(CGameCenter::IsUserChanged());
    EXPECT_EQ(RecordedCalls(m_data / "calls.jsonl", "game_services").back(), "ShowLeaderboard[]");
}

}  // namespace
}  // namespace kavo::test
