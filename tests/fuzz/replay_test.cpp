#include "fuzz/targets.h"
#include "game_support/game_test.h"

namespace kavo::test {
namespace {

class FuzzSeeds : public GameTest, public testing::WithParamInterface<fuzz::Target> {};

// A seed that is refused at the door would leave the fuzzer nothing to start from.
TEST_P(FuzzSeeds, AreAcceptedAndPastFindingsStayMended) {
    const auto folder = std::filesystem::path(KAVO_SOURCE_DIR "/fuzz/seeds") / GetParam().m_name;
    for (const std::filesystem::path& file : std::filesystem::directory_iterator(folder)) {
        const bool is_finding = file.filename().string().starts_with("finding-");
        EXPECT_TRUE(GetParam().m_run(files::Read(file)) || is_finding) << file;
    }
}

INSTANTIATE_TEST_SUITE_P(, FuzzSeeds, testing::ValuesIn(fuzz::kTargets),
                         [](const auto& target) { return std::string(target.param.m_name); });

}  // namespace
}  // namespace kavo::test
