/*
 * Exposes the purchase service to scripts: the records and product data, the store helper, and the
 * manager's functions under the name IapManager. Most entries pass straight to native code.
 * Purchases are the exception, since their flat arguments are first gathered into an IapOrder, and
 * routines are started on m_iap_helper and handed back as handles. Those routines and the product
 * queries under IapManager go through m_iap_helper, so Init has to run before them.
 */
#include "platform/script/module.h"
#include "services/bindings.h"
#include "services/iap/iap_manager.h"
#include "services/iap/purchase_records.h"

namespace kavo {
namespace {

using IapManager::m_iap_helper;

/// Scripts give an order and the retry flag as one flat list of arguments.
template <auto Start>
auto PurchaseFromScript(std::string product_id, int64_t project_id, bool retry, int64_t gem_seq, int32_t gem_num,
                        int32_t recharge_type, int32_t vip_level, int32_t store_type, int32_t store_id,
                        std::string extra_param, std::string custom_param) {
    // The values fill IapOrder by position, and retry moves from third argument to last. Five
    // neighbours, gem_num to store_id, share the type int32_t, so swapping two of them still
    // compiles and sends wrong data. The order is a temporary that dies when Start returns; a
    // Start that works on after that needs its own copy.
    return Start({std::move(product_id), project_id, gem_seq, gem_num, recharge_type, vip_level, store_type, store_id,
                  std::move(extra_param), std::move(custom_param)},
                 retry);
}

// Gives SyncPurchase the same parameters as AsyncPurchase, so that one template serves both. The
// reference is enough here because SyncPurchase takes its order by value and keeps that copy
// across its waits. The routine belongs to the helper and ends with it.
RoutineHandle StartSyncPurchase(const IapOrder& order, bool retry) {
    return m_iap_helper->StartRoutine(IapManager::SyncPurchase(order, retry));
}

void BindRecords(script::Module& lua) {
    lua.Enum<IapTransactionState>("IapTransactionState");
    // No constructor is bound: scripts receive these from the product queries.
    lua.Class<ProductInfo>("ProductInfo")
        .Field("formattedPrice", &ProductInfo::formattedPrice)
        .Field("currencyCode", &ProductInfo::currencyCode)
        .Field("productIdentifier", &ProductInfo::productIdentifier);
    // The quoted names are what scripts use, so renaming a C++ member must leave its string alone.
    // __tostring is Lua's hook for tostring and print, which gives scripts the same text as the
    // native log lines.
    lua.Class<IapTransaction>("IapTransaction")
        .Constructor<>()
        .Field("m_product_id", &IapTransaction::m_product_id)
        .Field("m_transaction_id", &IapTransaction::m_transaction_id)
        .Field("m_receipt", &IapTransaction::m_receipt)
        .Field("m_order_id", &IapTransaction::m_order_id)
        .Field("m_package_name", &IapTransaction::m_package_name)
        .Field("m_payload", &IapTransaction::m_payload)
        .Field("m_transaction_state", &IapTransaction::m_transaction_state)
        .Method("__tostring", &IapTransaction::ToString);
    // New stands in for the native constructor, which takes an IapOrder, a type not bound here. It
    // sets the product alone; a script fills in the rest through the fields, or through
    // SetTransactionInfo for the store's part.
    lua.Class<IapPurchaseInfo>("IapPurchaseInfo")
        .Static("New", [](std::string product_id) { return IapPurchaseInfo(IapOrder{std::move(product_id)}); })
        .Field("m_gem_num", &IapPurchaseInfo::m_gem_num)
        .Field("m_store_type", &IapPurchaseInfo::m_store_type)
        .Field("m_store_id", &IapPurchaseInfo::m_store_id)
        .Field("m_project_id", &IapPurchaseInfo::m_project_id)
        .Field("m_extra_json", &IapPurchaseInfo::m_extra_json)
        .Field("m_custom_param", &IapPurchaseInfo::m_custom_param)
        .Field("m_recharge_type", &IapPurchaseInfo::m_recharge_type)
        .Field("m_vip_level", &IapPurchaseInfo::m_vip_level)
        .Field("m_transaction_id", &IapPurchaseInfo::m_transaction_id)
        .Field("m_receipt", &IapPurchaseInfo::m_receipt)
        .Field("m_package_name", &IapPurchaseInfo::m_package_name)
        .Field("user_id", &IapPurchaseInfo::user_id)
        .Field("m_product_id", &IapPurchaseInfo::m_product_id)
        .Field("m_seq_no", &IapPurchaseInfo::m_seq_no)
        .Field("m_time", &IapPurchaseInfo::m_time)
        .Field("m_order_id", &IapPurchaseInfo::m_order_id)
        .Field("m_sand_box", &IapPurchaseInfo::m_sand_box)
        .Field("m_is_subscript", &IapPurchaseInfo::m_is_subscript)
        .Method("SetTransactionInfo", &IapPurchaseInfo::SetTransactionInfo);
}

void BindHelper(script::Module& lua) {
    // Bound on the interface, so scripts do not depend on the helper class that Init picks. Each
    // callback setter holds one callback, and Init fills six of the eight, leaving the purchase
    // Succ and TimeOut ones alone. A script that sets one of the six replaces the manager's
    // handler: with its own cancel callback, OnIapPurchaseCancel no longer runs and the purchase
    // still counts as processing. IsIniting, HasInited and HasRegisteredEvent are properties here,
    // read without a call.
    lua.Class<IIapHelper, engine::Component>("IIapHelper")
        .Field("Debug_Ignore_Recorded_Purchase", &IIapHelper::Debug_Ignore_Recorded_Purchase)
        .Field("Debug_Purchase_Succ", &IIapHelper::Debug_Purchase_Succ)
        .Field("Debug_Confirm_Succ", &IIapHelper::Debug_Confirm_Succ)
        .Field("Debug_Confirm_Err_Code", &IIapHelper::Debug_Confirm_Err_Code)
        .Field("m_release_product_id_list", &IIapHelper::m_release_product_id_list)
        .Field("LastRequestProductTime", &IIapHelper::LastRequestProductTime)
        .Field("GloableIsRequestingProductList", &IIapHelper::GloableIsRequestingProductList)
        .Property("IsIniting", &IIapHelper::IsIniting)
        .Property("HasInited", &IIapHelper::HasInited)
        .Property("HasRegisteredEvent", &IIapHelper::HasRegisteredEvent)
        .Method("SetIapRequireProductListSuccCallback", &IIapHelper::SetIapRequireProductListSuccCallback)
        .Method("SetIapRequireProductListFailCallback", &IIapHelper::SetIapRequireProductListFailCallback)
        .Method("SetIapPurchaseAwaitingConfirmCallback", &IIapHelper::SetIapPurchaseAwaitingConfirmCallback)
        .Method("SetIapPurchaseSuccCallback", &IIapHelper::SetIapPurchaseSuccCallback)
        .Method("SetIapPurchaseFailCallback", &IIapHelper::SetIapPurchaseFailCallback)
        .Method("SetIapPurchaseCancelCallback", &IIapHelper::SetIapPurchaseCancelCallback)
        .Method("SetIapPurchaseErrorCallback", &IIapHelper::SetIapPurchaseErrorCallback)
        .Method("SetIapPurchaseTimeOutCallback", &IIapHelper::SetIapPurchaseTimeOutCallback)
        .Method("GetProductPriceByIdForTest", &IIapHelper::GetProductPriceByIdForTest)
        .Method("InitHelper", &IIapHelper::InitHelper)
        .Method("UnInitHelper", &IIapHelper::UnInitHelper)
        .Method("RequestProductList", &IIapHelper::RequestProductList)
        .Method("Purchase", &IIapHelper::Purchase)
        .Method("IgnorePendingPurchase", &IIapHelper::IgnorePendingPurchase)
        .Method("FinishPendingPurchase", &IIapHelper::FinishPendingPurchase)
        .Method("FinishAllPendingPurchases", &IIapHelper::FinishAllPendingPurchases)
        .Method("DebugFinishPendingPurchase", &IIapHelper::DebugFinishPendingPurchase)
        .Method("IsProductListValid", &IIapHelper::IsProductListValid)
        .Method("HasProduct", &IIapHelper::HasProduct)
        .Method("GetProductById", &IIapHelper::GetProductById)
        .Method("GetProductByGems", &IIapHelper::GetProductByGems)
        .Method("GetProductByDays", &IIapHelper::GetProductByDays)
        .Method("GetProductFormattedPrice", &IIapHelper::GetProductFormattedPrice)
        .Method("GetProductList", &IIapHelper::GetProductList)
        .Method("HasUnFinishedTransaction", &IIapHelper::HasUnFinishedTransaction);
}

void BindManager(script::Module& lua) {
    // GetLastErrorCode returns a plain integer, which scripts compare with these values.
    lua.Enum<IapManager::ERR_CODE>("ERR_CODE");
    // The helper is bound by the address of its pointer, and the lambdas read that pointer at each
    // call, so scripts follow it through UnInit and a later Init. Init and UnInit both empty
    // OnTrackPurchase, so a script has to set it after Init. IsIniting is a function here,
    // although it is a property on the helper, while IsPurchaseProcessing and IsNormalProcessing
    // are properties. AsyncPurchase returns nothing and SyncPurchase a routine handle; a refusal
    // by either shows in GetLastErrorCode.
    lua.Namespace("IapManager")
        .StaticField("m_iap_helper", &m_iap_helper)
        .StaticField("OnTrackPurchase", &IapManager::OnTrackPurchase)
        .StaticProperty("IsPurchaseProcessing", &IapManager::IsPurchaseProcessing)
        .StaticProperty("IsNormalProcessing", &IapManager::IsNormalProcessing)
        .Static("Init", &IapManager::Init)
        .Static("UnInit", &IapManager::UnInit)
        .Static("AsyncInit", &IapManager::AsyncInit)
        .Static("SyncInit", [] { return m_iap_helper->StartRoutine(IapManager::SyncInit()); })
        .Static("AsyncPurchase", &PurchaseFromScript<&IapManager::AsyncPurchase>)
        .Static("SyncPurchase", &PurchaseFromScript<&StartSyncPurchase>)
        .Static("ClearAllPendingPurchases", &IapManager::ClearAllPendingPurchases)
        .Static("GetLastErrorCode", &IapManager::GetLastErrorCode)
        .Static("GetFailedErrorCode", &IapManager::GetFailedErrorCode)
        .Static("IsIniting", [] { return m_iap_helper->IsIniting(); })
        .Static("IsProductListValid", [] { return m_iap_helper->IsProductListValid(); })
        .Static("HasProduct", [](const std::string& id) { return m_iap_helper->HasProduct(id); })
        .Static("GetProductById", [](const std::string& id) { return m_iap_helper->GetProductById(id); })
        .Static("GetProductByGems", [](int32_t gems) { return m_iap_helper->GetProductByGems(gems); })
        .Static("GetProductByDays", [](int32_t days) { return m_iap_helper->GetProductByDays(days); })
        .Static("GetProductFormattedPrice",
                [](const std::string& id) { return m_iap_helper->GetProductFormattedPrice(id); })
        .Static("GetProductList", [] { return m_iap_helper->GetProductList(); })
        .Static("IsSubScriptProduct", &IapManager::IsSubScriptProduct)
        .Static("GetGemByProductId", &IapManager::GetGemByProductId)
        .Static("ProductGemToRealGems", &IapManager::ProductGemToRealGems)
        .Static("RealGemToProductGems", &IapManager::RealGemToProductGems)
        .Static("GetEnvProductId", &IapManager::GetEnvProductId)
        .Static("GetEnvProductIdDays", &IapManager::GetEnvProductIdDays)
        .Static("GetPriceByProductId", &IapManager::GetPriceByProductId)
        .Static("IsIapTransactionInvalid", &IapManager::IsIapTransactionInvalid);
}

}  // namespace

// The one entry point; the binders above are local to this source.
void BindIap(script::Module& lua) {
    BindRecords(lua);
    BindHelper(lua);
    BindManager(lua);
}

}  // namespace kavo
