#pragma once

#include <cstdint>
#include <string>

#include "base/enum_names.h"
#include "services/iap/iap_helper.h"
#include "services/iap/iap_products.h"

/// Buys gems and subscriptions for the scripts. A purchase is recorded before the store is asked, and confirmed with
/// the store only after the server has credited it, so whenever the process dies the next start can finish it.
/// Product queries go to `m_iap_helper`. docs/services.md follows a purchase through its steps.
namespace kavo::IapManager {

KAVO_ENUM(ERR_CODE, SUCCESS = 0, NET_ERROR = 10000, DISK_OVERLOAD = 10096, APPLE_NOT_INIT = 10102,
          APPLE_PURCHASE_FAIL = 10104, SERVER_PURCHASE_FAIL = 10105, APPLE_PURCHASE_CANCEL = 10110,
          EXIST_UNFINISHED_PURCHASE = 20719, EMAIL_FORMAT_ERR = 40015, PASSWORD_FORMAT_ERR = 40018);

/// Lives from `Init` to `UnInit`.
inline Ref<IIapHelper> m_iap_helper;
/// Hears the record of each credited purchase, as JSON.
inline Delegate<void(std::string)> OnTrackPurchase;

/// Reads the records of unfinished purchases and starts the store.
void Init();
void UnInit();

/// These start the store again. The routine ends when it has answered, or after 15 seconds.
void AsyncInit();
Routine SyncInit();

/// Starts a purchase, or with `retry` asks the server again to credit the product's recorded one. The outcome is told
/// by the error codes and the message "user:action_purchase_success".
void AsyncPurchase(const IapOrder& order, bool retry);
/// The same, and ends when the purchase and its crediting are over.
Routine SyncPurchase(IapOrder order, bool retry);

/// Confirms whatever the store holds as paid, credited or not, and forgets the started and the failed purchases.
void ClearAllPendingPurchases();

/// An `ERR_CODE`. It is `SERVER_PURCHASE_FAIL` while a purchase runs.
int32_t GetLastErrorCode();
/// The server's answer to the scripts' last purchase; -1 while there is none.
int32_t GetFailedErrorCode();

/// Whether any purchase or crediting is under way, and whether one that the scripts started is.
bool IsPurchaseProcessing();
bool IsNormalProcessing();

}  // namespace kavo::IapManager
