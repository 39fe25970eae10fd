/*
 * Collects diagnostic lines in a queue and sends them one by one as UDP datagrams. Init reads the
 * host and port and starts a lookup on its own thread, which hands the resolved address and socket
 * back through the dispatcher. Until that has happened RealSendMessage leaves the queue untouched;
 * afterwards each call takes one line, adds the remaining fields and sends it.
 */
#include "net/udp/udp_sender.h"

#include "base/console.h"
#include "base/settings.h"
#include "base/socket.h"
#include "core/config/const.h"
#include "core/config/util_device.h"
#include "core/config/util_user_data.h"
#include "core/containers/safe_queue.h"
#include "core/log/debuger.h"
#include "core/manager/manager_base.h"
#include "core/time/timer_manager.h"
#include "net/udp/udp_sender_helper.h"
#include "platform/engine/application.h"
#include "platform/engine/dispatcher.h"

namespace kavo {
namespace {

constexpr std::string_view kHostSetting = "net.udp_log_host";

/// The fields that only the main thread may read are added when the line is sent.
struct Line {
    std::string m_message;
    /// Only a full line has a time.
    std::optional<int64_t> m_game_time;
    // Set when the line was queued on the main thread. Otherwise it stays empty and Complete reads
    // the user id at sending, so it is then the user of that later moment.
    std::optional<int32_t> m_user_id;
};

struct Collector {
    SocketAddress m_remoteEndPoint;
    Socket m_client;
};

SafeQueue<Line> g_msg_list;
std::optional<Collector> g_collector;
std::string g_did;
/// As it was at the first start-up, before the loading chose the environment's own.
std::optional<std::string> g_appid;

void Queue(Line line) {
    // With no host configured Init starts no lookup and the lines would pile up, so they are
    // dropped here.
    if (!settings::Text(kHostSetting).empty())
        g_msg_list.Push(std::move(line));
}

// A full line "hi" becomes "hi|did=..|ts=..|uid=..|platform=..|advs=..|appid=.."; one without a
// time has only the did and appid fields.
std::string Complete(const Line& line) {
    std::string text = fmt::format("{}|did={}", line.m_message, g_did);
    if (line.m_game_time)
        text += fmt::format("|ts={}|uid={}|platform={}|advs={}", *line.m_game_time,
                            line.m_user_id.value_or(UtilUserData::GetUserId()), Util::GetPlatform(),
                            engine::Application::Version());
    return text + "|appid=" + g_appid.value_or("");
}

void FindCollector(const std::stop_token& stop, const std::string& host, int32_t port) {
    try {
        const std::vector<SocketAddress> addresses = SocketAddress::Resolve(host, port, stop);
        const SocketAddress address = At(addresses, 0);
        console::Log("[UDPSender]host suc, ip:" + address.Text());
        // Set through the dispatcher instead of on this lookup thread, because RealSendMessage
        // reads g_collector without a lock.
        engine::Dispatcher::Post([address] { g_collector = Collector{address, Socket::Udp(address)}; });
    } catch (const std::exception& error) {
        Debuger::Log(fmt::format("[Socket]udp get host:{}", error.what()));
    }
}

}  // namespace

void UDPSenderHelper::LookUp(std::string host, int32_t port) {
    // Assigning over a jthread that still runs asks it to stop and joins it, so a second lookup
    // waits here for the first to end.
    m_lookup = std::jthread(FindCollector, std::move(host), port);
}

namespace UDPSender {

void Init() {
    const std::string host = settings::Text(kHostSetting);
    const int32_t port = settings::Integer("net.udp_log_port");
    console::Log(fmt::format("[UDPSender]init, ip:{}, port:{}", host, port));
    g_did = Util::GetDeviceId();
    if (!g_appid)
        g_appid = Const::State().APP_ID;

    const auto helper = ManagerBase::GetManagerObj()->GetOrAddComponent<UDPSenderHelper>();
    if (!host.empty())
        helper->LookUp(host, port);
}

void sendMessage(std::string_view message) {
    Line line{std::string(message), TimerManager::GameTime()};
    if (engine::Dispatcher::IsMainThread())
        line.m_user_id = UtilUserData::GetUserId();
    Queue(std::move(line));
}

void sendMessageOnlyDeviceid(std::string_view message) {
    Queue({std::string(message)});
}

void RealSendMessage() {
    const std::optional<Line> line = g_collector ? g_msg_list.TryPop() : std::nullopt;
    if (!line)
        return;
    const std::string text = Complete(*line);
    Debuger::Log("[UDPSender]sending:" + text);
    try {
        // The socket does not block, so a datagram has left, or failed, when this returns.
        const size_t sent = g_collector->m_client.SendTo(text, g_collector->m_remoteEndPoint);
        Debuger::Log(fmt::format("[UDPSender]number of bytes sent:{}", sent));
    } catch (const SocketError& error) {
        Debuger::Log(fmt::format("[UDPSender]err:{}", error.what()));
    }
}

}  // namespace UDPSender
}  // namespace kavo
