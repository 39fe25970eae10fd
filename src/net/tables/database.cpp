#include "net/tables/database.h"

#include "base/ordered_map.h"
#include "base/restart_state.h"
#include "net/tables/bin_database.h"

namespace kavo::Database {
namespace {

/// The records that this start has read.
struct Records {
    TextMap<std::shared_ptr<TableItem>> g_table_data_map;
};
RestartState<Records> s_state;

}  // namespace

void Init() {
    s_state.Reset();
}

void UnInit() {
    s_state.Reset();
}

std::shared_ptr<TableItem> GetTable(std::string_view table_name, bool need_pop) {
    std::shared_ptr<TableItem>& record = s_state->g_table_data_map[std::string(table_name)];
    if (!record)
        record = std::make_shared<TableItem>();

    while (record->m_data_seq < BinDatabase::GetSeqNo(table_name)) {
        const BinDatabase::Item head = BinDatabase::GetTable(table_name);
        if (!head)
            break;
        *record = {head->m_data_seq, head->m_data};
        // The head can be older than the recorded number only after that was cleared; it is then passed over.
        if (need_pop || record->m_data_seq < BinDatabase::GetSeqNo(table_name))
            BinDatabase::PopTable(table_name);
    }
    return record;
}

}  // namespace kavo::Database
