/*
 * Reads Lua stack values into native ones and pushes native ones back. A `Slot` works out its kind
 * once, when it is made, and finds the box behind a proxy; the readers, `Unbox` and the two walks
 * all rely on that kind and box. `ToValue` and `Push` are the two directions of the general
 * conversion. A slot refers to a stack position and owns nothing, so it must not outlive the value
 * there.
 */
#include "platform/script/slot.h"

#include <fmt/format.h>

#include "base/parse.h"
#include "platform/script/lua_api.h"

namespace kavo::script {
namespace {

// A double holds every integer up to 9007199254740992 in size; the next one, 9007199254740993,
// would be rounded.
constexpr int64_t kLargestExactNumber = int64_t{1} << 53;

template <class T>
const T* Unboxed(const Slot& slot) {
    return static_cast<const T*>(slot.Unbox(typeid(T)));
}

// Puts the pair on the stack for the length of the visit, since a slot needs a stack position. The
// guard then restores the top, so a long walk does not fill the stack.
void VisitPair(lua_State* lua, const Value& key, const Value& value,
               const std::function<void(const Slot&, const Slot&)>& visit) {
    const StackGuard guard(lua);
    Push(lua, key);
    Push(lua, value);
    visit(Slot(lua, guard.Top() + 1), Slot(lua, guard.Top() + 2));
}

}  // namespace

// The kind starts as `Other`, which is what threads, light userdata and userdata without a box
// keep. `m_box` is set just for `Native`.
Slot::Slot(lua_State* lua, int index) : m_lua(lua), m_index(index), m_kind(Kind::Other) {
    switch (lua_type(lua, index)) {
        case LUA_TNONE:
        case LUA_TNIL:
            m_kind = Kind::Nil;
            break;
        case LUA_TBOOLEAN:
            m_kind = Kind::Bool;
            break;
        case LUA_TNUMBER:
            m_kind = Kind::Number;
            break;
        case LUA_TSTRING:
            m_kind = Kind::Text;
            break;
        case LUA_TTABLE:
            m_kind = Kind::Table;
            break;
        case LUA_TFUNCTION:
            m_kind = Kind::Function;
            break;
        case LUA_TUSERDATA:
            if (const detail::Box* box = detail::BoxOfUserdata(lua, index)) {
                m_kind = Kind::Native;
                m_box = box;
            }
            break;
    }
}

engine::Object* Slot::SceneObjectAt(lua_State* lua, int index) {
    // A light userdata has no length, so it is never taken for a box.
    const auto* box = static_cast<const detail::Box*>(lua_touserdata(lua, index));
    // The size is compared before the mark is read, so a smaller userdata is not read past its
    // end.
    if (!box || lua_objlen(lua, index) != sizeof(detail::Box) || box->m_mark != detail::Box::kMark)
        return nullptr;
    return box->m_scene_object.Get();
}

std::optional<std::string_view> Slot::TextAt(lua_State* lua, int index) {
    size_t size = 0;
    // Gives null for anything but a string or number. A number is turned into a string in its
    // stack slot. The explicit size keeps embedded zero bytes.
    const char* text = lua_tolstring(lua, index, &size);
    if (!text)
        return std::nullopt;
    return std::string_view(text, size);
}

void Slot::Reject(std::string_view wanted) const {
    // A missing argument is called "nil" too, where `luaL_typename` would say "no value".
    std::string got = m_box && m_box->m_class ? m_box->m_class->m_name
                      : IsNil()               ? "nil"
                                              : luaL_typename(m_lua, m_index);
    // The handle keeps its id after the object is gone. That case gets its own error, because the
    // argument may well be of the right class.
    if (IsSceneObject() && !SceneObject())
        throw MissingObjectError(fmt::format("the {} has been destroyed", got));
    throw TypeError(fmt::format("expected {}, got {}", wanted, got));
}

// The stack index serves as the argument's number, so this suits slots that stand for a call's
// arguments.
void Slot::RejectAsArgument(const TypeError& error) const {
    throw TypeError(fmt::format("bad argument #{}: {}", m_index, error.Message()));
}

// Nil is false, but numbers and texts are refused rather than taken as true.
bool Slot::Bool() const {
    if (m_kind != Kind::Bool && !IsNil())
        Reject("boolean");
    return lua_toboolean(m_lua, m_index);
}

// A numeric text such as "12" is refused, although Lua itself would convert it.
double Slot::Number() const {
    if (m_kind != Kind::Number)
        Reject("number");
    return lua_tonumber(m_lua, m_index);
}

std::string_view Slot::Text() const {
    if (IsNil())
        return "";
    if (m_kind != Kind::Text && m_kind != Kind::Number)
        Reject("string");
    // For a number this rewrites the stack value as a string while `m_kind` stays `Number`, so a
    // caller that needs both should read the number first.
    size_t size = 0;
    const char* text = lua_tolstring(m_lua, m_index, &size);
    return {text, size};
}

std::optional<int64_t> Slot::WideInteger() const {
    if (const auto* wide = Unboxed<script::WideInteger>(*this))
        return wide->m_bits;
    if (m_kind != Kind::Text)
        return std::nullopt;
    // Unsigned is tried first, so "18446744073709551615" is accepted and gives the bits of -1.
    // "-5" fails here and is read as signed below.
    if (const std::optional<uint64_t> positive = TryParseULong(Text()))
        return static_cast<int64_t>(*positive);
    return TryParseLong(Text());
}

Value Slot::ToValue() const {
    switch (m_kind) {
        case Kind::Nil:
            return {};
        case Kind::Bool:
            return Bool();
        case Kind::Number:
            return Number();
        case Kind::Text:
            return Text();
        case Kind::Native:
            break;
        default:
            // Tables, functions and other Lua values have no native form, so the interpreter
            // anchors them.
            return detail::Interpreter::Of(m_lua).AnchorAt(m_lua, m_index);
    }
    // Holds for a destroyed object too, so its handle is passed on rather than nil.
    if (IsSceneObject())
        return m_box->m_scene_object;
    if (const auto* table = Unboxed<Params>(*this))
        return *table;
    if (const auto* list = Unboxed<Value::List>(*this))
        return *list;
    // An unsigned one stays boxed, because a `Value` integer is signed and would turn
    // 18446744073709551615 into -1.
    if (const auto* wide = Unboxed<script::WideInteger>(*this); wide && !wide->m_unsigned)
        return wide->m_bits;
    return m_box->m_boxed.m_object ? Value(m_box->m_boxed) : Value();
}

bool Slot::IsSceneObject() const {
    return m_box && m_box->m_scene_object.Id() != 0;
}

engine::Object* Slot::SceneObject() const {
    return m_box ? m_box->m_scene_object.Get() : nullptr;
}

void* Slot::Unbox(const std::type_info& type) const {
    if (!m_box || !m_box->m_instance)
        return nullptr;
    // The exact type is tried first, which also works for a box that has no bound class.
    if (*m_box->m_boxed.m_type == type)
        return m_box->m_boxed.m_object.get();
    void* instance = m_box->m_instance;
    for (const Binding* binding = m_box->m_class; binding; binding = Bindings().BaseOf(*binding)) {
        if (*binding->m_type == type)
            return instance;
        // A base may lie at another offset within the object, so the pointer is converted at each
        // step up. It moves before `binding` does, and the two describe the same class at the next
        // comparison.
        instance = binding->m_to_base ? binding->m_to_base(instance) : nullptr;
    }
    return nullptr;
}

// The reference lies inside the box; copy the pointer to keep the object beyond the proxy's life.
const std::shared_ptr<void>& Slot::BoxOwner() const {
    return Require(m_box, "the object").m_boxed.m_object;
}

// Lua does not tell arrays from maps, so a plain table passes both this test and `IsMap`.
bool Slot::IsList() const {
    return m_kind == Kind::Table || Unboxed<Value::List>(*this);
}

bool Slot::IsMap() const {
    return m_kind == Kind::Table || Unboxed<Params>(*this) || Unboxed<MapProxy>(*this);
}

void Slot::ForEachElement(const std::function<void(const Slot&)>& visit) const {
    if (!IsList() && !IsNil())
        Reject("list");
    const auto* proxy = Unboxed<Value::List>(*this);
    // Nil counts as an empty list. For a table the length is Lua's own, which is not well defined
    // if the array has holes.
    const size_t count = proxy ? proxy->size() : IsNil() ? 0 : lua_objlen(m_lua, m_index);
    for (size_t i = 0; i < count; ++i) {
        const StackGuard guard(m_lua);
        if (proxy)
            Push(m_lua, (*proxy)[i]);
        else
            lua_rawgeti(m_lua, m_index, static_cast<int>(i) + 1);
        // The slot is good during the visit; the guard drops the element before the next one.
        visit(TopSlot(m_lua));
    }
}

void Slot::ForEachPair(const std::function<void(const Slot&, const Slot&)>& visit) const {
    if (const auto* table = Unboxed<Params>(*this)) {
        for (const auto& [key, value] : table->Entries())
            VisitPair(m_lua, key, value, visit);
    } else if (const auto* map = Unboxed<MapProxy>(*this)) {
        for (const auto& [text, entry] : map->m_entries)
            VisitPair(m_lua, entry.first, entry.second, visit);
    } else if (m_kind == Kind::Table) {
        const StackGuard guard(m_lua);
        const int key = guard.Top() + 1;
        // The key must stay at `key` for `lua_next` to go on from, so each step cuts the stack
        // back to it. During a visit the value is at `key + 1` and the key's copy at `key + 2`.
        // The visitor must not add keys to the table.
        for (lua_pushnil(m_lua); lua_next(m_lua, m_index); lua_settop(m_lua, key)) {
            // Reading a number as text changes it in place, which would derail the walk.
            lua_pushvalue(m_lua, key);
            visit(Slot(m_lua, key + 2), Slot(m_lua, key + 1));
        }
    } else if (!IsNil()) {
        Reject("table");
    }
}

// The slot must be a table, since `lua_rawget` does not check. For `{5, 7}`, asking for "y" at
// position 2 gives 7. The position is tried just when the name is nil, and a numeric text gives
// nothing.
std::optional<float> Slot::Member(const char* name, int position) const {
    const StackGuard guard(m_lua);
    lua_pushstring(m_lua, name);
    lua_rawget(m_lua, m_index);
    if (lua_isnil(m_lua, -1))
        lua_rawgeti(m_lua, m_index, position);
    return lua_type(m_lua, -1) == LUA_TNUMBER ? std::optional(static_cast<float>(lua_tonumber(m_lua, -1)))
                                              : std::nullopt;
}

void PushNumber(lua_State* lua, double number) {
    lua_pushnumber(lua, number);
}

void Push(lua_State* lua, const Value& value) {
    Reserve(lua, 4);
    // The script gets a proxy of a new object, not a reference into `value`, which may be gone
    // before the proxy is.
    const auto push_copy = [lua]<class T>(const T& object) {
        detail::Interpreter::Of(lua).PushBoxed(lua, engine::Boxed::Of(std::make_shared<T>(object)));
    };
    switch (value.GetKind()) {
        case Value::Kind::Nil:
            return lua_pushnil(lua);
        case Value::Kind::Bool:
            return lua_pushboolean(lua, value.AsBool());
        case Value::Kind::Integer:
            // Comparing with both bounds avoids taking the absolute value, which overflows for the
            // smallest integer. 9007199254740992 itself still goes out as a plain number.
            if (value.AsInteger() > kLargestExactNumber || value.AsInteger() < -kLargestExactNumber)
                return push_copy(WideInteger{value.AsInteger()});
            [[fallthrough]];
        case Value::Kind::Number:
            return lua_pushnumber(lua, value.AsNumber());
        case Value::Kind::Text:
            return lua_pushlstring(lua, value.AsText().data(), value.AsText().size());
        case Value::Kind::Object:
            return detail::Interpreter::Of(lua).PushSceneObject(lua, value.AsObject());
        case Value::Kind::Table:
            return push_copy(value.AsTable());
        case Value::Kind::List:
            return push_copy(value.AsList());
        // Passes on the existing box without copying, so the script reaches the same native
        // object.
        case Value::Kind::Boxed:
            return detail::Interpreter::Of(lua).PushBoxed(lua, value.AsBoxed());
    }
}

}  // namespace kavo::script
