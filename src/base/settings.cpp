/*
 * Keeps the program's settings in one table from dotted names to JSON values, behind a mutex.
 * `Load` flattens a file's nested objects through `LoadGroup`, `Set` parses a single text, and
 * both store through `Assign`, which checks the value and its kind first. Readers go through
 * `Lookup`, which hands back a copy. The first value stored under a name fixes its kind, so the
 * defaults must be loaded before any override.
 */
#include "base/settings.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <mutex>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "base/arithmetic.h"
#include "base/error.h"
#include "base/files.h"
#include "base/immortal.h"
#include "base/ordered_map.h"
#include "base/parse.h"
#include "base/text.h"

namespace kavo::settings {
namespace {

using Json = nlohmann::json;

// `m_mutex` guards `m_values`. Each function locks it for its own access and calls no other
// locking function meanwhile, as a `std::mutex` cannot be locked twice by one thread.
struct Store {
    std::mutex m_mutex;
    TextMap<Json> m_values;
};

// Made on first use, which the language keeps to one thread, so other statics may read settings
// while they are being built.
Store& TheStore() {
    static Immortal<Store> store;
    return *store;
}

/// What a setting allows beyond its kind, so that a value outside it stops the start with one clear line instead of
/// a picture of one pixel, an allocation that fails, a cipher that cannot work or a platform taken for another.
struct NumberRange {
    std::string_view m_name;
    double m_min;
    double m_max;
    // When true, a number with a fraction is refused even inside the range.
    bool m_whole = true;
};
// The largest `int32_t`.
constexpr double kMostInteger = 2147483647;
// Those read as integers hold what an `int32_t` holds; the checksum's seed is a 32-bit word.
constexpr NumberRange kNumberRanges[] = {{"screen.width", 16, 8192},
                                         {"screen.height", 16, 8192},
                                         {"screen.drag_threshold", 0, 8192, false},
                                         {"device.android_api_level", 0, kMostInteger},
                                         {"device.cpu_count", 1, kMostInteger},
                                         {"device.cpu_mhz", 0, kMostInteger},
                                         {"device.memory_mb", 0, kMostInteger},
                                         {"device.graphics_memory_mb", 0, kMostInteger},
                                         {"net.crc_seed", 0, 4294967295},
                                         {"net.udp_log_port", 0, 65535}};

// Both bounds are inclusive and count bytes.
struct TextLength {
    std::string_view m_name;
    size_t m_shortest;
    size_t m_longest;
};
// DES takes a key of 8 bytes; RC4 takes any key but an empty one.
constexpr TextLength kTextLengths[] = {{"cipher.file_password", 8, 8}, {"cipher.coder_key", 1, SIZE_MAX}};

/// Files that the client appends to whenever it likes; empty for none.
constexpr std::string_view kAppendedFiles[] = {"sdk.record_file"};

struct Choices {
    std::string_view m_name;
    /// Separated by ", ".
    std::string_view m_values;
};
constexpr Choices kChoices[] = {{"device.platform", "Android, IPhone, Windows, Mac, Linux"},
                                {"device.reachability", "NotReachable, MobileData, LocalNetwork"},
                                {"sdk.analytics_status", "Available, Disabled, Missing, NeedsUpdate"}};

// Compares whole entries, case included: "Android" passes for the platform, while "android" or
// "Andr" does not.
bool IsOneOf(std::string_view value, std::string_view choices) {
    const std::vector<std::string> allowed = Split(choices, ", ");
    return std::ranges::find(allowed, value) != allowed.end();
}

std::optional<float> TryVersionNumber(std::string_view version) {
    const std::optional<float> number = TryParseFloat(BeforeLast(version, "."));
    // `TryParseFloat` also accepts "Infinity" and "NaN", which cannot be ordered as versions, so
    // they are dropped here.
    return number && std::isfinite(*number) ? number : std::nullopt;
}

// Completes a sentence that ends in "must": bounds 8 and 8 give "be 8 characters long", 1 and
// `SIZE_MAX` give "not be empty".
std::string LengthRule(const TextLength& rule) {
    if (rule.m_shortest == rule.m_longest)
        return fmt::format("be {} characters long", rule.m_shortest);
    if (rule.m_shortest == 1 && rule.m_longest == SIZE_MAX)
        return "not be empty";
    return fmt::format("be {} to {} characters long", rule.m_shortest, rule.m_longest);
}

/// Opened as the client opens it for each line, so that a file it could not write to stops the start instead.
void CheckAppendable(const std::string& origin, const std::string& name, const std::string& file) {
    if (file.empty())
        return;
    try {
        // Appends no bytes, so the check adds nothing to a file that exists.
        files::Append(file, {});
    } catch (const FileError& error) {
        throw ContentError(
            fmt::format("{}setting \"{}\" names a file that cannot be written: {}", origin, name, error.what()));
    }
}

bool IsInRange(const NumberRange& range, double number) {
    // Both ends are allowed. A whole number may be written with a point: for "screen.width" 1080.0
    // passes and 1080.5 does not.
    return number >= range.m_min && number <= range.m_max && (!range.m_whole || number == std::trunc(number));
}

// Each rule looks only at values of the kind it is meant for. A value of another kind passes
// through here and is left to the comparison of kinds in `Assign`.
void CheckRange(const std::string& name, const Json& value, const std::string& origin) {
    for (const NumberRange& range : kNumberRanges)
        if (name == range.m_name && value.is_number() && !IsInRange(range, value.get<double>()))
            throw ContentError(fmt::format("{}setting \"{}\" must be a {} from {} to {}", origin, name,
                                           range.m_whole ? "whole number" : "number", range.m_min, range.m_max));
    for (const TextLength& rule : kTextLengths)
        if (const size_t length = value.is_string() ? value.get<std::string>().size() : 0;
            name == rule.m_name && value.is_string() && (length < rule.m_shortest || length > rule.m_longest))
            throw ContentError(fmt::format("{}setting \"{}\" must {}", origin, name, LengthRule(rule)));
    for (const std::string_view appended : kAppendedFiles)
        if (name == appended && value.is_string())
            CheckAppendable(origin, name, value.get<std::string>());
    for (const auto& [bounded, values] : kChoices)
        if (name == bounded && value.is_string() && !IsOneOf(value.get<std::string>(), values))
            throw ContentError(fmt::format("{}setting \"{}\" must be one of {}", origin, name, values));
    if (name == "app.version" && value.is_string() && !TryVersionNumber(value.get<std::string>()))
        throw ContentError(
            fmt::format("{}setting \"{}\" must be a version whose part before the last dot is a number, such as 1.0.0",
                        origin, name));
}

void Assign(const std::string& name, const Json& value, const std::string& origin) {
    // Comes before the lock and the table: a refused value leaves no entry behind, and the file
    // that `CheckAppendable` opens does not keep readers waiting.
    CheckRange(name, value, origin);
    const std::lock_guard lock(TheStore().m_mutex);
    // A new name gets a null entry here, and null marks it as free to take any kind. `LoadGroup`
    // therefore refuses nulls in a file.
    Json& stored = TheStore().m_values[name];
    // The library calls integers and fractions alike "number", so 1 may be replaced by 1.5, but
    // not by "1" or true.
    if (!stored.is_null() && std::string_view(stored.type_name()) != value.type_name())
        throw ContentError(fmt::format("{}setting \"{}\" must be a {}", origin, name, stored.type_name()));
    stored = value;
}

// Joins the keys on the way down with dots: {"screen": {"width": 1280}} stores 1280 as
// "screen.width". Members are stored one by one, so those before a refused one stay in place.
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

// The copy is made while the lock is held, so the caller can use it freely while another thread
// calls `Set`.
Json Lookup(std::string_view name) {
    const std::lock_guard lock(TheStore().m_mutex);
    const auto found = TheStore().m_values.find(name);
    if (found == TheStore().m_values.end())
        throw ContentError(fmt::format("there is no setting \"{}\"", name));
    return found->second;
}

// `kind` must be the JSON library's own name for the type, such as "string", "number" or
// "boolean".
Json Lookup(std::string_view name, std::string_view kind) {
    Json value = Lookup(name);
    if (value.type_name() != kind)
        throw ContentError(fmt::format("setting \"{}\" is not a {}", name, kind));
    return value;
}

}  // namespace

void Load(const std::filesystem::path& file) {
    // Put in front of each message, so that an error names its file.
    const std::string origin = file.string() + ": ";
    std::ifstream stream(file);
    if (!stream)
        throw ContentError(origin + "cannot be read");
    try {
        const Json root = Json::parse(stream);
        if (!root.is_object())
            throw ContentError(origin + "must hold a JSON object");
        // A `ContentError` raised in here already carries the origin and passes the handler below,
        // which catches only the JSON library's exceptions, such as those for bad syntax.
        LoadGroup(root, "", origin);
    } catch (const Json::exception& error) {
        throw ContentError(origin + error.what());
    }
}

void Set(std::string_view name, std::string_view value) {
    // The stored kind decides how the text is read: "80" stays text for a string setting and
    // becomes a number otherwise. `Lookup` raises for an unknown name, so `Set` cannot add one.
    const bool is_text = Lookup(name).is_string();
    // Parsing without exceptions turns malformed text into a "discarded" value. Its kind matches
    // no stored one, so `Assign` reports it like any value of the wrong kind.
    Assign(std::string(name), is_text ? Json(value) : Json::parse(value, nullptr, false), "");
}

std::string Text(std::string_view name) {
    return Lookup(name, "string").get<std::string>();
}

bool Flag(std::string_view name) {
    return Lookup(name, "boolean").get<bool>();
}

int32_t Integer(std::string_view name) {
    // Going through a double loses nothing, as it holds every `int32_t` exactly.
    return Truncate(Number(name));
}

double Number(std::string_view name) {
    // Converts integers too, so a setting written as 80 reads as 80.0.
    return Lookup(name, "number").get<double>();
}

// Uses the same reading as the check on "app.version", so a text stored under that name does not
// raise here. Other texts may: "beta.1" leaves "beta", which is no number.
float VersionNumber(std::string_view version) {
    const std::optional<float> number = TryVersionNumber(version);
    if (!number)
        throw ContentError(fmt::format("the version {:?} does not begin with a number", version));
    return *number;
}

}  // namespace kavo::settings
