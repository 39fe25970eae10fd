#pragma once

#include <string_view>

/// Sends short diagnostic lines to the log collector, one datagram in each frame. Nothing is acknowledged or retried,
/// and without a collector address lines are dropped.
namespace kavo::UDPSender {

/// Starts looking up the collector; lines wait until it has been found.
void Init();

/// Queues the message with the device, game time, user, platform, version and application. Any thread may call it.
void sendMessage(std::string_view message);
/// The same with only the device and the application.
void sendMessageOnlyDeviceid(std::string_view message);

/// Sends the oldest line. Main thread only.
void RealSendMessage();

}  // namespace kavo::UDPSender
