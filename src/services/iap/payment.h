#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/date_time.h"
#include "base/delegate.h"
#include "base/enum_names.h"
#include "platform/sdk/store.h"

namespace kavo::PayService {

using sdk::Store::ProductType;

KAVO_ENUM(PurchaseState, Purchased, Cancelled, Refunded);
KAVO_ENUM(PurchaseError, Unknown, ServiceNotInit, ProductNotFound, ProductUnavailable, PurchasingUnavailable,
          UserCancel, DuplicateTransaction);

struct StoreProduct {
    std::string productId;
    ProductType type = ProductType::Consumable;
    std::string title;
    std::string description;
    /// Localized, with the currency's symbol.
    std::string price;
    /// Despite its name, in whole units of the currency.
    int64_t priceAmountMicros = 0;
    std::string priceCurrencyCode;
};

struct PurchaseResult {
    /// For logs, so the token is masked.
    std::string ToString() const;

    std::string productId;
    std::string purchaseToken;
    std::string orderId;
    DateTime purchaseDate;
    PurchaseState purchaseState = PurchaseState::Purchased;
};

/// The thin layer over the store, which knows nothing of gems or the game server. It hands each paid purchase on once
/// in a run, unless asked again, and leaves it pending in the store until `ConfirmPurchase`. It outlives a restart of
/// the game.
namespace Payment {

inline Action onInitSuccess;
inline Action onInitFailed;
inline Delegate<void(std::string, PurchaseResult)> onPurchaseSuccess;
inline Delegate<void(std::string, PurchaseError)> onPurchaseFailed;
/// Hears every line of `Log` and `LogError`.
inline Delegate<void(std::string)> onLogger;

void AddProduct(const std::string& productId, ProductType productType);
/// Does nothing, and raises no event, once it has succeeded.
void Initialize();
bool IsInitialized();

void LaunchPurchase(const std::string& productId);
bool ConfirmPurchase(const std::string& productId);
/// Hands on again every purchase that is paid and not confirmed, also one reported while no handler was set: a
/// store helper made after a restart of the game has heard of none of them.
void HandOnPending();
/// This platform's store restores purchases unasked.
inline void RestorePurchases() {}

std::vector<StoreProduct> GetStoreProducts();
int32_t GetProductInfosCount();
void SetFakeProductInfos(std::vector<StoreProduct> products);

void Log(const std::string& text);
/// Also goes to the server's operation log.
void LogError(const std::string& text);

}  // namespace Payment
}  // namespace kavo::PayService
