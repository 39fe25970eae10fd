#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "base/ordered_map.h"
#include "base/parse.h"
#include "core/json/json_object.h"

namespace kavo {

/// A record that fills itself from JSON and tells whether it could.
template <class T>
concept BaseData = std::default_initializable<T> && requires(T record, const JSONObject& json) {
    { record.TryParse(json) } -> std::same_as<bool>;
};

/// Turns JSON into typed lists and maps, and back. Values are integers, floats, texts or `BaseData` records; keys are
/// integers or texts.
namespace BaseDataUtil {

/// An array's elements have no name.
using EntryName = std::optional<std::string>;

/// Visits the entries of an array or object; false for any other value.
template <std::invocable<const EntryName&, const JSONObject&> Callback>
bool TryParse(const JSONObject& json, Callback callback) {
    if (json.IsArray())
        for (const JSONObject& element : json.AsArray())
            callback(std::nullopt, element);
    if (json.IsTable())
        for (const auto& [name, value] : json.AsTable())
            callback(name, value);
    return json.IsArray() || json.IsTable();
}

template <BaseData Record>
bool TryParse(const JSONObject& json, Record& record) {
    record = Record();
    return record.TryParse(json);
}

namespace detail {

template <class T>
std::optional<T> ReadValue(const JSONObject& json) {
    if constexpr (BaseData<T>) {
        T record;
        return record.TryParse(json) ? std::optional(std::move(record)) : std::nullopt;
    } else if constexpr (std::same_as<T, int32_t>) {
        return json.AsInt();
    } else if constexpr (std::same_as<T, int64_t>) {
        return json.AsLong();
    } else if constexpr (std::floating_point<T>) {
        return static_cast<T>(json.AsDouble());
    } else {
        return json.AsString();
    }
}

template <class T>
void Insert(std::vector<T>& list, const EntryName&, T value) {
    list.push_back(std::move(value));
}

template <class Key, class T>
void Insert(OrderedMap<Key, T>& map, const EntryName& name, T value) {
    const std::string& text = Require(name, "the name of an array's element");
    if constexpr (std::same_as<Key, int32_t>)
        map.Add(ParseInt(text), std::move(value));
    else if constexpr (std::same_as<Key, int64_t>)
        map.Add(ParseLong(text), std::move(value));
    else
        map.Add(text, std::move(value));
}

template <class T, class Collection>
bool Collect(const JSONObject& json, Collection& out) {
    Collection collection;
    bool all_read = true;
    const bool walked = TryParse(json, [&](const EntryName& name, const JSONObject& entry) {
        if (std::optional<T> value = ReadValue<T>(entry))
            Insert(collection, name, std::move(*value));
        else
            all_read = false;
    });
    out = std::move(collection);
    return walked && all_read;
}

}  // namespace detail

/// False when `json` is no container, or when a record failed, which is then left out. A value or name of the wrong
/// type raises and leaves the output as it was.
template <class T>
bool TryParse(const JSONObject& json, std::vector<T>& list) {
    return detail::Collect<T>(json, list);
}

template <class Key, class T>
bool TryParse(const JSONObject& json, OrderedMap<Key, T>& map) {
    return detail::Collect<T>(json, map);
}

/// Texts, and the `ToString` of records, are parsed as by `JSONObject(text)`.
template <class T>
JSONObject ToJson(const T& value) {
    if constexpr (requires { value.ToString(); })
        return JSONObject(value.ToString());
    else
        return JSONObject(value);
}

template <class T>
JSONObject ToJson(const std::vector<T>& list) {
    JSONObject json = JSONObject::Array();
    for (const T& value : list)
        json.Add(ToJson(value));
    return json;
}

template <class Key, class T>
JSONObject ToJson(const OrderedMap<Key, T>& map) {
    JSONObject json = JSONObject::Object();
    for (const auto& [key, value] : map)
        json.SetField(fmt::to_string(key), ToJson(value));
    return json;
}

}  // namespace BaseDataUtil
}  // namespace kavo
