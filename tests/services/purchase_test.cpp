/*
 * Plays purchases from a Lua script through IapManager, with a store described by a JSON file and
 * a development game server, and checks error codes, messages, requests and the records left on
 * disk. The fixture prepares the store file and a Lua helper; tests that buy call Start first,
 * which initialises IapManager. The answers of the game server are set for each command, and tests
 * move engine time in chosen steps, so that a timeout or a reload falls at a known moment. UnInit
 * followed by Start plays a reload, across which the record file carries the paid purchases.
 */
#include "services/purchase_test.h"

#include "core/bus/msg_manager.h"
#include "core/config/const.h"
#include "core/config/external_lib.h"
#include "core/config/url_replace_model.h"
#include "core/config/util_user_data.h"
#include "services/iap/iap_state.h"
#include "services/iap/payment.h"

namespace kavo::test {
namespace {

using devserver::Answer;
using Kind = PurchaseRecords::Kind;

// One text serves as both transaction id and receipt, so a test can recognise the record by
// either.
IapPurchaseInfo PaidRecord(const std::string& product_id, const std::string& token) {
    IapPurchaseInfo record(IapOrder{product_id});
    record.m_transaction_id = record.m_receipt = token;
    return record;
}

/// The keys that the next start would find.
std::vector<std::string> Stored(Kind kind) {
    // A fresh object reads the file, so the result doesn't depend on the table that IapManager
    // holds in memory. Loading can itself change the file: a damaged entry is reported by the
    // first load and is gone for the second.
    PurchaseRecords records(kind);
    records.Load();
    return records.m_table.Keys();
}

class Purchases : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        // The store file has to be named before Start, because the products come from it when
        // IapManager initialises.
        settings::Set("sdk.store_file", m_content.Write("shop.json", kShop).string());
        // Kept purchases are not credited until the login is over. One test switches this off to
        // hold the crediting back.
        BinDatabase::State().s_login_over = true;
        MsgManager::SetMsgToLuaCbk([this](const std::string& key, const std::string& text) {
            // Messages under other keys are dropped, so that tests can compare the whole list
            // exactly.
            if (key.starts_with("user:"))
                m_messages.push_back(key + " " + text);
        });
        // The project id is passed as text because 9007199254740993 is 2^53 + 1, which a double
        // would round to 9007199254740992. Of the plain numbers, 2, 3, 5 and 6 come back in the
        // request as recharge_type, vip_level, store_type and store_id.
        RunLua(R"(function Buy(product, retry)
            return IapManager.SyncPurchase(product, "9007199254740993", retry, 4, -1, 2, 3, 5, 6, '{"from":"shop"}',
                                           '{"vip_level":9,"gems":1,"offer":"7"}')
        end)");
    }

    void Start() {
        RunLua("IapManager.Init()");
        Step(1, 0);
    }

    /// Gives the two error codes that the script reads afterwards.
    std::string Buy(const std::string& product_id, bool retry = false) {
        // The bool is formatted as true or false, which Lua reads as it stands. The result goes
        // into a global, so that the wait below and the tests can ask for it in later scripts.
        RunLua(fmt::format("purchase = Buy('{}', {})", product_id, retry));
        // EXPECT_TRUE is needed here, since ASSERT_TRUE cannot be used in a function that returns
        // a value. The codes are read after the wait because they belong to a finished purchase.
        EXPECT_TRUE(PlayUntil([&] { return RunLua("return purchase.isDone").AsBool(); }));
        return RunLua("return IapManager.GetLastErrorCode() .. ' ' .. IapManager.GetFailedErrorCode()").AsText();
    }

    // Counts over the whole record file, so confirmations from before a reload in the same test
    // are included.
    int Confirmations() const {
        return static_cast<int>(std::ranges::count_if(
            Calls("store"), [](const std::string& call) { return call.starts_with("ConfirmPendingPurchase"); }));
    }

    void ExpectNothingKept() {
        for (const Kind kind : {Kind::Started, Kind::LastFailed, Kind::AwaitingConfirm})
            EXPECT_THAT(Stored(kind), IsEmpty());
    }

    // Kept in order of arrival and not cleared between purchases: after a delayed crediting, index
    // 0 is the message of the payment and index 1 that of the crediting.
    std::vector<std::string> m_messages;
};

