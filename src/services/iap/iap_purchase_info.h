#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/enum_names.h"

namespace kavo {

class JSONObject;
struct IapPurchaseInfo;
namespace PayService {
struct PurchaseResult;
}

KAVO_ENUM(IapTransactionState, Purchasing, Purchased, Failed, Restored, Deferred, Refunded);

/// A purchase as the store reports it. The id and the receipt are both the purchase token.
struct IapTransaction {
    IapTransaction() = default;
    explicit IapTransaction(const PayService::PurchaseResult& result);
    explicit IapTransaction(const IapPurchaseInfo& info);

    /// For logs, so the token is masked.
    std::string ToString() const;

    std::string m_product_id;
    std::string m_transaction_id;
    std::string m_receipt;
    std::string m_order_id;
    std::string m_package_name;
    std::string m_payload;
    IapTransactionState m_transaction_state = IapTransactionState::Purchasing;
};

/// What the scripts say when they start a purchase. Apart from the product, it is only passed on to the server.
struct IapOrder {
    std::string m_product_id;
    int64_t m_project_id = 0;
    int64_t m_gem_seq = 0;
    /// Negative: as many as the product id says.
    int32_t m_gem_num = -1;
    int32_t m_recharge_type = 0;
    /// Negative: not given.
    int32_t m_vip_level = -1;
    int32_t m_store_type = 0;
    int32_t m_store_id = 0;
    std::string m_extra_param;
    /// A JSON object whose members join the request.
    std::string m_custom_param;
};

/// A purchase as the game knows it, from its start until the server has credited it.
struct IapPurchaseInfo {
    IapPurchaseInfo() = default;
    /// For the current user.
    explicit IapPurchaseInfo(const IapOrder& order);

    /// The form in the record files. Reading raises when a required member is missing or of the wrong kind.
    static IapPurchaseInfo FromJson(const JSONObject& json);
    JSONObject ToJson() const;

    void SetTransactionInfo(const IapTransaction& transaction);

    /// The form that scripts get.
    void Fields(auto&& field) {
        field("m_gem_num", m_gem_num);
        field("m_store_type", m_store_type);
        field("m_store_id", m_store_id);
        field("m_project_id", m_project_id);
        field("m_extra_json", m_extra_json);
        field("m_custom_param", m_custom_param);
        field("m_recharge_type", m_recharge_type);
        field("m_vip_level", m_vip_level);
        field("m_transaction_id", m_transaction_id);
        field("m_receipt", m_receipt);
        field("m_package_name", m_package_name);
        field("user_id", user_id);
        field("m_product_id", m_product_id);
        field("m_seq_no", m_seq_no);
        field("m_time", m_time);
        field("m_order_id", m_order_id);
        field("m_sand_box", m_sand_box);
        field("m_is_subscript", m_is_subscript);
    }

    int32_t m_gem_num = 0;
    int32_t m_store_type = 0;
    int32_t m_store_id = 0;
    int64_t m_project_id = 0;
    std::string m_extra_json;
    std::string m_custom_param;
    int32_t m_recharge_type = 0;
    int32_t m_vip_level = 0;
    std::string m_transaction_id;
    std::string m_receipt;
    std::string m_package_name;
    int64_t user_id = 0;
    std::string m_product_id;
    int64_t m_seq_no = 0;
    /// The game time at which the file that it came from was written.
    int64_t m_time = 0;
    std::string m_order_id;
    int32_t m_sand_box = 0;
    bool m_is_subscript = false;
};

}  // namespace kavo
