/*
 * Checks which errors the crash reporter lets through to its service, by moving a manual clock
 * between them and reading back the recorded calls.
 */
#include "core/crash/bugly_report_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/settings.h"
#include "base/text.h"
#include "core/json/json_object.h"
#include "platform/engine/clock.h"
#include "support/temp_folder.h"

namespace kavo::BuglyReportManager {
namespace {

std::vector<std::string> ReportAll() {
    const test::TempFolder folder;
    settings::Set("sdk.record_file", folder.Write("calls", "").native());
    // Ten calls are more than enough to empty a queue of at most six; the surplus ones must send
    // nothing.
    for (int i = 0; i < 10; ++i)
        ReportException();
    std::vector<std::string> errors;
    for (const std::string& line : SplitNonEmpty(files::Read(folder / "calls"), '\n'))
        errors.push_back(JSONObject(line)["arguments"][0].AsString());
    return errors;
}

TEST(BuglyReportManager, DampsEachTypeAndKeepsAtMostSix) {
    engine::Time::UseManualClock();
    AddException(Error("in a WebConnectionStream"));
    AddException(RangeError("first"));
    // RangeError is dropped at 25 seconds and passes at 30. TypeError passes at 25 and again at
    // 30, so a type's wait is not counted from its own last report.
    engine::Time::Advance(25);
    AddException(RangeError("damped"));
    AddException(TypeError("other"));
    engine::Time::Advance(5);
    AddException(RangeError("again"));
    AddException(TypeError("forgotten"));
    EXPECT_THAT(ReportAll(), testing::ElementsAre("RangeError: first", "TypeError: other", "RangeError: again",
                                                  "TypeError: forgotten"));

    for (const char* type : {"A", "B", "C", "D", "E", "F", "G"})
        AddException(Error(type, ""));
    EXPECT_EQ(ReportAll().size(), 6u);
}

}  // namespace
}  // namespace kavo::BuglyReportManager
