/*
 * Gives scripts the table store: the delivery type, the calls that queue and take deliveries, and
 * the login and clock values of the session. Since `Init` replaces the store, session members are
 * bound through functions that find them at each use, not by a fixed address.
 */
#include "net/bindings.h"
#include "net/tables/bin_database.h"
#include "platform/script/live.h"
#include "platform/script/module.h"

namespace kavo {

void BindBinDatabase(script::Module& lua) {
    using namespace BinDatabase;
    // The native size is that of the payload alone, and 0 for a delivery without data.
    lua.Class<BinTableItem>("BinTableItem")
        .Constructor<>()
        .NativeSize<[](const BinTableItem& item) { return item.m_data ? item.m_data->size() : 0; }>()
        .Field("m_data_seq", &BinTableItem::m_data_seq)
        .Field("m_update_type", &BinTableItem::m_update_type)
        .Field("m_data", &BinTableItem::m_data);

    // `UserId` is a property whose two sides differ: writing sets `s_curr_uid`, but reading goes
    // through `UserId()`, which may give the quick-login key until the login is over. A value just
    // written may therefore not read back. `ServerId` and `LoginOver` reach their fields directly.
    lua.Namespace("BinDatabase")
        .Static("Init", &Init)
        .Static("UnInit", &UnInit)
        .Static("AddTable", &AddTable)
        .Static("GetTable", &GetTable)
        .Static("PopTable", &PopTable)
        .Static("PopTables", &PopTables)
        .Static("GetSeqNo", &GetSeqNo)
        .Static("SetTableSeqCbk", &SetTableSeqCbk)
        .Static("FinishOneNetProtocol", &FinishOneNetProtocol)
        .Static("RemoveTableNameListByNodeType", &RemoveTableNameListByNodeType)
        .Static("ClearTableNameListSeqByNodeType", &ClearTableNameListSeqByNodeType)
        .Static("GetUpdateTableNameList",
                [] {
                    // Found at each use: a start makes a fresh store.
                    return script::Live<std::vector<std::string>>{[] { return &GetUpdateTableNameList(); }};
                })
        .Static("ClearUpdateTableNameList", &ClearUpdateTableNameList)
        .Static("SyncGameTime", &SyncGameTime)
        .StaticProperty("UserId", &UserId, [](int32_t id) { State().s_curr_uid = id; })
        .StaticField("ServerId", [] { return &State().s_curr_sid; })
        .StaticField("LoginOver", [] { return &State().s_login_over; })
        .StaticEvent("onDataTableUpdate", [] { return &State().onDataTableUpdate; })
        .StaticField("m_set_table_seq_cbk", [] { return &State().m_set_table_seq_cbk; })
        .StaticField("m_sync_precise_game_time_func", [] { return &State().m_sync_precise_game_time_func; })
        .StaticField("m_sync_precise_time", [] { return &State().m_sync_precise_time; })
        .StaticField("m_sync_precise_timestamp", [] { return &State().m_sync_precise_timestamp; })
        .StaticField("m_sync_precise_time_cost", [] { return &State().m_sync_precise_time_cost; });
}

}  // namespace kavo
