/*
 * Wraps the store SDK: it collects products, starts the store, launches and confirms purchases,
 * and reports the results through delegates. Products must be added before Initialize, and the
 * handlers should be set by then, because the listener calls them as soon as the store answers. A
 * paid purchase arrives in ProcessPurchase, is reduced to its newest receipt entry, noted as
 * pending and handed on; it stays open in the store until ConfirmPurchase. The state here belongs
 * to the process and so outlives any single helper.
 */
#include "services/iap/payment.h"

#include <fmt/format.h>

#include "base/arithmetic.h"
#include "base/console.h"
#include "net/log/log_util.h"
#include "services/iap/iap_log.h"

namespace kavo::PayService {

std::string PurchaseResult::ToString() const {
    return fmt::format("PurchaseResult:[productId={}, purchaseToken={}, orderId={}, purchaseDate={}, purchaseState={}]",
                       productId, IapLog::Mask(purchaseToken), orderId, purchaseDate.Format("MM/dd/yyyy HH:mm:ss"),
                       EnumName(purchaseState));
}

namespace Payment {
namespace {

using sdk::Store::InitializationFailureReason;
using sdk::Store::ProcessingResult;
using sdk::Store::Product;
using sdk::Store::PurchaseFailureReason;
using sdk::Store::ReceiptEntry;

// Filled by AddProduct and handed to the store in Initialize.
sdk::Store::Configuration m_configuration;
/// Set while the store is initialised.
std::shared_ptr<sdk::Store::Controller> m_controller;
// What the game is shown: the available products, or a fake list. Purchases and confirmations look
// in the controller's products instead.
std::vector<StoreProduct> m_availableProducts;
/// How often each result has been reported.
TextMap<int32_t> m_handleRecord;
/// What has been handed on and not confirmed yet, by product. The store reports it only at the start of a process.
OrderedMap<std::string, PurchaseResult> m_pending;

const char* Advice(InitializationFailureReason reason) {
    if (reason == InitializationFailureReason::PurchasingUnavailable)
        return "[IAP] Billing disabled! Ask the user if billing is disabled in device settings.";
    if (reason == InitializationFailureReason::NoProductsAvailable)
        return "[IAP] No products available for purchase! Developer configuration error; check product metadata!";
    return "[IAP] Is your App correctly uploaded on the relevant publisher console?";
}

// Folds the store's reasons into fewer errors. A declined payment counts as a cancellation, and a
// purchase still pending as a duplicate.
PurchaseError ErrorFor(PurchaseFailureReason reason) {
    switch (reason) {
        case PurchaseFailureReason::PurchasingUnavailable:
            return PurchaseError::PurchasingUnavailable;
        case PurchaseFailureReason::ExistingPurchasePending:
        case PurchaseFailureReason::DuplicateTransaction:
            return PurchaseError::DuplicateTransaction;
        case PurchaseFailureReason::ProductUnavailable:
            return PurchaseError::ProductUnavailable;
        case PurchaseFailureReason::UserCancelled:
        case PurchaseFailureReason::PaymentDeclined:
            return PurchaseError::UserCancel;
        default:
            return PurchaseError::Unknown;
    }
}

// The receipt holds the state as a number. Any value other than cancelled or refunded is taken as
// purchased.
PurchaseState StateOf(const ReceiptEntry& entry) {
    const auto state = static_cast<PurchaseState>(entry.m_state);
    return state == PurchaseState::Cancelled || state == PurchaseState::Refunded ? state : PurchaseState::Purchased;
}

// A receipt can list several purchases. Only entries with a transaction id and for this very
// product count, and the newest wins; on equal times the earlier entry stays, so of 100, 250 and
// 250 the second is returned. Empty if none counts.
std::optional<ReceiptEntry> LatestPurchase(const Product& product) {
    std::optional<ReceiptEntry> latest;
    for (const ReceiptEntry& entry : sdk::Store::ReadReceipt(product.m_receipt)) {
        const bool counts = !entry.m_transaction_id.empty() && entry.m_product_id == product.m_id &&
                            Require(m_controller, "the store").Products().Contains(entry.m_product_id);
        if (counts && (!latest || entry.m_unix_seconds > latest->m_unix_seconds))
            latest = entry;
    }
    return latest;
}

void HandOn(const ReceiptEntry& entry, std::string_view receipt) {
    // Without a token the purchase could not be identified later, so it is neither counted nor
    // noted as pending.
    if (entry.m_token.empty())
        return LogError("[IAP] PurchaseReceipt Exception, purchaseToken is null");

    const PurchaseResult result{entry.m_product_id, entry.m_token, entry.m_transaction_id,
                                DateTime::FromUnixSeconds(entry.m_unix_seconds), StateOf(entry)};
    const std::string date = result.purchaseDate.Format("yyyy-MM-ddTHH:mm:ss.0000000Z");
    Log(fmt::format("[IAP] PurchaseResult=[productId={}, orderId={}, purchaseDate={}, ...]", result.productId,
                    result.orderId, date));
    console::Log(fmt::format("token={}, receipt={}", IapLog::Mask(entry.m_token), IapLog::Mask(receipt)));

    // Product, order and date together identify a result. The second report raises the count to 2
    // and stops here, so the game is not asked to credit the same purchase twice. The counts last
    // as long as the process.
    if (const int32_t count = ++m_handleRecord[result.productId + result.orderId + date]; count > 1)
        return LogError(fmt::format("[IAP_TRACK] Receive repeat purchase result {} times", count));
    // Must precede the handler, which may confirm at once: ConfirmPurchase removes the entry, and
    // adding it afterwards would leave a confirmed purchase pending.
    m_pending.Set(result.productId, result);
    onPurchaseSuccess(result.productId, result);
}

class StoreListener final : public sdk::Store::Listener {
    void OnInitializeFailed(InitializationFailureReason reason) override {
        // Makes IsInitialized false, so that a later Initialize can try again.
        m_controller.reset();
        LogError("[IAP] OnInitializeFailed, Error : " + EnumName(reason));
        LogError(Advice(reason));
        onInitFailed();
    }

