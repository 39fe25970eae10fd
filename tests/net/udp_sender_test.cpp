/*
 * Sends log lines through UDPSender to the development server's UDP collector and checks which
 * ones arrive, in what order and with which fields. The collector's host and port are set before
 * Init.
 */
#include "net/udp/udp_sender.h"

#include "core/config/const.h"
#include "core/config/util_device.h"
#include "net/net_test.h"

namespace kavo::test {
namespace {

using UdpLog = NetTest;

TEST_F(UdpLog, LinesLeaveInOrderOneAFrameAndAFailedOneIsLost) {
    UDPSender::sendMessage("dropped, since there is no collector");
    settings::Set("net.udp_log_host", devserver::kLoopback);
    settings::Set("net.udp_log_port", std::to_string(m_server.m_udp.Port()));
    // The lines must still carry the id from before this change.
    const std::string app_id = std::exchange(Const::State().APP_ID, "changed at loading");
    UDPSender::Init();

    UDPSender::sendMessageOnlyDeviceid("first");
    // A UDP datagram holds less than 64 KB, so this line can't be sent, and it must not hold up
    // the one after it.
    UDPSender::sendMessage(std::string(70000, 'x'));
    std::jthread([] { UDPSender::sendMessage("second"); }).join();

    ASSERT_TRUE(RunUntil([&] { return m_log.Contains("[UDPSender]sending:"); }));
    EXPECT_EQ(m_log.Count("[UDPSender]sending:"), 1);
    ASSERT_TRUE(RunUntil([&] { return m_server.m_udp.Lines().size() == 2; }));
    EXPECT_THAT(m_server.m_udp.Lines(),
                ElementsAre(fmt::format("first|did={}|appid={}", Util::GetDeviceId(), app_id),
                            fmt::format("second|did={}|ts=0|uid=0|platform=android|advs={}|appid={}",
                                        Util::GetDeviceId(), settings::Text("app.version"), app_id)));
}

}  // namespace
}  // namespace kavo::test
