/*
 * Connects the purchase manager to the payment layer and keeps the paid purchases until they are
 * confirmed. InitHelper has to run first: it registers the handlers, lists the products and starts
 * the store. A purchase then goes from Purchase to the store, comes back through
 * OnPurchaseSuccess, is handed to the manager for crediting, and ends in FinishPendingPurchase and
 * Confirm. The map of paid purchases links these steps, and only a product found in it can be
 * confirmed. UnInitHelper detaches the handlers again.
 */
#include "services/iap/pay_helper.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/text.h"
#include "core/config/const.h"
#include "core/log/debuger.h"
#include "core/time/timer_manager.h"
#include "net/log/log_util.h"
#include "services/iap/iap_log.h"
#include "services/iap/iap_products.h"

namespace kavo {
namespace {

namespace Payment = PayService::Payment;
using PayService::ProductType;

constexpr float kSimulatedPurchaseSeconds = 2;
// The ids that the dev, test and num environments give to 30 and 7 days, for example 30 + 1000 and
// 10007. SetFakeProductList leaves them out in a release.
constexpr std::string_view kDevelopmentSubscriptions[] = {"1030days",  "2030days",  "3030days",
                                                          "10007days", "20007days", "30007days"};

// Searches a copy of the payment layer's list, from the front, and returns the first match.
std::optional<ProductInfo> FindProduct(const auto& has_wanted_id) {
    for (const PayService::StoreProduct& product : Payment::GetStoreProducts())
        if (has_wanted_id(product.productId))
            return ProductInfo{product.price, product.priceCurrencyCode, product.productId};
    return std::nullopt;
}

std::optional<ProductInfo> FindByNumber(const std::string& number, std::string_view letter) {
    // Compares the whole number as text, so "100" finds "100gems99" and not "1000gems99".
    return FindProduct([&](std::string_view id) { return Before(id, letter) == number; });
}

}  // namespace

void PayHelper::InitHelper() {
    Debuger::LogError("[IAP_TRACK][InitHelper] Try to init sdk");
    // A second call during a running initialisation must not start the store twice. The flag falls
    // when the payment layer answers, or below when there is nothing left to do.
    if (m_is_initing)
        return Debuger::LogError("[IAP_TRACK][InitHelper] Sdk is initing, skip.");
    m_is_initing = true;
    m_has_registered_event = true;
    IapLog::Track("[IAP_TRACK] Register iap events");
    // Registered before the store starts, so that its first answers, including purchases left over
    // from an earlier run, find a handler.
    Payment::onInitSuccess = {this, &PayHelper::OnInitSuccess};
    Payment::onInitFailed = {this, &PayHelper::OnInitFailed};
    Payment::onPurchaseSuccess = {this, &PayHelper::OnPurchaseSuccess};
    Payment::onPurchaseFailed = {this, &PayHelper::OnPurchaseFailed};

    m_product_id_list = Const::State().IS_RELEASE ? m_release_product_id_list : m_debug_product_id_list;
    // Has to precede Initialize, which passes the collected products to the store. The ending of
    // the id alone decides the type.
    for (const std::string& id : m_product_id_list)
        Payment::AddProduct(id, id.ends_with("days") ? ProductType::Subscription : ProductType::Consumable);

    // The payment layer announces its initialisation, and the store the purchases that it holds unconfirmed, once in a
    // process. A helper made after a restart of the game has missed both, and takes them up as a start would.
    if (!Payment::IsInitialized()) {
        Payment::Initialize();
    } else if (m_has_inited) {
        // This helper has already had its answer, so only the guard is lifted and no callback
        // runs.
        m_is_initing = false;
    } else {
        // Comes before the purchases are handed on, so the helper counts as initialised when they
        // arrive.
        OnInitSuccess();
        Payment::HandOnPending();
    }
}

void PayHelper::UnInitHelper() {
    m_has_inited = false;
    // Makes a second call harmless to handlers that another helper may have registered since. The
    // handlers refer to this object, so they must be gone before it is destroyed.
    if (!std::exchange(m_has_registered_event, false))
        return;
    LogUtil::OperateLog("[IAP_TRACK] Unregister iap events");
    Payment::onInitSuccess = nullptr;
    Payment::onInitFailed = nullptr;
    Payment::onPurchaseSuccess = nullptr;
    Payment::onPurchaseFailed = nullptr;
}

void PayHelper::RequestProductList() {
    if (m_requesting_product)
        return;
    IapLog::Track(
        fmt::format("[IAP_TRACK][RequestProductList] Request product list, id count: {}", m_product_id_list.size()));
    LastRequestProductTime = TimerManager::GameTime();
    // Before the first initialisation has ended, the request is only noted, and OnInitSuccess or
    // OnInitFailed answers it. Afterwards the callback runs inside this call.
    if (!m_isInitCompleted)
        m_requesting_product = true;
    else if (m_has_inited)
        m_IapRequireProductListSuccCallback();
    else
        m_IapRequireProductListFailCallback();
}

// Runs before the product list callbacks, so a handler that asks for the list again gets an answer
// at once instead of leaving a request that nothing would pick up.
void PayHelper::EndInitialisation(bool succeeded) {
    m_isInitCompleted = true;
    m_is_initing = false;
    m_has_inited = succeeded;
}

void PayHelper::OnInitSuccess() {
    // Placed before EndInitialisation on purpose: in a first initialisation this only notes the
    // request, or returns if one is waiting, and the callback below then answers once.
    RequestProductList();
    EndInitialisation(true);
    if (!std::exchange(m_requesting_product, false))
        return;
    IapLog::Track(fmt::format("[IAP_TRACK][SDK_EVENT] OnInitSuccessEvent, product list count: {}",
                              Payment::GetProductInfosCount()));
    // A store that started but offers no products is reported as a failure.
    IsProductListValid() ? m_IapRequireProductListSuccCallback() : m_IapRequireProductListFailCallback();
}

void PayHelper::OnInitFailed() {
    IapLog::Track("[IAP_TRACK][SDK_EVENT] OnInitFailedEvent: PayHelper.OnInitFailed ");
    EndInitialisation(false);
    if (std::exchange(m_requesting_product, false))
        m_IapRequireProductListFailCallback();
}

void PayHelper::Purchase(const std::optional<IapPurchaseInfo>& purchase_info) {
    if (!purchase_info) {
        Debuger::LogError("[IAP] Purchase Error, param is null");
        return m_IapPurchaseErrorCallback();
    }
    Debuger::LogError("[IAP_TRACK][Purchase] Start purchase product, product_id: " + purchase_info->m_product_id);
    // The outcome comes through OnPurchaseSuccess or OnPurchaseFailed. If the payment layer
    // refuses the purchase itself, OnPurchaseFailed runs before this call returns.
    Payment::LaunchPurchase(purchase_info->m_product_id);
}

void PayHelper::OnPurchaseSuccess(const std::string& product_id,
                                  const std::optional<PayService::PurchaseResult>& result) {
    if (!result) {
        IapLog::Track("[IAP_TRACK][SDK_EVENT] OnPurchaseSuccess: " + product_id + " ,result is null");
        return m_IapPurchaseErrorCallback();
    }
    IapLog::Track(fmt::format("[IAP_TRACK][SDK_EVENT] purchaseSucceededEvent, product_id: {}, transcation_id: {}",
                              result->productId, IapLog::Mask(result->purchaseToken)));
    // Stored before the callback, since FinishPendingPurchase and Confirm look for the product
    // here and would otherwise find nothing to confirm.
    m_purchased_consumables.Set(result->productId, *result);
    m_IapPurchaseAwaitingConfirmCallback(IapTransaction(*result));
}

void PayHelper::OnPurchaseFailed(const std::string& /*product_id*/, PayService::PurchaseError error) {
    IapLog::Track("[IAP_TRACK][SDK_EVENT] purchaseFailedEvent, error: " + EnumName(error));
    // The payment layer reports a declined payment as UserCancel too, so it also ends here.
    if (error == PayService::PurchaseError::UserCancel)
        m_IapPurchaseCancelCallback();
    else
        m_IapPurchaseFailCallback(EnumName(error));
}

void PayHelper::IgnorePendingPurchase(const IapPurchaseInfo& purchase) {
    IapLog::Track("[IAP_TRACK][IgnorePendingPurchase] Ignore Product: " + purchase.m_product_id);
    // The store is not told, and the payment layer still holds the purchase as pending. A helper
    // made later in this process can receive it again through HandOnPending.
    m_purchased_consumables.Remove(purchase.m_product_id);
}

void PayHelper::FinishPendingPurchase(const std::optional<IapPurchaseInfo>& purchase) {
    if (!purchase)
        return;
    IapLog::Track("[IAP_TRACK][FinishPendingPurchase] Consume product: " + purchase->m_product_id);
    // The store confirms by product. Settling an old record must not use up a newer payment, not yet credited.
    const PayService::PurchaseResult* pending = m_purchased_consumables.Find(purchase->m_product_id);
    // A record with token "a" leaves a pending payment with token "b" alone. A record without a
    // token matches whatever is pending for its product.
    if (pending && (purchase->m_transaction_id.empty() || purchase->m_transaction_id == pending->purchaseToken))
        Confirm(IapTransaction(*purchase));
}

void PayHelper::FinishAllPendingPurchases() {
    // Values() gives a copy, so Confirm may remove entries during the loop.
    for (const PayService::PurchaseResult& result : m_purchased_consumables.Values())
        Confirm(IapTransaction(result));
    // Also drops the entries that could not be confirmed. The payment layer keeps those in its own
    // pending list.
    m_purchased_consumables.Clear();
}

void PayHelper::DebugFinishPendingPurchase(const IapTransaction& transaction) {
    // Unlike FinishPendingPurchase, this does not compare tokens. The product must still be among
    // the paid ones.
    Confirm(transaction);
}

void PayHelper::Confirm(const IapTransaction& transaction) {
    const std::string& product_id = transaction.m_product_id;
    // If the payment layer refuses, because the store is not initialised or does not know the
    // product, the entry stays for another try and no success is reported.
    if (!m_purchased_consumables.Contains(product_id) || !Payment::ConfirmPurchase(product_id))
        return;
    // Removed before the callback, so HasUnFinishedTransaction no longer counts this purchase when
    // the manager hears of it.
    m_purchased_consumables.Remove(product_id);
    m_IapPurchaseSuccCallback(transaction);
}

bool PayHelper::IsProductListValid() const {
    return Payment::GetProductInfosCount() > 0;
}

std::optional<ProductInfo> PayHelper::GetProductById(const std::string& product_id) const {
    return FindProduct([&](std::string_view id) { return id == product_id; });
}

std::optional<ProductInfo> PayHelper::GetProductByGems(int32_t gems) const {
    // 2200 gems become gem id "100", which finds "100gems99".
    return FindByNumber(IapManager::RealGemToProductGems(gems), "g");
}

std::optional<ProductInfo> PayHelper::GetProductByDays(int32_t days) const {
    // In a release, 7 days become 40007 and find "40007days".
    return FindByNumber(std::to_string(IapManager::GetEnvProductIdDays(days)), "d");
}

std::string PayHelper::GetProductFormattedPrice(const std::string& product_id) const {
    const std::optional<ProductInfo> product = GetProductById(product_id);
    return product ? product->formattedPrice : "0";
}

void PayHelper::SetFakeProductList() {
    std::vector<PayService::StoreProduct> products;
    // Each entry is given as a consumable, subscriptions included. The new list replaces the
    // payment layer's whole list, so product lookups and IsProductListValid work without a store.
    for (const std::string& id : m_product_id_list)
        if (!Const::State().IS_RELEASE || std::ranges::count(kDevelopmentSubscriptions, id) == 0)
            products.push_back({id, ProductType::Consumable, "localizedTitle", "localizedDescription",
                                GetProductPriceByIdForTest(id), 0, "isoCurrencyCode"});
    Payment::SetFakeProductInfos(std::move(products));
}

Routine PayHelper::SimulatePurchase(std::string product_id, std::optional<PayService::PurchaseResult> result) {
    // The arguments are taken by value because the routine outlives the call that started it.
    // Debug_Purchase_Succ is read after the wait, so a change during the two seconds still counts.
    co_await Seconds(kSimulatedPurchaseSeconds);
    if (Debug_Purchase_Succ)
        OnPurchaseSuccess(product_id, result);
    else
        OnPurchaseFailed(product_id, PayService::PurchaseError::ProductUnavailable);
}

}  // namespace kavo
