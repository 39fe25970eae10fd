/*
 * Publishes small source folders into temporary output folders, checking which sources are refused
 * and what description a successful run returns.
 */
#include "tools/packer/packer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/temp_folder.h"

namespace kavo::packer {
namespace {

TEST(Packer, RefusesWhatTheClientCouldNotTellApart) {
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"ui/A.txt", "a clash with a.txt"},
        {"ui/b---c.txt", "the separator in a name"},
        {"pack.json", R"({"rules": [{"tags": ""}]})"},
        {"pack.json", R"({"version": 2})"},
    };
    for (const auto& [name, contents] : cases) {
        // New folders for each case, so that its one bad file is the only possible reason for the
        // error.
        const test::TempFolder source, output;
        source.Write("ui/a.txt", "");
        source.Write(name, contents);
        EXPECT_THROW(Publish({source.Path(), output.Path(), "http://files"}), ContentError) << contents;
    }
}

TEST(Packer, NamesTheEnvironmentInItsAddresses) {
    const test::TempFolder source, output;
    // One address ends in a slash and the other does not, yet both must come out with a single
    // slash before the path. The source is empty, hence the empty `pkg`.
    EXPECT_EQ(Publish({source.Path(), output.Path(), "http://main/", "http://backup", "num"}),
              R"({"pkg":{},"url":"http://main/res_op/pkg","url_bak":"http://backup/res_op/pkg",)"
              R"("version":"1.0.0","base_version":"1","reload_flag":0})");
}

}  // namespace
}  // namespace kavo::packer
