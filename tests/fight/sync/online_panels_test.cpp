/*
 * Drives the room and loading panels and a join reply in an online fight, and compares the bytes
 * that reach a TCP peer. A click, an update or a handled message sends through the battle
 * connection, ticks push the bytes out, and the peer's socket collects them. A marker message
 * closes each comparison, so a test can show that nothing was sent without waiting for a timeout.
 */
#include <gtest/gtest.h>

#include "base/socket.h"
#include "fight/core/c_creature.h"
#include "fight/core/c_master_data.h"
#include "fight/sync/battle_net_run_time.h"
#include "fight/sync/cmd_root_sink_mgr.h"
#include "fight/sync/fight_test_support.h"
#include "fight/ui/panels/room_module.h"
#include "fight/view/resources/loading_moudle.h"
#include "support/engine_test.h"

namespace kavo::test {
namespace {

Bytes U16(uint16_t value) {
    return Bytes{static_cast<char>(value & 0xFF), static_cast<char>(value >> 8)};
}

/// An online fight whose battle connection goes to a peer on loopback, which hears what the panels send.
struct OnlinePanels : EngineTest {
    OnlinePanels() {
        // Port 0 lets the system choose a free port, which is read back below for the connection.
        m_listener.Bind(SocketAddress::Resolve("127.0.0.1", 0).front());
        m_listener.Listen();
        CmdRootSinkMgr::CreateInstance(false)->Init();
        StartFight(1);
        m_net.Conn("127.0.0.1", m_listener.LocalAddress().Port(), {});
        m_listener.Wait({.m_readable = true}, m_never);
        m_peer = m_listener.Accept();
        EXPECT_TRUE(RunUntil([&] { return m_net.IsConnected(); }, 0));
    }
    ~OnlinePanels() override { m_net.Stop(); }

    /// What the peer has received up to the first `size` bytes. The link sends a batch only once the one before is
    /// out, so the ticks go on while the peer waits, as they do in a fight.
    Bytes Received(size_t size) {
        Bytes got;
        std::string buffer(256, '\0');
        EXPECT_TRUE(RunUntil(
            [&] {
                m_net.FixedUpdate();
                while (const auto bytes = m_peer->Receive(buffer))
                    got += *bytes;
                return got.size() >= size;
            },
            0));
        return got;
    }
    /// A message of the test's own, which ends what the peer receives before it.
    Bytes ReceivedBeforeAMarker() {
        m_net.SendMessage(KavoGame::FspControlStart::CreateMessage());
        const Bytes marker = U16(4) + U16(19) + U16(10);
        Bytes got = Received(marker.size());
        // The first call returns at six bytes or more, which may still belong to earlier messages.
        // More is fetched until the marker stands at the end, at most 64 times.
        for (int more = 0; more < 64 && !got.ends_with(marker); ++more)
            got += Received(1);
        return got.substr(0, got.size() - marker.size());
    }

    template <class Module>
    std::shared_ptr<Module> Panel(const std::string& json) {
        const auto module = std::make_shared<Module>();
        module->m_uiObj = Build(json);
        module->Init();
        module->m_View->ShowPanel(true);
        return module;
    }

    Socket m_listener = Socket::Tcp(SocketAddress::Resolve("127.0.0.1", 0).front());
    Waker m_never;
    std::optional<Socket> m_peer;
    BattleNetRunTime& m_net = *BattleNetRunTime::CreateInstance(true);
};

TEST_F(OnlinePanels, TheRoomPanelJoinsOnlyARoomNumberAboveZero) {
    const auto room = Panel<RoomModule>(R"({"name": "room", "children": [{"name": "panel", "children": [
        {"name": "BtnEnterRoom", "components": [{"type": "CanvasButton"}]},
        {"name": "InputRoomNum", "components": [{"type": "CanvasInputField"}]}]}]})");
    // A message sent for one of these inputs would arrive before the join for 42 and break the
    // exact comparison below.
    for (const char* input : {"0", "", "ab", "-3"}) {
        room->SetRoomId(input);
        room->m_ui->BtnEnterRoom->OnPointerClick({});
    }
    EXPECT_TRUE(m_log.Contains("房间Id不能为0"));
    room->SetRoomId("42");
    room->m_ui->BtnEnterRoom->OnPointerClick({});
    // The length 16 covers the two 16-bit numbers after it, the room number 42 as 2A 00 00 00 and
    // eight zero bytes, but not its own two bytes.
    EXPECT_EQ(ReceivedBeforeAMarker(), U16(16) + U16(19) + U16(17) + Bytes("\x2A\0\0\0", 4) + Bytes(8, '\0'));
}

TEST_F(OnlinePanels, AJoinedRoomIsAnsweredWithTheAccountsActorId) {
    // 9999999 is 0x98967F, hence the bytes 7f 96 98 00 expected below.
    CMasterData::CreateInstance(false)->SetPropNum(CREATURE_PROPID_ACTORID, 9999999);
    KavoGame::FspGameJoinRoom refused;
    // A user id of 0 counts as a refusal: OnRecv still returns true, but any answer to it would
    // show up in the bytes compared below.
    refused.m_userId = 0;
    EXPECT_TRUE(refused.OnRecv());
    EXPECT_TRUE(m_log.Contains("加入房间失败!"));
    KavoGame::FspGameJoinRoom joined;
    joined.m_roomId = 42;
    joined.m_userId = 7;
    EXPECT_TRUE(joined.OnRecv());
    EXPECT_EQ(ReceivedBeforeAMarker(),
              U16(12) + U16(19) + U16(18) + Bytes("\x7f\x96\x98\x00", 4) + Bytes("\x01\0\0\0", 4));
}

TEST_F(OnlinePanels, TheLoadingPanelSendsTheProgressEveryFourthUpdateUntilTheFightHasLoaded) {
    const auto loading = Panel<LoadingMoudle>(R"({"name": "loading", "children": [{"name": "panel"}]})");
    for (int update = 0; update < 3; ++update)
        loading->UpdateUI(0, 0.016f);
    EXPECT_EQ(ReceivedBeforeAMarker(), "");
    loading->UpdateUI(0, 0.016f);
    const Bytes progress = ReceivedBeforeAMarker();
    EXPECT_EQ(progress.substr(0, 6), U16(17) + U16(19) + U16(9));
    // Two bytes of length and the 17 they announce make 19, which is 6 + 13. The 13 bytes of
    // content are checked by size only.
    EXPECT_EQ(progress.size(), 6u + 13u);

    GameServerManager::Instance()->SetGameInitState(6);
    // Eight updates would reach the fourth-update mark twice, so the silence comes from the state
    // and not from too few updates.
    for (int update = 0; update < 8; ++update)
        loading->UpdateUI(0, 0.016f);
    EXPECT_EQ(ReceivedBeforeAMarker(), "");
}

}  // namespace
}  // namespace kavo::test
