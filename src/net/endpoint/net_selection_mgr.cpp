#include "net/endpoint/net_selection_mgr.h"

#include "base/error.h"
#include "base/files.h"
#include "base/scope_exit.h"
#include "core/config/c_file_util.h"
#include "core/config/url_replace_model.h"
#include "core/config/util_device.h"
#include "core/log/debuger.h"
#include "core/manager/manager_base.h"
#include "net/endpoint/endpoint_probe.h"
#include "net/endpoint/net_selection_helper.h"
#include "net/log/log_manager.h"
#include "net/packet/package_protocol.h"
#include "net/packet/package_type.h"
#include "net/proto/client_netio_protocol.pb.h"
#include "platform/engine/application.h"
#include "platform/engine/dispatcher.h"
#include "platform/engine/record.h"
#include "platform/sdk/crash_reports.h"

namespace kavo::QZ::NetSelection {
namespace {

/// What a test run shares with the main thread. `index_lock` guards all of it, the ranking's entries included.
struct Shared {
    std::mutex index_lock;
    std::shared_ptr<NetSelectionResultObj> m_result_obj;
    /// The rank handed out next, modulo the length.
    size_t index = 0;
    std::string full_path;
    Bytes m_send_byte;
};

Shared g_shared;
std::string g_cur_net_name;

template <class Member>
Member Read(Member Shared::* member) {
    const std::lock_guard lock(g_shared.index_lock);
    return g_shared.*member;
}

/// The caller holds the lock.
NetSelectionResult EntryAt(size_t rank) {
    const auto& ranking = g_shared.m_result_obj;
    if (!ranking || ranking->result_list.empty())
        return {};
    return ranking->result_list[rank % ranking->result_list.size()];
}

void HandOut(std::string& host, int32_t& port, size_t advance) {
    const std::lock_guard lock(g_shared.index_lock);
    const NetSelectionResult entry = EntryAt(g_shared.index);
    host = entry.m_domain;
    port = entry.m_port;
    g_cur_net_name = entry.m_net_name;
    g_shared.index += advance;
}

bool RanksBefore(const NetSelectionResult& a, const NetSelectionResult& b) {
    return a.is_available() && (!b.is_available() || a.total_time() < b.total_time());
}

void RunTests(const ThreadParameter& parameter, const std::stop_token& stop) {
    NetSelectionResultObj& given = Require(parameter.result_list, "the ranking");
    std::unique_lock lock(g_shared.index_lock);
    std::vector<NetSelectionResult> entries = given.result_list;
    const Bytes ping = g_shared.m_send_byte;
    lock.unlock();

    for (NetSelectionResult& entry : entries) {
        MeasureEndpoint(entry, parameter.config.m_req_count, ping, stop);
        if (stop.stop_requested())
            return;
    }
    std::ranges::stable_sort(entries, RanksBefore);

    lock.lock();
    given.result_list = std::move(entries);
    g_shared.index = 0;
    const NetSelectionResultObj current = Require(g_shared.m_result_obj, "the ranking");
    lock.unlock();

    engine::Dispatcher::Post([report = NetSelectionMgr::SaveResultToFile(current)] {
        LogManager::CBLog(CB_LOG_TYPE::OTHER, report, {}, true, true);
    });
}

}  // namespace

void NetSelectionHelper::OnStart() {
    StartRoutine(TestAtInterval(NetSelectionMgr::m_config.m_interval));
}

Routine NetSelectionHelper::TestAtInterval(int32_t seconds) {
    while (true) {
        if (NetSelectionMgr::has_finish.exchange(false)) {
            m_thread = std::jthread(
                [parameter = ThreadParameter{NetSelectionMgr::m_config, Read(&Shared::m_result_obj)}](
                    const std::stop_token& stop) { NetSelectionMgr::CheckNetWorkThread(parameter, stop); });
        }
        co_await Seconds(static_cast<float>(seconds));
    }
}

namespace NetSelectionMgr {

void Init(const std::string& region_name) {
    has_init_config = false;
    has_init = true;
    InitResultPath();
    GeneralNetworkTestList(region_name);
}

void CheckAndUpdateNetWorkSelection(const std::string& region_name, const std::string& config_str) {
    if (!has_init)
        return;
    // The ping and the helper's node come first, so that a call refused for want of them keeps the configuration.
    InitPingPackage();
    Node& managers = Require(ManagerBase::GetManagerObj(), "the managers' node");
    InitConfig(config_str);
    has_init_config = true;
    managers.AddComponent<NetSelectionHelper>();
    GeneralNetworkTestList(region_name);
}

void GeneralNetworkTestList(const std::string& region_name) {
    const std::optional<NetSelectionResultObj> configured = GetSvrNetSelectionResultObj(region_name);
    if (GetNetSelectionResultList().empty())
        SetRanking(GetResultFromFile().value_or(NetSelectionResultObj()));
    if (configured && HasConfigChanged({GetNetSelectionResultList()}, *configured))
        SetRanking(configured);
}

void GetServerEndPoint(std::string& host, int32_t& port) {
    HandOut(host, port, 0);
}

void GetNextEndPoint(std::string& host, int32_t& port) {
    HandOut(host, port, 1);
}

std::string CurNetName() {
    return g_cur_net_name;
}

NetSelectionResult GetTopSelectResult() {
    const std::lock_guard lock(g_shared.index_lock);
    return EntryAt(0);
}

NetSelectionResult GetCurrentSelectionResult() {
    const std::lock_guard lock(g_shared.index_lock);
    return EntryAt(g_shared.index);
}

std::vector<NetSelectionResult> GetNetSelectionResultList() {
    return GetRanking().value_or(NetSelectionResultObj()).result_list;
}

std::optional<NetSelectionResultObj> GetRanking() {
    const std::lock_guard lock(g_shared.index_lock);
    return g_shared.m_result_obj ? std::optional(*g_shared.m_result_obj) : std::nullopt;
}

void SetRanking(std::optional<NetSelectionResultObj> ranking) {
    const std::lock_guard lock(g_shared.index_lock);
    g_shared.m_result_obj = ranking ? std::make_shared<NetSelectionResultObj>(std::move(*ranking)) : nullptr;
}

void InitResultPath() {
    const std::string folder = fmt::format("{}/NetSelectionResult/{}", engine::Application::PersistentDataPath(),
                                           EnumName(UrlReplaceModel::BACKSTAGE_SELECT));
    SetConfigFullPath(folder + "/net_selection_result.json");
    CFileUtil::CreateDirectory(folder);
}

std::string GetConfigFullPath() {
    return Read(&Shared::full_path);
}

void SetConfigFullPath(std::string path) {
    const std::lock_guard lock(g_shared.index_lock);
    g_shared.full_path = std::move(path);
}

std::string SaveResultToFile(const NetSelectionResultObj& ranking) {
    std::string text = engine::ToJson(ranking);
    CFileUtil::ReplaceFile(GetConfigFullPath(), text);
    return text;
}

std::optional<NetSelectionResultObj> GetResultFromFile() {
    try {
        auto ranking = engine::FromJson<NetSelectionResultObj>(files::Read(GetConfigFullPath()));
        return ranking.result_list.empty() ? std::nullopt : std::optional(std::move(ranking));
    } catch (const Error&) {
        return std::nullopt;
    }
}

std::shared_ptr<client_netio_protocol::ClientRequest> GetPackageRequest() {
    auto request = Package::NewRequest(static_cast<int32_t>(PackageType::CLIENT__PUSH_HEARTBEAT_REQ));
    request->set_cmd("ping_network");
    request->set_extra_info(Util::GetDeviceId());
    return request;
}

void InitPingPackage() {
    if (!Read(&Shared::m_send_byte).empty())
        return;
    Bytes ping = PackageProtocol::encode({.m_request = GetPackageRequest()}).value_or("");
    const std::lock_guard lock(g_shared.index_lock);
    g_shared.m_send_byte = std::move(ping);
}

void CheckNetWorkThread(const ThreadParameter& parameter, const std::stop_token& stop) {
    const ScopeExit finish([] { has_finish = true; });
    try {
        RunTests(parameter, stop);
    } catch (const std::exception& error) {
        sdk::CrashReports::ReportException(error, "[NetSelection.CheckNetWorkThread] Error");
        Debuger::LogError(Describe(error));
    }
}

float CalculateNetTime(int64_t before, int64_t after) {
    constexpr float kTicksPerMillisecond = 10000;
    return static_cast<float>(WrappingSubtract(after, before)) / kTicksPerMillisecond;
}

}  // namespace NetSelectionMgr
}  // namespace kavo::QZ::NetSelection
