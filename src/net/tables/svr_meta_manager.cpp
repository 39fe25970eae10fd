/*
 * Keeps the accepted metadata as parsed JSON together with its sequence number. Init clears both
 * and registers a listener; each notification then pops one delivery, which replaces the metadata
 * only when its number is higher than the last accepted one.
 */
#include "net/tables/svr_meta_manager.h"

#include "base/utf16.h"
#include "core/bus/msg_manager.h"
#include "core/config/config_util.h"
#include "core/log/debuger.h"
#include "net/tables/bin_database.h"

namespace kavo::SvrMetaManager {
namespace {

constexpr std::string_view kTable = "op_new_meta";

JSONObject s_meta_data;
// Starts below 0 so that a delivery numbered 0 would be accepted too.
int64_t s_last_seq = -1;

void OnDelivery(Params) {
    UpdateMeta();
}

}  // namespace

void Init() {
    s_last_seq = -1;
    s_meta_data = JSONObject::Null();
    MetaVersion = ConfigUtil::GetMetaVersion();
    MsgManager::AddListener("data:action_op_new_meta_update", OnDelivery);
}

void UpdateMeta() {
    const BinDatabase::Item delivery = BinDatabase::PopTable(kTable);
    if (!delivery)
        return;
    const Bytes json = delivery->m_data.value_or("");
    Debuger::Log("svr_meta has update data = " + DecodeUtf8(json));
    // The delivery has already left the queue here, so an old one is dropped: after 5, another 5
    // or a 4 changes nothing.
    if (s_last_seq >= delivery->m_data_seq)
        return;
    SetMetaData(json);
    s_last_seq = delivery->m_data_seq;
    // Metadata that arrives before the login is over is stored without starting a reload.
    if (BinDatabase::State().s_login_over && s_meta_data.IsTable() && AsksForReload(s_meta_data))
        if (s_reload)
            s_reload();
}

void SetMetaData(BytesView json) {
    s_meta_data = JSONObject::FromBytes(json);
}

JSONObject GetMetaData() {
    return s_meta_data;
}

bool AsksForReload(const JSONObject& meta) {
    const JSONObject flag = meta["reload_flag"];
    return flag && ReadMember(kTable, "reload_flag", [&] { return flag.AsInt(); }) == 1;
}

std::string MetaText(const JSONObject& meta, std::string_view member) {
    return ReadMember(kTable, member, [&] { return meta[member].AsString(); });
}

}  // namespace kavo::SvrMetaManager
