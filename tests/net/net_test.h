#pragma once

#include <functional>

#include <gmock/gmock.h>

#include "app/manager.h"
#include "base/settings.h"
#include "core/config/config_util.h"
#include "game_support/game_test.h"
#include "net/request/net_req.h"
#include "tools/devserver/dev_server.h"

namespace kavo::test {

using devserver::Answer;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// The game's managers beside a development server, on a clock that only the test advances.
class NetTest : public GameTest {
protected:
    NetTest() {
        ConfigUtil::Init();
        Manager::Init();
    }
    ~NetTest() override { EXPECT_THAT(m_server.m_game.Faults(), IsEmpty()); }

    /// Time stands still unless the test says otherwise, so that nothing times out while a thread works.
    [[nodiscard]] static bool RunUntil(const std::function<bool()>& done, double seconds_each = 0) {
        return GameTest::RunUntil(done, seconds_each);
    }
    static void Frame(double seconds = 0) { Step(1, seconds); }

    /// A request whose end is recorded in `m_ends`, as "<command>:<error code>".
    NetReqPtr Request(const std::string& command, int32_t request_type = 0) {
        auto request = std::make_shared<NetReq>(command, 2003, request_type);
        request->m_suc_callback = [this](const NetReqPtr& ended) { m_ends.push_back(ended->m_command + ":0"); };
        request->m_fail_callback = [this](const NetReqPtr& ended) {
            m_ends.push_back(fmt::format("{}:{}", ended->m_command, ended->m_err_code));
        };
        return request;
    }

    static std::vector<std::string> Commands(const devserver::Answers& server) {
        std::vector<std::string> commands;
        for (const devserver::Request& request : server.Requests())
            commands.push_back(request.m_command);
        return commands;
    }

    /// A port on which nothing listens.
    static int32_t DeadPort() { return devserver::GameServer().Port(); }

    devserver::DevServer m_server;
    devserver::GameServer& m_game = m_server.m_game;
    std::vector<std::string> m_ends;
};

}  // namespace kavo::test
