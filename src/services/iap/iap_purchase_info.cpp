/*
 * Builds purchase records from the scripts' orders, turns store results into transactions, and
 * converts records to and from their JSON form. A record starts with the order's data, and
 * SetTransactionInfo adds the store's identifiers once the payment is known. Reading and writing
 * share one field list, so a member added there takes part in both directions.
 */
#include "services/iap/iap_purchase_info.h"

#include <fmt/format.h>

#include "base/settings.h"
#include "core/config/util_user_data.h"
#include "core/json/json_object.h"
#include "core/time/timer_manager.h"
#include "services/iap/iap_log.h"
#include "services/iap/iap_products.h"
#include "services/iap/payment.h"

namespace kavo {
namespace {

// Matters only for reading. ToJson writes optional members as well.
enum class Presence { Required, Optional };

/// The members of a record in the files, in their order.
void StoredFields(auto& info, auto&& field) {
    // The names are the format on disk, so changing one makes older records unreadable, or loses
    // the value if it is optional. A member that is not listed here, such as m_sand_box, comes
    // back with its default.
    field("game_time", info.m_time, Presence::Required);
    field("user_id", info.user_id, Presence::Required);
    field("seq_no", info.m_seq_no, Presence::Required);
    field("gem_num", info.m_gem_num, Presence::Required);
    field("product_id", info.m_product_id, Presence::Required);
    field("transaction_id", info.m_transaction_id, Presence::Required);
    field("receipt", info.m_receipt, Presence::Required);
    field("project_id", info.m_project_id, Presence::Required);
    field("is_subscript", info.m_is_subscript, Presence::Optional);
    field("package_name", info.m_package_name, Presence::Required);
    field("vip_level", info.m_vip_level, Presence::Optional);
    field("order_id", info.m_order_id, Presence::Required);
    field("store_type", info.m_store_type, Presence::Optional);
    field("store_id", info.m_store_id, Presence::Optional);
    field("extra_json", info.m_extra_json, Presence::Optional);
    field("custom_param", info.m_custom_param, Presence::Optional);
    field("recharge_type", info.m_recharge_type, Presence::Optional);
}

// Whatever is neither cancelled nor refunded counts as purchased.
IapTransactionState StateOf(PayService::PurchaseState state) {
    if (state == PayService::PurchaseState::Cancelled)
        return IapTransactionState::Failed;
    if (state == PayService::PurchaseState::Refunded)
        return IapTransactionState::Refunded;
    return IapTransactionState::Purchased;
}

}  // namespace

// The store result carries no package name, so the app's own identifier from the settings is used.
// The payload stays empty.
IapTransaction::IapTransaction(const PayService::PurchaseResult& result)
    : m_product_id(result.productId),
      m_transaction_id(result.purchaseToken),
      m_receipt(result.purchaseToken),
      m_order_id(result.orderId),
      m_package_name(settings::Text("app.identifier")),
      m_transaction_state(StateOf(result.purchaseState)) {}

// A record holds no store state, so m_transaction_state keeps its default, Purchasing, even when
// the purchase was paid.
IapTransaction::IapTransaction(const IapPurchaseInfo& info)
    : m_product_id(info.m_product_id),
      m_transaction_id(info.m_transaction_id),
      m_receipt(info.m_receipt),
      m_order_id(info.m_order_id),
      m_package_name(info.m_package_name) {}

// The id and the receipt can both hold the token, so both have to be masked. The order id stays
// readable, for finding a purchase in the logs.
std::string IapTransaction::ToString() const {
    return fmt::format(
        "Transaction info, product_id: {}, transaction_state: {}, transaction_id: {}, receipt: {}, order_id: {}, "
        "package_name: {}",
        m_product_id, EnumName(m_transaction_state), IapLog::Mask(m_transaction_id), IapLog::Mask(m_receipt),
        m_order_id, m_package_name);
}

// A gem count of 0 is kept, and only a negative one is looked up: -1 with "100gems99" gives 2200.
// The sequence number is one above the order's, so 41 becomes 42. Token, receipt and order id stay
// empty until SetTransactionInfo.
IapPurchaseInfo::IapPurchaseInfo(const IapOrder& order)
    : m_gem_num(order.m_gem_num < 0 ? IapManager::GetGemByProductId(order.m_product_id) : order.m_gem_num),
      m_store_type(order.m_store_type),
      m_store_id(order.m_store_id),
      m_project_id(order.m_project_id),
      m_extra_json(order.m_extra_param),
      m_custom_param(order.m_custom_param),
      m_recharge_type(order.m_recharge_type),
      m_vip_level(order.m_vip_level),
      user_id(UtilUserData::GetUserId()),
      m_product_id(order.m_product_id),
      m_seq_no(WrappingAdd(order.m_gem_seq, int64_t{1})),
      m_is_subscript(IapManager::IsSubScriptProduct(order.m_product_id)) {}

IapPurchaseInfo IapPurchaseInfo::FromJson(const JSONObject& json) {
    IapPurchaseInfo info;
    StoredFields(info, [&]<class T>(std::string_view name, T& member, Presence presence) {
        const JSONObject value = json[name];
        // An absent optional member keeps the default from the struct. An absent required one goes
        // on to the conversion below, which raises.
        if (!value && presence == Presence::Optional)
            return;
        // A JSON null is read as an empty string. Numbers are read as 64 bits and then cast to the
        // width of the member.
        if constexpr (std::is_same_v<T, std::string>)
            member = value.IsNull() ? "" : value.AsString();
        else if constexpr (std::is_same_v<T, bool>)
            member = value.AsBool();
        else
            member = static_cast<T>(value.AsLong());
    });
    return info;
}

JSONObject IapPurchaseInfo::ToJson() const {
    JSONObject json = JSONObject::Object();
    StoredFields(*this, [&]<class T>(std::string_view name, const T& member, Presence) {
        if constexpr (std::is_same_v<T, std::string>)
            json.SetField(name, JSONObject::StringJson(member));
        else
            json.AddField(name, member);
    });
    // Stamps the record with the time of this call, not with m_time, which stays as it is because
    // the method is const.
    json.AddField("game_time", TimerManager::GameTime());
    return json;
}

// Takes over only what identifies the payment. Product, gems and user remain as ordered, and the
// product ids are not compared, so the caller must pass the transaction that belongs to this
// record.
void IapPurchaseInfo::SetTransactionInfo(const IapTransaction& transaction) {
    m_transaction_id = transaction.m_transaction_id;
    m_receipt = transaction.m_receipt;
    m_order_id = transaction.m_order_id;
    m_package_name = transaction.m_package_name;
}

}  // namespace kavo
