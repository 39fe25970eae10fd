/*
 * Runs text through the JSON reader and back out through the writer, then builds on that with
 * lookups, merging and conversion to typed lists and maps. Many reader cases are judged by their
 * printed form, so a change in the writer can fail them too. Text that the reader refuses gives an
 * invalid object from FromBytes, but a string value from the JSONObject constructor. Objects share
 * their containers when copied or looked up, and the building and merging tests depend on that.
 */
#include <cmath>
#include <limits>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/json/base_data_util.h"
#include "core/json/json_object.h"
#include "core/json/parser.h"
#include "support/log_capture.h"

namespace kavo {
namespace {

using namespace std::string_view_literals;
using testing::ElementsAre;
using testing::Pair;
using Kind = TinyJSON::Node::Kind;

TEST(JsonReader, AcceptsItsLenientGrammar) {
    // Text that ends early is closed where it stops, and a member still without a value is
    // dropped. A repeated key keeps its first place but takes the last value. Reading ends at a
    // NUL, and half a surrogate pair or a bad byte becomes U+FFFD.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {R"( {"a": [1, -2.5e1, true, false, null], "b": {}} )", R"({"a":[1,-25,true,false,null],"b":{}})"},
        {"/* c **/[1/*x*/,\n2]", "[1,2]"},
        {"[1,2", "[1,2]"},
        {R"({"a":)", "{}"},
        {",:[1]]}", "[1]"},
        {R"({"a":1,"b":2,"a":3})", R"({"a":3,"b":2})"},
        {"7\0garbage"sv, "7"},
        {"[0.3,1e15,1.0E-5,-0,1e-99999999999]", "[0.3,1E+15,1E-05,0,0]"},
        {"[0.0e9991,-0.00e400]", "[0,0]"},
        {R"("\u00e9\t\/\u001f\"\\")", R"("é\t/\u001F\"\\")"},
        {R"("\ud83d\ude00 \ud83d\u0041 \ude00")", "\"😀 \uFFFDA \uFFFD\""},
        {"\"a\xFF\"", "\"a\uFFFD\""},
    };
    for (const auto& [text, printed] : cases)
        EXPECT_EQ(JSONObject::FromBytes(text).ToString(), printed) << text;
    // LoadComplete is the strict way in: it refuses the unclosed array that FromBytes accepts
    // above.
    EXPECT_FALSE(TinyJSON::Parser::LoadComplete("[1,2").IsAny());
}

TEST(JsonWriter, WritesNumbersBeyondADoubleAsTheNearestFiniteOneAndNotANumberAsNull) {
    JSONObject held = JSONObject::FromBytes(R"({"size": 1e400, "debt": -1e999})");
    ASSERT_TRUE(std::isinf(held.GetField("size").AsDouble()));
    held.AddField("largest", std::numeric_limits<double>::max());
    held.AddField("odd", std::numeric_limits<double>::quiet_NaN());
    const std::string text = held.ToString();
    // The largest double is about 1.7976931348623157E+308. Rounded to fifteen digits it would end
    // in 232 and read back as infinity, so the digits are cut off at 231 instead.
    EXPECT_EQ(text, R"({"size":1.79769313486231E+308,"debt":-1.79769313486231E+308,)"
                    R"("largest":1.79769313486231E+308,"odd":null})");
    const JSONObject again = JSONObject::FromBytes(text);
    for (const char* name : {"size", "debt", "largest"})
        EXPECT_TRUE(std::isfinite(again.GetField(name).AsDouble())) << name;
    EXPECT_TRUE(again.GetField("odd").IsNull());
}

TEST(JsonReader, LeavesAnythingElseAsAString) {
    // Nesting this deep must be refused like any other bad text, not exhaust the stack.
    const std::string too_deep(100'000, '[');
    for (const std::string_view text : std::initializer_list<std::string_view>{
             "",        "   ",      "01",      "0e5",    "1.",        ".5",         "+1",    "- 1",
             "1e",      "tru",      "True",    "nullx",  "[1,]",      "{\"a\":1,}", "{1:2}", "{\"a\"}",
             "[1}",     "[1:2]",    "[][]",    "1 2",    "1:",        "//\n1",      "1/*",   "/*/1",
             "/*\1*/1", "\"a\tb\"", "\"\\x\"", "\"open", "\"\\u12\"", "\uFEFF{}",   too_deep}) {
        // The constructor never fails on bad text: it keeps the whole of it, unchanged, as a
        // string.
        EXPECT_EQ(JSONObject(text).AsString(), text);
        EXPECT_FALSE(JSONObject::IsValid(JSONObject::FromBytes(text))) << text;
    }
}

TEST(JsonReader, TypesNumbersBySize) {
    // The kind follows the size of the number: 4294967295 is the last UINT and one more is a LONG.
    // INT stops at -2147483647, so INT32_MIN is already a LONG. A whole number too long for 64
    // bits is held at INT64_MAX.
    const std::tuple<const char*, Kind, int64_t> cases[] = {
        {"4294967295", Kind::UINT, 4294967295},
        {"4294967296", Kind::LONG, 4294967296},
        {"-2147483647", Kind::INT, -2147483647},
        {"-2147483648", Kind::LONG, INT32_MIN},
        {"-1.9", Kind::DOUBLE, -1},
        {"99999999999999999999", Kind::LONG, INT64_MAX},
        {"1e30", Kind::DOUBLE, INT64_MAX},
    };
    for (const auto& [text, kind, value] : cases) {
        EXPECT_EQ(JSONObject(text).GetNode().GetKind(), kind) << text;
        // AsLong cuts a fraction towards zero, -1.9 to -1, and holds 1e30 at INT64_MAX.
        EXPECT_EQ(JSONObject(text).AsLong(), value);
    }
    // The reader's result lies one step above the double nearest to 0.3. The writer's fifteen
    // digits hide the difference, so 0.3 still prints as 0.3.
    EXPECT_EQ(JSONObject("0.3").AsDouble(), 0.30000000000000004);
    // A number that does not fit the type asked for throws; it is not wrapped round.
    EXPECT_THROW(JSONObject("3000000000").AsInt(), TypeError);
    EXPECT_THROW(JSONObject("-1").AsUInt(), TypeError);
    EXPECT_THROW(JSONObject("1").AsString(), TypeError);
}

TEST(JSONObject, LookupsTellMissingFromNull) {
    const JSONObject json(R"({"a":null,"b":[5]})");
    // A member that holds null counts as found, so the test for truth asks about presence, not
    // about the value.
    EXPECT_TRUE(json["a"] && json.HasField("a"));
    // A failed lookup can itself be looked up, so a chain needs no check at each link; only a
    // conversion such as AsInt throws.
    EXPECT_FALSE(json["c"]["d"][0] || json["b"][1] || json["b"][-1] || json[2]);
    // A position works on an object as well and counts its members in order: 1 is b.
    EXPECT_EQ(json[1][0].AsInt(), 5);
    EXPECT_EQ(json.keys_at(1), "b");
    EXPECT_EQ(json.keys_at(-1), "");
    EXPECT_THROW(json["c"].AsInt(), TypeError);

    // Out of range, or inside what is no list, a position finds nothing; an array has no keys.
    const JSONObject pair("[1,2]");
    EXPECT_EQ(pair[5].type(), JSONObject::Type::NULL_VALUE);
    EXPECT_FALSE(JSONObject::IsValid(pair[5]));
    EXPECT_FALSE(pair[0].list_at(0));
    EXPECT_EQ(pair.keys_at(0), "");
}

TEST(JSONObject, BuildersParseTextAndShareContainers) {
    JSONObject json = JSONObject::Object();
    json.AddField("number", "7");
    // 007 is not valid JSON, so it stays a string, while StringJson is the way to keep a valid
    // number such as 7 as text.
    json.AddField("text", std::string("007"));
    json.AddField("kept", JSONObject::StringJson("7"));
    json.AddField("list", JSONObject::Array());
    // Adding a name again replaces its value in place, so number stays first.
    json.AddField("number", true);
    // The lookup hands out the list itself, not a copy. Setting position 1 of an empty list fills
    // position 0 with null.
    json["list"].SetField(1, JSONObject(0.5f));
    EXPECT_EQ(json.ToString(), R"({"number":true,"text":"007","kept":"7","list":[null,0.5]})");

    json.AddField("again", json["list"]);
    EXPECT_EQ(json.ToString(), "");
}

TEST(JSONObject, MergesTheCurrentMembersOfAnother) {
    JSONObject other(R"({"a":2})");
    EXPECT_THAT(other.keys(), ElementsAre("a"));
    // The copy shares its members with other, so b arrives there too. The keys were read
    // beforehand to show that the merge goes by the members of now, not by an earlier list.
    other.Copy().AddField("b", 3);

    JSONObject json(R"({"a":1})");
    // AddTotalField only adds names that are lacking, so a stays 1; MergeTotalField below
    // overwrites it with 2.
    json.AddTotalField(other);
    EXPECT_EQ(json.ToString(), R"({"a":1,"b":3})");
    json.MergeTotalField(other);
    EXPECT_EQ(json.ToString(), R"({"a":2,"b":3})");
}

TEST(JSONObject, MisuseIsLoggedAndChangesNothing) {
    const test::LogCapture log;
    JSONObject array = JSONObject::Array();
    JSONObject object = JSONObject::Object();
    array.AddField("a", 1);
    array.Add({});
    array.MergeTotalField(object);
    object.AddField(1);
    object.SetField(0, array);
    EXPECT_EQ(array.ToString() + object.ToString(), "[]{}");
    EXPECT_EQ(log.Lines().size(), 5u);
    EXPECT_EQ(log.Errors().size(), 3u);
}

TEST(JSONObject, IndentsWithTabs) {
    EXPECT_EQ(JSONObject(R"({"k":{},"l":[1,2]})").ToString(true), "{\n\t\"k\": {},\n\t\"l\": [\n\t\t1,\n\t\t2\n\t]\n}");
}

// A record type needs only a TryParse of this shape for BaseDataUtil to collect it. The value is
// stored before it is judged, so a refused record holds it as well.
struct Positive {
    bool TryParse(const JSONObject& json) { return (m_value = json.AsInt()) > 0; }
    int32_t m_value = 0;
};

TEST(BaseDataUtil, CollectsTypedValues) {
    std::vector<int32_t> list;
    EXPECT_TRUE(BaseDataUtil::TryParse(JSONObject(R"({"a":1,"b":2})"), list));
    EXPECT_THAT(list, ElementsAre(1, 2));
    // A value that is no container fails without throwing and empties the list of its earlier
    // items.
    EXPECT_FALSE(BaseDataUtil::TryParse(JSONObject(5), list));
    EXPECT_TRUE(list.empty());

    OrderedMap<int32_t, std::string> map;
    EXPECT_TRUE(BaseDataUtil::TryParse(JSONObject(R"({"10":"x"," -2":"y"})"), map));
    // Keys are compared as numbers, so 1 and 01 clash. Each of these throws and leaves the map
    // with the two entries it had.
    for (const char* bad : {R"({"1":"a","01":"b"})", R"({"z":"a"})", R"({"1":1})", R"(["a"])"})
        EXPECT_THROW(BaseDataUtil::TryParse(JSONObject(bad), map), Error) << bad;
    EXPECT_THAT(map, ElementsAre(Pair(10, "x"), Pair(-2, "y")));

    std::vector<Positive> records;
    // One refused record makes the whole result false, yet two records stay in the list, so a
    // caller must look at the result before using them.
    EXPECT_FALSE(BaseDataUtil::TryParse(JSONObject("[1,-1,3]"), records));
    EXPECT_EQ(records.size(), 2u);
}

TEST(BaseDataUtil, ExportParsesTextsAndKeepsEveryDigit) {
    EXPECT_EQ(BaseDataUtil::ToJson(std::vector<std::string>{"7", "abc", "true"}).ToString(), R"([7,"abc",true])");
    // Nineteen digits are more than a double can hold exactly, so the value must stay an integer
    // all the way to the text.
    EXPECT_EQ(BaseDataUtil::ToJson(OrderedMap<int64_t, int64_t>{{1, 1234567890123456789}}).ToString(),
              R"({"1":1234567890123456789})");
}

}  // namespace
}  // namespace kavo
