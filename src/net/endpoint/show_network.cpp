#include "net/endpoint/show_network.h"

#include "base/arithmetic.h"
#include "net/socket/net_socket_protocol.h"
#include "platform/engine/device.h"
#include "platform/engine/gui/gui.h"

namespace kavo {
namespace {

constexpr Color kGood{1, 1, 1, 1};
constexpr Color kBad{1, 0, 0, 1};

/// As parts of the screen's height, and of the font size.
constexpr float kFontSize = 0.022f;
constexpr float kTop = 0.15f;
constexpr float kLineSpacing = 1.2f;

void DrawLine(int32_t line, std::string_view text, bool good) {
    const auto height = static_cast<float>(engine::Screen::Height());
    const int32_t font_size = Truncate(height * kFontSize);
    const float y = height * kTop + static_cast<float>(line * font_size) * kLineSpacing;
    engine::Gui::Label({12, y, 200, 30}, text, {.m_font_size = font_size, .m_color = good ? kGood : kBad});
}

}  // namespace

void ShowNetwork::OnGui() {
    using enum engine::Reachability;
    const engine::Reachability network = engine::Device::NetworkReachability();
    DrawLine(0,
             network == NotReachable ? "网络：NULL"
             : network == MobileData ? "网络：4G/5G"
                                     : "网络：WIFI",
             network != NotReachable);

    const bool connected = NetSocketProtocol::IsConnected();
    DrawLine(1, connected ? "TCP：已连接" : "TCP：已断开", connected);
}

}  // namespace kavo
