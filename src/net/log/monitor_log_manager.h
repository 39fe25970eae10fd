#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/enum_names.h"
#include "base/number_format.h"
#include "platform/engine/component.h"

namespace kavo {

class NetReq;

KAVO_ENUM(MonitorLogType, NetRspSpd = 100, ConnectErr, ReqTimedOut, FPS, NetTrack);

/// The performance track: the frame rate of every second and the timings of the network, spooled to files that go to
/// the game server's operation log once the player has logged in.
class MonitorLogManager : public engine::Component {
public:
    /// Made on first use, on the node "MonitorLogManager"; not made any more once the application quits.
    static Ref<MonitorLogManager> Instance();
    /// Makes sure that the instance exists.
    static void Init();

    /// Records one entry, unless it has no parameters. Any thread may call this.
    static void Log(MonitorLogType type, const std::vector<FormatArgument>& log_params);

    void OnCreate() override;
    void OnUpdate() override;
    void OnQuit() override;

private:
    void CheckFps(float delta_time);
    void CheckSave(float delta_time);
    void CheckSend(float delta_time);
    void Save();
    void Send(const std::string& path);

    std::string m_cur_logfile_name;
    /// The upload in flight. It ends with its answer or failure, or when the socket layer drops the request without
    /// either, as `NetSocketProtocol::ClearRequest` does: a flag would then stop the uploads for good.
    std::weak_ptr<NetReq> m_sending_log;
    float m_fps_check_time = 0;
    float m_log_save_time = 0;
    float m_log_send_time = 0;
    int32_t m_last_frame_count = 0;
    /// The longest frame of the current second.
    float m_frame_cost = 0;
};

}  // namespace kavo
