#pragma once

#include <string>
#include <string_view>

#include "platform/engine/routine.h"

/// Where the developer menu starts and stops an automated test run. No test driver is linked, so there never is one.
namespace kavo::AutoTest {

inline void StartTest(std::string_view /*testId*/, std::string_view /*version*/) {}
inline void StopTest() {}

/// Empty while no test runs.
inline std::string GetTestId() {
    return {};
}

inline Routine RequestRecordUpload() {
    co_return;
}
inline Routine RequestExecuteUpload() {
    co_return;
}

}  // namespace kavo::AutoTest
