/*
 * Reads the maths types and `Params` from Lua slots. A maths value is first looked for as a boxed
 * object of the exact type, then through `Converted`, which accepts a table or a vector of the
 * other size. `Match` and `Read` share that helper, so they agree on what is acceptable.
 */
#include "platform/script/convert.h"

namespace kavo::script {
namespace {

template <class T>
constexpr const char* kFirstMember = std::is_same_v<T, Color> ? "r" : "x";

template <class T>
T FromTable(const Slot& slot) {
    // Alpha and the quaternion's `w` fall back to 1, other members to 0: `{r = 1}` gives the
    // colour (1, 0, 0, 1).
    const auto member = [&](const char* name, int position, float fallback = 0) {
        return slot.Member(name, position).value_or(fallback);
    };
    if constexpr (std::is_same_v<T, Color>)
        return {member("r", 1), member("g", 2), member("b", 3), member("a", 4, 1)};
    else if constexpr (std::is_same_v<T, Rect>)
        return {member("x", 1), member("y", 2), member("width", 3), member("height", 4)};
    else if constexpr (std::is_same_v<T, Quaternion>)
        return {member("w", 4, 1), member("x", 1), member("y", 2), member("z", 3)};
    else
        return Vector4(member("x", 1), member("y", 2), member("z", 3), member("w", 4));
}

template <class T>
std::optional<T> Converted(const Slot& slot) {
    if (slot.GetKind() == Slot::Kind::Table && slot.Member(kFirstMember<T>, 1))
        return FromTable<T>(slot);
    if constexpr (std::is_same_v<T, Vector2>) {
        if (const void* other = slot.Unbox(typeid(Vector3)))
            return Vector2(*static_cast<const Vector3*>(other));
    } else if constexpr (std::is_same_v<T, Vector3>) {
        if (const void* other = slot.Unbox(typeid(Vector2)))
            return Vector3(*static_cast<const Vector2*>(other), 0);
    }
    return std::nullopt;
}

}  // namespace

template <MathsValue T>
Fit Convert<T>::Match(const Slot& slot) {
    // Position 0 asks for the name alone, so `{x = 1}` ranks `Exact` and `{1, 2}` only `Loose`.
    const bool is_named = slot.GetKind() == Slot::Kind::Table && slot.Member(kFirstMember<T>, 0);
    return Rank(is_named || slot.Unbox(typeid(T)), Converted<T>(slot).has_value());
}

template <MathsValue T>
T Convert<T>::Read(const Slot& slot) {
    if (const void* exact = slot.Unbox(typeid(T)))
        return *static_cast<const T*>(exact);
    if (const std::optional<T> converted = Converted<T>(slot))
        return *converted;
    // There is nothing to return here: this relies on `Reject` raising.
    slot.Reject(Name());
}

// The definitions are in this source file, so a maths type without an instantiation here fails to
// link.
template struct Convert<Vector2>;
template struct Convert<Vector3>;
template struct Convert<Vector4>;
template struct Convert<Quaternion>;
template struct Convert<Color>;
template struct Convert<Rect>;

Params Convert<Params>::Read(const Slot& slot) {
    if (slot.IsNil())
        return nullptr;
    if (const void* own = slot.Unbox(typeid(Params)))
        return *static_cast<const Params*>(own);
    const Params table = Params::New();
    slot.ForEachPair([&](const Slot& key, const Slot& value) { table.Set(key.Text(), value.ToValue()); });
    return table;
}

}  // namespace kavo::script
