/*
 * Wraps a text in the JSON body of an operation-log request and, for plain sending, limits its
 * length and queues it without expecting an answer.
 */
#include "net/log/log_util.h"

#include <algorithm>

#include "base/utf16.h"
#include "core/json/json_object.h"
#include "net/request/net_req.h"
#include "net/socket/net_socket_protocol.h"

namespace kavo::LogUtil {
namespace {

constexpr int32_t kMaxLength = 102'400;
constexpr float kTimeOut = 60;

}  // namespace

void OperateLog(std::string_view log_content) {
    // Both calls count UTF-16 units, so the limit and the cut agree: 150,000 units end at 102,400,
    // while 500 pass whole.
    const auto request =
        MakeOperateLogRequest(Utf16Substring(log_content, 0, std::min(Utf16Length(log_content), kMaxLength)));
    request->m_time_out = kTimeOut;
    request->m_need_response = false;
    NetSocketProtocol::AddRequest(request);
}

std::shared_ptr<NetReq> MakeOperateLogRequest(std::string_view content) {
    JSONObject body = JSONObject::Object();
    body.SetField("content", JSONObject::StringJson(content));
    const auto request = std::make_shared<NetReq>("operate_log", PackageType::CLIENT__COMMAND_REQ, REQUEST_TYPE::LOG);
    request->json_param = body.ToString();
    return request;
}

}  // namespace kavo::LogUtil
