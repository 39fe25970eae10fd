/*
 * Compares the Lua module pb with protoc itself, which has to be on the path. The fixture writes
 * two schemas and a message as text into a temporary directory, has protoc turn them into a
 * descriptor set and reference bytes, and loads the descriptor set into pb. The tests then encode
 * and decode against those bytes, and feed the module values, messages and schemas that are wrong
 * on purpose.
 */
#include "support/engine_test.h"

namespace kavo {
namespace {

using testing::HasSubstr;

constexpr std::string_view kOldProto = R"(syntax = "proto2"; package game;
    message Old { required int32 id = 1; optional int32 level = 2 [default = 7]; optional string name = 3; })";

constexpr std::string_view kProto = R"(syntax = "proto3"; package game; import "old.proto";
    enum Side { LEFT = 0; RIGHT = 5; }
    message All {
        int32 i32 = 1; int64 i64 = 2; uint32 u32 = 3; uint64 u64 = 4; sint32 s32 = 5; sint64 s64 = 6;
        fixed32 f32 = 7; fixed64 f64 = 8; sfixed32 sf32 = 9; sfixed64 sf64 = 10; float f = 11; double d = 12;
        bool yes = 13; string text = 14; bytes data = 15; Side side = 16; All inner = 17;
        repeated int32 numbers = 18; repeated Old olds = 19; map<string, int32> scores = 20; map<int64, Old> by_id = 21;
    })";

// The values sit at the edges of their types. 9007199254740993 is 2^53 + 1, the first whole number
// that a double cannot hold, so 64-bit values that pass through a Lua number would show.
constexpr std::string_view kAsText = R"(
    i32: -1 i64: -9007199254740993 u32: 4294967295 u64: 18446744073709551615 s32: -2 s64: -3 f32: 4 f64: 5 sf32: -6
    sf64: -7 f: 0.5 d: 0.1 yes: true text: "城" data: "\000\377" side: RIGHT inner { i32: 1 } numbers: [1, 300]
    olds { id: 1 level: 2 } olds { id: 2 level: 3 name: "b" } scores { key: "a" value: 1 }
    by_id { key: 9007199254740993 value { id: 3 level: 4 } })";

class Pb : public test::EngineTest {
protected:
    Pb() {
        m_data.Write("old.proto", kOldProto);
        m_data.Write("all.proto", kProto);
        m_data.Write("message.txt", kAsText);
        // The imported schema has to be in the set, or game.Old would be unknown. Both runs of
        // protoc write to the same file, which Protoc reads before the next run replaces it.
        Lua().SetGlobal("schema", Protoc("--include_imports --descriptor_set_out=out"));
        m_expected = Protoc("--encode=game.All < message.txt > out");
        Lua().SetGlobal("expected", m_expected);
        RunLua("assert(require('pb').load(schema))");
    }

    Bytes Protoc(std::string_view arguments) {
        EXPECT_EQ(std::system(fmt::format("cd '{}' && protoc all.proto {}", m_data.Path().string(), arguments).c_str()),
                  0);
        return files::Read(m_data / "out");
    }

    Bytes m_expected;
};

// Equal bytes require the same field order and packing as protoc's. Each map has a single entry,
// so the order in which Lua walks a table cannot matter. The unknown field is skipped without an
// error.
TEST_F(Pb, EncodesTheBytesThatProtocDoes) {
    const Value bytes = RunLua(R"(return pb.encode("game.All", {
        i32 = -1, i64 = "-9007199254740993", u32 = 2^32 - 1, u64 = "18446744073709551615", s32 = -2, s64 = -3, f32 = 4,
        f64 = 5, sf32 = -6, sf64 = -7, f = 0.5, d = 0.1, yes = true, text = "城", data = "\0\255", side = "RIGHT",
        inner = {i32 = 1}, numbers = {1, 300}, olds = {{id = 1, level = 2}, {id = 2, level = 3, name = "b"}},
        scores = {a = 1}, by_id = {["9007199254740993"] = {id = 3, level = 4}}, no_such_field = 1}))");
    EXPECT_EQ(bytes.AsText(), m_expected);
}

