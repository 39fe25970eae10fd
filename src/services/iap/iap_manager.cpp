/*
 * Takes a purchase from the script's order to the start of its crediting. AsyncPurchase and
 * SyncPurchase look for obstacles, then PurchaseProcess either asks the store for a payment or
 * replays a recorded one. The store answers through the callbacks set in Init: a payment reaches
 * OnIapPurchaseAwaitingConfirm, which starts GemRecharge, and a refusal ends in AbandonPurchase.
 * Progress is shared in g_session and order details in the record tables g_started, g_last_failed
 * and g_awaiting_confirm, so Init has to come before a purchase.
 */
#include "services/iap/iap_manager.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/error.h"
#include "core/log/debuger.h"
#include "core/manager/manager_base.h"
#include "net/log/log_util.h"
#include "platform/engine/clock.h"
#include "services/analytics/stat_facebook.h"
#include "services/iap/iap_log.h"
#include "services/iap/iap_state.h"
#include "services/iap/pay_helper.h"

namespace kavo::IapManager {
namespace {

// In seconds of real time. With a poll each 0.1 s, SyncInit looks at IsIniting about 150 times at
// most.
constexpr double kInitTimeOut = 15;
constexpr float kInitPollSeconds = 0.1f;
constexpr float kPurchasePollSeconds = 0.5f;
constexpr float kProductListRetrySeconds = 5;

std::string m_last_process_transaction_id;

// Starting a purchase.

std::optional<ERR_CODE> FindObstacle(bool retry, const std::string& product_id) {
    // Comes first because the later checks use the helper.
    if (!m_iap_helper || !m_iap_helper->IsProductListValid())
        return ERR_CODE::APPLE_NOT_INIT;
    // Holds for retries too: one purchase runs at a time.
    if (IsPurchaseProcessing() || IsNormalProcessing())
        return ERR_CODE::EXIST_UNFINISHED_PURCHASE;
    // A retry skips the record checks, since the record it wants to replay would itself count as
    // unfinished.
    if (retry)
        return std::nullopt;
    // A started record blocks new purchases whatever its product, but one awaiting confirmation
    // only when its product id equals the given one.
    const bool is_unfinished = m_iap_helper->HasUnFinishedTransaction() || !g_started.m_table.empty() ||
                               std::ranges::any_of(g_awaiting_confirm.m_table, [&](const auto& entry) {
                                   return entry.second.m_product_id == product_id;
                               });
    return is_unfinished ? std::optional(ERR_CODE::EXIST_UNFINISHED_PURCHASE) : std::nullopt;
}

bool CheckPurchasePreCondition(bool retry, const std::string& product_id) {
    const std::optional<ERR_CODE> obstacle = FindObstacle(retry, product_id);
    // Without an obstacle the previous code stays; PurchaseProcess sets the next one.
    m_err_code = obstacle.value_or(m_err_code);
    return !obstacle;
}

void TrackOrder(std::string_view event, const IapOrder& order) {
    IapLog::Track(fmt::format("[IAP_TRACK]{}, product_id:{}, store_type:{}, store_id:{} project_id:{}", event,
                              order.m_product_id, order.m_store_type, order.m_store_id, order.m_project_id));
}

void RetryRecordedPurchase(const IapOrder& order) {
    TrackOrder("[RETRY] Start Retry PurchaseProcess", order);
    // So that a record counts as the store's answer to the scripts' purchase. Without one the count stays down.
    --g_session.m_purchase_response_seq;
    const IapPurchaseInfo* record = g_started.m_table.Find(order.m_product_id);
    if (!record) {
        TrackOrder("[RETRY] No recorded purchase info, product_id", order);
        // Clearing both marks below lets SyncPurchase leave its loop. GetLastErrorCode still gives
        // the SERVER_PURCHASE_FAIL set by PurchaseProcess.
        m_svr_err_code = kFirstReceivedCode;
        g_session.m_is_purchase_processing = false;
        g_session.m_normal_purchasing_product_id.reset();
        return;
    }
    TrackOrder("[RETRY] Transaction is null but has recorded purchase", order);
    // Called directly, not through CheckOnIapPurchaseAwaitingConfirm, which would drop a
    // transaction equal to the last one reported.
    OnIapPurchaseAwaitingConfirm(IapTransaction(*record));
}

void StartNewPurchase(const IapOrder& order) {
    TrackOrder(" Start Normal PurchaseProcess", order);
    const IapPurchaseInfo record(order);
    Debuger::LogError("[IAP_TRACK] Save purchase info, product_id: " + record.m_product_id);
    // The record and the session are filled before the store is asked. Its answer needs them:
    // RecordFor takes the store and project ids from the record, and the failure callbacks return
    // at once without m_current_purchase_info.
    g_started.Put(record.m_product_id, record);
    ++g_session.m_purchase_request_seq;
    g_session.m_current_purchase_info = record;
    m_iap_helper->Purchase(record);
}

void PurchaseProcess(IapOrder order, bool retry) {
    // Mapped before anything is stored, so that the tables and the session use the same id as the
    // store's request.
    order.m_product_id = GetEnvProductId(order.m_product_id);
    g_session.m_is_purchase_processing = true;
    g_session.m_normal_purchasing_product_id = order.m_product_id;
    // Assumes failure from the start; the code stands until a later step overwrites it.
    m_err_code = ERR_CODE::SERVER_PURCHASE_FAIL;
    retry ? RetryRecordedPurchase(order) : StartNewPurchase(order);
}

// The store reports a payment.

/// What is known of a paid purchase: its own record, else the product's last failed one, else the product alone.
IapPurchaseInfo RecordFor(const IapTransaction& transaction, std::string_view tag, std::string_view not_found_tag) {
    const std::string& product_id = transaction.m_product_id;
    const IapPurchaseInfo* known = g_started.m_table.Find(product_id);
    if (!known) {
        IapLog::Track(fmt::format("{} Found purchased product, but no local record, product_id: {}", tag, product_id));
        IapLog::Track(fmt::format("{} Try last failed record", tag));
        known = g_last_failed.m_table.Find(product_id);
        IapLog::Track(
            known ? fmt::format("{} Found purchased product in last failed record, product_id: {}", tag, product_id)
                  : fmt::format("{} Did not find product, Last failed iap count: {}", not_found_tag,
                                g_last_failed.m_table.size()));
    }
    // A copy: the transaction's data reaches a table only when the caller puts the record there.
    IapPurchaseInfo record = known ? *known : IapPurchaseInfo(IapOrder{product_id});
    record.SetTransactionInfo(transaction);
    return record;
}

void CheckAndAddAwaitingConfirmIapPurchaseInfo(const IapTransaction& transaction) {
    const std::string tag = "[IAP_TRACK][CheckAndAddAwaitingConfirmIapPurchaseInfo]";
    // The first record under a transaction id is kept, so a transaction handed over again does not
    // rebuild it.
    if (!g_awaiting_confirm.m_table.Contains(transaction.m_transaction_id))
        g_awaiting_confirm.Put(transaction.m_transaction_id, RecordFor(transaction, tag, tag + " "));
}

/// Leaves the transaction to the periodic check, which hands it over again.
void Postpone(const IapTransaction& transaction) {
    const std::optional<IapTransaction>& current = g_session.m_current_transaction;
    IapLog::Track(
        fmt::format("[IAP_TRACK][OnIapPurchaseAwaitingConfirm] Requesting recharge, skip.{}, skip transaction: {}",
                    current ? " requesting transaction: " + current->ToString() : "", transaction.ToString()));
    g_session.m_delay_recharge_product_dict.Set(transaction.m_transaction_id, {transaction, /*m_is_handling=*/false});
}

void CheckOnIapPurchaseAwaitingConfirm(const IapTransaction& transaction) {
    // Drops only direct repeats: of the reports A, A, B, A, the second is skipped and the other
    // three go on. UnInit clears the stored id.
    if (std::exchange(m_last_process_transaction_id, transaction.m_transaction_id) != transaction.m_transaction_id)
        OnIapPurchaseAwaitingConfirm(transaction);
}

// The store reports no payment.

void AbandonPurchase(ERR_CODE code, const std::string& report) {
    // A refusal answers the open request just as a payment does: with 3 requests and 2 responses,
    // the counts meet at 3.
    if (g_session.WaitsForStore()) {
        ++g_session.m_purchase_response_seq;
        g_session.m_normal_purchasing_product_id.reset();
    }
    m_err_code = code;
    IapLog::Report(report);
    StatFacebook::LogEvent(EnumName(MATEvent::PurchaseCancelled));

    // Taking the record out makes a second refusal for the same purchase stop at the callers'
    // checks. Those checks are required, as value() throws on an empty optional.
    const IapPurchaseInfo record = std::exchange(g_session.m_current_purchase_info, {}).value();
    // Moving the order to the failed records unblocks new purchases in FindObstacle, yet RecordFor
    // can still find its details should the payment arrive after all.
    g_last_failed.Put(record.m_product_id, record);
    g_started.Delete(record.m_product_id);
    g_session.m_current_transaction.reset();
    g_session.m_is_purchase_processing = false;
}

void OnIapPurchaseFail(const std::string& error) {
    if (!g_session.m_current_purchase_info)
        return;
    const std::string failed = "[IAP_TRACK] Purchase iap failed: ";
    LogUtil::OperateLog(failed + error);
    // Read before AbandonPurchase, which empties the current purchase.
    LogUtil::OperateLog(failed + g_session.m_current_purchase_info->m_product_id);
    Debuger::LogError("[IAP_TRACK][OnIapPurchaseFail] Purchase iap failed: " + error);
    AbandonPurchase(ERR_CODE::APPLE_PURCHASE_FAIL, failed + error);
}

void OnIapPurchaseCancel() {
    if (!g_session.m_current_purchase_info)
        return;
    LogUtil::OperateLog("[IAP_TRACK] Purchase iap canceled: " + g_session.m_current_purchase_info->m_product_id);
    Debuger::LogError("[IAP_TRACK][OnIapPurchaseCancel] Purchase iap canceled");
    AbandonPurchase(ERR_CODE::APPLE_PURCHASE_CANCEL, "[IAP_TRACK] Purchase iap canceled");
}

void OnIapPurchaseError() {
    if (!g_session.m_current_purchase_info)
        return;
    const std::string line = "[IAP_TRACK] Purchase iap error: " + g_session.m_current_purchase_info->m_product_id;
    IapLog::Track(line);
    AbandonPurchase(ERR_CODE::APPLE_PURCHASE_FAIL, line);
}

Routine RequestProductListLater() {
    co_await Seconds(kProductListRetrySeconds);
    // Lowered before the request, so that its failure can schedule the next retry.
    g_session.m_need_retry_request_product_list = false;
    m_iap_helper->RequestProductList();
}

void OnIapRequireProductListFail() {
    m_err_code = ERR_CODE::APPLE_NOT_INIT;
    // One retry waits at a time: two failures within the 5 seconds lead to one new request.
    // Without a helper the flag is left as it was.
    if (m_iap_helper && !std::exchange(g_session.m_need_retry_request_product_list, true))
        m_iap_helper->StartRoutine(RequestProductListLater());
}

}  // namespace

void OnIapPurchaseAwaitingConfirm(const IapTransaction& transaction) {
    IapLog::Track("[IAP_TRACK][OnIapPurchaseAwaitingConfirm] " + transaction.ToString());
    // Recorded before a possible postponement, so a postponed payment is in g_awaiting_confirm
    // too.
    CheckAndAddAwaitingConfirmIapPurchaseInfo(transaction);
    const std::string& product_id = transaction.m_product_id;
    // Subscriptions are not postponed. Other payments are, but only while a crediting runs and the
    // scripts' own purchase still waits for the store.
    if (!IsSubScriptProduct(product_id) && g_session.m_is_requesting_recharge && g_session.WaitsForStore())
        return Postpone(transaction);

    g_session.m_is_requesting_recharge = true;
    g_session.m_current_transaction = transaction;
    const IapPurchaseInfo record = RecordFor(transaction, "[IAP_TRACK][OnIapPurchaseAwaitingConfirm]", "[IAP_TRACK]");
    // Puts the transaction's data into the started record, which is what a later retry replays.
    g_started.Put(product_id, record);

    // Worked out before the count below changes what WaitsForStore tells. If the scripts wait for
    // 100gems99 and an older 500gems99 payment arrives, that one is credited as Delayed and the
    // request stays open.
    const bool is_awaited = g_session.WaitsForStore() && g_session.m_normal_purchasing_product_id == product_id;
    if (is_awaited)
        ++g_session.m_purchase_response_seq;
    else
        g_session.m_delay_recharge_product_dict.Set(record.m_transaction_id, {transaction, /*m_is_handling=*/true});
    m_iap_helper->StartRoutine(GemRecharge(record, is_awaited ? Crediting::Normal : Crediting::Delayed));
}

void Init() {
    // Its helper lives on the managers' node; without that node nothing is set up.
    Node& managers = Require(ManagerBase::GetManagerObj(), "the managers' node");
    OnTrackPurchase = nullptr;
    Debuger::LogError("[IAP_TRACK][Init]");
    m_iap_helper = managers.AddComponent<PayHelper>();
    g_session.m_need_retry_request_product_list = false;

    for (PurchaseRecords* records : {&g_started, &g_last_failed, &g_awaiting_confirm})
        records->Load();
    Debuger::LogError(fmt::format("[IAP_TRACK] Last failed iap count: {}", g_last_failed.m_table.size()));

    m_iap_helper->SetIapRequireProductListSuccCallback(&OnIapRequireProductListSucc);
    m_iap_helper->SetIapRequireProductListFailCallback(&OnIapRequireProductListFail);
    m_iap_helper->SetIapPurchaseAwaitingConfirmCallback(&CheckOnIapPurchaseAwaitingConfirm);
    m_iap_helper->SetIapPurchaseFailCallback(&OnIapPurchaseFail);
    m_iap_helper->SetIapPurchaseCancelCallback(&OnIapPurchaseCancel);
    m_iap_helper->SetIapPurchaseErrorCallback(&OnIapPurchaseError);
    // Comes last, so that whatever the store reports from here on finds the callbacks set and the
    // records loaded.
    m_iap_helper->InitHelper();
}

void UnInit() {
    OnTrackPurchase = nullptr;
    // Has to precede the session reset below, which replaces m_delay_check.
    g_session.m_delay_check.Stop();
    const Ref<Node> managers = ManagerBase::GetManagerObj();
    // Looked up on the node, not through m_iap_helper. If the node or the helper is already gone,
    // the state below is still reset.
    if (const Ref<PayHelper> helper = managers ? managers->GetComponent<PayHelper>() : nullptr) {
        helper->UnInitHelper();
        DestroyNow(helper);
    }
    // From here FindObstacle answers APPLE_NOT_INIT until the next Init.
    m_iap_helper = nullptr;
    // A crediting cut short leaves its mark: the next crediting to end clears it.
    const bool requesting = g_session.m_is_requesting_recharge;
    g_session = {};
    g_session.m_is_requesting_recharge = requesting;
    // The next helper hears of the unconfirmed purchases again, the last one included.
    m_last_process_transaction_id.clear();
}

void AsyncInit() {
    Debuger::LogError("[IAP_TRACK][AsyncInit]");
    m_err_code = ERR_CODE::APPLE_NOT_INIT;
    m_iap_helper->InitHelper();
}

Routine SyncInit() {
    Debuger::LogError("[IAP_TRACK][SyncInit]");
    m_err_code = ERR_CODE::SUCCESS;
    m_iap_helper->InitHelper();
    const double deadline = engine::Time::PreciseRealTime() + kInitTimeOut;
    while (engine::Time::PreciseRealTime() < deadline && m_iap_helper->IsIniting())
        co_await Seconds(kInitPollSeconds);
    // Covers both a timeout and an initialisation that ended without success.
    if (!m_iap_helper->HasInited())
        m_err_code = ERR_CODE::APPLE_NOT_INIT;
}

void AsyncPurchase(const IapOrder& order, bool retry) {
    // A refused order triggers no callback; the reason is left in m_err_code.
    if (CheckPurchasePreCondition(retry, order.m_product_id))
        PurchaseProcess(order, retry);
}

// The order is taken by value because the routine outlives the caller's argument.
Routine SyncPurchase(IapOrder order, bool retry) {
    if (!CheckPurchasePreCondition(retry, order.m_product_id))
        co_return;
    PurchaseProcess(order, retry);
    // Both marks are needed: AbandonPurchase always clears the first, but the product id only
    // while the store's answer is awaited.
    while (IsPurchaseProcessing() || IsNormalProcessing())
        co_await Seconds(kPurchasePollSeconds);
    // Adds one more interval after the end is seen: marks cleared at 1.2 s are noticed at about
    // 1.5 s, and the routine ends at about 2 s.
    co_await Seconds(kPurchasePollSeconds);
}

void ClearAllPendingPurchases() {
    m_iap_helper->FinishAllPendingPurchases();
    // With both tables empty, RecordFor knows just the product id of a payment reported later.
    g_started.Clear();
    g_last_failed.Clear();
}

int32_t GetLastErrorCode() {
    return static_cast<int32_t>(m_err_code);
}

int32_t GetFailedErrorCode() {
    // Kept apart from m_err_code; a retry that finds no record sets it to kFirstReceivedCode.
    return m_svr_err_code;
}

bool IsPurchaseProcessing() {
    return g_session.m_is_purchase_processing;
}

bool IsNormalProcessing() {
    return g_session.m_normal_purchasing_product_id.has_value();
}

}  // namespace kavo::IapManager