TEST_F(Purchases, AScriptBuysTheServerCreditsAndTheRecordsAreCleared) {
    // The request below must carry this id as need_operate_gem_recharge_uid. Tests that set no id
    // see uid:0 in their messages.
    UtilUserData::SetUserId(77);
    Start();
    // 1000gems99 is not in the store file, so its price reads "0", while the list still has its 13
    // products. The tracking callback stores its argument and then raises an error, which must not
    // spoil the purchase: the codes below are still "0 0".
    RunLua(R"(
        assert(IapManager.GetProductByGems(2200).formattedPrice == "$0.99")
        assert(IapManager.GetProductFormattedPrice("1000gems99") == "0" and IapManager.GetProductList().Length == 13)
        IapManager.OnTrackPurchase = function(json) tracked = json error("a faulty script") end
    )");

    EXPECT_EQ(Buy("100gems99"), "0 0");

    // The store makes up the token, so it is taken from the request before the expected text can
    // be put together.
    const JSONObject sent = RechargeParam(m_game.Requests("gem_recharge").at(0));
    const std::string token = sent["purchase_info"]["purchase_token"].AsString();
    // The custom parameters may add fields but not replace any: "offer" is taken over, whereas
    // vip_level stays 3 and not 9, and gems stays 2200 and not 1. Comparing the text also fixes
    // the order of the fields.
    EXPECT_EQ(sent.ToString(),
              R"({"recharge_type":2,"recharge_info":{"gems":2200,"store_type":5,"store_id":6,"pid":9007199254740993,)"
              R"("need_operate_gem_recharge_uid":77,"extra":{"from":"shop"},"vip_level":3,"offer":"7"},)"
              R"("purchase_info":{"package_name":"com.kavo.bramwick","purchase_token":")" +
                  token + R"(","item_id":"100gems99"}})");
    EXPECT_THAT(m_messages,
                ElementsAre("user:action_purchase_success basic_gems:2200,product_id:100gems99,receipt:" + token));
    EXPECT_THAT(RunLua("return tracked").AsText(), testing::StartsWith(R"({"m_gem_num":2200,"m_store_type":5,)"));
    EXPECT_EQ(Confirmations(), 1);
    ExpectNothingKept();
}

TEST_F(Purchases, ARefusalKeepsThePurchaseUntilARetrySucceedsAndNoLogHoldsItsToken) {
    // The answer stands for every request of this command until the next call of On replaces it.
    m_game.On("gem_recharge", Answer{.m_ret_code = 500});
    Start();
    // Nothing has been paid yet, so there is no purchase to retry. The second code is 37100 and
    // not the 500 that the server would give.
    EXPECT_EQ(Buy("200gems99", /*retry=*/true), "10105 37100");
    EXPECT_EQ(IapManager::g_session.m_purchase_response_seq, -1) << "a retry takes one answer back, record or not";

    EXPECT_EQ(Buy("100gems99"), "10105 500");
    // The paid but uncredited 100gems99 blocks a purchase of another product. The refusal leaves
    // the second code at the 500 of the purchase before it.
    EXPECT_EQ(Buy("200gems99"), "20719 500");
    EXPECT_EQ(Confirmations(), 0);
    // Records awaiting confirmation are keyed by the token of their payment, whereas those of
    // failed purchases are keyed by product id.
    const std::string token = Stored(Kind::AwaitingConfirm).at(0);

    m_game.On("gem_recharge", Answer{});
    EXPECT_EQ(Buy("100gems99", /*retry=*/true), "0 0");
    // The same token as before shows that the retry credits the kept payment instead of charging
    // the player again.
    EXPECT_EQ(RechargeParam(m_game.Requests("gem_recharge").at(1))["purchase_info"]["purchase_token"].str(), token);
    EXPECT_EQ(Confirmations(), 1);
    ExpectNothingKept();

    // The operation log reaches the server with a delay. Without this wait, the search for the
    // token could pass just because the log is still empty.
    ASSERT_TRUE(PlayUntil([&] { return Contains(Join(OperationLog(), "\n"), "ConfirmPendingPurchase"); }));
    EXPECT_FALSE(Contains(Join(OperationLog(), "\n"), token));
    EXPECT_FALSE(m_log.Contains(token));
}

