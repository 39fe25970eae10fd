#pragma once

#include "app/manager.h"
#include "base/settings.h"
#include "base/text.h"
#include "core/config/config_util.h"
#include "core/json/json_object.h"
#include "game_support/game_test.h"
#include "net/socket/net_socket_protocol.h"
#include "net/tables/bin_database.h"
#include "platform/engine/record.h"
#include "tools/devserver/dev_server.h"

namespace kavo::test {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Starts the few managers that the services need, and connects to the game server on that port.
[[nodiscard]] inline bool ConnectServices(int32_t port) {
    ConfigUtil::Init();
    Manager::SetManagerObj(Node::Create("ManagerHelper"));
    BinDatabase::Init();
    NetSocketProtocol::Init();
    NetSocketProtocol::Connect(devserver::kLoopback, port);
    return EngineTest::RunUntil(&NetSocketProtocol::IsConnected, 0);
}

/// The recorded calls of one stand-in, each as its name and its arguments: `Track["a",1]`.
inline std::vector<std::string> RecordedCalls(const std::filesystem::path& record, std::string_view service) {
    std::vector<std::string> calls;
    for (const std::string& line : SplitNonEmpty(files::TryRead(record).value_or(""), '\n'))
        if (const Params call = engine::ParseJson(line).AsTable(); call.Get("service").AsText() == service)
            calls.push_back(call.Get("call").AsText() + engine::PrintJson(call.Get("arguments")));
    return calls;
}

/// The services beside a development server, with the stand-ins' calls recorded.
class ServicesTest : public GameTest {
protected:
    void SetUp() override {
        settings::Set("sdk.record_file", (m_data / "calls.jsonl").string());
        ASSERT_TRUE(ConnectServices(m_game.Port()));
        ASSERT_TRUE(RunUntil([&] { return m_log.Contains("OnConnected"); }, 0));
    }

    std::vector<std::string> Calls(std::string_view service) const {
        return RecordedCalls(m_data / "calls.jsonl", service);
    }

    /// The lines that have reached the server's operation log.
    std::vector<std::string> OperationLog() const {
        std::vector<std::string> lines;
        for (const devserver::Request& request : m_game.Requests("operate_log"))
            lines.push_back(JSONObject(request.m_json)["request"]["param"]["content"].AsString());
        return lines;
    }

    devserver::GameServer m_game;
};

}  // namespace kavo::test
