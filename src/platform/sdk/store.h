#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/delegate.h"
#include "base/enum_names.h"
#include "base/ordered_map.h"

/// The application store. It answers in later frames, on the main thread, and reports a paid purchase again at every
/// start until it has been confirmed. The stand-in sells what the file named by "sdk.store_file" lists; without one
/// there is no store.
namespace kavo::sdk::Store {

KAVO_ENUM(ProductType, Consumable, NonConsumable, Subscription);
KAVO_ENUM(InitializationFailureReason, PurchasingUnavailable, NoProductsAvailable, AppNotKnown);
KAVO_ENUM(PurchaseFailureReason, PurchasingUnavailable, ExistingPurchasePending, ProductUnavailable, SignatureInvalid,
          UserCancelled, PaymentDeclined, DuplicateTransaction, Unknown);
enum class ProcessingResult { Complete, Pending };

struct Product {
    std::string m_id;
    ProductType m_type = ProductType::Consumable;
    bool m_available = false;
    std::string m_title;
    std::string m_description;
    std::string m_price_text;
    double m_price = 0;
    std::string m_currency;
    /// Of the purchase that is being reported.
    std::string m_transaction_id;
    std::string m_receipt;
};

struct ReceiptEntry {
    void Fields(auto&& field) {
        field("product_id", m_product_id);
        field("transaction_id", m_transaction_id);
        field("date", m_unix_seconds);
        field("token", m_token);
        field("state", m_state);
    }

    std::string m_product_id;
    std::string m_transaction_id;
    int64_t m_unix_seconds = 0;
    std::string m_token;
    /// 0 purchased, 1 cancelled, 2 refunded.
    int32_t m_state = 0;
};

/// Raises `FormatError`.
std::vector<ReceiptEntry> ReadReceipt(std::string_view receipt);

class Controller {
public:
    virtual ~Controller() = default;

    /// Every configured product, available or not.
    virtual const OrderedMap<std::string, Product>& Products() const = 0;
    virtual void InitiatePurchase(const std::string& product_id) = 0;
    virtual void ConfirmPendingPurchase(const std::string& product_id) = 0;
};

class Listener {
public:
    virtual ~Listener() = default;

    virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
    /// A purchase that is answered with `Complete` is confirmed at once.
    virtual ProcessingResult ProcessPurchase(const Product& product) = 0;
    virtual void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) = 0;
    virtual void OnInitialized(std::shared_ptr<Controller> controller) = 0;
};

struct Configuration {
    OrderedMap<std::string, ProductType> m_products;
    /// The billing service was lost during the initialisation.
    Action m_on_service_disconnected;
};

/// The listener must live as long as the process. Calls that overlap get one answer, for the latest configuration.
void Initialize(Listener& listener, const Configuration& configuration);

}  // namespace kavo::sdk::Store
