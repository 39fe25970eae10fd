/*
 * Gives scripts a module that loads Protocol Buffers descriptor sets at run time, then encodes,
 * decodes and describes the types in them. One `Types` object holds the descriptor pool and the
 * message factory; the module's functions share it through a boxed pointer in their upvalue, so
 * what `Load` builds is what the others find. Encoding and decoding pass through a dynamic message
 * from `NewMessage`, with `FillMessage` or `PushMessage` carrying fields from or to Lua. A type
 * must be loaded before it can be used.
 */
#include <google/protobuf/descriptor.h>
#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/dynamic_message.h>
#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/io/zero_copy_stream_impl_lite.h>

#include "platform/script/libraries.h"
#include "platform/script/lua_api.h"
#include "platform/script/pb_codec.h"

namespace kavo::script {
namespace {

namespace proto = google::protobuf;

// One bad file can cause several reports. The first is kept, since later ones often follow from
// it.
struct FirstError final : proto::DescriptorPool::ErrorCollector {
    void AddError(const std::string& file, const std::string& element, const proto::Message*, ErrorLocation,
                  const std::string& message) override {
        if (m_text.empty())
            m_text = file + ": " + element + ": " + message;
    }

    std::string m_text;
};

/// The types that a state has loaded.
class Types {
public:
    /// Gives what went wrong, or nothing. The files may be in any order.
    std::optional<std::string> Load(BytesView bytes) {
        proto::FileDescriptorSet set;
        if (!set.ParsePartialFromArray(bytes.data(), CountOf(bytes)) || !set.IsInitialized())
            return "not a descriptor set";
        std::list<proto::FileDescriptorProto> waiting(set.file().begin(), set.file().end());
        while (!waiting.empty()) {
            // A file can be built once its imports are in the pool. Given b, which imports a, and
            // then a, the first pass picks a and the second b. Each pass removes a file or
            // returns, so the loop ends.
            auto next = std::ranges::find_if(waiting, [this](const auto& file) { return HasImportsOf(file); });
            // With none ready, building any of them names the missing import.
            next = next == waiting.end() ? waiting.begin() : next;
            // Files built before the failing one stay in the pool.
            if (FirstError error; !m_pool.BuildFileCollectingErrors(*next, &error))
                return error.m_text;
            std::erase_if(m_cleared, [&](const auto& entry) { return entry.second == next->name(); });
            waiting.erase(next);
        }
        return std::nullopt;
    }

    const proto::Descriptor* FindMessage(std::string_view name) const {
        return Visible(m_pool.FindMessageTypeByName(WithoutDot(name)));
    }
    const proto::EnumDescriptor* FindEnum(std::string_view name) const {
        return Visible(m_pool.FindEnumTypeByName(WithoutDot(name)));
    }

    /// A pool cannot forget a type, so it is hidden until its file is loaded again.
    void Hide(std::string_view name) {
        // A name that no loaded file defines is ignored. The match is exact: hiding `a.B` leaves a
        // nested `a.B.C` visible.
        if (const proto::FileDescriptor* file = m_pool.FindFileContainingSymbol(WithoutDot(name)))
            m_cleared[WithoutDot(name)] = file->name();
    }

    // The factory owns the prototype that the message is made from, so the message must be
    // destroyed before this object is.
    std::unique_ptr<proto::Message> NewMessage(std::string_view name) {
        const proto::Descriptor& type = Require(FindMessage(name), "the message type " + std::string(name));
        return std::unique_ptr<proto::Message>(m_factory.GetPrototype(&type)->New());
    }

private:
    // Drops one leading dot: `.a.B` becomes `a.B`, the form in which the pool and `m_cleared` know
    // a type.
    static std::string WithoutDot(std::string_view name) { return std::string(name.substr(name.starts_with('.'))); }

    template <class Type>
    const Type* Visible(const Type* type) const {
        return type && !m_cleared.contains(type->full_name()) ? type : nullptr;
    }

    bool HasImportsOf(const proto::FileDescriptorProto& file) const {
        return std::ranges::all_of(file.dependency(), [this](const auto& name) { return m_pool.FindFileByName(name); });
    }

