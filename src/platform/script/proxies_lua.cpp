/*
 * Binds the classes through which scripts see native lists, maps, live containers, 64-bit
 * integers, delegates and events. The snapshot kinds answer from data held in the proxy, while the
 * live kinds and events call functions stored in theirs, so a live container is asked afresh on
 * every access. Methods that must see the proxy itself, or a value's exact Lua kind, take a `Slot`
 * instead of a converted argument. `BindProxies` registers them all in one module.
 */
#include "platform/script/live.h"
#include "platform/script/lua_api.h"

namespace kavo::script::detail {
namespace {

/// `Convert` would copy these out of their proxies; methods work on the proxy's own.
const Value::List& ListOf(const Slot& slot) {
    // The reference points into the proxy, so it is good while the proxy is alive.
    const void* list = slot.Unbox(typeid(Value::List));
    if (!list)
        slot.Reject("list");
    return *static_cast<const Value::List*>(list);
}

void BindList(Module& lua) {
    // One function serves both property names and the length operator, so they cannot disagree.
    const auto count = [](Slot self) { return CountOf(ListOf(self)); };
    lua.Class<Value::List>("List")
        .ByValue()
        .Property("Count", count)
        .Property("Length", count)
        .Method("__len", count)
        .Method("__get", [](Slot self, Slot index) {
            // A key that is not a number gives nil instead of raising.
            return index.GetKind() == Slot::Kind::Number ? At(ListOf(self), Truncate<int64_t>(index.Number()))
                                                         : Value();
        });
}

// `Add` and `__set` are the same function, so adding a key that is already there does what
// assigning to it does.
void BindMaps(Module& lua) {
    lua.Class<Params>("Hashtable")
        .ByValue()
        .Static("New", &Params::New)
        .Property("Count", [](Params self) { return CountOf(self.Entries()); })
        .Property("Keys", [](Params self) { return self.Entries().Keys(); })
        .Property("Values", [](Params self) { return self.Entries().Values(); })
        .Method("ContainsKey", &Params::Contains)
        .Method("Add", &Params::Set)
        .Method("Remove", &Params::Remove)
        .Method("Clear", &Params::Clear)
        .Method("__get", &Params::Get)
        .Method("__set", &Params::Set)
        .Method("__eq", [](Params a, Params b) { return a == b; });

    // Entries are found by the text of the key, so two keys with the same text reach the same
    // entry. Each entry also stores the key as it was given, and `Keys` returns that rather than
    // the text.
    lua.Class<MapProxy>("Map")
        .ByValue()
        .Property("Count", [](const MapProxy& self) { return CountOf(self.m_entries); })
        .Property("Keys",
                  [](const MapProxy& self) {
                      Value::List keys;
                      for (const auto& [text, entry] : self.m_entries)
                          keys.push_back(entry.first);
                      return keys;
                  })
        .Method("ContainsKey", [](const MapProxy& self, Value key) { return self.m_entries.Contains(key.ToString()); })
        .Method("__get", [](const MapProxy& self, Value key) { return self.m_entries.Get(key.ToString()).second; });
}

void BindLiveContainers(Module& lua) {
    const auto count = [](const LiveListProxy& self) { return self.m_count(); };
    lua.Class<LiveListProxy>("LiveList")
        .ByValue()
        .Property("Count", count)
        .Property("Length", count)
        .Method("__len", count)
        .Method("__get", [](const LiveListProxy& self, Slot index) {
            return index.GetKind() == Slot::Kind::Number ? self.m_at(Truncate<int64_t>(index.Number())) : Value();
        });

    // `m_find` gives nothing for an absent key. `__get` turns that into nil, so `ContainsKey` is
    // the way to tell an absent key from one whose value is nil.
    lua.Class<LiveMapProxy>("LiveMap")
        .ByValue()
        .Property("Count", [](const LiveMapProxy& self) { return self.m_count(); })
        .Property("Keys", [](const LiveMapProxy& self) { return self.m_keys(); })
        .Method("ContainsKey", [](const LiveMapProxy& self, Slot key) { return self.m_find(key).has_value(); })
        .Method("__get", [](const LiveMapProxy& self, Slot key) { return self.m_find(key).value_or(Value()); });
}

// The same bits read differently by sign: with all 64 set, the text is 18446744073709551615 when
// unsigned and -1 when signed.
std::string WideText(const WideInteger& wide) {
    return wide.m_unsigned ? std::to_string(static_cast<uint64_t>(wide.m_bits)) : std::to_string(wide.m_bits);
}

// Plain numbers and texts are not boxed, so they count as signed.
bool IsUnsigned(const Slot& slot) {
    const auto* wide = static_cast<const WideInteger*>(slot.Unbox(typeid(WideInteger)));
    return wide && wide->m_unsigned;
}

/// Unsigned when either side is, as in C.
template <auto Operation>
Value Apply(Slot left, Slot right) {
    // Reading as `int64_t` keeps the bits but loses the sign flag, which is why the operands
    // arrive as slots and are asked again below. With an unsigned 1 on the right, -1 becomes
    // 18446744073709551615, so `-1 < 1` is false.
    const int64_t a = Convert<int64_t>::Read(left);
    const int64_t b = Convert<int64_t>::Read(right);
    if (IsUnsigned(left) || IsUnsigned(right))
        return ToScript(Operation(static_cast<uint64_t>(a), static_cast<uint64_t>(b)));
    return Operation(a, b);
}

// Lua calls `__concat` when either side is a wide integer, so the other may be an ordinary string
// or number.
std::string ConcatenatedText(const Slot& slot) {
    const auto* wide = static_cast<const WideInteger*>(slot.Unbox(typeid(WideInteger)));
    return wide ? WideText(*wide) : std::string(slot.Text());
}

void BindWideInteger(Module& lua) {
    lua.Class<WideInteger>("int64")
        .ByValue()
        .Static("New", [](int64_t value) { return value; })
        .Method("__tostring", &WideText)
        .Method("__concat", [](Slot a, Slot b) { return ConcatenatedText(a) + ConcatenatedText(b); })
        .Method("__unm", [](int64_t value) { return WrappingSubtract<int64_t>(0, value); })
        .Method("__add", &Apply<[](auto a, auto b) { return WrappingAdd(a, b); }>)
        .Method("__sub", &Apply<[](auto a, auto b) { return WrappingSubtract(a, b); }>)
        .Method("__mul", &Apply<[](auto a, auto b) { return WrappingMultiply(a, b); }>)
        .Method("__div", &Apply<[](auto a, auto b) { return Divide(a, b); }>)
        .Method("__mod", &Apply<[](auto a, auto b) { return Remainder(a, b); }>)
        .Method("__eq", &Apply<[](auto a, auto b) { return a == b; }>)
        .Method("__lt", &Apply<[](auto a, auto b) { return a < b; }>)
        .Method("__le", &Apply<[](auto a, auto b) { return a <= b; }>);
}

}  // namespace

void BindProxies(Module& lua) {
    BindList(lua);
    BindMaps(lua);
    BindLiveContainers(lua);
    BindWideInteger(lua);
    lua.Class<CallableProxy>("Delegate").ByValue();
    lua.Class<EventProxy>("Event")
        .ByValue()
        .Method("Add", [](const EventProxy& event, Slot listener) { event.m_edit(listener, true); })
        .Method("Remove", [](const EventProxy& event, Slot listener) { event.m_edit(listener, false); });
}

}  // namespace kavo::script::detail
