/*
 * Checks that a setting refuses a value it cannot use and names itself and its limits in the
 * message. One test goes through every setting in the default file, using Flatten to list them and
 * Nested to build a settings file that holds one wrong value. The other walks a table of single
 * values. Both work on settings that no object here holds, so each loads the default file first,
 * and Refusal turns the raised error into text to compare.
 */
#include "base/settings.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "base/error.h"
#include "base/files.h"
#include "support/temp_folder.h"

namespace kavo::test {
namespace {

using Json = nlohmann::json;
using testing::HasSubstr;

// KAVO_SOURCE_DIR has to be a string literal, as it is joined to the rest of the path when
// compiled.
const std::filesystem::path kDefaults = KAVO_SOURCE_DIR "/content/settings.json";

/// Every setting by its dotted name, with its default.
void Flatten(const Json& group, const std::string& prefix, std::vector<std::pair<std::string, Json>>& settings) {
    // Goes down through nested groups and carries the dotted prefix along: platform inside device
    // is listed as device.platform. Whatever is not an object counts as a setting, and an empty
    // group adds nothing.
    for (const auto& member : group.items()) {
        if (member.value().is_object())
            Flatten(member.value(), prefix + member.key() + ".", settings);
        else
            settings.emplace_back(prefix + member.key(), member.value());
    }
}

std::vector<std::pair<std::string, Json>> AllSettings() {
    std::vector<std::pair<std::string, Json>> settings;
    Flatten(Json::parse(files::Read(kDefaults)), "", settings);
    return settings;
}

/// The message of the `ContentError` that `work` raises, or empty.
template <class Work>
std::string Refusal(Work&& work) {
    // Other kinds of error pass through and fail the test, so a crash in the settings code is not
    // taken for a refusal.
    try {
        work();
    } catch (const ContentError& error) {
        return error.what();
    }
    return "";
}

/// `{"device": {"platform": value}}` for "device.platform".
Json Nested(const std::string& name, Json value) {
    // The pointer moves down one group for each dot, and indexing creates the group if it is not
    // there. For device.platform the dot is at 6, so the loop enters device and then finds no
    // further dot. The last part starts after the last dot. A name without one is used whole, as
    // npos + 1 wraps round to 0.
    Json root = Json::object();
    Json* level = &root;
    for (size_t start = 0, dot; (dot = name.find('.', start)) != std::string::npos; start = dot + 1)
        level = &(*level)[name.substr(start, dot - start)];
    (*level)[name.substr(name.rfind('.') + 1)] = std::move(value);
    return root;
}

// The list of settings comes from the default file itself, so a setting added there is tested
// without a change here.
TEST(Settings, AValueOfAnotherKindIsRefusedByTheSettingsName) {
    settings::Load(kDefaults);
    const TempFolder folder;
    for (const auto& [name, default_value] : AllSettings()) {
        // The quotes make the match cover the full name, so a longer name that contains this one
        // does not pass.
        const std::string quoted = "\"" + name + "\"";
        // From a later settings file, each kind of setting meets one of another kind.
        const Json wrong = default_value.is_string() ? Json(5) : Json("5");
        // The file holds this one setting, so a refusal can come from no other. It is written anew
        // on each round.
        folder.Write("settings.json", Nested(name, wrong).dump());
        EXPECT_THAT(Refusal([&] { settings::Load(folder.Path() / "settings.json"); }), HasSubstr(quoted)) << name;
        // From the command line, where any text is a text.
        if (!default_value.is_string())
            EXPECT_THAT(Refusal([&] { settings::Set(name, default_value.is_boolean() ? "1" : "abc"); }),
                        HasSubstr(quoted))
                << name;
    }
}

// An empty refusal text marks an allowed value. Pairs of rows stand on both sides of a limit, such
// as 4294967295 and 4294967296 for net.crc_seed. For app.version the part before the last dot is
// what must be a number: 2.5.17 leaves 2.5, x.1 leaves x, and 3 has no dot and is taken as it
// stands.
TEST(Settings, AValueOutsideWhatTheSettingAllowsIsRefusedWithWhatItAllows) {
    settings::Load(kDefaults);
    struct Case {
        const char* m_name;
        const char* m_value;
        /// Empty when the value is allowed.
        const char* m_refusal;
    };
    const Case cases[] = {
        {"app.version", "abc", "must be a version whose part before the last dot is a number"},
        {"app.version", "", "must be a version"},
        {"app.version", "x.1", "must be a version"},
        {"app.version", "2.5.17", ""},
        {"app.version", "3", ""},
        // The version's number is read as a float, so one that only a double holds is refused.
        {"app.version", "1e39.0", "must be a version"},
        {"app.version", "3e38.0", ""},
        {"screen.width", "15", "must be a whole number from 16 to 8192"},
        {"screen.width", "100.5", "must be a whole number from 16 to 8192"},
        {"screen.height", "8193", "must be a whole number from 16 to 8192"},
        {"screen.height", "16", ""},
        {"screen.drag_threshold", "-1", "must be a number from 0 to 8192"},
        {"screen.drag_threshold", "2.5", ""},
        {"device.platform", "Plan9", "must be one of Android, IPhone, Windows, Mac, Linux"},
        {"device.platform", "android", "must be one of"},
        {"device.platform", "Linux", ""},
        {"device.reachability", "Wifi", "must be one of NotReachable, MobileData, LocalNetwork"},
        {"device.reachability", "MobileData", ""},
        {"sdk.analytics_status", "Broken", "must be one of Available, Disabled, Missing, NeedsUpdate"},
        {"sdk.analytics_status", "NeedsUpdate", ""},
        {"cipher.file_password", "short", "must be 8 characters long"},
        {"cipher.file_password", "12345678", ""},
        {"cipher.coder_key", "", "must not be empty"},
        {"cipher.coder_key", "k", ""},
        {"sdk.record_file", "/proc/nope/x", "names a file that cannot be written"},
        {"sdk.record_file", "/", "names a file that cannot be written"},
        {"sdk.record_file", "", ""},
        {"device.android_api_level", "-1", "must be a whole number from 0 to 2147483647"},
        {"device.cpu_count", "0", "must be a whole number from 1 to 2147483647"},
        {"device.cpu_mhz", "1e10", "must be a whole number from 0 to 2147483647"},
        {"device.memory_mb", "0.5", "must be a whole number"},
        {"device.graphics_memory_mb", "-4096", "must be a whole number"},
        {"net.crc_seed", "4294967296", "must be a whole number from 0 to 4294967295"},
        {"net.crc_seed", "4294967295", ""},
        {"net.udp_log_port", "65536", "must be a whole number from 0 to 65535"},
        {"net.udp_log_port", "0", ""},
    };
    for (const auto& [name, value, refusal] : cases) {
        // Set takes the value as text. An allowed value stays set for the rows after it.
        const std::string refused = Refusal([&] { settings::Set(name, value); });
        if (*refusal)
            EXPECT_THAT(refused, HasSubstr(fmt::format("setting \"{}\" {}", name, refusal))) << value;
        else
            EXPECT_EQ(refused, "") << name << "=" << value;
    }
}

}  // namespace
}  // namespace kavo::test
