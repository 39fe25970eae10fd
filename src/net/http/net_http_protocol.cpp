#include "net/http/net_http_protocol.h"

#include "base/console.h"
#include "base/log_text.h"
#include "core/log/debuger.h"
#include "core/manager/manager_base.h"
#include "core/time/timer_manager.h"
#include "net/http/http_helpers.h"
#include "net/http/http_package.h"
#include "net/http/net_http.h"
#include "net/request/request_book.h"
#include "net/tables/bin_database.h"

namespace kavo {

void NetHttpProtocolHelper::OnUpdate() {
    NetHttpProtocol::SendPkg();
    NetHttpProtocol::HandleCanProcessReq();
    NetHttpProtocol::HandleRequestStatus();
}

namespace NetHttpProtocol {
namespace {

RequestBook g_book;

void ReceivePkgCallback(int32_t seq, const HttpPackage& pkg) {
    if (const NetReqPtr request = g_book.Find(seq)) {
        request->m_table_data_list = pkg.m_data_list;
        request->m_err_code = pkg.m_ret_code;
        request->m_status = REQUEST_STATUS::RECEIVED;
    }
}

void HandleReceivePkg(const NetReqPtr& request) {
    const bool succeeded = request->m_err_code == 0;
    g_book.Complete(request);
    if (!succeeded)
        return;
    for (auto& table : request->m_table_data_list.value_or(std::vector<NetReq::TableDataNode>()))
        BinDatabase::AddTable(table.m_table_name, 0, std::move(table.m_data), 0, 0);
}

void SetReqTimeOut(const NetReqPtr& request, std::string_view reason) {
    NetHttp::RemovePackage(request->m_seq_num);
    request->m_is_time_out = true;
    g_book.Fail(request);
    console::LogError("enter setreqtimeout");
    Debuger::LogError(fmt::format("[Socket]{}{} request timeout, now reconnect socket, seq:{}", reason,
                                  request->m_command, request->m_seq_num));
}

void SetAllReqTimeOut() {
    g_book.EndAll([](const NetReqPtr& request) { SetReqTimeOut(request, "Force Time out before reconnect, "); });
}

}  // namespace

void Init() {
    SetAllReqTimeOut();
    NetHttp::m_receive_call_back = &ReceivePkgCallback;
    ManagerBase::GetManagerObj()->GetOrAddComponent<NetHttpProtocolHelper>();
}

void AddRequest(const NetReqPtr& request) {
    for (const NetReqPtr& dropped : g_book.File(request, true))
        RemoveRequest(dropped->m_seq_num);
}

void RemoveRequest(int32_t seq) {
    if (const NetReqPtr request = g_book.Find(seq)) {
        request->m_err_code = NET_ERR;
        g_book.Close(request);
        NetHttp::RemovePackage(seq);
    }
}

void ClearRequest() {
    g_book.Clear();
}

bool HasRequestFinish(int32_t seq) {
    return g_book.IsFinished(seq);
}

void SetCanRequest(const NetReqPtr& request) {
    g_book.FreeQueue(Require(request, "the request").m_request_type);
}

void SendPkg() {
    g_book.TakeNextOfEach([](const NetReqPtr& request) {
        request->m_send_time = TimerManager::AccUnixTime();
        NetHttp::AddPackage(HttpPackage(*request));
        request->m_status = REQUEST_STATUS::SENT;
        Debuger::Log(fmt::format("[Http]send request type:{}, cmd:{}", request->m_request_type,
                                 CutToLength(request->m_command)));
    });
}

void HandleCanProcessReq() {
    g_book.ReleaseHeldAnswers();
}

void HandleRequestStatus() {
    g_book.ForEachSession([](const NetReqPtr& request) {
        if (RequestBook::CanComplete(*request))
            HandleReceivePkg(request);
        else if (request->m_status == REQUEST_STATUS::FINISH)
            g_book.Close(request);
        else
            ProcessReqTimeOut(request);
    });
}

void ProcessReqTimeOut(const NetReqPtr& request) {
    if (RequestBook::IsOverdue(Require(request, "the request")))
        SetReqTimeOut(request, "");
}

}  // namespace NetHttpProtocol
}  // namespace kavo
