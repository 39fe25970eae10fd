/*
 * Checks that message factories and command roots are found by identifier, and that messages are
 * counted and written as expected. The first two tests fill registries of their own. The last two
 * read a count shared by the whole process, so they compare it with a value taken beforehand and
 * not with a fixed number.
 */
#include <thread>

#include <gtest/gtest.h>

#include "fight/sync/cmd_root_sink_mgr.h"
#include "fight/sync/fsp_messages.h"
#include "support/log_capture.h"
#include "tests/fight/sync/fight_test_support.h"

namespace kavo {
namespace {

TEST(MessageFactories, RefuseASecondFactoryAndAnUnknownIdentifier) {
    test::LogCapture log;
    NetManager factories;
    EXPECT_TRUE(factories.RegNetMessage(1, [] { return KavoGame::FspPlayerMove::CreateMessage(); }));
    EXPECT_FALSE(factories.RegNetMessage(1, [] { return KavoGame::FspControlStart::CreateMessage(); }));
    EXPECT_TRUE(log.Contains("重复注册消息ID1"));
    EXPECT_TRUE(std::dynamic_pointer_cast<KavoGame::FspPlayerMove>(factories.CreateNetMessage(1))) << "the first stays";
    EXPECT_FALSE(factories.CreateNetMessage(2));
    EXPECT_TRUE(log.Contains("无效消息ID2"));
}

TEST(MessageFactories, TheRootsAreFoundByIdentifierOnceRegistered) {
    CmdRootSinkMgr roots;
    EXPECT_FALSE(roots.getCmdRootById(KavoGame::kRootFsp));
    roots.Init();
    EXPECT_EQ(roots.getCmdRootById(KavoGame::kRootFsp), KavoGame::CmdRootFsp::Instance());
    EXPECT_EQ(roots.getCmdRootById(KavoGame::kRootManager), KavoGame::CmdRootManager::Instance());
    EXPECT_FALSE(roots.getCmdRootById(2));
}

TEST(MessageFactories, AMessageLeftToTheCipherWritesNoLengthButCountsIt) {
    const int32_t made = KavoGame::NetMessage::GetMessageId();
    KavoGame::FspControlStart control;
    EXPECT_EQ(KavoGame::NetMessage::GetMessageId(), made + 1);
    control.SetNeedCrypter(true);
    control.MakeMessage();
    KavoGame::JGameStream stream = test::Writer();
    // The result is 6 although four bytes reach the stream: 19 and 10, each with its low byte
    // first. The two bytes of the length field are counted but not written.
    EXPECT_EQ(control.ToByte(stream), 6);
    EXPECT_EQ(test::BytesOf(stream), Bytes("\x13\x00\x0a\x00", 4));
    EXPECT_EQ(control.DebugMessage(), "m_uID=10 m_uDataLenght=4 m_uMsgLenght=6");
}

TEST(MessageFactories, MessagesMadeOnTwoThreadsAreAllCounted) {
    constexpr int32_t kEach = 200000;
    const int32_t made = KavoGame::NetMessage::GetMessageId();
    const auto make = [] {
        for (int32_t i = 0; i < kEach; ++i)
            KavoGame::FspControlStart control;
    };
    std::thread receiver(make);
    // Both threads construct messages at once, so an increment that is not atomic could lose some
    // of the 400000. The total is read only after the join, when no thread still adds to it.
    make();
    receiver.join();
    EXPECT_EQ(KavoGame::NetMessage::GetMessageId(), made + 2 * kEach);
}

}  // namespace
}  // namespace kavo
