#include "fight/sync/battle_net_run_time.h"

#include <future>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/socket.h"
#include "fight/sync/c_frame_time_mgr.h"
#include "fight/sync/cmd_root_sink_mgr.h"
#include "fight/sync/m_encrypter.h"
#include "support/engine_test.h"
#include "support/log_capture.h"
#include "tests/fight/sync/fight_test_support.h"

namespace kavo {
namespace {

using KavoGame::Vector2d;
using testing::ElementsAre;
using testing::Pair;

Bytes U16(uint16_t value) {
    return Bytes{static_cast<char>(value & 0xFF), static_cast<char>(value >> 8)};
}

/// An envelope of one frame bundle holding one move of hero 0 with direction (x, 0).
Bytes BundleEnvelope(uint16_t serverFrame, int32_t x) {
    KavoGame::JGameStream move = test::Writer();
    auto message = test::Move(0, Vector2d::FromInts(x, 0));
    message->IsReplayMessage = true;
    message->ToByte(move);
    const Bytes body = U16(1) + U16(serverFrame) + Bytes(1, '\x01') + U16(1) + test::BytesOf(move);
    return U16(static_cast<uint16_t>(4 + body.size())) + U16(19) + U16(7) + body;
}

struct BattleNet : test::EngineTest {
    static SocketAddress Loopback() { return SocketAddress::Resolve("127.0.0.1", 0).front(); }

    BattleNet() {
        m_listener.Bind(Loopback());
        m_listener.Listen();
        CmdRootSinkMgr::CreateInstance(false)->Init();
    }
    ~BattleNet() override { BattleNetRunTime::CreateInstance(true)->Stop(); }

    Socket Accept() {
        m_listener.Wait({.m_readable = true}, m_never);
        return m_listener.Accept().value();
    }

