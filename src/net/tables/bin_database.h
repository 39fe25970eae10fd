#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/bytes.h"
#include "base/delegate.h"

namespace kavo {

/// One delivery of one table.
struct BinTableItem {
    /// Ten times the number that it was delivered with.
    int64_t m_data_seq = 0;
    /// The caller's; the store does not read it.
    int32_t m_update_type = 0;
    std::optional<Bytes> m_data;
};

/// The store of the server's tables: for each name, the deliveries that nobody has consumed yet, in the order of their
/// numbers. It also holds who is logged in, and sets the game clock from the server's. Main thread only.
namespace BinDatabase {

using Item = std::shared_ptr<BinTableItem>;
using SeqCallback = Delegate<void(std::string, int64_t)>;

inline constexpr int64_t kNoClockSample = std::numeric_limits<int64_t>::max();

/// Whether a script host runs, which the host sets at its registration; the end of a batch tells the scripts only then.
inline bool (*s_script_host_running)() = nullptr;

/// Who is logged in, and the clock sample of the login: `Init` makes it fresh, but for the sequence callback and the
/// sample's two readings.
struct Session {
    int32_t s_curr_sid = 0;
    int32_t s_curr_uid = 0;
    bool s_login_over = false;
    /// Raised after each batch of deliveries, while scripts run.
    Action onDataTableUpdate;
    /// Hears a table's name and number whenever a delivery is its newest.
    SeqCallback m_set_table_seq_cbk;
    /// The accepted clock sample, in milliseconds: the server's time, the real time since the start, and the round
    /// trip.
    int64_t m_sync_precise_time = 0;
    int64_t m_sync_precise_timestamp = 0;
    int64_t m_sync_precise_time_cost = kNoClockSample;
    /// Hears the first two of those whenever a sample is accepted.
    Delegate<void(int64_t, int64_t)> m_sync_precise_game_time_func;
};
Session& State();

/// Empties the store and forgets the login, the listeners and the round trip of the clock sample.
void Init();
/// Drops the listeners; the tables and the login stay.
void UnInit();

/// `s_curr_uid`; but in a development build, until the login is over, the quick-login key if that is switched on.
int32_t UserId();
inline int32_t ServerId() {
    return State().s_curr_sid;
}
inline bool LoginOver() {
    return State().s_login_over;
}

/// Stores a delivery, in front of any with the same number. The store numbers it when `seq_no` is 0.
void AddTable(const std::string& table_name, int32_t update_type, std::optional<Bytes> bindata, int64_t seq_no,
              uint32_t service_node_type);
/// Announces the end of a batch of deliveries.
void FinishOneNetProtocol();

/// The oldest delivery, or null, which `GetTable` logs.
Item GetTable(std::string_view table_name);
Item PopTable(std::string_view table_name);
/// All deliveries, oldest first; nothing when there are none.
std::optional<std::vector<Item>> PopTables(std::string_view table_name);
/// The table's recorded number, which is its oldest delivery's; 0 when there is none.
int64_t GetSeqNo(std::string_view table_name);
/// The store's next own number.
int64_t GetCurPkgSeqNo();

/// Installs `cbk`, unless it is empty, and calls it for every table with a recorded number.
void SetTableSeqCbk(const SeqCallback& cbk);

/// For the tables that last came from that kind of server node: drops their deliveries, or only their recorded
/// numbers. Both give the names.
std::vector<std::string> RemoveTableNameListByNodeType(uint32_t service_node_type);
std::vector<std::string> ClearTableNameListSeqByNodeType(uint32_t service_node_type);

/// The tables that have had a delivery since the list was cleared, each once.
const std::vector<std::string>& GetUpdateTableNameList();
void ClearUpdateTableNameList();

/// Offers a sample of the server's clock. The game clock follows the sample with the shortest round trip, or any
/// sample that finds it two seconds behind.
void SyncGameTime(std::string_view command, int64_t svr_time_us, int64_t send_time_ms);

}  // namespace BinDatabase
}  // namespace kavo