    ProcessingResult ProcessPurchase(const Product& product) override {
        try {
            Log("[IAP] Start ProcessPurchase:" + product.m_id);
            // With neither a transaction id nor a receipt there is nothing to credit, so the store
            // may close the purchase at once.
            if (product.m_transaction_id.empty() && product.m_receipt.empty()) {
                Log("[IAP] Invalid Purchase, productId=" + product.m_id);
                return ProcessingResult::Complete;
            }
            if (const std::optional<ReceiptEntry> purchase = LatestPurchase(product))
                HandOn(*purchase, product.m_receipt);
            Log("[IAP] End ProcessPurchase");
        } catch (const std::exception& error) {
            LogError("[IAP] ProcessPurchase Exception : " + Describe(error));
        }
        // Keeps the purchase open until ConfirmPurchase. This also holds after an exception or an
        // unusable receipt, so a payment is not closed without having been credited.
        return ProcessingResult::Pending;
    }

    void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) override {
        LogError(fmt::format("[IAP] OnPurchaseFailed, Product={}, Reason={}", product.m_id, EnumName(reason)));
        onPurchaseFailed(product.m_id, ErrorFor(reason));
    }

    void OnInitialized(std::shared_ptr<sdk::Store::Controller> controller) override {
        Log("[IAP] OnInitialized Begin......");
        // Stored before any handler runs, since the handlers ask IsInitialized and may start or
        // confirm purchases.
        m_controller = std::move(controller);
        if (!m_controller) {
            LogError("[IAP] ApplePurchase init failed, StoreController or Extensions is null.");
            return onInitFailed();
        }
        // Unavailable products are only logged and stay hidden from the game. The numeric price
        // loses its fraction, so 4.99 becomes 4, while the price text is kept as the store gives
        // it.
        for (const auto& [id, product] : m_controller->Products()) {
            if (product.m_available)
                m_availableProducts.push_back({id, product.m_type, product.m_title, product.m_description,
                                               product.m_price_text, Truncate<int64_t>(product.m_price),
                                               product.m_currency});
            else
                LogError(fmt::format("[IAP] Product Unavailable, productId={}, productType={}", id,
                                     EnumName(product.m_type)));
        }
        Log(fmt::format("[IAP] Available Product Count = {}", m_availableProducts.size()));
        Log("[IAP] OnInitialized End......");
        // Comes last, because the handler counts the available products right away.
        onInitSuccess();
    }
};

void OnServiceDisconnected() {
    LogError(
        "[IAP] Unable to connect to the Google Play Billing service. User may not have a Google account on their "
        "device.");
    // Uses the same event as a failed initialisation, so the game needs no separate handling.
    onInitFailed();
}

}  // namespace

void AddProduct(const std::string& productId, ProductType productType) {
    m_configuration.m_products.Set(productId, productType);
}

void Initialize() {
    // Static, because the store goes on calling the listener long after this function has
    // returned.
    static StoreListener listener;
    if (IsInitialized())
        return;
    m_configuration.m_on_service_disconnected = &OnServiceDisconnected;
    sdk::Store::Initialize(listener, m_configuration);
}

bool IsInitialized() {
    return m_controller != nullptr;
}

void LaunchPurchase(const std::string& productId) {
    // Refusals go through the same event as failures from the store, so callers have one path to
    // handle. The handler runs before LaunchPurchase returns.
    const auto fail = [&](const std::string& why, PurchaseError error) {
        LogError("[IAP] Purchase Failed, " + why);
        onPurchaseFailed(productId, error);
    };
    if (!IsInitialized())
        return fail("ApplePurchase Uninited.", PurchaseError::ServiceNotInit);
    Log("[IAP] LaunchPurchase ......");
    // Looks in the store's own products, so an entry from a fake list cannot be bought unless the
    // store knows it too.
    const Product* product = m_controller->Products().Find(productId);
    if (!product)
        return fail("Product Not Found.", PurchaseError::ProductNotFound);
    if (!product->m_available)
        return fail("Product Not AvailableToPurchase.", PurchaseError::ProductUnavailable);
    // The answer comes later, through ProcessPurchase or OnPurchaseFailed of the listener.
    m_controller->InitiatePurchase(productId);
}

// Works by product, not by token, so the caller has to make sure that the pending payment is the
// one it has settled. False means that the store was not asked and the purchase is still pending.
bool ConfirmPurchase(const std::string& productId) {
    if (!IsInitialized()) {
        LogError("[IAP] ConfirmPurchase Failed, ApplePurchase Uninited.");
        return false;
    }
    if (!m_controller->Products().Contains(productId)) {
        LogError("[IAP] ConfirmPurchase Failed, Product Not Found.");
        return false;
    }
    Log("[IAP] ConfirmPendingPurchase, productId=" + productId);
    LogUtil::OperateLog("[IAP_TRACK] ##PayService##  ConfirmPendingPurchase ...... productId: " + productId);
    m_controller->ConfirmPendingPurchase(productId);
    // Keeps HandOnPending from reporting a purchase that is already settled.
    m_pending.Remove(productId);
    return true;
}

// Calls the handler directly and not through HandOn, whose repeat count would reject results that
// have been reported before.
void HandOnPending() {
    // A copy, since a handler may confirm what it is given.
    for (const PurchaseResult& result : m_pending.Values())
        onPurchaseSuccess(result.productId, result);
}

std::vector<StoreProduct> GetStoreProducts() {
    // Returns a copy, so a caller's loop is not disturbed when the list is replaced.
    return m_availableProducts;
}

int32_t GetProductInfosCount() {
    return CountOf(m_availableProducts);
}

void SetFakeProductInfos(std::vector<StoreProduct> products) {
    // Replaces the real products too. The controller is untouched, so IsInitialized does not
    // change.
    m_availableProducts = std::move(products);
}

void Log(const std::string& text) {
    console::Log(text);
    onLogger(text);
}

// Unlike Log, this also writes to the operation log.
void LogError(const std::string& text) {
    console::LogError(text);
    LogUtil::OperateLog("[IAP_TRACK] ##PayService##  LogError: " + text);
    onLogger(text);
}

}  // namespace Payment
}  // namespace kavo::PayService