    Socket m_listener = Socket::Tcp(Loopback());
    Waker m_never;
};

TEST_F(BattleNet, ALoopbackPeersSplitAndJoinedEnvelopesRunInOrderPastAnUnknownOne) {
    const auto hero = test::StartFight(1);
    BattleNetRunTime& net = *BattleNetRunTime::CreateInstance(true);
    bool called = false;
    net.Conn("127.0.0.1", m_listener.LocalAddress().Port(), [&] { called = true; });
    Socket peer = Accept();
    ASSERT_TRUE(RunUntil([&] { return net.IsConnected(); }, 0));

    test::LogCapture log;
    const Bytes first = BundleEnvelope(1, 1);
    const Bytes unknown = U16(5) + U16(19) + U16(99) + Bytes(1, '\0');
    const Bytes rest = first.substr(7) + BundleEnvelope(2, 2) + unknown + BundleEnvelope(3, 3);
    peer.Send(first.substr(0, 7));
    ASSERT_TRUE(RunUntil([&] { return net.FixedUpdate(), called; }, 0));
    peer.Send(rest);
    ASSERT_TRUE(RunUntil(
        [&] {
            net.FixedUpdate();
            return GameServerManager::Instance()->GetFSPManager()->GetClientLockedFrame() == 7;
        },
        0));
    EXPECT_TRUE(log.Contains("未知的消息:19"));

    for (int i = 0; i < 8; ++i)
        GameServerManager::Instance()->FixedUpdate();
    EXPECT_THAT(hero->m_log, ElementsAre(Pair(2, CmdFspEnum::eFspMove), Pair(4, CmdFspEnum::eFspMove),
                                         Pair(6, CmdFspEnum::eFspMove)));
    EXPECT_THAT(hero->m_dirs,
                ElementsAre(Vector2d::FromInts(1, 0), Vector2d::FromInts(2, 0), Vector2d::FromInts(3, 0)));
}

// Start data whose player count lies, a frame given twice and a move of a hero the fight lacks: each is logged or
// ignored, the connection stays up and the true frames run.
TEST_F(BattleNet, ALyingPeerIsLoggedAndTheFightGoesOnWithItsTrueFrames) {
    const auto hero = test::StartFight(1);
    BattleNetRunTime& net = *BattleNetRunTime::CreateInstance(true);
    net.Conn("127.0.0.1", m_listener.LocalAddress().Port(), {});
    Socket peer = Accept();
    ASSERT_TRUE(RunUntil([&] { return net.IsConnected(); }, 0));

    test::LogCapture log;
    KavoGame::JGameStream data = test::Writer();
    KavoGame::GameParam{}.Write(data);
    data.WriteUShort(0);
    data.WriteInt(0);
    data.WriteInt(1000);
    const Bytes start = test::BytesOf(data);
    const Bytes lying_start = U16(static_cast<uint16_t>(4 + start.size())) + U16(19) + U16(6) + start;
    Bytes stranger = BundleEnvelope(2, 9);
    // The move's thing id, after the frame's header and the move's id and thing type.
    stranger.replace(6 + 2 + 2 + 1 + 2 + 1, 4, Bytes("\x63\0\0\0", 4));
    peer.Send(BundleEnvelope(1, 1) + lying_start + BundleEnvelope(1, 7) + stranger + BundleEnvelope(3, 3));
    ASSERT_TRUE(RunUntil(
        [&] {
            net.FixedUpdate();
            return GameServerManager::Instance()->GetFSPManager()->GetClientLockedFrame() == 7;
        },
        0));
    for (int i = 0; i < 8; ++i)
        GameServerManager::Instance()->FixedUpdate();
    EXPECT_TRUE(log.Contains("消息的字节处理出现了问题FspPlayerData"));
    EXPECT_TRUE(log.Contains("m_FrameBuffer.ContainsKey"));
    EXPECT_THAT(hero->m_dirs, ElementsAre(Vector2d::FromInts(1, 0), Vector2d::FromInts(3, 0)));
    EXPECT_TRUE(net.IsConnected());
    EXPECT_TRUE(GameServerManager::Instance()->IsRunning()) << "the lying start starts nothing";
}

TEST_F(BattleNet, QueuedMessagesGoOutOnTheNextTickAndAClosedPeerFailsTheConnection) {
    test::StartFight(1);
    BattleNetRunTime& net = *BattleNetRunTime::CreateInstance(true);
    net.Conn("127.0.0.1", m_listener.LocalAddress().Port(), {});
    Socket peer = Accept();
    ASSERT_TRUE(RunUntil([&] { return net.IsConnected(); }, 0));

    auto ready = KavoGame::FspPlayerReady::CreateMessage();
    ready->nActorDBID = 4;
    net.SendMessage(ready);
    net.FixedUpdate();
    net.SendMessage(KavoGame::FspControlStart::CreateMessage());
    net.FixedUpdate();

    const Bytes expected = U16(12) + U16(19) + U16(19) + Bytes("\x04\0\0\0\0\0\0\0", 8) + U16(4) + U16(19) + U16(10);
    Bytes got;
    std::string buffer(64, '\0');
    ASSERT_TRUE(RunUntil(
        [&] {
            net.FixedUpdate();
            if (const auto bytes = peer.Receive(buffer))
                got += *bytes;
            return got.size() >= expected.size();
        },
        0));
    EXPECT_EQ(got, expected);

    peer.Shutdown();
    ASSERT_TRUE(RunUntil([&] { return net.GetState() == BattleNetRunTime::NetState::ConnFail; }, 0));
    net.SendMessage(KavoGame::FspControlStart::CreateMessage());
    EXPECT_EQ(net.SendList().Count(), 0) << "online but not connected drops the message";
}

TEST_F(BattleNet, ABatchThatWritesNoBytesLeavesTheConnectionFreeForTheNextOne) {
    test::StartFight(1);
    BattleNetRunTime& net = *BattleNetRunTime::CreateInstance(true);
    net.Conn("127.0.0.1", m_listener.LocalAddress().Port(), {});
    Socket peer = Accept();
    ASSERT_TRUE(RunUntil([&] { return net.IsConnected(); }, 0));

    test::LogCapture log;
    net.SendMessage(KavoGame::FspGameResult::CreateMessage());
    net.FixedUpdate();
    EXPECT_TRUE(log.Contains("22消息时 消息长度为2 实际发送的消息长度却是0"));
    for (const uint8_t actor : {5, 6}) {
        auto ready = KavoGame::FspPlayerReady::CreateMessage();
        ready->nActorDBID = actor;
        net.SendMessage(ready);
    }
    net.FixedUpdate();

    const Bytes head = U16(12) + U16(19) + U16(19);
    const Bytes expected = head + Bytes("\x05\0\0\0\0\0\0\0", 8) + head + Bytes("\x06\0\0\0\0\0\0\0", 8);
    Bytes got;
    std::string buffer(64, '\0');
    ASSERT_TRUE(RunUntil(
        [&] {
            net.FixedUpdate();
            if (const auto bytes = peer.Receive(buffer))
                got += *bytes;
            return got.size() >= expected.size();
        },
        0));
    EXPECT_EQ(got, expected);
}

/// Server frames as a peer sends them: one bundle for each frame, each a move of hero 0 with direction (frame, 0).
Bytes ServerFrames(std::initializer_list<uint16_t> frames) {
    Bytes bytes;
    for (const uint16_t frame : frames)
        bytes += BundleEnvelope(frame, frame);
    return bytes;
}

struct HostilePeer : BattleNet {
    HostilePeer() : m_hero(test::StartFight(1)) {
        m_net.Conn("127.0.0.1", m_listener.LocalAddress().Port(), {});
        m_peer = Accept();
        EXPECT_TRUE(RunUntil([&] { return m_net.IsConnected(); }, 0));
    }
    static KavoGame::FSPManager& Frames() { return *GameServerManager::Instance()->GetFSPManager(); }
    /// Ticks the runtime alone until the frames it has been sent are stored.
    void AwaitLocked(int32_t locked) {
        ASSERT_TRUE(RunUntil([&] { return m_net.FixedUpdate(), Frames().GetClientLockedFrame() >= locked; }, 0));
    }
    /// Plays fixed steps until frame `frame` has run.
    void PlayTo(int32_t frame) {
        for (int i = 0; i < 200 && Frames().GetCurrentFrameIndex() < frame; ++i)
            GameServerManager::Instance()->FixedUpdate();
        ASSERT_EQ(Frames().GetCurrentFrameIndex(), frame);
    }
    std::vector<int32_t> MoveFrames() const {
        std::vector<int32_t> frames;
        for (const auto& [frame, kind] : m_hero->m_log)
            if (kind == CmdFspEnum::eFspMove)
                frames.push_back(frame);
        return frames;
    }

