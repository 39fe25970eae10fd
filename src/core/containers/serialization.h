#pragma once

#include <algorithm>
#include <concepts>
#include <string>
#include <utility>

#include "base/ordered_map.h"
#include "core/json/json_object.h"

namespace kavo {

/// A map that is stored as the two parallel arrays "keys" and "values". Keys and values are texts, integers, or types
/// that have `ToJson` and a static `FromJson` themselves.
template <class TKey, class TValue>
class Serialization {
public:
    using Map = OrderedMap<TKey, TValue>;

    Serialization() = default;
    explicit Serialization(Map target) : m_target(std::move(target)) {}

    Map& Dict() { return m_target; }
    const Map& Dict() const { return m_target; }
    void Clear() { m_target.Clear(); }

    JSONObject ToJson() const {
        JSONObject keys = JSONObject::Array();
        JSONObject values = JSONObject::Array();
        for (const auto& [key, value] : m_target) {
            keys.Add(Write(key));
            values.Add(Write(value));
        }
        JSONObject json = JSONObject::Object();
        json.SetField("keys", keys);
        json.SetField("values", values);
        return json;
    }

    /// Surplus entries of the longer array are ignored. A repeated key or an entry of the wrong type raises.
    static Serialization FromJson(const JSONObject& json) {
        const JSONObject keys = json["keys"];
        const JSONObject values = json["values"];
        const int32_t count = keys && values ? std::min(keys.list_count(), values.list_count()) : 0;
        Serialization result;
        for (int32_t i = 0; i < count; ++i)
            result.m_target.Add(Read<TKey>(keys[i]), Read<TValue>(values[i]));
        return result;
    }

private:
    template <class T>
    static JSONObject Write(const T& value) {
        if constexpr (std::same_as<T, std::string>)
            return JSONObject::StringJson(value);
        else if constexpr (std::integral<T>)
            return JSONObject(value);
        else
            return value.ToJson();
    }

    template <class T>
    static T Read(const JSONObject& json) {
        if constexpr (std::same_as<T, std::string>)
            return json.AsString();
        else if constexpr (std::integral<T>)
            return static_cast<T>(json.AsLong());
        else
            return T::FromJson(json);
    }

    Map m_target;
};

}  // namespace kavo
