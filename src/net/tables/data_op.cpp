/*
 * Parses two server tables into JSON and keeps each object in a function-local static once its
 * table has arrived. Until then a call looks the record up again and returns a default JSONObject,
 * so an early caller has to ask again later.
 */
#include "net/tables/data_op.h"

#include "base/console.h"
#include "net/tables/database.h"

namespace kavo::DataOp {
namespace {

/// Missing until the table has arrived.
std::optional<JSONObject> ParseTable(std::string_view table_name) {
    const auto record = Database::GetTable(table_name, false);
    return record->m_data ? std::optional(JSONObject::FromBytes(*record->m_data)) : std::nullopt;
}

}  // namespace

JSONObject GetMaintainDict() {
    static std::optional<JSONObject> maintain_data;
    // Once parsed, the object is returned as it is; a later delivery of the table does not change
    // it.
    if (!maintain_data)
        maintain_data = ParseTable("op_new_maintain");
    return maintain_data.value_or(JSONObject());
}

JSONObject GetUserPrivacyJson() {
    static std::optional<JSONObject> user_privacy;
    if (!user_privacy) {
        user_privacy = ParseTable("op_client_doc_privacy_policy");
        if (user_privacy)
            console::LogError("_userPrivacyJson = " + user_privacy->ToString());
    }
    return user_privacy.value_or(JSONObject());
}

std::string GetUserPrivacyValueByKey(std::string_view key) {
    const JSONObject value = GetUserPrivacyJson()[key];
    return value.IsString() ? value.str() : "";
}

}  // namespace kavo::DataOp
