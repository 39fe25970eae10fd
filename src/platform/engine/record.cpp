/*
 * Turns JSON text into `Value`s and back, and converts the maths types that records hold.
 * ParseJson() feeds the parser's events to a ValueBuilder, which keeps a stack of open containers
 * and hands a finished one to its parent; Print() walks the tree the other way by recursion. The
 * ReadData() overloads fill a value in place, so parts absent from the data can keep what they
 * had. Malformed input is reported by raising FormatError.
 */
#include "platform/engine/record.h"

#include <span>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/engine/html_color.h"

namespace kavo::engine {
namespace {

// Bounds the builder's stack and the recursion of Print(). Of 200 nested containers the innermost
// prints at depth 199 and its members at 200, so whatever was parsed can also be printed.
constexpr size_t kDeepestNesting = 200;

/// Builds `Value`s straight from the parser's events, keeping the order of members.
class ValueBuilder final : public nlohmann::json::json_sax_t {
public:
    bool null() override { return Add({}); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(int64_t value) override { return Add(value); }
    bool number_unsigned(uint64_t value) override { return Add(value); }
    bool number_float(double value, const std::string&) override { return Add(value); }
    bool string(std::string& value) override { return Add(std::move(value)); }
    // JSON text has no binary values, so the text parser does not call this.
    bool binary(binary_t&) override { return false; }
    // New() makes a table even for "{}", while an array opens with empty Params. Close() and Add()
    // tell the two apart by that alone.
    bool start_object(size_t) override { return Open(Params::New()); }
    bool start_array(size_t) override { return Open({}); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    bool key(std::string& name) override {
        m_open.back().m_key = std::move(name);
        return true;
    }

    // Throwing leaves the parser at once, so ParseJson() need not check its result. The library's
    // messages open with an id such as "[json.exception.parse_error.101] ", which is cut off here.
    bool parse_error(size_t, const std::string&, const nlohmann::json::exception& error) override {
        const std::string_view message = error.what();
        throw FormatError(std::string(message.substr(message.find("] ") + 2)));
    }

    Value m_result;

private:
    struct Container {
        /// Absent for an array.
        Params m_members;
        Value::List m_elements;
        std::string m_key;
    };

    bool Open(Params members) {
        if (m_open.size() == kDeepestNesting)
            throw FormatError("the JSON is nested too deeply");
        m_open.push_back({std::move(members)});
        return true;
    }

    bool Close() {
        // The container must leave the stack first, since Add() puts a value into whatever is on
        // top. In {"a":{"b":1}} the inner table then lands under "a", which its parent still holds
        // as m_key.
        Container closed = std::move(m_open.back());
        m_open.pop_back();
        return Add(closed.m_members ? Value(closed.m_members) : Value(std::move(closed.m_elements)));
    }

    bool Add(Value value) {
        // With nothing open, the value is the whole document, as for the text "5".
        if (m_open.empty())
            m_result = std::move(value);
        else if (m_open.back().m_members)
            m_open.back().m_members.Set(m_open.back().m_key, std::move(value));
        else
            m_open.back().m_elements.push_back(std::move(value));
        return true;
    }

    std::vector<Container> m_open;
};

std::string Scalar(const nlohmann::json& value) {
    // Replaces invalid UTF-8 instead of throwing. The double 1 prints as 1.0 and so parses as a
    // floating-point number again; NaN and infinity print as null.
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void Print(const Value& value, std::string& out, size_t depth) {
    if (depth > kDeepestNesting)
        throw FormatError("the value is nested too deeply");
    const char* separator = "";
    switch (value.GetKind()) {
        case Value::Kind::Bool:
            out += value.AsBool() ? "true" : "false";
            break;
        case Value::Kind::Integer:
            out += std::to_string(value.AsInteger());
            break;
        case Value::Kind::Number:
            out += Scalar(value.AsNumber());
            break;
        case Value::Kind::Text:
            out += Scalar(value.AsText());
            break;
        case Value::Kind::Table:
            out += '{';
            for (const auto& [key, member] : value.AsTable().Entries()) {
                // Yields "" before the first member and "," before later ones.
                out += std::exchange(separator, ",") + Scalar(key) + ':';
                Print(member, out, depth + 1);
            }
            out += '}';
            break;
        case Value::Kind::List:
            out += '[';
            for (const Value& element : value.AsList()) {
                out += std::exchange(separator, ",");
                Print(element, out, depth + 1);
            }
            out += ']';
            break;
        default:
            out += "null";
    }
}

using Part = std::pair<std::string_view, float*>;

/// From a list of at most that many numbers, or from named members.
void ReadParts(const Value& data, std::initializer_list<Part> parts) {
    if (data.GetKind() != Value::Kind::List) {
        for (const auto& [name, part] : parts)
            ReadData(data.AsTable().Get(name), *part);
        return;
    }
    if (data.AsList().size() > parts.size())
        throw FormatError(fmt::format("expected at most {} numbers", parts.size()));
    // Walks the parts in step with the list; the size check above keeps `part` in range. A shorter
    // list leaves the rest alone: [1, 2] read into a Vector3 keeps its z.
    for (const Part* part = parts.begin(); const Value& number : data.AsList())
        ReadData(number, *part++->second);
}

}  // namespace

Value ParseJson(std::string_view text) {
    ValueBuilder builder;
    nlohmann::json::sax_parse(text, &builder);
    return builder.m_result;
}

std::string PrintJson(const Value& value) {
    std::string text;
    Print(value, text, 0);
    return text;
}

void detail::ReadMember(std::string_view name, const std::function<void()>& read) {
    try {
        read();
    } catch (const Error& error) {
        // Names pile up from the outside in: an error in b within a reads `field "a": field "b":
        // ...`.
        throw FormatError(fmt::format("field \"{}\": {}", name, error.Message()));
    }
}

void ReadData(const Value& data, Vector2& out, RefResolver*) {
    ReadParts(data, {{"x", &out.x}, {"y", &out.y}});
}

void ReadData(const Value& data, Vector3& out, RefResolver*) {
    ReadParts(data, {{"x", &out.x}, {"y", &out.y}, {"z", &out.z}});
}

void ReadData(const Value& data, Vector4& out, RefResolver*) {
    ReadParts(data, {{"x", &out.x}, {"y", &out.y}, {"z", &out.z}, {"w", &out.w}});
}

void ReadData(const Value& data, Quaternion& out, RefResolver*) {
    // Null keeps the present rotation. Otherwise the angles start from 0 and not from `out`, so
    // {"y": 90} replaces the whole rotation.
    if (data.IsNil())
        return;
    Vector3 degrees(0);
    ReadData(data, degrees);
    out = FromEuler(degrees);
}

void ReadData(const Value& data, Color& out, RefResolver*) {
    if (!data.IsText())
        return ReadParts(data, {{"r", &out.r}, {"g", &out.g}, {"b", &out.b}, {"a", &out.a}});
    const std::optional<Color> color = ParseHtmlColor(data.AsText());
    if (!color)
        throw FormatError(fmt::format("\"{}\" is not a colour", data.AsText()));
    out = *color;
}

void ReadData(const Value& data, Rect& out, RefResolver*) {
    ReadParts(data, {{"x", &out.x}, {"y", &out.y}, {"width", &out.width}, {"height", &out.height}});
}

Value WriteData(Vector2 value) {
    return Params{{"x", value.x}, {"y", value.y}};
}

Value WriteData(Vector3 value) {
    return Params{{"x", value.x}, {"y", value.y}, {"z", value.z}};
}

Value WriteData(Vector4 value) {
    return Params{{"x", value.x}, {"y", value.y}, {"z", value.z}, {"w", value.w}};
}

Value WriteData(Color value) {
    return Params{{"r", value.r}, {"g", value.g}, {"b", value.b}, {"a", value.a}};
}

}  // namespace kavo::engine
