/*
 * Credits store purchases with the game server and then finishes them with the store.
 * `GemRecharge` sends one request and watches it frame by frame; a success, a refusal and a
 * timeout each have a handler, and all three end in `EndCrediting`, which frees the session.
 * Purchases that still wait stand in the session's delayed table, from which `CheckDelayRecharge`
 * starts one at a time. Saved records of started, awaiting and last failed purchases outlive the
 * run, and `OnIapRequireProductListSucc` sorts them and queues the awaiting ones.
 */
#include <fmt/format.h>

#include "base/console.h"
#include "core/bus/msg_manager.h"
#include "core/json/json_object.h"
#include "core/log/debuger.h"
#include "net/log/log_util.h"
#include "net/request/net_req.h"
#include "net/socket/net_socket_protocol.h"
#include "net/tables/bin_database.h"
#include "platform/engine/clock.h"
#include "platform/engine/record.h"
#include "services/iap/iap_log.h"
#include "services/iap/iap_state.h"

namespace kavo::IapManager {
namespace {

constexpr float kLoginPollSeconds = 0.2f;
constexpr float kDelayedSubscriptionPause = 20;
constexpr float kDelayCheckSeconds = 3;
/// The crediting gives up long before its request does, and ignores a later answer.
constexpr double kAnswerDeadline = 15;
constexpr float kRequestTimeOut = 60;
constexpr float kRequestWaitTime = 1;
// The server code that the scripts see while a normal purchase has no answer yet, and also after
// its deadline has passed.
constexpr int32_t kNoAnswer = -1;

std::string Tag(Crediting crediting) {
    return crediting == Crediting::Delayed ? "[IAP_TRACK] Delay " : "[IAP_TRACK] ";
}

JSONObject RechargeInfo(const IapPurchaseInfo& purchase) {
    JSONObject info = JSONObject::Object();
    info.AddField("gems", purchase.m_gem_num);
    info.AddField("store_type", purchase.m_store_type);
    info.AddField("store_id", purchase.m_store_id);
    info.AddField("pid", purchase.m_project_id);
    // A purchase that names its user is credited to that user, whoever is logged in now; an id of
    // 0 or less means the current user.
    info.AddField("need_operate_gem_recharge_uid", purchase.user_id > 0 ? purchase.user_id : BinDatabase::UserId());
    if (!purchase.m_extra_json.empty())
        info.AddField("extra", purchase.m_extra_json);
    if (!purchase.m_custom_param.empty())
        info.AddTotalField(JSONObject(purchase.m_custom_param));
    // Level 0 is sent like any other; only a negative level counts as not given.
    if (purchase.m_vip_level >= 0)
        info.AddField("vip_level", purchase.m_vip_level);
    return info;
}

void FillReqParam(NetReq& request, const IapPurchaseInfo& purchase) {
    JSONObject body = JSONObject::Object();
    body.AddField("recharge_type", purchase.m_recharge_type);
    body.SetField("recharge_info", RechargeInfo(purchase));
    body.SetField("purchase_info", JSONObject(OrderedMap<std::string, std::string>{
                                       {"package_name", purchase.m_package_name},
                                       {"purchase_token", purchase.m_transaction_id},
                                       {"item_id", purchase.m_product_id},
                                   }));
    request.AddJsonParam(body.ToString());
}

// The command tells the server whether the purchase is a delayed one; the body is built the same
// way for both.
NetReqPtr GetGemRechargeRequest(const IapPurchaseInfo& purchase, Crediting crediting) {
    const auto request =
        std::make_shared<NetReq>(crediting == Crediting::Delayed ? "operate_gem_recharge" : "gem_recharge",
                                 PackageType::CLIENT__COMMAND_REQ, REQUEST_TYPE::BASE);
    request->m_time_out = kRequestTimeOut;
    request->m_wait_time = kRequestWaitTime;
    FillReqParam(*request, purchase);
    return request;
}

/// The scripts' error codes speak only of the purchase that they started.
void SetOutcome(Crediting crediting, int32_t server_code) {
    if (crediting == Crediting::Delayed)
        return;
    // Any code but 0, `kNoAnswer` included, becomes the one general failure; the exact code stays
    // readable in `m_svr_err_code`.
    m_err_code = server_code == 0 ? ERR_CODE::SUCCESS : ERR_CODE::SERVER_PURCHASE_FAIL;
    m_svr_err_code = server_code;
}

// Whether a purchase is over or stays in the delayed table for another try.
enum class Fate { Settled, Kept };

void EndCrediting(const IapPurchaseInfo& purchase, Crediting crediting, Fate fate) {
    g_session.m_is_purchase_processing = false;
    // A delayed crediting leaves the product id alone, since it may belong to a purchase that the
    // player has started meanwhile.
    if (crediting == Crediting::Normal)
        g_session.m_normal_purchasing_product_id.reset();

    auto& delayed = g_session.m_delay_recharge_product_dict;
    // Removal does not ask for the kind of crediting, so a normal purchase that was also queued is
    // not sent again. A delayed one that is kept loses its handling mark, and the next check can
    // pick it up; a normal one that is kept changes nothing in the table.
    if (fate == Fate::Settled)
        delayed.Remove(purchase.m_transaction_id);
    else if (DelayRechargeInfo* entry = delayed.Find(purchase.m_transaction_id);
             entry && crediting == Crediting::Delayed)
        entry->m_is_handling = false;
}

/// A failure here only means that the store reports the purchase once more, so it must not keep the rest from running.
void ConfirmWithStore(const IapPurchaseInfo& purchase) {
    console::Guarded([&] { m_iap_helper->FinishPendingPurchase(purchase); });
}

void AnnounceSuccess(const IapPurchaseInfo& purchase, Crediting crediting) {
    const std::string success =
        fmt::format("Recharge request success: {}, store_type:{}, store_id:{},  project_id:{}", purchase.m_product_id,
                    purchase.m_store_type, purchase.m_store_id, purchase.m_project_id);
    Debuger::LogError(Tag(crediting) + "[OnSvrPurchaseSucc] " + success);
    // Guarded so that a failure in the tracking cannot keep the broadcasts and the store's
    // confirmation from following.
    console::Guarded([&] { OnTrackPurchase(engine::ToJson(purchase)); });
    MsgManager::BroadcastToLua(MsgHelper::Action("user", "action_purchase_success"),
                               fmt::format("basic_gems:{},product_id:{},receipt:{}", purchase.m_gem_num,
                                           purchase.m_product_id, purchase.m_receipt));
    LogUtil::OperateLog(Tag(crediting) + success);
    IapLog::Report(Tag(crediting) + success);
    // A delayed purchase other than a subscription is announced a second time, under its own
    // action and with its user id.
    if (crediting == Crediting::Delayed && !purchase.m_is_subscript)
        MsgManager::BroadcastToLua(MsgHelper::Action("user", "action_delay_purchase_success"),
                                   fmt::format("uid:{},gem_num:{}", purchase.user_id, purchase.m_gem_num));
}

void OnSvrPurchaseSucc(const IapPurchaseInfo& purchase, Crediting crediting) {
    // Set ahead of the broadcasts, so scripts that react to them already read the new codes.
    SetOutcome(crediting, 0);
    AnnounceSuccess(purchase, crediting);
    // Without a transaction id there is nothing to confirm with the store, and the records stay as
    // they are; the session is freed all the same.
    if (purchase.m_transaction_id.empty()) {
        IapLog::Track("[IAP_TRACK][OnSvrPurchaseSucc] Recharge request success, but transactiong id is null or empty.");
    } else {
        Debuger::LogError("[IAP_TRACK][OnSvrPurchaseSucc] Recharge request success, now to finish pending purchase.");
        // Comes before the records are deleted: if the app is killed in between, the awaiting
        // record is still there and is queued again on a later start.
        ConfirmWithStore(purchase);
        g_started.Delete(purchase.m_product_id);
        g_awaiting_confirm.Delete(purchase.m_transaction_id);
        g_last_failed.Delete(purchase.m_product_id);
    }
    EndCrediting(purchase, crediting, Fate::Settled);
}

/// Why a refused purchase is over all the same; nothing when it stays for another try.
std::optional<std::string_view> ReasonToSettle(const IapPurchaseInfo& purchase, Crediting crediting, int32_t code) {
    // A delayed subscription is not tried again after a refusal, unless the code is negative or
    // `NET_ERR`.
    if (crediting == Crediting::Delayed && purchase.m_is_subscript && code >= 0 && code != NET_ERR)
        return "product is subscribe";
    // Both ends of the range count, for normal and delayed purchases alike. The purchase was
    // credited before, for instance by a request whose answer came after the deadline, so it only
    // has to be closed.
    if (code >= kFirstReceivedCode && code <= kLastReceivedCode)
        return "product has been received";
    return std::nullopt;
}

void OnSvrPurchaseFail(const IapPurchaseInfo& purchase, Crediting crediting, int32_t err_code) {
    SetOutcome(crediting, err_code);
    const std::string detail =
        fmt::format("product_id: {},  error_code: {}, store_type: {} , store_id: {}, project_id: {}",
                    purchase.m_product_id, err_code, purchase.m_store_type, purchase.m_store_id, purchase.m_project_id);

    // The scripts still see a failure, and no success is broadcast, but the purchase is finished
    // with the store as after a success.
    if (const auto reason = ReasonToSettle(purchase, crediting, err_code)) {
        IapLog::Track(
            fmt::format("{}Recharge request fail, {}, finish pending purchase, {}", Tag(crediting), *reason, detail));
        g_started.Delete(purchase.m_product_id);
        g_awaiting_confirm.Delete(purchase.m_transaction_id);
        ConfirmWithStore(purchase);
        return EndCrediting(purchase, crediting, Fate::Settled);
    }
    const std::string line = Tag(crediting) + "[OnSvrPurchaseFail] Recharge request fail, " + detail;
    IapLog::Track(line);
    IapLog::Report(line);
    // The saved records are not touched on this path, so a purchase among the awaiting ones can be
    // queued again after a restart.
    EndCrediting(purchase, crediting, Fate::Kept);
}

// Silence does not show whether the server has credited the purchase, so it is kept. If it was
// credited, a later try gets one of the received codes and settles it.
void OnSvrTimeOut(const IapPurchaseInfo& purchase, Crediting crediting, const std::string& command) {
    const std::string timed_out = "[GemRecharge] Send recharge request timedout, cmd: " + command;
    Debuger::LogError("[IAP_TRACK]" + timed_out);
    LogUtil::OperateLog(Tag(crediting) + timed_out);
    IapLog::Report(Tag(crediting) + "purchase svr timeout");
    SetOutcome(crediting, kNoAnswer);
    EndCrediting(purchase, crediting, Fate::Kept);
}

void StartOneDelayedRecharge() {
    DelayRechargeInfo* last_waiting = nullptr;
    // The loop runs to the end, so the last free entry in table order is taken: with A being
    // handled and B and C waiting, C goes first.
    for (auto& [id, entry] : g_session.m_delay_recharge_product_dict)
        if (!entry.m_is_handling)
            last_waiting = &entry;
    if (!last_waiting)
        return;
    // Marked before the call, so the next check passes over this entry while its crediting is
    // under way.
    last_waiting->m_is_handling = true;
    // A copy, since the handler edits the table.
    OnIapPurchaseAwaitingConfirm(IapTransaction(last_waiting->m_iap_transaction));
}

Routine CheckDelayRecharge() {
    while (true) {
        // A failure in one round must not end the loop, or the remaining purchases would wait
        // until the routine is started again.
        console::Guarded(&StartOneDelayedRecharge);
        co_await Seconds(kDelayCheckSeconds);
    }
}

// A purchase that is still recorded as started when the product list arrives counts as failed. Its
// record replaces an older failure of the same product.
void MoveStartedToLastFailed() {
    if (g_started.m_table.empty())
        return;
    for (const auto& [product_id, record] : g_started.m_table)
        g_last_failed.m_table.Set(product_id, record);
    // In this order, a kill in between leaves the records in both files rather than in neither.
    g_last_failed.Save();
    g_started.Clear();
}

void DropInvalidTransactions() {
    // A copy of the keys, because entries are removed from the table during the walk.
    const std::vector<std::string> ids = g_awaiting_confirm.m_table.Keys();
    for (auto id = ids.rbegin(); id != ids.rend(); ++id) {
        const IapPurchaseInfo& record = g_awaiting_confirm.m_table.At(*id);
        if (!IsIapTransactionInvalid(record.m_transaction_id, record.m_receipt))
            continue;
        // Logged before the removal, since `record` refers to the entry in the table.
        LogUtil::OperateLog(
            fmt::format("[IAP_TRACK][OnIapRequireProductListSucc] transaction_id or receipt is null,transaction_id "
                        "{},product id:{}receipt:{}, project_id: {}",
                        IapLog::Mask(*id), record.m_product_id, IapLog::Mask(record.m_receipt), record.m_project_id));
        g_awaiting_confirm.m_table.Remove(*id);
    }
    // One save covers all removals, and none is made when nothing was dropped: 5 keys and 4
    // remaining records save, 5 and 5 do not.
    if (g_awaiting_confirm.m_table.size() != ids.size())
        g_awaiting_confirm.Save();
}

void QueueAwaitingPurchases() {
    for (const auto& [id, record] : g_awaiting_confirm.m_table) {
        // An id that is already in the table keeps its entry and its handling mark, so a crediting
        // that is under way is not started a second time. The saved record stays until the
        // purchase is settled.
        if (g_session.m_delay_recharge_product_dict.TryAdd(id, {IapTransaction(record)}))
            IapLog::Track(
                fmt::format("[IAP_TRACK] AwaitingConfirmIapRecord  add to  delay_recharge_product_dict transaction_id "
                            "{} product id:{}",
                            IapLog::Mask(id), record.m_product_id));
        else
            IapLog::Track(
                "[IAP_TRACK] AwaitingConfirmIapRecord already been triggered By SDK,it wouldn't add to  "
                "delay_recharge_product_dict transaction_id " +
                IapLog::Mask(id));
    }
}

}  // namespace

// Takes the purchase by value: the routine runs on long after the call, and its handlers remove
// the table entry and the records of this purchase.
Routine GemRecharge(IapPurchaseInfo purchase_info, Crediting crediting) {
    Debuger::LogError("[IAP_TRACK][GemRecharge] Prepair to Send recharge request to server.");
    // This wait has no limit; a purchase reported before the login is over is held here.
    while (!BinDatabase::State().s_login_over)
        co_await Seconds(kLoginPollSeconds);
    g_session.m_is_purchase_processing = true;
    if (crediting == Crediting::Delayed && purchase_info.m_is_subscript)
        co_await Seconds(kDelayedSubscriptionPause);

    // Built after the waits, so a purchase without a user of its own goes to the one who is logged
    // in when it is sent.
    const NetReqPtr request = GetGemRechargeRequest(purchase_info, crediting);
    if (crediting == Crediting::Normal)
        m_svr_err_code = kNoAnswer;
    IapLog::Track("[IAP_TRACK][GemRecharge] Send recharge request to server, cmd: " + request->m_command);
    NetSocketProtocol::AddRequest(request);

    // Counted from the sending, so the login wait and the subscription pause do not use up the 15
    // seconds.
    const double deadline = engine::Time::PreciseRealTime() + kAnswerDeadline;
    const auto is_late = [deadline] { return engine::Time::PreciseRealTime() > deadline; };
    while (!is_late() && !request->isDone())
        co_await NextFrame();

    // The clock is asked first, so an answer noticed only after 15.1 seconds is handled as a
    // timeout even though the request is done.
    if (is_late())
        OnSvrTimeOut(purchase_info, crediting, request->m_command);
    else if (request->m_err_code != 0)
        OnSvrPurchaseFail(purchase_info, crediting, request->m_err_code);
    else
        OnSvrPurchaseSucc(purchase_info, crediting);
    // Cleared after whichever handler ran, so each of the three outcomes lets go of it.
    g_session.m_is_requesting_recharge = false;
}

void OnIapRequireProductListSucc() {
    // The product list can arrive more than once; stopping the earlier routine keeps a single
    // check running.
    g_session.m_delay_check.Stop();
    g_session.m_delay_check = m_iap_helper->StartRoutine(CheckDelayRecharge());
    MoveStartedToLastFailed();
    // Has to come before the queue is filled, or records without a usable id or receipt would be
    // queued for crediting.
    DropInvalidTransactions();
    QueueAwaitingPurchases();
}

}  // namespace kavo::IapManager
