/*
 * Runs the selected tests, giving each a process of its own when there are several. The parent
 * goes through the list in a listener, starts this same program once per test with a filter for
 * it, and exits with the combined result before GoogleTest runs any test itself.
 */
#include <cstdio>
#include <string>

#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/settings.h"

namespace {

/// The client's state is process-wide, so when several tests are selected each is run in a new process.
class OneTestPerProcess : public testing::EmptyTestEventListener {
    void OnTestProgramStart(const testing::UnitTest& all) override {
        // A child has one test selected, so it returns here and runs it normally. Without this,
        // children would go on starting children.
        if (all.test_to_run_count() <= 1)
            return;
        int failed = 0;
        for (int i = 0; i < all.total_test_suite_count(); ++i) {
            const testing::TestSuite& suite = *all.GetTestSuite(i);
            for (int j = 0; j < suite.total_test_count(); ++j)
                if (suite.GetTestInfo(j)->should_run())
                    failed += !Passes(*suite.GetTestInfo(j));
        }
        std::printf("%d passed, %d failed\n", all.test_to_run_count() - failed, failed);
        // _exit does not flush the standard streams, so the summary could be lost without this.
        std::fflush(stdout);
        _exit(failed > 0);
    }

    static bool Passes(const testing::TestInfo& test) {
        std::string program = "/proc/self/exe";
        std::string filter = std::string("--gtest_filter=") + test.test_suite_name() + "." + test.name();
        char* arguments[] = {program.data(), filter.data(), nullptr};
        pid_t child = 0;
        int status = 0;
        return posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments, environ) == 0 &&
               waitpid(child, &status, 0) == child && status == 0;
    }
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    kavo::settings::Load(KAVO_SOURCE_DIR "/content/settings.json");
    // The listener list takes ownership and deletes the object, hence the release.
    testing::UnitTest::GetInstance()->listeners().Append(std::make_unique<OneTestPerProcess>().release());
    return RUN_ALL_TESTS();
}