TEST_F(Purchases, ASecondPurchaseWhileTheFirstIsInTheStoreIsRefusedAndTheFirstGoesOn) {
    Start();
    // No frame runs between this call and the next purchase, so the first is still in the store
    // when the second asks.
    RunLua("first = Buy('100gems99', false)");
    EXPECT_THAT(Buy("200gems99"), testing::StartsWith("20719 "));
    ASSERT_TRUE(PlayUntil([&] { return RunLua("return first.isDone").AsBool(); }));
    // The refusal of the second purchase had set this code to 20719; the success of the first must
    // set it back to 0.
    EXPECT_EQ(IapManager::GetLastErrorCode(), 0);
    ASSERT_EQ(m_game.Requests("gem_recharge").size(), 1u);
    EXPECT_EQ(RechargeParam(m_game.Requests("gem_recharge").at(0))["purchase_info"]["item_id"].AsString(), "100gems99");
    EXPECT_EQ(Confirmations(), 1);
    ExpectNothingKept();
}

TEST_F(Purchases, APurchaseThatIsNotPaidIsReportedAndBlocksNothing) {
    Start();
    // The store file declines 300gems99, gives 500gems99 an invalid signature and lacks
    // 1000gems99. The second code stays 0 because the game server is not asked in these cases.
    EXPECT_EQ(Buy("300gems99"), "10110 0");
    EXPECT_EQ(Buy("500gems99"), "10104 0");
    EXPECT_EQ(Buy("1000gems99"), "10104 0");

    EXPECT_TRUE(m_log.Contains("Purchase iap failed: ProductUnavailable"));
    EXPECT_THAT(Stored(Kind::Started), IsEmpty());
    // A failed purchase moves from the started records to the failed ones, in the order of the
    // failures. These do not block a later purchase, as the last line of the test shows.
    EXPECT_THAT(Stored(Kind::LastFailed), ElementsAre("300gems99", "500gems99", "1000gems99"));
    EXPECT_THAT(m_game.Requests("gem_recharge"), IsEmpty());
    EXPECT_EQ(Buy("100gems99"), "0 0");
}

TEST_F(Purchases, TheStoreLayerRefusesAPurchaseBeforeItStartsAndOneOfAProductItDoesNotOffer) {
    std::vector<std::string> failures;
    const auto record = [&](std::string product, PayService::PurchaseError error) {
        failures.push_back(product + " " + EnumName(error));
    };
    PayService::Payment::onPurchaseFailed = record;
    PayService::Payment::LaunchPurchase("100gems99");
    Start();
    // The handler is a single slot, and whatever Start puts there would keep the second failure
    // from this test. So it is set again.
    PayService::Payment::onPurchaseFailed = record;
    PayService::Payment::LaunchPurchase("1000gems99");
    EXPECT_THAT(failures, ElementsAre("100gems99 ServiceNotInit",
                                      testing::AnyOf("1000gems99 ProductNotFound", "1000gems99 ProductUnavailable")));
    // Launching at the store layer goes past IapManager, so no started record is written.
    EXPECT_THAT(Stored(Kind::Started), IsEmpty());
}

TEST_F(Purchases, WithoutAStoreNothingIsSoldUntilOneAppears) {
    const std::string shop = settings::Text("sdk.store_file");
    settings::Set("sdk.store_file", "");
    Start();
    // The purchase ends with an error of its own instead of hanging, and leaves no started record
    // that a later start would have to deal with.
    EXPECT_EQ(Buy("100gems99"), "10102 0");
    EXPECT_THAT(Stored(Kind::Started), IsEmpty());

    settings::Set("sdk.store_file", shop);
    // The second pass checks that initialising again, with the store already there, also finishes
    // and keeps the products.
    for (int i = 0; i < 2; ++i) {
        RunLua("init = IapManager.SyncInit()");
        RunFor(0.3);
        RunLua("assert(init.isDone and not IapManager.IsIniting() and IapManager.HasProduct('100gems99'))");
    }
    EXPECT_EQ(Buy("100gems99"), "0 0");
}

