#include "base/settings.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <mutex>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include "base/arithmetic.h"
#include "base/error.h"
#include "base/immortal.h"
#include "base/ordered_map.h"

namespace kavo::settings {
namespace {

using Json = nlohmann::json;

struct Store {
    std::mutex m_mutex;
    TextMap<Json> m_values;
};

Store& TheStore() {
    static Immortal<Store> store;
    return *store;
}

/// The settings whose values are bounded, so that one out of range stops the start with one clear line instead of
/// a picture of one pixel, an allocation that fails or a cipher that cannot work.
struct NumberRange {
    std::string_view m_name;
    double m_min;
    double m_max;
};
constexpr NumberRange kNumberRanges[] = {{"screen.width", 16, 8192}, {"screen.height", 16, 8192}};

struct TextLength {
    std::string_view m_name;
    size_t m_length;
};
// DES takes a key of 8 bytes.
constexpr TextLength kTextLengths[] = {{"cipher.file_password", 8}};

struct Choices {
    std::string_view m_name;
    std::array<std::string_view, 3> m_values;
};
constexpr Choices kChoices[] = {{"device.reachability", {"NotReachable", "MobileData", "LocalNetwork"}}};

void CheckRange(const std::string& name, const Json& value, const std::string& origin) {
    for (const auto& [bounded, min, max] : kNumberRanges)
        if (name == bounded && value.is_number() &&
            !(value.get<double>() >= min && value.get<double>() <= max &&
              value.get<double>() == std::trunc(value.get<double>())))
            throw ContentError(
                fmt::format("{}setting \"{}\" must be a whole number from {} to {}", origin, name, min, max));
    for (const auto& [bounded, length] : kTextLengths)
        if (name == bounded && value.is_string() && value.get<std::string>().size() != length)
            throw ContentError(fmt::format("{}setting \"{}\" must be {} characters long", origin, name, length));
    for (const auto& [bounded, values] : kChoices)
        if (name == bounded && value.is_string() && std::ranges::find(values, value.get<std::string>()) == values.end())
            throw ContentError(
                fmt::format("{}setting \"{}\" must be one of {}", origin, name, fmt::join(values, ", ")));
}

void Assign(const std::string& name, const Json& value, const std::string& origin) {
    CheckRange(name, value, origin);
    const std::lock_guard lock(TheStore().m_mutex);
    Json& stored = TheStore().m_values[name];
    if (!stored.is_null() && std::string_view(stored.type_name()) != value.type_name())
        throw ContentError(fmt::format("{}setting \"{}\" must be a {}", origin, name, stored.type_name()));
    stored = value;
}

void LoadGroup(const Json& group, const std::string& prefix, const std::string& origin) {
    for (const auto& member : group.items()) {
        const std::string name = prefix + member.key();
        if (member.value().is_object())
            LoadGroup(member.value(), name + ".", origin);
        else if (member.value().is_array() || member.value().is_null())
            throw ContentError(fmt::format("{}setting \"{}\" must be a string, number or boolean", origin, name));
        else
            Assign(name, member.value(), origin);
    }
}

Json Lookup(std::string_view name) {
    const std::lock_guard lock(TheStore().m_mutex);
    const auto found = TheStore().m_values.find(name);
    if (found == TheStore().m_values.end())
        throw ContentError(fmt::format("there is no setting \"{}\"", name));
    return found->second;
}

Json Lookup(std::string_view name, std::string_view kind) {
    Json value = Lookup(name);
    if (value.type_name() != kind)
        throw ContentError(fmt::format("setting \"{}\" is not a {}", name, kind));
    return value;
}

}  // namespace

void Load(const std::filesystem::path& file) {
    const std::string origin = file.string() + ": ";
    std::ifstream stream(file);
    if (!stream)
        throw ContentError(origin + "cannot be read");
    try {
        const Json root = Json::parse(stream);
        if (!root.is_object())
            throw ContentError(origin + "must hold a JSON object");
        LoadGroup(root, "", origin);
    } catch (const Json::exception& error) {
        throw ContentError(origin + error.what());
    }
}

void Set(std::string_view name, std::string_view value) {
    const bool is_text = Lookup(name).is_string();
    Assign(std::string(name), is_text ? Json(value) : Json::parse(value, nullptr, false), "");
}

std::string Text(std::string_view name) {
    return Lookup(name, "string").get<std::string>();
}

bool Flag(std::string_view name) {
    return Lookup(name, "boolean").get<bool>();
}

int32_t Integer(std::string_view name) {
    return Truncate(Number(name));
}

double Number(std::string_view name) {
    return Lookup(name, "number").get<double>();
}

}  // namespace kavo::settings