TEST_F(Pb, DecodesProtocsBytesWithDefaults) {
    // Absent fields differ by kind: a proto3 text is "", a repeated field is an empty table, a
    // message is nil, and so is a proto2 text without a default. The bytes 8 and 1 are the tag of
    // field 1 and the id 1, so level falls back to 7.
    RunLua(R"(
        local all = pb.decode(".game.All", expected)
        assert(all.u32 == 2^32 - 1 and tostring(all.i64) == "-9007199254740993" and all.side == "RIGHT")
        assert(tostring(all.u64) == "18446744073709551615" and all.by_id["9007199254740993"].id == 3)
        assert(all.olds[1].name == nil and all.olds[2].name == "b" and all.scores.a == 1)
        assert(all.inner.text == "" and #all.inner.numbers == 0 and all.inner.inner == nil)
        assert(pb.encode("game.All", all) == expected)
        assert(pb.decode("game.Old", "\8\1").level == 7))");
}

TEST_F(Pb, NamesTheFieldThatDoesNotFit) {
    // Pairs a Lua expression with a part of the message it must cause. 2^31 is one more than an
    // int32 can hold, the empty Old lacks its required id, and loop is a table that contains
    // itself, so only a depth limit can end its encoding.
    const std::pair<std::string, std::string> cases[] = {
        {"{i32 = 2^31}", "All.i32"},     {"{u32 = -1}", "All.u32"},        {"{i64 = 0/0}", "All.i64"},
        {"{side = 'UP'}", "member UP"},  {"{numbers = 1}", "All.numbers"}, {"{olds = {{id = {}}}}", "Old.id"},
        {"{olds = {{}}}", "olds[0].id"}, {"loop", "nested too deeply"},
    };
    RunLua("loop = {} loop.inner = loop");
    for (const auto& [table, fault] : cases)
        EXPECT_THAT(LuaError("pb.encode('game.All', " + table + ")"), HasSubstr(fault));
}

TEST_F(Pb, SurvivesDamagedMessagesAndSchemas) {
    // The bytes 138 and 1 are the tag of inner, field 17 with a length; two length bytes follow,
    // low seven bits first, so 300 becomes 172 and 2. Nested 200 deep, the message must be
    // refused. The loops then invert single bytes or cut the message short, and only surviving
    // counts. pcall is needed because a damaged schema may load without game.All.
    RunLua(R"(
        assert(pb.decode("game.Old", "") == nil and pb.load("\255") == false)
        local deep = ""
        for _ = 1, 200 do deep = "\138\1" .. string.char(#deep % 128 + 128, math.floor(#deep / 128)) .. deep end
        assert(pb.decode("game.All", deep) == nil)

        local function flip(bytes, at) return bytes:sub(1, at - 1) .. string.char(255 - bytes:byte(at)) .. bytes:sub(at + 1) end
        for at = 1, #expected do
            pb.decode("game.All", flip(expected, at))
            pb.decode("game.All", expected:sub(1, at))
        end
        for at = 1, #schema, 3 do
            pb.clear()
            if pb.load(flip(schema, at)) then pcall(pb.decode, "game.All", expected) end
        end)");
}

TEST_F(Pb, LooksUpAndForgetsTypes) {
    // The enum lookup works both ways, and a number without a member finds nothing. Clearing one
    // name leaves the other types in place, and loading the schema again brings it back.
    RunLua(R"(
        assert(pb.enum("game.Side", "RIGHT") == 5 and pb.enum("game.Side", 5) == "RIGHT" and not pb.enum("game.Side", 1))
        assert(table.concat({pb.type("game.Side")}, " ") == ".game.Side Side enum")
        pb.clear("game.Old")
        assert(not pb.type("game.Old") and pb.type("game.All"))
        assert(pb.load(schema) and pb.type("game.Old"))
        pb.clear()
        assert(not pcall(pb.decode, "game.All", "")))");
}

}  // namespace
}  // namespace kavo
