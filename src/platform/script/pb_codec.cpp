#include "platform/script/pb_codec.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include "platform/script/lua_api.h"

namespace kavo::script {
namespace {

using google::protobuf::Message;
using google::protobuf::Reflection;
using Field = google::protobuf::FieldDescriptor;

/// The parser's own limit. It also ends a table that holds itself.
constexpr int kMaxDepth = 100;

/// An error that already names its field.
struct FieldError : Error {
    explicit FieldError(const std::string& message) : Error("TypeError", message) {}
};

/// Any 64-bit pattern is taken for a 64-bit field, since scripts cannot tell the signed from the unsigned ones.
template <class T>
T ReadInteger(const Slot& slot) {
    if (slot.GetKind() != Slot::Kind::Number) {
        const std::optional<int64_t> wide = slot.WideInteger();
        if (!wide)
            slot.Reject("integer");
        return sizeof(T) == sizeof(int64_t) ? static_cast<T>(*wide) : CheckedCast<T>(*wide);
    }
    const double number = std::trunc(slot.Number());
    if (!(number >= static_cast<double>(std::numeric_limits<T>::min()) &&
          number < std::ldexp(1.0, std::numeric_limits<T>::digits)))
        throw RangeError("the number does not fit");
    return static_cast<T>(number);
}

int ReadEnum(const Field& field, const Slot& slot) {
    if (slot.GetKind() != Slot::Kind::Text)
        return ReadInteger<int32_t>(slot);
    const std::string name(slot.Text());
    return Require(field.enum_type()->FindValueByName(name), "the member " + name).number();
}

void Fill(Message& message, const Slot& table, int depth);

/// Sets a singular field, or appends to a repeated one.
void Store(Message& message, const Field& field, const Slot& slot, int depth) {
    const Reflection& reflection = *message.GetReflection();
    const auto store = [&](auto set, auto add, auto value) {
        (reflection.*(field.is_repeated() ? add : set))(&message, &field, std::move(value));
    };
    if (slot.IsNil())
        slot.Reject("a value");
    switch (field.cpp_type()) {
        case Field::CPPTYPE_INT32:
            return store(&Reflection::SetInt32, &Reflection::AddInt32, ReadInteger<int32_t>(slot));
        case Field::CPPTYPE_UINT32:
            return store(&Reflection::SetUInt32, &Reflection::AddUInt32, ReadInteger<uint32_t>(slot));
        case Field::CPPTYPE_INT64:
            return store(&Reflection::SetInt64, &Reflection::AddInt64, ReadInteger<int64_t>(slot));
        case Field::CPPTYPE_UINT64:
            return store(&Reflection::SetUInt64, &Reflection::AddUInt64, ReadInteger<uint64_t>(slot));
        case Field::CPPTYPE_FLOAT:
            return store(&Reflection::SetFloat, &Reflection::AddFloat, static_cast<float>(slot.Number()));
        case Field::CPPTYPE_DOUBLE:
            return store(&Reflection::SetDouble, &Reflection::AddDouble, slot.Number());
        case Field::CPPTYPE_BOOL:
            return store(&Reflection::SetBool, &Reflection::AddBool, slot.Bool());
        case Field::CPPTYPE_ENUM:
            return store(&Reflection::SetEnumValue, &Reflection::AddEnumValue, ReadEnum(field, slot));
        case Field::CPPTYPE_STRING:
            return store(&Reflection::SetString, &Reflection::AddString, std::string(slot.Text()));
        case Field::CPPTYPE_MESSAGE:
            return Fill(field.is_repeated() ? *reflection.AddMessage(&message, &field)
                                            : *reflection.MutableMessage(&message, &field),
                        slot, depth + 1);
    }
}

void FillField(Message& message, const Field& field, const Slot& slot, int depth) {
    if (field.is_map()) {
        slot.ForEachPair([&](const Slot& key, const Slot& value) {
            Message& entry = *message.GetReflection()->AddMessage(&message, &field);
            Store(entry, *field.message_type()->map_key(), key, depth + 1);
            Store(entry, *field.message_type()->map_value(), value, depth + 1);
        });
    } else if (field.is_repeated()) {
        slot.ForEachElement([&](const Slot& element) { Store(message, field, element, depth); });
    } else {
        Store(message, field, slot, depth);
    }
}

void Fill(Message& message, const Slot& table, int depth) {
    if (depth > kMaxDepth)
        throw RangeError("the table is nested too deeply");
    table.ForEachPair([&](const Slot& key, const Slot& value) {
        if (key.GetKind() != Slot::Kind::Text || value.IsNil())
            return;
        const Field* field = message.GetDescriptor()->FindFieldByName(std::string(key.Text()));
        try {
            if (field)
                FillField(message, *field, value, depth);
        } catch (const FieldError&) {
            throw;
        } catch (const Error& error) {
            throw FieldError(field->full_name() + ": " + error.Message());
        }
    });
}

/// Pushes a singular field, or the element at `index` of a repeated one.
void PushValue(lua_State* lua, const Message& message, const Field& field, int index = 0) {
    const Reflection& reflection = *message.GetReflection();
    const auto read = [&](auto single, auto repeated) {
        return field.is_repeated() ? (reflection.*repeated)(message, &field, index)
                                   : (reflection.*single)(message, &field);
    };
    const auto push = [&](auto single, auto repeated) { Push(lua, ToScript(read(single, repeated))); };
    switch (field.cpp_type()) {
        case Field::CPPTYPE_INT32:
            return push(&Reflection::GetInt32, &Reflection::GetRepeatedInt32);
        case Field::CPPTYPE_UINT32:
            return push(&Reflection::GetUInt32, &Reflection::GetRepeatedUInt32);
        case Field::CPPTYPE_INT64:
            return push(&Reflection::GetInt64, &Reflection::GetRepeatedInt64);
        case Field::CPPTYPE_UINT64:
            return push(&Reflection::GetUInt64, &Reflection::GetRepeatedUInt64);
        case Field::CPPTYPE_FLOAT:
            return push(&Reflection::GetFloat, &Reflection::GetRepeatedFloat);
        case Field::CPPTYPE_DOUBLE:
            return push(&Reflection::GetDouble, &Reflection::GetRepeatedDouble);
        case Field::CPPTYPE_BOOL:
            return push(&Reflection::GetBool, &Reflection::GetRepeatedBool);
        case Field::CPPTYPE_STRING:
            return push(&Reflection::GetString, &Reflection::GetRepeatedString);
        case Field::CPPTYPE_ENUM: {
            const int number = read(&Reflection::GetEnumValue, &Reflection::GetRepeatedEnumValue);
            const auto* member = field.enum_type()->FindValueByNumber(number);
            return Push(lua, member ? Value(member->name()) : Value(number));
        }
        case Field::CPPTYPE_MESSAGE:
            return PushMessage(lua, field.is_repeated() ? reflection.GetRepeatedMessage(message, &field, index)
                                                        : reflection.GetMessage(message, &field));
    }
}

void PushMap(lua_State* lua, const Message& message, const Field& field) {
    const Reflection& reflection = *message.GetReflection();
    const int count = reflection.FieldSize(message, &field);
    lua_createtable(lua, 0, count);
    for (int i = 0; i < count; ++i) {
        const Message& entry = reflection.GetRepeatedMessage(message, &field, i);
        PushValue(lua, entry, *field.message_type()->map_key());
        // A boxed integer is no use as a key, since tables compare boxes by identity.
        if (const auto* wide = static_cast<const WideInteger*>(TopSlot(lua).Unbox(typeid(WideInteger)))) {
            Push(lua,
                 wide->m_unsigned ? std::to_string(static_cast<uint64_t>(wide->m_bits)) : std::to_string(wide->m_bits));
            lua_remove(lua, -2);
        }
        PushValue(lua, entry, *field.message_type()->map_value());
        lua_rawset(lua, -3);
    }
}

void PushList(lua_State* lua, const Message& message, const Field& field) {
    const int count = message.GetReflection()->FieldSize(message, &field);
    lua_createtable(lua, count, 0);
    for (int i = 0; i < count; ++i) {
        PushValue(lua, message, field, i);
        lua_rawseti(lua, -2, i + 1);
    }
}

bool IsShown(const Message& message, const Field& field) {
    return !field.has_presence() || message.GetReflection()->HasField(message, &field) ||
           (field.has_default_value() && !field.containing_oneof());
}

}  // namespace

void FillMessage(Message& message, const Slot& table) {
    Fill(message, table, 0);
}

void PushMessage(lua_State* lua, const Message& message) {
    Reserve(lua, LUA_MINSTACK);
    const google::protobuf::Descriptor& type = *message.GetDescriptor();
    lua_createtable(lua, 0, type.field_count());
    for (int i = 0; i < type.field_count(); ++i) {
        const Field& field = *type.field(i);
        if (!IsShown(message, field))
            continue;
        lua_pushlstring(lua, field.name().data(), field.name().size());
        if (field.is_map())
            PushMap(lua, message, field);
        else if (field.is_repeated())
            PushList(lua, message, field);
        else
            PushValue(lua, message, field);
        lua_rawset(lua, -3);
    }
}

}  // namespace kavo::script