    BattleNetRunTime& m_net = *BattleNetRunTime::CreateInstance(true);
    std::shared_ptr<test::RecordingHero> m_hero;
    Socket m_peer = Socket::Tcp(Loopback());
};

// A bundle that claims more than it holds, and a move cut after its thing id, would run with zeros for what is
// missing; 65,535 frames in eight bytes would run as many empty frames at once.
TEST_F(HostilePeer, BodiesShorterThanTheirCountsAreRefusedWhole) {
    GameServerManager::Instance()->Context()->isBeignControl = true;
    bool fired = false;
    CFrameTimeMgr::CreateInstance(true)->RegisterEvent(10000, [&] { fired = true; });

    const Bytes one_frame = BundleEnvelope(1, 1);
    // Frame count 2, one frame held.
    Bytes two_claimed = one_frame;
    two_claimed[6] = '';
    // The move ends after its thing type and id: 4 + 2 + 2 + 1 + 2 + 1 + 4 bytes.
    Bytes cut_move = one_frame.substr(0, 18);
    cut_move[0] = 16;
    const Bytes bomb("\x06\x00\x13\x00\x07\x00\xff\xff", 8);
    m_peer.Send(two_claimed + cut_move + bomb + ServerFrames({2}));
    AwaitLocked(5);
    PlayTo(4);

    EXPECT_THAT(MoveFrames(), ElementsAre(4));
    EXPECT_THAT(m_hero->m_dirs, ElementsAre(Vector2d::FromInts(2, 0)));
    EXPECT_EQ(m_log.Count("消息的字节处理出现了问题FspPlayerFrame"), 3);
    EXPECT_FALSE(fired) << "no phantom frames advanced the timers";
    EXPECT_TRUE(m_net.IsConnected());
}

TEST_F(HostilePeer, FramesSentJustBeforeAPeerClosesStillRunAndTheCloseIsLoggedOnce) {
    m_peer.Send(ServerFrames({1, 2, 3}));
    m_peer.Shutdown();
    ASSERT_TRUE(RunUntil([&] { return m_net.GetState() == BattleNetRunTime::NetState::ConnFail; }, 0));
    for (int i = 0; i < 3; ++i)
        m_net.FixedUpdate();
    EXPECT_EQ(Frames().GetClientLockedFrame(), 7);
    PlayTo(6);
    EXPECT_THAT(MoveFrames(), ElementsAre(2, 4, 6));
    EXPECT_EQ(m_log.Count("战斗网络-服务器关闭了连接"), 1);
}

// Frames 3 to 5 arrive after the client has run on to frame 12 behind frame 6.
TEST_F(HostilePeer, LateFramesRunInTheNextFrameAndNeverMoveTheLockedFrameBack) {
    m_peer.Send(ServerFrames({1, 2, 6}));
    AwaitLocked(13);
    PlayTo(12);
    m_peer.Send(ServerFrames({3, 4, 5}));
    ASSERT_TRUE(RunUntil([&] { return m_net.FixedUpdate(), m_log.Count("迟到的服务器帧") == 3; }, 0));
    EXPECT_EQ(Frames().GetClientLockedFrame(), 13);

    m_peer.Send(ServerFrames({7}));
    AwaitLocked(15);
    PlayTo(14);
    EXPECT_THAT(MoveFrames(), ElementsAre(2, 4, 12, 13, 13, 13, 14));
    EXPECT_THAT(m_hero->m_dirs,
                ElementsAre(Vector2d::FromInts(1, 0), Vector2d::FromInts(2, 0), Vector2d::FromInts(6, 0),
                            Vector2d::FromInts(3, 0), Vector2d::FromInts(4, 0), Vector2d::FromInts(5, 0),
                            Vector2d::FromInts(7, 0)));
    const auto& ran = Frames().GetReplayFspFrameMap();
    ASSERT_NE(ran.Find(13), nullptr) << "the frame map keeps what ran";
    EXPECT_EQ((*ran.Find(13))->vkeys.size(), 3u);

    // A frame given again after it ran is no late frame.
    m_peer.Send(ServerFrames({4, 8}));
    AwaitLocked(17);
    PlayTo(16);
    EXPECT_EQ(m_log.Count("m_FrameBuffer.ContainsKey AddServerFrameUnit frameId=8"), 1);
    EXPECT_THAT(MoveFrames(), ElementsAre(2, 4, 12, 13, 13, 13, 14, 16));
}

TEST_F(HostilePeer, AFloodOfZeroBytesLogsAFewLines) {
    m_peer.Send(Bytes(200000, '\0') + ServerFrames({1}));
    AwaitLocked(3);
    EXPECT_LT(m_log.Lines().size(), 30u);
    EXPECT_TRUE(m_log.Contains("找不到root0对应的解析消息 (repeated 100000 times)"));
}

TEST(BattleNetSinglePlayer, MessagesGoToTheNextLocalFrameExceptTheIdsThatWaitInTheSendList) {
    const auto hero = test::StartFight();
    BattleNetRunTime& net = *BattleNetRunTime::CreateInstance(true);
    net.SendMessage(test::Move(0, Vector2d::FromInts(1, 0)));
    net.SendMessage(KavoGame::FspGameResult::CreateMessage());
    EXPECT_EQ(net.SendList().Count(), 1);
    GameServerManager::Instance()->FixedUpdate();
    EXPECT_THAT(hero->m_log, ElementsAre(Pair(1, CmdFspEnum::eFspMove)));
}

struct InputStream : testing::Test {
    InputStream() {
        CmdRootSinkMgr::CreateInstance(false)->Init();
        m_input.m_IsNeedCrypter = false;
    }
    std::vector<KavoGame::NetMessagePtr> Feed(BytesView bytes) {
        std::vector<KavoGame::NetMessagePtr> list;
        m_input.Fill(bytes);
        m_input.GenMsg(list);
        return list;
    }
    SocketInputStream m_input;
};

TEST_F(InputStream, HalfAnEnvelopeWaitsForItsRestAndParsedBytesMakeRoomBeforeTheBufferGrows) {
    const Bytes envelope = BundleEnvelope(1, 1);
    EXPECT_EQ(Feed(envelope + envelope.substr(0, 10)).size(), 1u);
    EXPECT_EQ(m_input.m_Head, static_cast<int32_t>(envelope.size()));
    EXPECT_EQ(Feed(envelope.substr(10)).size(), 1u);

    Bytes many;
    while (many.size() < 60000)
        many += envelope;
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Feed(many).size(), many.size() / envelope.size());
    EXPECT_EQ(m_input.m_m_BufferLen, SocketInputStream::DEFAULTSOCKETINPUTBUFFERSIZE)
        << "a buffer whose bytes are all parsed does not grow";
    Feed(many.substr(0, 10));
    Feed(many.substr(10, 60000 - 10));
    EXPECT_EQ(m_input.Length() + m_input.m_Head, m_input.m_Tail);
}

TEST_F(InputStream, AnEnvelopeThatItsBodyDoesNotFillOrOverrunsIsSkippedWhole) {
    test::LogCapture log;
    // Start data for two players whose length is one byte short: refused.
    KavoGame::JGameStream data = test::Writer();
    KavoGame::GameParam{}.Write(data);
    data.WriteUShort(0);
    data.WriteInt(0);
    data.WriteInt(2);
    const Bytes body = test::BytesOf(data) + Bytes(2 * 51 - 1, '\0');
    const Bytes refused = U16(static_cast<uint16_t>(4 + body.size())) + U16(19) + U16(6) + body;
    // A bundle whose length leaves out its last byte would read its last value as 0: skipped, and it never reads
    // into the next envelope.
    const Bytes whole = BundleEnvelope(1, 1);
    const Bytes short_bundle = U16(static_cast<uint16_t>(whole.size() - 3)) + whole.substr(2, whole.size() - 3);
    // One with a stray byte after its body is skipped.
    const Bytes long_bundle = U16(static_cast<uint16_t>(whole.size() - 1)) + whole.substr(2) + Bytes(1, '\0');
    const auto list = Feed(refused + short_bundle + long_bundle + BundleEnvelope(2, 2) + U16(4) + U16(1) + U16(6));
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(std::static_pointer_cast<KavoGame::FspPlayerFrame>(list[0])->m_listframe[0]->frameId, 2);
    EXPECT_TRUE(log.Contains("消息的字节处理出现了问题FspPlayerData"));
    EXPECT_EQ(log.Count("消息的字节处理出现了问题FspPlayerFrame"), 2);
    EXPECT_TRUE(log.Contains("消息的字节处理出现了问题FspPlayerFrame应读取"));
    EXPECT_EQ(m_input.Length(), 0) << "an envelope under the manager root is skipped";
}

TEST_F(InputStream, ACipheredEnvelopeIsReadWithTheKeyOfItsHeaderAndOneWhoseLengthsDisagreeIsSkipped) {
    m_input.m_IsNeedCrypter = true;
    const KavoGame::XXTeaKey key{1, 2, 3, 4};
    const Bytes plain = BundleEnvelope(3, 5).substr(2);
    auto envelope = [&](uint16_t length) {
        Bytes payload = plain;
        KavoGame::MEncrypter::Encrypt({reinterpret_cast<uint8_t*>(payload.data()), payload.size()}, 0,
                                      static_cast<int32_t>(payload.size()), key, true);
        Bytes header = U16(length);
        for (const uint32_t word : key)
            header += U16(static_cast<uint16_t>(word)) + U16(static_cast<uint16_t>(word >> 16));
        return header + Bytes(2, '\0') + U16(static_cast<uint16_t>(payload.size())) + payload;
    };
    const auto list =
        Feed(envelope(static_cast<uint16_t>(plain.size() + 19)) + envelope(static_cast<uint16_t>(plain.size() + 20)));
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(std::static_pointer_cast<KavoGame::FspPlayerFrame>(list[0])->m_listframe[0]->frameId, 3);
}

TEST(OutputStream, ABatchKeepsWhatDoesNotFitInOrderForTheNextOne) {
    SocketOutputStream output;
    std::deque<KavoGame::NetMessagePtr> queue;
    for (int i = 0; i < 4000; ++i)
        queue.push_back(test::Move(i, Vector2d()));
    EXPECT_EQ(output.MakeBuffer(queue), 3449) << "65,535 bytes hold 3,449 moves of 19 bytes";
    ASSERT_EQ(queue.size(), 551u);
    EXPECT_EQ(std::static_pointer_cast<KavoGame::FspPlayerMove>(queue.front())->m_thingId, 3449);
    EXPECT_EQ(output.Written().size(), 3449u * 19);
}

TEST(Cipher, MatchesThePublishedAlgorithmAndLeavesShortPayloadsAlone) {
    // The reference's two zero words under the zero key.
    std::vector<uint8_t> zero(8, 0);
    KavoGame::MEncrypter::Encrypt(zero, 0, 8, {0, 0, 0, 0}, true);
    EXPECT_EQ(KavoGame::MEncrypter::GetUintArray(zero, 8, 0), (std::vector<uint32_t>{0x053704AB, 0x575D8C80}));

    std::vector<uint8_t> seven{1, 2, 3, 4, 5, 6, 7};
    KavoGame::MEncrypter::Encrypt(seven, 0, 7, {9, 9, 9, 9}, true);
    EXPECT_EQ(seven, (std::vector<uint8_t>{1, 2, 3, 4, 5, 6, 7}));

    std::vector<uint8_t> ten{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    const auto original = ten;
    KavoGame::MEncrypter::Encrypt(ten, 0, 10, {5, 6, 7, 8}, true);
    EXPECT_NE(ten, original);
    EXPECT_EQ(ten[8], 9) << "bytes after the last whole word stay";
    KavoGame::MEncrypter::Encrypt(ten, 0, 10, {5, 6, 7, 8}, false);
    EXPECT_EQ(ten, original);
}

/// Counts its pieces of work and holds itself after the third.
class CountingWorker final : public NetBase {
public:
    using NetBase::NetBase;
    std::atomic<int32_t> m_pieces = 0;
    std::promise<void> m_third;

private:
    void SubWork() override {
        if (++m_pieces == 3) {
            Suspend();
            m_third.set_value();
        }
    }
};

TEST(NetBase, WorksOnlyWhileResumedAndStopsAfterThePieceUnderWay) {
    CountingWorker worker(NewBattleLink());
    worker.Start();
    EXPECT_TRUE(worker.IsSupend()) << "a worker starts held";
    std::future<void> third = worker.m_third.get_future();
    worker.Resume();
    third.wait();
    EXPECT_TRUE(worker.IsSupend());
    worker.Resume(false);
    worker.Suspend();
    worker.Stop();
    EXPECT_FALSE(worker.IsWorking());
    EXPECT_GE(worker.m_pieces, 3);

    // Without a socket the thread ends at its first release.
    CountingWorker idle(nullptr);
    idle.Start();
    idle.Resume();
    idle.Stop();
    EXPECT_EQ(idle.m_pieces, 0);
    EXPECT_EQ(idle.BufferSize(), 8192);
}

}  // namespace
}  // namespace kavo