    // Declared before the factory and so destroyed after it, because the factory's prototypes
    // refer to the pool's descriptors.
    proto::DescriptorPool m_pool;
    proto::DynamicMessageFactory m_factory;
    /// From type to file.
    std::map<std::string, std::string> m_cleared;
};

/// The upvalue of the module's functions. Each call holds a share, because a finaliser may clear it meanwhile.
using TypesHolder = std::shared_ptr<Types>;

// Gives a reference, so that `Clear` can swap the object for all the functions at once.
TypesHolder& HolderOf(lua_State* lua) {
    return Require(static_cast<TypesHolder*>(Slot(lua, lua_upvalueindex(1)).Unbox(typeid(TypesHolder))), "pb");
}

int Load(lua_State* lua) {
    const std::optional<std::string> failure = HolderOf(lua)->Load(Slot(lua, 1).Text());
    return failure ? PushResult(lua, std::pair(false, *failure)) : PushResult(lua, true);
}

int Encode(lua_State* lua) {
    // Declared before `message`, so the message goes first and its factory is still there.
    const TypesHolder types = HolderOf(lua);
    const auto message = types->NewMessage(Slot(lua, 1).Text());
    FillMessage(*message, Slot(lua, 2));
    // The partial serialiser below does not look for missing required fields, so they are tested
    // here.
    if (!message->IsInitialized())
        throw TypeError("required fields are missing: " + message->InitializationErrorString());

    Bytes bytes;
    {
        // The coded stream trims the unused end of `bytes` when it is destroyed, so this scope
        // must close before `bytes` is read.
        proto::io::StringOutputStream sink(&bytes);
        proto::io::CodedOutputStream stream(&sink);
        stream.SetSerializationDeterministic(true);
        if (!message->SerializePartialToCodedStream(&stream))
            throw RangeError("the message is too large");
    }
    return PushResult(lua, bytes);
}

int Decode(lua_State* lua) {
    const TypesHolder types = HolderOf(lua);
    const auto message = types->NewMessage(Slot(lua, 1).Text());
    const BytesView bytes = Slot(lua, 2).Text();
    // Bytes that do not parse, or lack required fields, give nil and a reason instead of raising.
    if (!message->ParsePartialFromArray(bytes.data(), CountOf(bytes)) || !message->IsInitialized())
        return PushResult(lua, std::pair(Value(), "the bytes are not a " + message->GetTypeName()));
    PushMessage(lua, *message);
    return 1;
}

// Works both ways: a number gives the member's name, a text its number. An unknown type or member
// gives nil.
int Enum(lua_State* lua) {
    const TypesHolder types = HolderOf(lua);
    const proto::EnumDescriptor* type = types->FindEnum(Slot(lua, 1).Text());
    const Slot key(lua, 2);
    if (!type)
        return PushResult(lua, Value());
    if (key.GetKind() == Slot::Kind::Number) {
        const auto* member = type->FindValueByNumber(Truncate(key.Number()));
        return PushResult(lua, member ? Value(member->name()) : Value());
    }
    const auto* member = type->FindValueByName(std::string(key.Text()));
    return PushResult(lua, member ? Value(member->number()) : Value());
}

int Type(lua_State* lua) {
    const TypesHolder types = HolderOf(lua);
    const auto describe = [lua](const auto& type, std::string kind) {
        return PushResult(lua, std::tuple("." + type.full_name(), type.name(), kind));
    };
    const std::string_view name = Slot(lua, 1).Text();
    // The entry type behind a map field is itself a message, told apart by this option.
    if (const proto::Descriptor* message = types->FindMessage(name))
        return describe(*message, message->options().map_entry() ? "map" : "message");
    const proto::EnumDescriptor* type = types->FindEnum(name);
    return type ? describe(*type, "enum") : PushResult(lua, Value());
}

int Clear(lua_State* lua) {
    // A call without an argument reads as nil and drops every type.
    if (const Slot name(lua, 1); name.IsNil())
        HolderOf(lua) = std::make_shared<Types>();
    else
        HolderOf(lua)->Hide(name.Text());
    return 0;
}

}  // namespace

int OpenPb(lua_State* lua) {
    constexpr luaL_Reg kFunctions[] = {{"load", Trampoline<Load>},
                                       {"encode", Trampoline<Encode>},
                                       {"decode", Trampoline<Decode>},
                                       {"enum", Trampoline<Enum>},
                                       {"type", Trampoline<Type>},
                                       {"clear", Trampoline<Clear>},
                                       {}};
    lua_newtable(lua);
    // `luaL_setfuncs` pops this value and makes it upvalue 1 of each function, leaving the table
    // on top as the result.
    Push(lua, std::make_shared<TypesHolder>(std::make_shared<Types>()));
    luaL_setfuncs(lua, kFunctions, 1);
    return 1;
}

}  // namespace kavo::script
