/*
 * Runs Lua chunks against the struct library: one test compares packed bytes and unpacked values
 * with literals, the other collects calls that must raise an error. The chunks' own asserts do the
 * checking, through RunLua and LuaError of the shared fixture.
 */
#include "support/engine_test.h"

namespace kavo {
namespace {

using Struct = test::EngineTest;

TEST_F(Struct, PacksAndUnpacksEachKind) {
    // The leading "?" forces reading from position 2, so the returned position must be the length
    // plus 2. Values are compared as text, which lets the largest 64-bit number be given as a
    // string.
    RunLua(R"(
        local function check(format, bytes, ...)
            assert(struct.pack(format, ...) == bytes, format)
            local values = {struct.unpack(format, "?" .. bytes, 2)}
            assert(table.remove(values) == #bytes + 2, format)
            for i, value in ipairs({...}) do assert(tostring(values[i]) == tostring(value), format) end
        end
        check(">hHbB", "\255\254\1\2\128\255", -2, 258, -128, 255)
        check("<i3 I", "\255\255\255\1\0\0\128", -1, 2^31 + 1)
        check(">L", ("\255"):rep(8), "18446744073709551615")
        check(">f<d", "\63\192\0\0\0\0\0\0\0\0\4\192", 1.5, -2.5)
        check("sxc2", "ab\0\0cd", "ab", "cd")

        assert(struct.pack("<!4bi", 1, 2) == "\1\0\0\0\2\0\0\0" and struct.size("!bd") == 16 and struct.size("bd") == 9)
        local text, position = struct.unpack("Bc0", struct.pack("Bc0", 3, "abc") .. "d")
        assert(text == "abc" and position == 5))");
}

TEST_F(Struct, RefusesToReadOutsideTheData) {
    // "Bc0" takes its length from the number before it: byte 9 claims nine characters where one
    // follows, and byte 255 read as signed gives -1.
    for (const std::string call :
         {"unpack('i', 'abc')", "unpack('s', 'abc')", "unpack('b', 'a', 0)", "unpack('b', 'a', 2^40)",
          "unpack('Bc0', '\\9a')", "unpack('bc0', '\\255a')", "unpack('c0', 'a')", "unpack('c99999999999', '')",
          "unpack('!8bd', 'a')", "unpack(('b'):rep(1e5), ('a'):rep(1e5))", "pack('i9', 1)", "pack('c4', 'a')",
          "pack('i')", "pack('!3i', 1)", "pack('s', 'a\\0')", "size('s')", "size('?')"})
        EXPECT_NE(LuaError("struct." + call), "") << call;
}

}  // namespace
}  // namespace kavo
