#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/arithmetic.h"
#include "base/error.h"
#include "platform/script/convert.h"

/// Native containers that scripts see as they are now, not as they were when they were handed over.
namespace kavo::script {

/// A native list as scripts see it, indexed from 0 and read anew at each use.
struct LiveListProxy {
    std::function<int32_t()> m_count;
    /// Raises outside the list.
    std::function<Value(int64_t index)> m_at;
};

/// A native map with text or 64-bit keys as scripts see it, read anew at each use. A 64-bit key is taken as a 64-bit
/// argument is: a number, an exact box or a decimal text.
struct LiveMapProxy {
    std::function<int32_t()> m_count;
    std::function<Value::List()> m_keys;
    /// Nothing for a missing key; raises for a key that is no number where numbers are the keys.
    std::function<std::optional<Value>(const Slot& key)> m_find;
};

/// Hands scripts a list or a map itself: `m_get` finds it at each use, and gives null once it is gone. Lists and maps
/// inside it are handed over the same way, found again through their owner.
template <class Container>
struct Live {
    std::function<const Container*()> m_get;

    /// For a container that outlives every script state.
    static Live Of(const Container& container) {
        return {[&container] { return &container; }};
    }
};

template <class T>
concept LiveCollection = MapClass<T> || engine::kIsA<T, std::vector>;

template <class Container>
Value ToScript(const Live<Container>& live);

namespace detail {

/// An element found again at each use through its owner, so that the owner's own changes never leave it dangling.
template <class Element, class Owner, class Locate>
Value LiveElement(const std::function<const Owner*()>& owner, Locate locate) {
    const auto find = [owner, locate]() -> const Element* {
        const Owner* found = owner();
        return found ? locate(*found) : nullptr;
    };
    if constexpr (LiveCollection<Element>) {
        return ToScript(Live<Element>{find});
    } else {
        const Element* element = find();
        return element ? ToScript(*element) : Value();
    }
}

template <class Container>
const Container& Found(const std::function<const Container*()>& get) {
    return Require(get(), "the container");
}

}  // namespace detail

template <class Container>
Value ToScript(const Live<Container>& live) {
    using detail::Found;
    const std::function<const Container*()> get = live.m_get;
    const auto count = [get] { return CountOf(Found(get)); };
    if constexpr (engine::kIsA<Container, std::vector>) {
        using Element = typename Container::value_type;
        const auto at = [get](int64_t index) {
            At(Found(get), index);
            return detail::LiveElement<Element>(get, [index](const Container& list) -> const Element* {
                return index < std::ssize(list) ? &list[index] : nullptr;
            });
        };
        return std::make_shared<LiveListProxy>(LiveListProxy{count, at});
    } else {
        using Key = typename Container::key_type;
        static_assert(std::is_same_v<Key, std::string> || std::is_same_v<Key, int64_t>,
                      "live maps have text or 64-bit keys");
        using Element = typename Container::mapped_type;
        const auto keys = [get] {
            Value::List list;
            for (const auto& [key, mapped] : Found(get))
                list.push_back(ToScript(key));
            return list;
        };
        const auto find = [get](const Slot& slot) -> std::optional<Value> {
            Key key;
            if constexpr (std::is_same_v<Key, std::string>)
                key = slot.ToValue().ToString();
            else
                key = Convert<int64_t>::Read(slot);
            if (!Found(get).Contains(key))
                return std::nullopt;
            return detail::LiveElement<Element>(get, [key](const Container& map) { return map.Find(key); });
        };
        return std::make_shared<LiveMapProxy>(LiveMapProxy{count, keys, find});
    }
}

template <LiveCollection Container>
struct Convert<Live<Container>> {
    static std::string Name() { return Convert<Container>::Name(); }
};

}  // namespace kavo::script
