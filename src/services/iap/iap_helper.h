#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "services/iap/iap_purchase_info.h"

namespace kavo {

struct ProductInfo {
    std::string formattedPrice;
    std::string currencyCode;
    std::string productIdentifier;
};

/// The purchase manager's view of a store: the catalogue, product queries, and purchases that are paid but not yet
/// confirmed. The manager's routines run on this component and end with it.
class IIapHelper : public engine::Component {
public:
    using TransactionCallback = Delegate<void(IapTransaction)>;

    virtual void InitHelper() = 0;
    virtual void UnInitHelper() = 0;
    /// Is answered by one of the two product-list callbacks, once the initialisation has ended.
    virtual void RequestProductList() = 0;
    /// A test aid: offers the whole catalogue at its list prices.
    virtual void SetFakeProductList() = 0;

    virtual void Purchase(const std::optional<IapPurchaseInfo>& purchase_info) = 0;
    /// Forgets a paid purchase without confirming it.
    virtual void IgnorePendingPurchase(const IapPurchaseInfo& purchase) = 0;
    /// These confirm paid purchases, after which the store never reports them again.
    virtual void FinishPendingPurchase(const std::optional<IapPurchaseInfo>& purchase) = 0;
    virtual void FinishAllPendingPurchases() = 0;
    virtual void DebugFinishPendingPurchase(const IapTransaction& transaction) = 0;

    virtual bool IsProductListValid() const = 0;
    virtual bool HasProduct(const std::string& product_id) const = 0;
    virtual std::optional<ProductInfo> GetProductById(const std::string& product_id) const = 0;
    virtual std::optional<ProductInfo> GetProductByGems(int32_t gems) const = 0;
    virtual std::optional<ProductInfo> GetProductByDays(int32_t days) const = 0;
    /// "0" for a product that the store does not offer.
    virtual std::string GetProductFormattedPrice(const std::string& product_id) const = 0;
    /// The catalogue in use, whether or not the store offers all of it.
    virtual std::vector<std::string> GetProductList() const = 0;
    virtual bool HasUnFinishedTransaction() const = 0;

    bool IsIniting() const { return m_is_initing; }
    bool HasInited() const { return m_has_inited; }
    bool HasRegisteredEvent() const { return m_has_registered_event; }
    std::string GetProductPriceByIdForTest(const std::string& product_id) const;

    void SetIapRequireProductListSuccCallback(Action callback) { m_IapRequireProductListSuccCallback = callback; }
    void SetIapRequireProductListFailCallback(Action callback) { m_IapRequireProductListFailCallback = callback; }
    void SetIapPurchaseAwaitingConfirmCallback(TransactionCallback paid) {
        m_IapPurchaseAwaitingConfirmCallback = paid;
    }
    void SetIapPurchaseSuccCallback(TransactionCallback confirmed) { m_IapPurchaseSuccCallback = confirmed; }
    void SetIapPurchaseFailCallback(Delegate<void(std::string)> callback) { m_IapPurchaseFailCallback = callback; }
    void SetIapPurchaseCancelCallback(Action callback) { m_IapPurchaseCancelCallback = callback; }
    void SetIapPurchaseErrorCallback(Action callback) { m_IapPurchaseErrorCallback = callback; }
    void SetIapPurchaseTimeOutCallback(Action callback) { m_IapPurchaseTimeOutCallback = callback; }

    std::vector<std::string> m_release_product_id_list = GemCatalogue();
    /// In game seconds.
    int64_t LastRequestProductTime = 0;
    /// The outcome of a simulated purchase.
    bool Debug_Purchase_Succ = true;

    // Only scripts use these.
    bool Debug_Ignore_Recorded_Purchase = false;
    bool Debug_Confirm_Succ = true;
    int32_t Debug_Confirm_Err_Code = 0;
    bool GloableIsRequestingProductList = false;

protected:
    static std::vector<std::string> GemCatalogue();

    std::vector<std::string> m_product_id_list;
    std::vector<std::string> m_debug_product_id_list = GemCatalogue();

    Action m_IapRequireProductListSuccCallback;
    Action m_IapRequireProductListFailCallback;
    TransactionCallback m_IapPurchaseAwaitingConfirmCallback;
    TransactionCallback m_IapPurchaseSuccCallback;
    Delegate<void(std::string)> m_IapPurchaseFailCallback;
    Action m_IapPurchaseCancelCallback;
    Action m_IapPurchaseErrorCallback;
    Action m_IapPurchaseTimeOutCallback;

    bool m_is_initing = false;
    bool m_has_inited = false;
    bool m_requesting_product = false;
    bool m_has_registered_event = false;
};

}  // namespace kavo
