/*
 * Queues each table's deliveries by number until someone takes them, and steers the game clock by
 * samples from the server. `AddTable` puts a delivery in its place, and the pop functions take
 * from the front. Each table's recorded number follows along, so that a reader can ask where it
 * stands. The totals of waiting deliveries and bytes must change with every insertion and removal,
 * or the backlog warning goes wrong. Everything lives in one store that `Init` replaces, so
 * references into it must not be kept across a start.
 */
#include "net/tables/bin_database.h"

#include "base/arithmetic.h"
#include "base/console.h"
#include "base/ordered_map.h"
#include "base/restart_state.h"
#include "core/config/config_util.h"
#include "core/config/const.h"
#include "core/log/debuger.h"
#include "core/time/timer_manager.h"
#include "platform/engine/clock.h"
#include "platform/engine/device.h"

namespace kavo::BinDatabase {
namespace {

// A delivery numbered 7 is kept, compared and reported as 70.
constexpr int64_t kSeqScale = 10;
/// A game clock this many milliseconds behind a sample has lost its precision.
constexpr int64_t kMaxClockLag = 2000;
/// Deliveries that nobody reads are kept, but past either of these the client says so.
constexpr int64_t kBacklogDeliveries = 1000;
// 67,108,864 bytes.
constexpr int64_t kBacklogBytes = int64_t{64} << 20;

struct Table {
    /// Ascending by number.
    std::deque<Item> m_items;
    /// The head's number, except after `ClearTableNameListSeqByNodeType`.
    std::optional<int64_t> m_recorded_seq;
    /// Of the latest delivery; forgotten by `UnInit`.
    std::optional<uint32_t> m_node_type;
};

/// All of the store: `Init` makes a fresh one, but for what it keeps of the session.
struct Store {
    Session m_session;
    OrderedMap<std::string, Table> m_tables;
    std::vector<std::string> m_need_update_table_list;
    // The last number given out. The first one is 1, so an own number does not start at the 0 that
    // asks for one.
    int64_t m_seq_no = 0;
    /// Of all queued deliveries.
    int64_t m_queued = 0;
    int64_t m_queued_bytes = 0;
    /// Until the backlog is under both bounds again.
    bool m_told_backlog = false;
};

RestartState<Store> s_store;

/// Null unless it has a delivery.
Table* FindQueued(std::string_view table_name) {
    Table* table = s_store->m_tables.Find(table_name);
    return table && !table->m_items.empty() ? table : nullptr;
}

// A delivery without data counts towards the number of deliveries but adds no bytes.
int64_t SizeOf(const Item& item) {
    return item && item->m_data ? static_cast<int64_t>(item->m_data->size()) : 0;
}

bool IsBacklog() {
    return s_store->m_queued > kBacklogDeliveries || s_store->m_queued_bytes > kBacklogBytes;
}

void CountQueued(const Item& item) {
    ++s_store->m_queued;
    s_store->m_queued_bytes += SizeOf(item);
    // The flag is only set once a bound is passed, because `||` stops before the exchange
    // otherwise. The 1001st waiting delivery warns and the 1002nd is silent; back at 1000, with
    // the bytes also within their bound, `CountTaken` clears the flag and the next excess warns
    // again.
    if (!IsBacklog() || std::exchange(s_store->m_told_backlog, true))
        return;
    console::LogWarning(fmt::format("[BinDatabase]{} table deliveries ({} bytes) wait to be read; all are kept",
                                    s_store->m_queued, s_store->m_queued_bytes));
}

void CountTaken(const Item& item) {
    --s_store->m_queued;
    s_store->m_queued_bytes -= SizeOf(item);
    s_store->m_told_backlog &= IsBacklog();
}

void DropListenersAndClockSample() {
    State().onDataTableUpdate = nullptr;
    State().m_sync_precise_game_time_func = nullptr;
    State().m_sync_precise_time_cost = kNoClockSample;
}

}  // namespace

Session& State() {
    return s_store->m_session;
}

void Init() {
    // The sequence callback and the last accepted clock sample stay: only `UnInit` drops the callback, and the next
    // sample is accepted whatever they hold, since the round trip is forgotten.
    Session kept = std::move(State());
    // The session is part of the store, so what must survive is moved out before the reset. The
    // queues and their totals start again together.
    s_store.Reset();
    // Differs from the 0 that a new `Session` holds.
    State().s_curr_sid = -1;
    State().m_set_table_seq_cbk = std::move(kept.m_set_table_seq_cbk);
    State().m_sync_precise_time = kept.m_sync_precise_time;
    State().m_sync_precise_timestamp = kept.m_sync_precise_timestamp;
}

void UnInit() {
    DropListenersAndClockSample();
    State().m_set_table_seq_cbk = nullptr;
    // Without a node type a table matches no node in the two functions below that select by it,
    // until its next delivery sets one.
    for (auto& [name, table] : s_store->m_tables)
        table.m_node_type.reset();
}

int32_t UserId() {
    if ((!Const::State().IS_RELEASE || engine::Device::IsEditor()) && !State().s_login_over &&
        ConfigUtil::GetBoolField(ConfigType::USE_QUICK_LOGIN))
        return ConfigUtil::GetIntField(ConfigType::QUICK_LOGIN_KEY);
    return State().s_curr_uid;
}

void AddTable(const std::string& table_name, int32_t update_type, std::optional<Bytes> bindata, int64_t seq_no,
              uint32_t service_node_type) {
    const int64_t seq = WrappingMultiply(seq_no != 0 ? seq_no : GetCurPkgSeqNo(), kSeqScale);
    Table& table = s_store->m_tables[table_name];
    table.m_node_type = service_node_type;
    // Goes before the first queued number that is not smaller. With 10 and 30 queued, 20 lands
    // between them, and a second 30 lands before the first and is read earlier.
    const auto& item = *table.m_items.insert(
        std::ranges::find_if(table.m_items, [seq](const Item& queued) { return queued->m_data_seq >= seq; }),
        std::make_shared<BinTableItem>(BinTableItem{seq, update_type, std::move(bindata)}));
    CountQueued(item);
    // A late delivery with a smaller number lowers the record. After the record was cleared it
    // starts from this delivery: with 10 still queued, a new 20 records 20 although the head is
    // 10.
    table.m_recorded_seq = std::min(table.m_recorded_seq.value_or(seq), seq);

    // A delivery that fills a gap is not reported: 20 between 10 and 30 stays silent, while a
    // repeated 30 is reported again.
    if (table.m_items.back()->m_data_seq == seq)
        console::Guarded([&] { State().m_set_table_seq_cbk(table_name, seq); });
    // Looked up after the callback, which may itself have used the store.
    std::vector<std::string>& updated = s_store->m_need_update_table_list;
    if (std::ranges::find(updated, table_name) == updated.end())
        updated.push_back(table_name);
}

void FinishOneNetProtocol() {
    if (State().onDataTableUpdate && s_script_host_running && s_script_host_running())
        State().onDataTableUpdate();
}

// Leaves the delivery in the queue; the caller shares the same object with the store.
Item GetTable(std::string_view table_name) {
    if (const Table* table = FindQueued(table_name))
        return table->m_items.front();
    Debuger::Log(fmt::format("[BinDatabase]:no data, {}", table_name));
    return nullptr;
}

Item PopTable(std::string_view table_name) {
    Table* table = FindQueued(table_name);
    if (!table)
        return nullptr;
    Item item = std::move(table->m_items.front());
    table->m_items.pop_front();
    CountTaken(item);
    // The record moves on to the new head, or is emptied with the queue, after which `GetSeqNo`
    // gives 0.
    table->m_recorded_seq = table->m_items.empty() ? std::nullopt : std::optional(table->m_items.front()->m_data_seq);
    return item;
}

std::optional<std::vector<Item>> PopTables(std::string_view table_name) {
    Table* table = FindQueued(table_name);
    if (!table)
        return std::nullopt;
    // The queue is emptied in one step, and the totals are then settled from the items taken out.
    const std::deque<Item> items = std::exchange(table->m_items, {});
    table->m_recorded_seq.reset();
    for (const Item& item : items)
        CountTaken(item);
    return std::vector(items.begin(), items.end());
}

int64_t GetSeqNo(std::string_view table_name) {
    const Table* table = s_store->m_tables.Find(table_name);
    // 0 stands for an unknown table as well as for one without a record, even if deliveries are
    // still queued.
    return table ? table->m_recorded_seq.value_or(0) : 0;
}

int64_t GetCurPkgSeqNo() {
    return ++s_store->m_seq_no;
}

void SetTableSeqCbk(const SeqCallback& cbk) {
    if (!cbk)
        return;
    // Installed before the replay, which tells the new listener the recorded number of each table,
    // its oldest and not its newest.
    State().m_set_table_seq_cbk = cbk;
    for (const std::string& name : s_store->m_tables.Keys())
        if (const Table* table = s_store->m_tables.Find(name); table && table->m_recorded_seq)
            cbk(name, *table->m_recorded_seq);
}

// Deliveries stay queued; only the record goes. The next delivery, or a pop that leaves others
// behind, sets it again.
std::vector<std::string> ClearTableNameListSeqByNodeType(uint32_t service_node_type) {
    std::vector<std::string> names;
    for (auto& [name, table] : s_store->m_tables) {
        if (table.m_node_type == service_node_type) {
            table.m_recorded_seq.reset();
            names.push_back(name);
        }
    }
    return names;
}

std::vector<std::string> RemoveTableNameListByNodeType(uint32_t service_node_type) {
    std::vector<std::string> names = ClearTableNameListSeqByNodeType(service_node_type);
    for (const std::string& name : names) {
        // Counted out before the queue is cleared, to keep the totals right. The table and its
        // node type remain, so a second call gives the same names.
        for (const Item& item : s_store->m_tables.At(name).m_items)
            CountTaken(item);
        s_store->m_tables.At(name).m_items.clear();
    }
    return names;
}

const std::vector<std::string>& GetUpdateTableNameList() {
    return s_store->m_need_update_table_list;
}

void ClearUpdateTableNameList() {
    s_store->m_need_update_table_list.clear();
}

void SyncGameTime(std::string_view command, int64_t svr_time_us, int64_t send_time_ms) {
    const int64_t now_ms = TimerManager::AccUnixTime();
    const int64_t cost = WrappingSubtract(now_ms, send_time_ms);
    // Takes half the round trip as the way back. Sent at 1000 and received at 1100, a server time
    // of 5,000,000 µs gives 5000 + 50 = 5050 ms.
    const int64_t precise = svr_time_us / 1000 + cost / 2;

    if (const int64_t game_ms = TimerManager::GameTimeMs(); WrappingSubtract(precise, game_ms) >= kMaxClockLag) {
        // Forgetting the best round trip lets this sample pass the test below, however slow it
        // was. Only a clock that lags is treated so, not one that runs ahead.
        State().m_sync_precise_time_cost = kNoClockSample;
        console::LogError(
            fmt::format("[BinDatabase]SyncGameTime:lost precise:{},{}, {}, {}", command, precise, game_ms, cost));
    }
    // An equal round trip does not replace the accepted sample.
    if (cost >= State().m_sync_precise_time_cost)
        return;

    TimerManager::SetGameTime(precise);
    State().m_sync_precise_time_cost = cost;
    State().m_sync_precise_time = precise;
    // Read together with `precise`, so the pair ties a game time to a moment of real time.
    State().m_sync_precise_timestamp = Truncate<int64_t>(engine::Time::RealTime() * 1000);
    Debuger::LogWarning(fmt::format(
        "[BinDatabase]SyncGameTime: command:{}, cost_time:{}, precise_time:{}, svr_time_us:{}, unix_time_ms:{}",
        command, cost, precise, svr_time_us, now_ms));
    // Called last, when the session and the game clock already hold the new sample.
    State().m_sync_precise_game_time_func(precise, State().m_sync_precise_timestamp);
}

}  // namespace kavo::BinDatabase
