#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/ordered_map.h"
#include "services/iap/iap_purchase_info.h"

namespace kavo {

/// A table of purchases and the enciphered file that carries it over a kill. The file is only ever replaced whole,
/// so it holds the table from before a change or from after it. Failures are reported and never raised.
class PurchaseRecords {
public:
    enum class Kind {
        /// Started on this device and not settled; by product.
        Started,
        /// Failed, cancelled or left over by an earlier run, in case the store reports them paid later; by product.
        LastFailed,
        /// Paid and not yet credited; by transaction. The file keeps the first valid one of each product.
        AwaitingConfirm,
    };

    explicit PurchaseRecords(Kind kind) : m_kind(kind) {}

    /// Replaces the table with the file's readable records. A file that cannot be read is left alone, and read again
    /// before the first save, which adds its records; if it still cannot be read, the save keeps it beside the new
    /// file, so that no record that a passing error hid is lost.
    void Load();
    void Save();

    /// These three save.
    void Put(const std::string& key, const IapPurchaseInfo& info);
    void Delete(const std::string& key);
    void Clear();

    OrderedMap<std::string, IapPurchaseInfo> m_table;

private:
    std::string Path() const;
    std::string Loggable(const std::string& key) const;
    std::string Loggable(const JSONObject& table) const;
    JSONObject ToJson() const;
    /// False when a member had to be left out.
    bool TakeMembers(const JSONObject& table);
    /// The file's table, or nothing with the failure logged.
    std::optional<JSONObject> Read() const;
    /// Before the first save after a load that could not read the file.
    void ReadAgainOrSetAside();

    Kind m_kind;
    bool m_unread = false;
};

namespace IapManager {
/// Whether the server could make nothing of this transaction id and receipt.
bool IsIapTransactionInvalid(std::string_view transaction, std::string_view receipt);
}  // namespace IapManager

}  // namespace kavo