TEST_F(Purchases, AnAnswerAfterFifteenSecondsKeepsThePurchaseAndARestartCreditsIt) {
    m_game.On("gem_recharge", Answer{.m_silent = true});
    Start();
    // Called directly, since the fixture's Buy would wait for the end of a purchase that gets no
    // answer.
    RunLua("Buy('100gems99', false)");
    Step(1, 0);
    // The empty step before lets the payment arrive and the crediting begin. 14.9 seconds are
    // still inside the limit of 15; the next 0.2 make it 15.1 and end the purchase.
    Step(1, 14.9);
    EXPECT_TRUE(IapManager::IsNormalProcessing());
    Step(1, 0.2);
    EXPECT_FALSE(IapManager::IsNormalProcessing());
    EXPECT_EQ(IapManager::GetFailedErrorCode(), -1);

    NetSocketProtocol::ClearRequest();
    IapManager::UnInit();
    // The restart finds the paid record and credits it with operate_gem_recharge. That command is
    // answered, although gem_recharge is still silent.
    Start();
    ASSERT_TRUE(PlayUntil([&] { return m_messages.size() == 2; }));
    EXPECT_EQ(m_messages[1], "user:action_delay_purchase_success uid:0,gem_num:2200");
    // The 6 comes from the script's order, so the record has carried it through the restart.
    EXPECT_EQ(RechargeParam(m_game.Requests("operate_gem_recharge").at(0))["recharge_info"]["store_id"].AsInt(), 6);
    ExpectNothingKept();
}

TEST_F(Purchases, AReloadCreditsAKeptPurchaseAtOnceAndTheStoreConfirmsIt) {
    m_game.On("gem_recharge", Answer{.m_ret_code = 500});
    Start();
    EXPECT_EQ(Buy("100gems99"), "10105 500");

    IapManager::UnInit();
    Start();
    // Sooner than the periodic check of the kept records would take it up.
    Step(5, 0.1);
    // Five steps of 0.1 make half a second, so this request can come only from the start itself.
    EXPECT_EQ(m_log.Count("Send recharge request to server, cmd: operate_gem_recharge"), 1);
    ASSERT_TRUE(PlayUntil([&] { return !IapManager::IsPurchaseProcessing(); }));
    EXPECT_EQ(Confirmations(), 1);
    ExpectNothingKept();
}

TEST_F(Purchases, AReloadDuringACreditingKeepsItsRequestingMarkUntilTheNextCreditingEnds) {
    m_game.On("gem_recharge", Answer{.m_silent = true});
    Start();
    RunLua("Buy('100gems99', false)");
    // Waiting until the server holds the request makes sure that UnInit falls into the middle of
    // the crediting.
    ASSERT_TRUE(PlayUntil([&] { return m_game.Requests("gem_recharge").size() == 1; }));
    ASSERT_TRUE(IapManager::g_session.m_is_requesting_recharge);

    NetSocketProtocol::ClearRequest();
    IapManager::UnInit();
    // UnInit leaves the mark standing while both queries already answer false, so the mark alone
    // does not tell that a purchase is running.
    EXPECT_TRUE(IapManager::g_session.m_is_requesting_recharge);
    EXPECT_FALSE(IapManager::IsPurchaseProcessing());
    EXPECT_FALSE(IapManager::IsNormalProcessing());

    Start();
    // The confirmation has to be part of the condition: "not processing" holds before the
    // crediting begins and would end the wait at once.
    ASSERT_TRUE(PlayUntil([&] { return Confirmations() == 1 && !IapManager::IsPurchaseProcessing(); }));
    EXPECT_FALSE(IapManager::g_session.m_is_requesting_recharge);
    ExpectNothingKept();
}

TEST_F(Purchases, APaymentThatArrivesDuringAReloadIsCreditedAfterIt) {
    Start();
    RunLua("Buy('100gems99', false)");
    // Runs in the same frame as the purchase, so the store has not answered yet. The started
    // record is already on disk by then.
    IapManager::UnInit();
    // The store takes the payment while no store helper listens.
    Step(1, 0);
    ASSERT_THAT(Calls("store"), testing::Contains(testing::StartsWith("InitiatePurchase")));

    Start();
    ASSERT_TRUE(PlayUntil([&] { return Confirmations() == 1; }));
    // The late payment is matched with its started record, which still holds the store id 6 that
    // the script gave.
    EXPECT_EQ(RechargeParam(m_game.Requests("operate_gem_recharge").at(0))["recharge_info"]["store_id"].AsInt(), 6);
    EXPECT_THAT(m_messages, testing::Contains("user:action_delay_purchase_success uid:0,gem_num:2200"));
    ExpectNothingKept();
}

