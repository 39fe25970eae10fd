#include "services/iap/purchase_records.h"

#include <set>

#include <fmt/format.h>

#include "base/files.h"
#include "core/config/c_file_util.h"
#include "core/config/const.h"
#include "core/config/external_lib.h"
#include "core/config/util_device.h"
#include "core/json/json_object.h"
#include "core/log/debuger.h"
#include "services/iap/iap_log.h"

namespace kavo {
namespace {

/// A table's file, and the words in which it is reported.
struct Wording {
    const char* m_file;
    const char* m_load;
    const char* m_save;
    const char* m_records;
    const char* m_bad_member;
    const char* m_duplicate;
    const char* m_delete;
};

constexpr Wording kWordings[] = {
    {Const::IAP_PURCHASE_RECORD_FILE, "LoadIapPurchaseRecords", "SaveIapPurchaseInfoDict", "purchase records",
     "Deserilize json fail", "Found duplicate record, product_id", "Delete purchase record, product_id"},
    {Const::LAST_FAILED_IAP_PURCHASE_RECORD_FILE, "LoadLastFailedIapPurchaseRecords",
     "SaveLastFailedIapPurchaseInfoDict", "last failed purchase records", "Deserilize last failed json fail",
     "Found duplicate last failed record, product_id", "Delete purchase record, product_id"},
    {Const::AWAITING_CONFIRM_IAP_PURCHASE_RECORD_FILE, "LoadAwaitConfirmIapPurchaseRecords",
     "SaveAwaitingConfirmIapPurchaseInfoDict", "purchase records",
     "Deserilize json fail in LoadAwaitConfirmIapPurchaseRecords",
     "Found duplicate record in LoadAwaitConfirmIapPurchaseRecords , transaction_id",
     "Delete awaiting confirm purchase record, transaction_id"},
};

const Wording& WordingOf(PurchaseRecords::Kind kind) {
    return kWordings[static_cast<size_t>(kind)];
}

/// Runs `work` under the file guard, which tells the player of a full disk, and gives the message of its error.
std::optional<std::string> FailureOf(const std::function<void()>& work) {
    std::optional<std::string> failure;
    CFileUtil::FileAction([&] {
        try {
            work();
        } catch (const std::exception& error) {
            failure = error.what();
            throw;
        }
    });
    return failure;
}

JSONObject WithoutSecrets(const JSONObject& record) {
    if (!record.IsTable())
        return JSONObject::StringJson(IapLog::Mask(record.ToString()));
    JSONObject copy = JSONObject::Object();
    for (const auto& [name, value] : record.AsTable()) {
        const bool is_secret = name == "transaction_id" || name == "receipt";
        const std::string text = value.IsString() ? value.AsString() : value.ToString();
        copy.SetField(name, is_secret ? JSONObject::StringJson(IapLog::Mask(text)) : JSONObject(value));
    }
    return copy;
}

}  // namespace

void PurchaseRecords::Load() {
    const Wording& words = WordingOf(m_kind);
    m_table.Clear();
    m_unread = false;
    if (std::error_code unknown; !std::filesystem::exists(Path(), unknown) && !unknown)
        return;

    const std::optional<JSONObject> table = Read();
    m_unread = !table;
    if (table && !table->IsTable())
        CFileUtil::DeleteFile(Path());
    else if (table && !TakeMembers(*table))
        Save();

    if (m_kind == Kind::AwaitingConfirm)
        Debuger::LogError(
            fmt::format("[IAP_TRACK] {}, json: {}", words.m_load, Loggable(table.value_or(JSONObject()))));
}

std::optional<JSONObject> PurchaseRecords::Read() const {
    const Wording& words = WordingOf(m_kind);
    JSONObject table;
    const auto failure = FailureOf([&] { table = JSONObject(ExternalLib::DecryptString(files::Read(Path()))); });
    if (failure && failure->empty())
        IapLog::Track(fmt::format("[IAP_TRACK] Unknow Exception loading file in {}, file: {}", words.m_load, Path()));
    else if (failure)
        IapLog::Track(fmt::format("[IAP_TRACK] Error loading file in {}, StackTrace: {}", words.m_load, *failure));
    return failure ? std::nullopt : std::optional(table);
}

void PurchaseRecords::ReadAgainOrSetAside() {
    if (!std::exchange(m_unread, false))
        return;
    if (const std::optional<JSONObject> table = Read()) {
        // What the table holds now is newer than the file.
        if (table->IsTable())
            TakeMembers(*table);
        return;
    }
    constexpr int kAsideNames = 100;
    for (int i = 0; i < kAsideNames; ++i) {
        const std::string aside = fmt::format("{}.unread{}", Path(), i == 0 ? "" : fmt::format(".{}", i));
        if (std::error_code taken;
            std::filesystem::symlink_status(aside, taken).type() != std::filesystem::file_type::not_found)
            continue;
        if (std::error_code failure; std::filesystem::rename(Path(), aside, failure), !failure) {
            IapLog::Track(fmt::format("[IAP_TRACK] Kept the unreadable {} as {}", Path(), aside));
            return;
        }
    }
}

bool PurchaseRecords::TakeMembers(const JSONObject& table) {
    const Wording& words = WordingOf(m_kind);
    bool all_readable = true;
    for (const auto& [key, member] : table.AsTable()) {
        try {
            if (!m_table.TryAdd(key, IapPurchaseInfo::FromJson(member)))
                IapLog::Track(fmt::format("[IAP_TRACK] {}: {}", words.m_duplicate, Loggable(key)));
        } catch (const Error&) {
            IapLog::Track(
                fmt::format("[IAP_TRACK] {}, json: {}", words.m_bad_member, WithoutSecrets(member).ToString()));
            all_readable = false;
        }
    }
    return all_readable;
}

void PurchaseRecords::Save() {
    ReadAgainOrSetAside();
    const JSONObject table = ToJson();
    if (m_kind == Kind::AwaitingConfirm)
        Debuger::LogError("[IAP_TRACK] Save awaiting confirm purchase record, json: " + Loggable(table));

    const auto failure = FailureOf([&] {
        const std::string enciphered = ExternalLib::EncryptString(table.ToString());
        if (enciphered.empty())
            throw Error("the records cannot be enciphered");
        files::Replace(Path(), enciphered + "\n");
    });
    const Wording& words = WordingOf(m_kind);
    if (failure && failure->empty())
        IapLog::Track(fmt::format("[IAP_TRACK] Unknow Exception in {}!", words.m_save));
    else if (failure)
        IapLog::Track(
            fmt::format("[IAP_TRACK] Save {} fail in {}, StackTrace: {}", words.m_records, words.m_save, *failure));
}

void PurchaseRecords::Put(const std::string& key, const IapPurchaseInfo& info) {
    m_table.Set(key, info);
    Save();
}

void PurchaseRecords::Delete(const std::string& key) {
    if (!m_table.Contains(key))
        return;
    Debuger::LogError(fmt::format("[IAP_TRACK] {}: {}", WordingOf(m_kind).m_delete, Loggable(key)));
    m_table.Remove(key);
    Save();
}

void PurchaseRecords::Clear() {
    m_table.Clear();
    Save();
}

std::string PurchaseRecords::Path() const {
    return Util::GetPersistentDataPath() + WordingOf(m_kind).m_file;
}

std::string PurchaseRecords::Loggable(const std::string& key) const {
    return m_kind == Kind::AwaitingConfirm ? IapLog::Mask(key) : key;
}

std::string PurchaseRecords::Loggable(const JSONObject& table) const {
    JSONObject masked = JSONObject::Object();
    for (const std::string& key : table.keys())
        masked.SetField(Loggable(key), WithoutSecrets(table[key]));
    return masked.ToString();
}

JSONObject PurchaseRecords::ToJson() const {
    JSONObject table = JSONObject::Object();
    std::set<std::string> products;
    for (const auto& [key, info] : m_table) {
        // Of a product's further purchases, the store reminds us itself.
        const bool left_out = m_kind == Kind::AwaitingConfirm &&
                              (IapManager::IsIapTransactionInvalid(info.m_transaction_id, info.m_receipt) ||
                               !products.insert(info.m_product_id).second);
        if (!left_out)
            table.SetField(key, info.ToJson());
    }
    return table;
}

bool IapManager::IsIapTransactionInvalid(std::string_view transaction, std::string_view receipt) {
    return transaction.empty() || receipt.empty() || receipt == "not exist";
}

}  // namespace kavo
