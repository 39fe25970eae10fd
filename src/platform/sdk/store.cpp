/*
 * Sells the products of a store file and tells the listener how each purchase went. Initialize
 * posts Connect, which builds a LocalStore and hands it to the listener as its controller. A
 * purchase then runs from InitiatePurchase through Charge, which writes it to the ledger file, to
 * Report, which asks the listener to process it. It stays in the ledger until
 * ConfirmPendingPurchase removes it; until then a new connection reports it again if its product
 * is still configured.
 */
#include "platform/sdk/store.h"

#include <algorithm>

#include "base/console.h"
#include "base/files.h"
#include "base/settings.h"
#include "base/uuid.h"
#include "platform/engine/application.h"
#include "platform/engine/clock.h"
#include "platform/engine/dispatcher.h"
#include "platform/engine/record.h"
#include "platform/sdk/call_record.h"

namespace kavo::sdk::Store {
namespace {

constexpr std::string_view kService = "store";

struct Offer {
    void Fields(auto&& field) {
        field("title", m_title);
        field("description", m_description);
        field("price_text", m_price_text);
        field("price", m_price);
        field("currency", m_currency);
        field("failure", m_failure);
        field("state", m_state);
    }

    std::string m_title;
    std::string m_description;
    std::string m_price_text;
    double m_price = 0;
    std::string m_currency = "USD";
    /// How a purchase ends when it is not paid.
    std::optional<PurchaseFailureReason> m_failure;
    int32_t m_state = 0;
};

struct Shop {
    void Fields(auto&& field) {
        field("products", m_offers);
        field("failure", m_failure);
        field("disconnected", m_disconnected);
    }

    OrderedMap<std::string, Offer> m_offers;
    std::optional<InitializationFailureReason> m_failure;
    bool m_disconnected = false;
};

// The failure set here stands when no file is named or when reading raises, since the assignment
// is then not reached. A file that is read replaces it, so the store opens unless the file itself
// names a failure.
Shop ReadShop() {
    Shop shop{.m_failure = InitializationFailureReason::PurchasingUnavailable};
    if (const std::string file = settings::Text("sdk.store_file"); !file.empty())
        console::Guarded([&] { shop = engine::FromJson<Shop>(files::Read(file)); });
    return shop;
}

/// The store's own books, which a real store keeps on its servers.
struct Ledger {
    static std::string Path() { return engine::Application::PersistentDataPath() + "/store_purchases.json"; }
    // A missing file counts as an empty ledger.
    static Ledger Read() { return engine::FromJson<Ledger>(files::TryRead(Path()).value_or("{}")); }
    void Write() const { files::Replace(Path(), engine::ToJson(*this)); }

    void Fields(auto&& field) { field("unconfirmed", m_unconfirmed); }

    /// By product, which cannot be bought again before its confirmation.
    OrderedMap<std::string, ReceiptEntry> m_unconfirmed;
};

// Must be owned by a shared_ptr, because a posted purchase takes shared_from_this to keep the
// store alive until it has run.
class LocalStore final : public Controller, public std::enable_shared_from_this<LocalStore> {
public:
    LocalStore(Listener& listener, const Configuration& configuration, const Shop& shop) : m_listener(listener) {
        for (const auto& [id, type] : configuration.m_products) {
            const Offer offer = shop.m_offers.Get(id);
            m_products.Add(id, {id, type, shop.m_offers.Contains(id), offer.m_title, offer.m_description,
                                offer.m_price_text, offer.m_price, offer.m_currency});
        }
    }

    const OrderedMap<std::string, Product>& Products() const override { return m_products; }

    void InitiatePurchase(const std::string& product_id) override {
        RecordCall(kService, "InitiatePurchase", {product_id});
        engine::Dispatcher::Post([self = shared_from_this(), product_id] { self->Charge(product_id); });
    }

    void ConfirmPendingPurchase(const std::string& product_id) override {
        Ledger ledger = Ledger::Read();
        if (ledger.m_unconfirmed.Remove(product_id))
            ledger.Write();
        RecordCall(kService, "ConfirmPendingPurchase", {product_id});
    }

    void ReportUnconfirmed() {
        // The loop walks its own copy of the ledger, so a confirmation made while reporting can
        // rewrite the file without disturbing it. Products that are no longer configured are
        // skipped, as Report looks them up in m_products.
        for (const auto& [id, purchase] : Ledger::Read().m_unconfirmed)
            if (m_products.Contains(id))
                Report(purchase);
    }

private:
    void Charge(const std::string& id) {
        Ledger ledger = Ledger::Read();
        if (ledger.m_unconfirmed.Contains(id))
            return m_listener.OnPurchaseFailed(m_products.At(id), PurchaseFailureReason::ExistingPurchasePending);
        // The shop is read again for each purchase, and a product it lacks gets an offer that
        // fails with ProductUnavailable.
        const Offer offer = ReadShop().m_offers.Get(id, {.m_failure = PurchaseFailureReason::ProductUnavailable});
        if (offer.m_failure)
            return m_listener.OnPurchaseFailed(m_products.At(id), *offer.m_failure);

        const ReceiptEntry purchase{id, "order-" + RandomUuid(), engine::Time::UnixMilliseconds() / 1000,
                                    "token-" + RandomUuid(), offer.m_state};
        ledger.m_unconfirmed.Add(id, purchase);
        // Saved before the listener hears of it, so a purchase survives if the process ends during
        // the report.
        ledger.Write();
        Report(purchase);
    }

    void Report(const ReceiptEntry& purchase) {
        Product product = m_products.At(purchase.m_product_id);
        product.m_transaction_id = purchase.m_transaction_id;
        // The receipt is a JSON array with one entry, the shape that ReadReceipt takes.
        product.m_receipt = engine::ToJson(std::vector{purchase});
        if (m_listener.ProcessPurchase(product) == ProcessingResult::Complete)
            ConfirmPendingPurchase(product.m_id);
    }

    Listener& m_listener;
    OrderedMap<std::string, Product> m_products;
};

std::optional<Configuration> g_connecting;

void Connect(Listener& listener, const Configuration& configuration) {
    const Shop shop = ReadShop();
    if (shop.m_disconnected)
        return configuration.m_on_service_disconnected();
    if (shop.m_failure)
        return listener.OnInitializeFailed(*shop.m_failure);
    const auto store = std::make_shared<LocalStore>(listener, configuration, shop);
    // The listener needs its controller before old purchases arrive.
    listener.OnInitialized(store);
    store->ReportUnconfirmed();
}

}  // namespace

std::vector<ReceiptEntry> ReadReceipt(std::string_view receipt) {
    try {
        return engine::FromJson<std::vector<ReceiptEntry>>(receipt);
    } catch (const Error&) {
        // The parser's message quotes the text, which holds the purchase token.
        throw FormatError("the receipt cannot be read");
    }
}

void Initialize(Listener& listener, const Configuration& configuration) {
    RecordCall(kService, "Initialize", {Value::From(configuration.m_products.Keys())});
    // Only the call that finds g_connecting empty posts a task. Two calls before the task runs
    // thus lead to one Connect, with the second configuration and the first call's listener. The
    // task empties g_connecting before Connect runs, so a callback may call Initialize again.
    if (!std::exchange(g_connecting, configuration))
        engine::Dispatcher::Post([&listener] { Connect(listener, std::exchange(g_connecting, {}).value()); });
}

}  // namespace kavo::sdk::Store