TEST_F(Purchases, APaymentDuringAnotherCreditingIsTakenUpAfterIt) {
    // Put saves the file, so the Start that follows loads this record as one left by an earlier
    // run.
    PurchaseRecords(Kind::AwaitingConfirm).Put("old", PaidRecord("200gems99", "old"));
    Start();
    // The store answers a frame later, when the crediting of the old purchase has just begun.
    RunLua("purchase = Buy('100gems99', false)");
    // Begins the crediting of the old record by hand, before any frame. The step after it brings
    // the new payment into that crediting, where it is skipped for now.
    IapManager::OnIapPurchaseAwaitingConfirm(IapTransaction(PaidRecord("200gems99", "old")));
    Step(1, 0);
    ASSERT_TRUE(m_log.Contains("Requesting recharge, skip."));

    ASSERT_TRUE(PlayUntil([&] { return RunLua("return purchase.isDone").AsBool(); }));
    EXPECT_EQ(IapManager::GetLastErrorCode(), 0);
    // The old record goes out as operate_gem_recharge, so the single gem_recharge belongs to the
    // new purchase. The skipped payment waits in m_delay_recharge_product_dict, which must be
    // empty again at the end.
    EXPECT_EQ(m_game.Requests("gem_recharge").size(), 1u);
    EXPECT_THAT(IapManager::g_session.m_delay_recharge_product_dict.Keys(), IsEmpty());
    ExpectNothingKept();
}

TEST_F(Purchases, APaymentReportedTwiceThatNoPurchaseAskedForIsCreditedOnceFromItsProduct) {
    Start();
    // A payment made up by hand, with no started record behind it. Its amount must then come from
    // the product: 100gems99 gives 2200 gems.
    const PayService::PurchaseResult paid{.productId = "100gems99", .purchaseToken = "unasked"};
    PayService::Payment::onPurchaseSuccess(paid.productId, paid);
    PayService::Payment::onPurchaseSuccess(paid.productId, paid);
    ASSERT_TRUE(PlayUntil([&] { return Confirmations() == 1 && !IapManager::IsPurchaseProcessing(); }));
    // One more second, so that a second crediting of the same token would have time to show.
    Step(10, 0.1);

    ASSERT_EQ(m_game.Requests("operate_gem_recharge").size(), 1u);
    EXPECT_THAT(m_game.Requests("gem_recharge"), IsEmpty());
    const JSONObject info = RechargeParam(m_game.Requests("operate_gem_recharge").at(0))["recharge_info"];
    EXPECT_EQ(info["gems"].AsInt(), 2200);
    EXPECT_FALSE(info.HasField("vip_level")) << "a VIP level of -1 is not sent";
    EXPECT_THAT(m_messages,
                ElementsAre("user:action_purchase_success basic_gems:2200,product_id:100gems99,receipt:unasked",
                            "user:action_delay_purchase_success uid:0,gem_num:2200"));
    EXPECT_EQ(Confirmations(), 1);
    ExpectNothingKept();
}

TEST_F(Purchases, SettlingAnOldRecordDoesNotUseUpANewerPaymentOfTheProduct) {
    // A new purchase and a kept one use different commands, so each can get its own refusal: 500
    // keeps the new payment, 37150 tells that the old one was received before.
    m_game.On("gem_recharge", Answer{.m_ret_code = 500});
    m_game.On("operate_gem_recharge", Answer{.m_ret_code = 37150});
    Start();
    EXPECT_EQ(Buy("100gems99"), "10105 500");

    IapManager::OnIapPurchaseAwaitingConfirm(IapTransaction(PaidRecord("100gems99", "old")));
    ASSERT_TRUE(PlayUntil([&] { return m_log.Contains("product has been received"); }));
    // Both payments are of the same product. A confirmation for the old one would use up the newer
    // payment, which still has to be credited.
    EXPECT_EQ(Confirmations(), 0);
    EXPECT_EQ(Stored(Kind::AwaitingConfirm).size(), 1u);
}

