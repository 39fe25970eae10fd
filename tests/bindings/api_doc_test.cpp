#include "game_support/game_test.h"
#include "tools/apidoc/apidoc.h"

namespace kavo::test {
namespace {

using ScriptApiDoc = GameTest;

TEST_F(ScriptApiDoc, ListsWhatIsBound) {
    EXPECT_TRUE(files::TryRead(KAVO_SOURCE_DIR "/docs/script-api.md") == apidoc::Describe(script::Bindings()))
        << "docs/script-api.md is stale: run scripts/update-api-doc";
}

}  // namespace
}  // namespace kavo::test
