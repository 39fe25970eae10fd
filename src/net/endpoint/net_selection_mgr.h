#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <stop_token>
#include <string>

#include "net/endpoint/net_selection_types.h"

namespace client_netio_protocol {
class ClientRequest;
}

/// Ranks the game server's endpoints by timed test connections, keeps the ranking for the next start, and hands the
/// endpoints out. Test runs have a thread of their own; all else belongs to the main thread.
namespace kavo::QZ::NetSelection::NetSelectionMgr {

inline NetSelectionConfig m_config;
/// False while a test run is under way.
inline std::atomic<bool> has_finish = true;
/// Whether configurations are accepted, and whether one has been applied since `Init`.
inline bool has_init = true;
inline bool has_init_config = false;

/// At every loading: takes up the stored ranking unless there is a current one.
void Init(const std::string& region_name);
/// Applies the scripts' configuration and starts testing at its interval.
void CheckAndUpdateNetWorkSelection(const std::string& region_name, const std::string& config_str);

/// The current endpoint; no host and port 0 when the ranking is empty.
void GetServerEndPoint(std::string& host, int32_t& port);
/// The same, after which the next rank becomes current.
void GetNextEndPoint(std::string& host, int32_t& port);
/// The network name of the endpoint last handed out.
std::string CurNetName();

/// These give copies, or empty records when there is no ranking.
NetSelectionResult GetTopSelectResult();
NetSelectionResult GetCurrentSelectionResult();
std::vector<NetSelectionResult> GetNetSelectionResultList();
std::optional<NetSelectionResultObj> GetRanking();
void SetRanking(std::optional<NetSelectionResultObj> ranking);

/// Sets `m_config` from the text's entry for the server environment.
void InitConfig(const std::string& config_str);
/// The configured endpoints of the region, unmeasured. Raises for a port that is not a number.
std::optional<NetSelectionResultObj> GetSvrNetSelectionResultObj(const std::string& region_name);
/// Whether the two differ in their (host, port) pairs.
bool HasConfigChanged(const NetSelectionResultObj& obj1, const NetSelectionResultObj& obj2);
/// Keeps the current or the stored ranking unless the configuration names other endpoints.
void GeneralNetworkTestList(const std::string& region_name);

/// The result file of the server environment.
void InitResultPath();
std::string GetConfigFullPath();
void SetConfigFullPath(std::string path);
/// Gives the text written.
std::string SaveResultToFile(const NetSelectionResultObj& ranking);
/// Nothing for a file that is missing, broken or lists nothing.
std::optional<NetSelectionResultObj> GetResultFromFile();

/// The ping that every test connection sends; it is encoded once.
std::shared_ptr<client_netio_protocol::ClientRequest> GetPackageRequest();
void InitPingPackage();

/// One test run: measures, sorts, stores and reports the ranking. It takes seconds. A stopped run changes nothing.
void CheckNetWorkThread(const ThreadParameter& parameter, const std::stop_token& stop = {});
/// Milliseconds between two counts of 100-nanosecond ticks.
float CalculateNetTime(int64_t before, int64_t after);

}  // namespace kavo::QZ::NetSelection::NetSelectionMgr
