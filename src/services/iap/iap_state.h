#pragma once

#include <optional>

#include "services/iap/iap_manager.h"
#include "services/iap/purchase_records.h"

/// What the purchase manager's two halves share: iap_manager.cpp faces the scripts and the store, and
/// gem_recharge.cpp the game server.
namespace kavo::IapManager {

/// A paid purchase to be credited apart from the one that the scripts started.
struct DelayRechargeInfo {
    IapTransaction m_iap_transaction;
    /// Its crediting has begun and not failed.
    bool m_is_handling = false;
};

/// A crediting is normal when the scripts wait for it, and delayed otherwise.
enum class Crediting { Normal, Delayed };

/// What `UnInit` ends.
struct Session {
    /// A purchase that the scripts started has had no answer from the store yet.
    bool WaitsForStore() const { return m_purchase_response_seq < m_purchase_request_seq; }

    int32_t m_purchase_request_seq = 0;
    int32_t m_purchase_response_seq = 0;
    bool m_is_purchase_processing = false;
    bool m_is_requesting_recharge = false;
    bool m_need_retry_request_product_list = false;
    /// Set while a purchase that the scripts started is under way.
    std::optional<std::string> m_normal_purchasing_product_id;
    std::optional<IapPurchaseInfo> m_current_purchase_info;
    std::optional<IapTransaction> m_current_transaction;
    /// By transaction.
    OrderedMap<std::string, DelayRechargeInfo> m_delay_recharge_product_dict;
    RoutineHandle m_delay_check;
};

/// The server's codes for a purchase that it has credited before.
inline constexpr int32_t kFirstReceivedCode = 37100;
inline constexpr int32_t kLastReceivedCode = 37299;

inline Session g_session;
inline ERR_CODE m_err_code = ERR_CODE::SUCCESS;
inline int32_t m_svr_err_code = 0;

inline PurchaseRecords g_started(PurchaseRecords::Kind::Started);
inline PurchaseRecords g_last_failed(PurchaseRecords::Kind::LastFailed);
inline PurchaseRecords g_awaiting_confirm(PurchaseRecords::Kind::AwaitingConfirm);

/// Records a paid purchase and starts its crediting.
void OnIapPurchaseAwaitingConfirm(const IapTransaction& transaction);

/// Asks the server to credit one purchase, and settles it or keeps it for another try.
Routine GemRecharge(IapPurchaseInfo purchase_info, Crediting crediting);
/// The recovery: takes up what earlier runs left unfinished.
void OnIapRequireProductListSucc();

}  // namespace kavo::IapManager
