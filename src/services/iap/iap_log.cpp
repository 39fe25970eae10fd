/*
 * Sends purchase log lines to paired destinations and shortens secrets for them.
 */
#include "services/iap/iap_log.h"

#include "base/digest.h"
#include "core/log/debuger.h"
#include "net/log/log_manager.h"
#include "net/log/log_util.h"
#include "net/udp/udp_sender.h"

namespace kavo::IapLog {

void Track(std::string_view line) {
    Debuger::LogError(line);
    LogUtil::OperateLog(line);
}

void Report(std::string_view line) {
    LogManager::CBLog(CB_LOG_TYPE::IAP, line);
    UDPSender::sendMessage(line);
}

// Three asterisks and the first six characters of the MD5; an empty secret stays empty, so a
// missing one shows.
std::string Mask(std::string_view secret) {
    constexpr size_t kDigits = 6;
    return secret.empty() ? "" : "***" + Md5Hex(secret).substr(0, kDigits);
}

}  // namespace kavo::IapLog