TEST_F(Purchases, ADelayedSubscriptionWaitsIsRetriedAfterANetworkErrorAndSettledByAnyOther) {
    PurchaseRecords(Kind::AwaitingConfirm).Put("sub", PaidRecord("30days", "sub"));
    BinDatabase::State().s_login_over = false;
    Start();
    // Half a minute passes with the record on disk, and nothing is processed because the login is
    // not over.
    Step(30, 1);
    EXPECT_FALSE(IapManager::IsPurchaseProcessing());

    BinDatabase::State().s_login_over = true;
    int sent = 0;
    // The code 10000 must leave the record for the second pass, whose first line finds "sub"
    // again. The code 5 then removes it.
    for (const int32_t code : {10000, 5}) {
        EXPECT_THAT(Stored(Kind::AwaitingConfirm), ElementsAre("sub"));
        m_game.On("operate_gem_recharge", Answer{.m_ret_code = code});
        ASSERT_TRUE(PlayUntil(&IapManager::IsPurchaseProcessing));
        // Processing has begun, but 19 seconds later the request is still not sent. The comparison
        // below uses the old count and then raises it, so the wait after it is for exactly one
        // more request.
        Step(1, 19);
        EXPECT_EQ(m_log.Count("Send recharge request to server, cmd"), sent++);
        ASSERT_TRUE(PlayUntil([&] { return m_log.Count("Send recharge request to server, cmd") == sent; }));
        ASSERT_TRUE(PlayUntil([] { return !IapManager::IsPurchaseProcessing(); }));
    }
    EXPECT_THAT(Stored(Kind::AwaitingConfirm), IsEmpty());
    EXPECT_THAT(m_messages, IsEmpty());
}

TEST_F(Purchases, RecordsKeepTheirTextsAndTheFileKeepsOneValidPaymentOfAProduct) {
    PurchaseRecords records(Kind::AwaitingConfirm);
    // A token of digits has to come back as text and not as a number.
    IapPurchaseInfo first = PaidRecord("100gems99", "12345");
    first.m_extra_json = R"({"a": [1]})";
    // The largest 64-bit value would change if it passed through a double on its way to the file
    // and back.
    first.m_project_id = INT64_MAX;
    // Of these four, the entry with the empty token, the second payment of 100gems99 and the one
    // whose token is "not exist" are lost. What is left is "12345".
    records.m_table = {{"", PaidRecord("100gems99", "")},
                       {"12345", first},
                       {"second", PaidRecord("100gems99", "second")},
                       {"not exist", PaidRecord("200gems99", "not exist")}};
    records.Save();
    records.Load();

    ASSERT_THAT(records.m_table.Keys(), ElementsAre("12345"));
    EXPECT_EQ(engine::ToJson(records.m_table.At("12345")), engine::ToJson(first));
}

TEST_F(Purchases, DamageCostsOnlyTheRecordsThatItTouches) {
    const std::filesystem::path file = m_data / Const::IAP_PURCHASE_RECORD_FILE;
    JSONObject table = JSONObject::Object();
    table.SetField("bad", PaidRecord("100gems99", "secret-token").ToJson());
    table.SetField("good", PaidRecord("200gems99", "t").ToJson());
    // A record without a receipt is damaged and dropped, whereas one without vip_level is still
    // accepted.
    table["bad"].RemoveField("receipt");
    table["good"].RemoveField("vip_level");
    files::Write(file, ExternalLib::EncryptString(table.ToString()));
    EXPECT_THAT(Stored(Kind::Started), ElementsAre("good"));
    EXPECT_THAT(Stored(Kind::Started), ElementsAre("good"));
    // Two loads but one report: the first has already taken the bad record out of the file.
    EXPECT_EQ(m_log.Count("Deserilize json fail"), 1);
    EXPECT_FALSE(m_log.Contains("secret-token"));

    IapPurchaseInfo too_long = PaidRecord("300gems99", "t");
    // Text of this length makes the save fail. The file then keeps its earlier content, so "good"
    // is still there.
    too_long.m_extra_json.assign(static_cast<size_t>(Const::GET_PARAM_LENGTH), 'x');
    PurchaseRecords(Kind::Started).Put("too_long", too_long);
    EXPECT_TRUE(m_log.Contains("Save purchase records fail in SaveIapPurchaseInfoDict"));
    EXPECT_THAT(Stored(Kind::Started), ElementsAre("good"));

    files::Write(file, "not enciphered");
    // Content that cannot be deciphered is of no use, so the file is removed. The case below
    // differs: a file that could not be read at all may still hold payments and stays where it is.
    EXPECT_THAT(Stored(Kind::Started), IsEmpty());
    EXPECT_FALSE(exists(file));

    // A link to itself cannot be read, by any user.
    create_symlink(file, file);
    EXPECT_THAT(Stored(Kind::Started), IsEmpty());
    EXPECT_TRUE(m_log.Contains("Error loading file in LoadIapPurchaseRecords"));
    EXPECT_TRUE(is_symlink(file));
}

