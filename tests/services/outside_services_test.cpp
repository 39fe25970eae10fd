/*
 * Drives the wrappers round outside services, from attribution and analytics to ads, links and
 * device ids, and compares the calls that reach each service with exact texts. Calls gives the
 * recorded calls of one service. Several wrappers wait for something first, such as an Init, a
 * switch or the end of the loading, so the tests also call too early and expect no trace of it.
 */
#include "core/bus/msg_manager.h"
#include "core/config/android_setting.h"
#include "core/config/external_lib.h"
#include "core/config/util_user_data.h"
#include "core/time/timer_manager.h"
#include "platform/engine/clock.h"
#include "platform/engine/dispatcher.h"
#include "platform/script/module.h"
#include "services/ads/max_sdk_util.h"
#include "services/analytics/firebase_util.h"
#include "services/analytics/stat_adjust.h"
#include "services/analytics/stat_facebook.h"
#include "services/analytics/stat_model.h"
#include "services/device/kavo_udid.h"
#include "services/links/notification_util.h"
#include "services/links/proxy_deep_link_manager.h"
#include "services/services_test.h"

namespace kavo::test {
namespace {

using OutsideServices = ServicesTest;

TEST_F(OutsideServices, EventsReachAttributionAndTheSocialNetworkAndAreEchoed) {
    UtilUserData::SetUserId(7);
    // Game time is in milliseconds and is sent in seconds: 5000 becomes the "5" in the player's
    // parameters.
    TimerManager::SetGameTime(5000);
    StatFacebook::LogEvent("too early");
    StatFacebook::Init();
    Step(1, 0);

    settings::Set("sdk.attribution_enabled", "false");
    StatAdjust::TrackTokenName("disabled", {});
    settings::Set("sdk.attribution_enabled", "true");
    // An action name without a token sends nothing, just like the disabled call before it.
    StatAdjust::TrackActionName("Unknown", {});
    StatAdjust::TrackActionName("Purchase", StatAdjust::EventParams{{"level", "3"}, {"name", "x"}});
    StatAdjust::TrackCustomEvent({{"GuideLog", "[Step]"}});
    StatAdjust::TrackRevenueToken("r", 4.99, "USD", "cert", "500gems99");
    StatFacebook::LogPurchase(4.99f, "USD", {{"gems", 5}});

    const std::string player = R"(["kavo_uid","7"],["uid","7"],["time","5"])";
    EXPECT_THAT(Calls("attribution"),
                ElementsAre(R"(Track["k3fq8w",[)" + player + R"(,["level","3"],["name","x"]]])",
                            R"(Track["m7xd2r",[)" + player + R"(,["GuideLog","[Step]"]]])",
                            R"(Track["r",[["productID","500gems99"],["transactionID","cert"],["kavo_uid","7"]],)"
                            R"(4.99,"USD","cert"])"));
    EXPECT_THAT(Calls("social"), ElementsAre("Initialize[]", "ActivateApp[]", testing::StartsWith("LogPurchase[4.9")));
    ASSERT_TRUE(RunUntil([&] { return OperationLog().size() >= 4; }, 0));
    EXPECT_THAT(OperationLog(),
                ElementsAre(R"(TrackMATAction[Adjust]token:k3fq8w, param:{"level":3,"name":"x"})",
                            "TrackMATAction[Adjust]CustomEvent:[Step],", "TrackMATAction[Adjust]iap:4.99",
                            "TrackMATAction[Facebook]:Purchase:4.99"));
}

TEST_F(OutsideServices, AnalyticsEventsWaitForTheSwitchAndTheServiceAndDropOddValues) {
    FirebaseUtil::CanLogEvent = true;
    FirebaseUtil::Init();
    FirebaseUtil::LogEvent("too early");
    ASSERT_TRUE(RunUntil(&FirebaseUtil::IsAvailable, 0));

    FirebaseUtil::LogEvent("one", {{"a", 1.5}});
    // A truth value is dropped, and an event that loses its last parameter this way is not sent at
    // all. One given an empty table is: odd vanishes, two keeps b, and empty goes out.
    FirebaseUtil::LogEvent("odd", {{"a", true}});
    FirebaseUtil::LogEvent("two", {{"a", true}, {"b", "text"}});
    FirebaseUtil::LogEvent("empty", Params::New());
    FirebaseUtil::LogLogin();
    FirebaseUtil::CanLogEvent = false;
    FirebaseUtil::LogEvent("off");

    EXPECT_THAT(Calls("analytics"), ElementsAre("CheckDependencies[]", "RequestInstanceId[]", "RequestPushToken[]",
                                                R"(LogEvent["one","a",1.5])", R"(LogEvent["two",{"b":"text"}])",
                                                R"(LogEvent["empty",{}])", R"(LogEvent["login"])"));
}

TEST_F(OutsideServices, ThePushTokenReachesTheLatestScriptOnTheMainThread) {
    settings::Set("sdk.push_token", "push-1");
    script::Bindings()
        .Namespace("Test")
        .Static("AskToken", &NotificationUtil::ServerNotification)
        .Static("IsMainThread", &engine::Dispatcher::IsMainThread);
    // The second AskToken replaces the first, so just Hear is called when the token comes, and it
    // must run on the main thread.
    RunLua(R"(
        heard = ""
        function Hear(token) heard = heard .. token .. tostring(Test.IsMainThread()) end
        Test.AskToken(function() heard = "replaced" end)
        Test.AskToken(Hear)
    )");
    FirebaseUtil::Init();

    ASSERT_TRUE(RunUntil([&] { return m_log.Contains("GetAndSendNotiToken success"); }, 0));
    // Once the token is known, asking again answers at once, which appends the second push-1true.
    EXPECT_EQ(RunLua("Test.AskToken(Hear) return heard").AsText(), "push-1truepush-1true");
}

TEST_F(OutsideServices, AdsKeepOneStartHandlerAndShowOnlyWhatIsLoaded) {
    std::string events;
    const Action not_ready = [&] { events += "not_ready "; };
    // Before Init this does nothing at all; otherwise not_ready would come first in events.
    MaxSDKUtil::ShowInterstitialAd(not_ready);
    // Each handler runs once, so the second takes the place of the first. If they added up, events
    // would begin with first first second.
    for (const char* start : {"first ", "second "}) {
        MaxSDKUtil::Init([&events, start] { events += start; });
        Step();
    }
    EXPECT_THAT(Calls("attribution"), testing::SizeIs(2));
    EXPECT_EQ(Calls("attribution").at(0), R"(Start["pz4hyt8mmnba","Production","Verbose",true,false,true])");

    settings::Set("sdk.ads_available", "true");
    MaxSDKUtil::SetInterstitialAdCallback({}, {}, {}, [&](const std::string&) { events += "hidden"; });
    MaxSDKUtil::LoadInterstitial();
    // The ad is not loaded yet at the first try, which calls not_ready. The frame after it lets
    // the loading finish, and the second try shows the ad.
    for (int i = 0; i < 2; ++i) {
        MaxSDKUtil::ShowInterstitialAd(not_ready);
        Step();
    }
    EXPECT_EQ(events, "first second not_ready hidden");
}

TEST_F(OutsideServices, SupportOpensWithThePlayersDetailsOnceStarted) {
    settings::Set("support.operation_host", "ops.example");
    // The FAQ is asked for before InitAIHelp and leaves no trace in the recorded calls.
    RunLua(R"(
        AIHelpUtil.OpenAIHelpFAQ()
        AIHelpUtil.InitAIHelp()
        AIHelpUtil.OpenAIHelp("Ann", "7", "12", "01", "vip3", "")
    )");

    EXPECT_THAT(Calls("customer_service"),
                ElementsAre(testing::StartsWith("Initialize"),
                            testing::AllOf(testing::StartsWith(R"(SetUser["Ann","7","12","vip3,k12","{\"GM\":)"),
                                           HasSubstr("ops.example")),
                            R"(ShowConversation["BotSupport",null,false])"));
}

TEST_F(OutsideServices, ALaunchLinkReachesTheScriptsOnceAfterTheLoading) {
    // The action is lifted out, and the other parameters go into msg_param as text: 007 keeps its
    // zeros, and x decodes to {"a":1} yet stays a string, not a nested object.
    settings::Set("sdk.launch_link", "kavo://open?id=007&action=gift&x=%7B%22a%22%3A1%7D");
    MsgManager::SetMsgToLuaCbk(script::AsDelegate<Callback<std::string, std::string>>(
        script::Function(RunLua("heard = {} return function(key, text) heard[#heard + 1] = key .. ' ' .. text end"))));
    const auto heard = [&] { return RunLua("return table.concat(heard, '\\n')").AsText(); };
    Step();
    EXPECT_EQ(heard(), "");

    ProxyDeepLinkManager::OnGameLoadFinished();
    ProxyDeepLinkManager::OnGameLoadFinished();
    // Just the first of these links has a usable action. An empty or absent one is ignored, as is
    // a link that comes after UnInit.
    for (const char* link : {"kavo://open?action=1", "kavo://open?action=", "kavo://open?id=1"})
        sdk::DeepLinks::Activate(link);
    ProxyDeepLinkManager::UnInit();
    sdk::DeepLinks::Activate("kavo://open?action=late");

    EXPECT_EQ(heard(), R"(user:action_deep_link_received {"action":"gift","msg_param":{"id":"007","x":"{\"a\":1}"}})"
                       "\n"
                       R"(user:action_deep_link_received {"action":"1"})");
}

TEST_F(OutsideServices, DeviceIdsAreStoredForLaterRunsAndStoredOnesHold) {
    const std::string advertising_id = AndroidSetting::GetIdfa();
    ConfigUtil::Init();
    EXPECT_THAT(advertising_id, testing::Not(IsEmpty()));
    EXPECT_EQ(ExternalLib::DecryptString(ConfigUtil::GetStringField(ConfigType::PU)), advertising_id);

    // The stored id must win over what the device offers now, or the id would change between runs.
    settings::Set("sdk.android_id", "abc");
    m_data.Write("kavoudid.txt", "from an earlier run");
    EXPECT_EQ(KavoUDID::GetUDID(), "from an earlier run");
}

TEST_F(OutsideServices, ADeviceWithoutIdsMakesItsOwnAndKeepsIt) {
    EXPECT_THAT(KavoUDID::GetUDID(), testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
    EXPECT_EQ(files::Read(m_data / "kavoudid.txt"), KavoUDID::GetUDID());
}

TEST_F(OutsideServices, TheLoadTimeRunsUntilTheLoadEndsAndIsNegativeForAnInvalidOne) {
    StatModel::SetValidLoad(true);
    StatModel::SetLoadBeginTime(2);
    // The clock may have moved already, so it is advanced by the difference that makes it read
    // 5.5. With no end set, the total runs from 2 until now: 3.5 seconds, or 3500 ms.
    engine::Time::Advance(5.5 - engine::Time::PreciseRealTime());
    EXPECT_EQ(StatModel::GetLoadTotalTime(), 3500);
    StatModel::SetLoadEndTime(3);
    // The end now fixes the total at 3 - 2 = 1 second, and the invalid load turns its sign, giving
    // -1000.
    StatModel::SetValidLoad(false);
    EXPECT_EQ(StatModel::GetLoadTotalTime(), -1000);
}

}  // namespace
}  // namespace kavo::test
