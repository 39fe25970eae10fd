/*
 * Declares the helper through which the purchase manager reaches the store. The manager calls the
 * public methods, while the payment layer calls the private handlers through its delegates, which
 * hold a pointer to this object from InitHelper to UnInitHelper. Between payment and confirmation
 * a purchase is kept in the map at the end.
 */
#pragma once

#include "services/iap/iap_helper.h"
#include "services/iap/payment.h"

namespace kavo {

/// The store helper over `PayService::Payment`.
class PayHelper final : public IIapHelper {
public:
    void InitHelper() override;
    void UnInitHelper() override;
    void RequestProductList() override;
    void SetFakeProductList() override;

    void Purchase(const std::optional<IapPurchaseInfo>& purchase_info) override;
    // Forgets the purchase without confirming it, whereas the Finish methods ask the store to
    // confirm.
    void IgnorePendingPurchase(const IapPurchaseInfo& purchase) override;
    void FinishPendingPurchase(const std::optional<IapPurchaseInfo>& purchase) override;
    void FinishAllPendingPurchases() override;
    void DebugFinishPendingPurchase(const IapTransaction& transaction) override;

    bool IsProductListValid() const override;
    bool HasProduct(const std::string& product_id) const override { return GetProductById(product_id).has_value(); }
    std::optional<ProductInfo> GetProductById(const std::string& product_id) const override;
    std::optional<ProductInfo> GetProductByGems(int32_t gems) const override;
    std::optional<ProductInfo> GetProductByDays(int32_t days) const override;
    std::string GetProductFormattedPrice(const std::string& product_id) const override;
    std::vector<std::string> GetProductList() const override { return m_product_id_list; }
    // Counts what this object has received and not yet confirmed or ignored, not the records on
    // disk.
    bool HasUnFinishedTransaction() const override { return !m_purchased_consumables.empty(); }

    /// A test aid: the store's answer, two seconds later and without the store.
    Routine SimulatePurchase(std::string product_id, std::optional<PayService::PurchaseResult> result);

private:
    void OnInitSuccess();
    void OnInitFailed();
    void OnPurchaseSuccess(const std::string& product_id, const std::optional<PayService::PurchaseResult>& result);
    void OnPurchaseFailed(const std::string& product_id, PayService::PurchaseError error);
    void EndInitialisation(bool succeeded);
    // The Finish methods all end here, so the success callback runs only after the payment layer
    // has accepted the confirmation.
    void Confirm(const IapTransaction& transaction);

    /// Paid and not confirmed, by product.
    OrderedMap<std::string, PayService::PurchaseResult> m_purchased_consumables;
    // Set once an initialisation has ended, whether well or not, and not reset by UnInitHelper.
    // Together with m_has_inited it tells a failed start from one that is still awaited.
    bool m_isInitCompleted = false;
};

}  // namespace kavo