TEST_F(Purchases, AFileThatCouldNotBeReadIsReadAgainAtTheFirstSaveOrKeptBesideTheNewOne) {
    const std::filesystem::path file = m_data / Const::IAP_PURCHASE_RECORD_FILE;
    const std::filesystem::path aside = file.native() + ".unread";
    PurchaseRecords(Kind::Started).Put("earlier", PaidRecord("100gems99", "t"));
    // The enciphered bytes are kept so that the first pass can put the same file back.
    const std::string earlier = files::Read(file);

    // In the first pass the file becomes readable before the save, in the second it does not.
    for (const bool passes : {true, false}) {
        std::filesystem::remove(file);
        create_symlink(file, file);
        PurchaseRecords records(Kind::Started);
        records.Load();
        EXPECT_THAT(records.m_table.Keys(), IsEmpty());
        if (passes) {
            std::filesystem::remove(file);
            files::Write(file, earlier);
        }
        // The save tries the unread file again. If that works, its records join the new one,
        // behind it in order; if not, the file is moved aside before the new one is written, so
        // nothing is overwritten.
        records.Put("later", PaidRecord("200gems99", "u"));

        const std::vector<std::string> stored =
            passes ? std::vector<std::string>{"later", "earlier"} : std::vector<std::string>{"later"};
        EXPECT_EQ(Stored(Kind::Started), stored);
        EXPECT_EQ(is_symlink(aside), !passes);
    }
}

TEST_F(Purchases, ScriptsSeeEveryFieldOfAPurchase) {
    // A field that the binding lacks would read as nil, and the assert then names it. The
    // assignment of m_order_id checks that fields can be written too.
    RunLua(R"(
        local purchase = IapPurchaseInfo.New("100gems99")
        for _, name in ipairs({"m_gem_num", "m_store_type", "m_store_id", "m_project_id", "m_extra_json",
                               "m_custom_param", "m_recharge_type", "m_vip_level", "m_transaction_id", "m_receipt",
                               "m_package_name", "user_id", "m_product_id", "m_seq_no", "m_time", "m_order_id",
                               "m_sand_box", "m_is_subscript"}) do
            assert(purchase[name] ~= nil, name)
        end
        purchase.m_order_id = "o1"
        assert(purchase.m_gem_num == 2200 and purchase.m_seq_no == 1 and purchase.m_order_id == "o1"))");
}

TEST_F(Purchases, ProductIdsTellGemsDaysAndPrices) {
    // Gems do not follow the number in the id: 100 gives 2200, but 200 gives 2000. The way back
    // maps 2200 to "100" and 2009 to "200". An unknown id costs 0.99, and GetEnvProductId raises
    // an error for "gold", which pcall catches.
    RunLua(R"(
        for id, gems in pairs({["100gems99"] = 2200, ["200gems99"] = 2000, ["gems"] = 0, ["100"] = 0}) do
            assert(IapManager.GetGemByProductId(id) == gems, id)
        end
        assert(IapManager.RealGemToProductGems(2200) == "100" and IapManager.RealGemToProductGems(2009) == "200")
        assert(math.abs(IapManager.GetPriceByProductId("1000gems99") - 9.99) < 1e-5)
        assert(math.abs(IapManager.GetPriceByProductId("other") - 0.99) < 1e-5)
        assert(not pcall(IapManager.GetEnvProductId, "gold"))
    )");

    using Stage = BACKSTAGE_SELECT_TYPE;
    // The release flag outweighs the stage, as the first row shows with dev. The prefix depends on
    // the product too: under dev, 7days gets 1000 in front but 30days gets 10.
    const std::tuple<bool, Stage, const char*> cases[] = {{true, Stage::dev, "40007days 30days"},
                                                          {false, Stage::dev, "10007days 1030days"},
                                                          {false, Stage::num, "30007days 3030days"},
                                                          {false, Stage::qat, "7days 30days"}};
    for (const auto& [release, stage, ids] : cases) {
        Const::State().IS_RELEASE = release;
        UrlReplaceModel::BACKSTAGE_SELECT = stage;
        EXPECT_EQ(IapManager::GetEnvProductId("7days") + " " + IapManager::GetEnvProductId("30days"), ids);
    }
}

}  // namespace
}  // namespace kavo::test
