#pragma once

#include <memory>
#include <string_view>

namespace kavo {

class NetReq;

/// The game server's operation log.
namespace LogUtil {

/// Sends a text, cut to 102,400 characters, and waits for no answer.
void OperateLog(std::string_view log_content);

/// The request that carries a text to the operation log.
std::shared_ptr<NetReq> MakeOperateLogRequest(std::string_view content);

}  // namespace LogUtil
}  // namespace kavo
