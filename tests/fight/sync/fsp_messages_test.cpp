/*
 * Pins down the byte layout of the sync messages and start records by comparing written bytes with
 * literals and reading them back. A normal message is an envelope of three little-endian 16-bit
 * values, then the body: the number of bytes after the first value, a root key and a sub key.
 * Replay records and inputs inside a frame bundle leave the envelope out. Readers must refuse
 * unknown keys and lengths that do not match.
 */
#include "fight/sync/fsp_messages.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/logic/game_stream.h"
#include "fight/sync/fsp_manager.h"
#include "fight/sync/pvp_start_param.h"
#include "support/log_capture.h"
#include "tests/fight/sync/fight_test_support.h"

namespace kavo::KavoGame {
namespace {

Bytes Written(NetMessage& message, bool replay = false) {
    JGameStream stream = test::Writer();
    // The flag is set on each call, before the message is made, so one message can be written in
    // both forms, one after the other.
    message.IsReplayMessage = replay;
    message.MakeMessage();
    const int32_t total = message.ToByte(stream);
    if (!replay)
        EXPECT_EQ(total, static_cast<int32_t>(test::BytesOf(stream).size()));
    return test::BytesOf(stream);
}

JGameStream Reader(Bytes bytes) {
    return JGameStream(std::make_shared<Bytes>(std::move(bytes)));
}

TEST(FspMessages, AMoveTravelsAsEnvelopeAndBodyAndReadsBackByTruncation) {
    FspPlayerMove move;
    move.m_thingType = 1;
    move.m_thingId = 4294967296 + 7;
    move.m_dir = Vector2d::FromRaw(98304, -16384);
    const Bytes bytes = Written(move);
    // The envelope takes 6 bytes and the body 13: one for the type, four for the id and four for
    // each direction component. The leading 0x11 is 17, which is 19 without the length field
    // itself.
    ASSERT_EQ(bytes.size(), 19u);
    EXPECT_EQ(bytes.substr(0, 11), Bytes("\x11\x00\x13\x00\x01\x00\x01\x07\x00\x00\x00", 11))
        << "only the low 32 bits of the id travel";
    EXPECT_EQ(Written(move, true), bytes.substr(6)) << "a replay record holds the body alone";

    JGameStream body = Reader(bytes.substr(6));
    FspPlayerMove read;
    ASSERT_TRUE(read.FromByte(body));
    EXPECT_EQ(read.m_thingId, 7);
    EXPECT_EQ(read.m_dir, Vector2d::FromRaw(98304, -16384));

    // The directions are the 32-bit floats 0.00001 and -0.00001. Both signs are tried because
    // rounding down would turn the negative one into a nonzero value.
    JGameStream tiny =
        Reader(Bytes("\x01\x00\x00\x00\x00", 5) + Bytes("\xac\xc5\x27\x37", 4) + Bytes("\xac\xc5\x27\xb7", 4));
    ASSERT_TRUE(read.FromByte(tiny));
    EXPECT_EQ(read.m_dir, Vector2d()) << "0.00001 and -0.00001 truncate to 0";

    FspControlStart control;
    EXPECT_EQ(Written(control), Bytes("\x04\x00\x13\x00\x0a\x00", 6));
}

TEST(FspMessages, RoomMessagesWriteTheSameEnvelope) {
    FspGameJoinRoom join;
    join.m_roomId = 5;
    join.m_userId = -2;
    // The user id travels in all 64 bits, unlike a move's thing id, so -2 becomes fe followed by
    // seven ff bytes.
    EXPECT_EQ(Written(join), Bytes("\x10\x00\x13\x00\x11\x00\x05\x00\x00\x00\xfe", 11) + Bytes(7, '\xff'));
}

TEST(FspMessages, TheRootAndFrameTablesKnowOnlyTheirMessages) {
    test::LogCapture log;
    // The table reads from the sub key on, so these streams hold just those two bytes.
    JGameStream bundle = Reader(Bytes("\x07\x00", 2));
    EXPECT_TRUE(std::dynamic_pointer_cast<FspPlayerFrame>(CmdRootFsp::Instance()->ByteToNetMessage(bundle)));
    JGameStream input = Reader(Bytes("\x01\x00", 2));
    EXPECT_FALSE(CmdRootFsp::Instance()->ByteToNetMessage(input)) << "inputs arrive only inside bundles";
    EXPECT_TRUE(log.Contains("CMD_ROOT_Fsp ByteToNetMessage subkey1"));
    EXPECT_FALSE(FspPlayerFrame::CreateFspNetMessage(6));
    EXPECT_TRUE(log.Contains("未知的消息:6"));
    EXPECT_FALSE(CmdRootManager::Instance()->ByteToNetMessage(input));
}

TEST(FspMessages, AFrameBundleKeepsItsFramesAndInputsInOrderAndRefusesAnUnknownInput) {
    FspPlayerFrame empty_frame;
    // A bundle starts with a 16-bit frame count. A frame has a 16-bit id and an 8-bit input count,
    // here 1, 5 and 0.
    JGameStream one = Reader(Bytes("\x01\x00\x05\x00\x00", 5));
    ASSERT_TRUE(empty_frame.FromByte(one));
    ASSERT_EQ(empty_frame.m_listframe.size(), 1u);
    EXPECT_EQ(empty_frame.m_listframe[0]->frameId, 5);
    EXPECT_TRUE(empty_frame.m_listframe[0]->IsEmpty());

    // Frame 2 with a move and a stop of thing 1/9.
    const Bytes move_body = Bytes("\x01\x09\x00\x00\x00", 5) + Bytes(8, '\0');
    const Bytes stop_body = Bytes("\x01\x09\x00\x00\x00", 5);
    FspPlayerFrame bundle;
    // Inside a frame an input is its 16-bit sub key, 1 for the move and 3 for the stop, followed
    // directly by its body.
    JGameStream two = Reader(Bytes("\x01\x00\x02\x00\x02\x01\x00", 7) + move_body + Bytes("\x03\x00", 2) + stop_body);
    ASSERT_TRUE(bundle.FromByte(two));
    EXPECT_EQ(bundle.m_listframe[0]->ToString(), "{frameId:2, vkeys:[FspPlayerMove,FspPlayerMoveStop]}");

    FspPlayerFrame unknown;
    JGameStream bad = Reader(Bytes("\x01\x00\x02\x00\x01\x06\x00", 7));
    // The body length of an unknown input cannot be known, so the bundle as a whole fails.
    EXPECT_FALSE(unknown.FromByte(bad));
}

struct StartDataCase {
    int32_t count;
    uint16_t dataLength;
    bool accepted;
};

TEST(FspMessages, StartDataAcceptsOnlyALengthThatHoldsItsPlayersExactly) {
    // The length must equal 51 × count + 31: 2 players give 133 and none give 31. A count of -1
    // gives -20, which is 65516 in 16 bits, so a match in length must not be enough to accept it.
    const StartDataCase cases[] = {
        {2, 133, true},
        {2, 132, false},
        {0, 31, true},
        {-1, static_cast<uint16_t>(-51 + 31 + 65536), false},
        // 84,215,046 × 51 + 31 wraps 32 bits to 133.
        {84215046, 133, false},
    };
    for (const StartDataCase& c : cases) {
        JGameStream stream = test::Writer();
        GameParam game{0, 3, 1, 1, 2};
        game.Write(stream);
        stream.WriteUShort(5);
        stream.WriteInt(7);
        stream.WriteInt(c.count);
        // At most two players are written whatever the count says, and none for -1, so the huge
        // count never has to be backed by data.
        for (int32_t i = 0; i < std::min(c.count, 2); ++i)
            PlayerData{.userId = i + 1}.Write(stream);
        stream.Seek(0);
        FspPlayerData data;
        // Only the body is in the stream, so the length that an envelope would carry is set by
        // hand.
        data.m_uDataLenght = c.dataLength;
        EXPECT_EQ(data.FromByte(stream), c.accepted) << c.count << " players in " << c.dataLength;
        if (c.accepted) {
            EXPECT_EQ(data.startParam.players.size(), static_cast<size_t>(c.count));
            EXPECT_EQ(data.nGameState, 5);
            EXPECT_EQ(data.nControlFrameID, 7);
            EXPECT_EQ(data.startParam.gameParam.mapId, 3);
        }
    }
}

TEST(PlayerRecords, APlayerIsFiftyOneBytesWithItsNameZeroPadded) {
    PlayerData player{.userId = 1, .occ = 2, .nHeadIconID = 3, .bRobot = false, .wCamp = 4};
    player.SetName("abc");
    JGameStream stream = test::Writer();
    player.Write(stream);
    // The fields take 8 + 4 + 4 + 1 + 2 = 19 bytes and the name 32, which makes 51. "abc" leaves
    // 29 bytes of padding.
    const Bytes expected = Bytes("\x01\0\0\0\0\0\0\0\x02\0\0\0\x03\0\0\0\0\x04\0abc", 22) + Bytes(29, '\0');
    EXPECT_EQ(test::BytesOf(stream), expected);

    stream.Seek(0);
    PlayerData read;
    read.Read(stream);
    EXPECT_EQ(read.GetName(), "abc");
    EXPECT_EQ(read.wCamp, 4);

    read.SetName(std::string(32, 'x'));
    EXPECT_EQ(read.GetName(), std::string(32, 'x')) << "a full field has no zero byte";
    // "é" is two bytes in UTF-8, so the text has 33. Cutting at 32 would leave half a character,
    // so the name ends at 31.
    read.SetName(std::string(31, 'x') + "é");
    EXPECT_EQ(read.GetName(), std::string(31, 'x')) << "a long name is cut before the character that does not fit";
}

TEST(PlayerRecords, TheStartRecordWritesEveryPlayerWhateverItsCount) {
    PVPStartParam param;
    // The count and the list disagree on purpose: three records are written after a count of 2,
    // and the reader follows the count and leaves the third unread.
    param.playerCount = 2;
    param.players.resize(3);
    JGameStream stream = test::Writer();
    param.Write(stream);
    EXPECT_EQ(test::BytesOf(stream).size(), 1u + 17 + 4 + 3 * 51);
    stream.Seek(0);
    PVPStartParam read;
    read.Read(stream);
    EXPECT_EQ(read.players.size(), 2u);
}

}  // namespace
}  // namespace kavo::KavoGame
