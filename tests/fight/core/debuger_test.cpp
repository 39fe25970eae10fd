/*
 * Checks the text the fight log writes, the way nodes are shown and hidden through their scale,
 * and the joining of numbers into a string.
 */
#include "fight/core/debuger.h"

#include "fight/view/override_function.h"
#include "support/engine_test.h"

namespace kavo::KavoGame {
namespace {

struct FightLog : test::EngineTest {};

TEST_F(FightLog, WritesTypeTagAndFilledTextInOneLine) {
    Debuger::LogError("ClientInit", "load {0} of {1}", {3, "x"});
    // Without arguments the text is not treated as a pattern, so its braces survive.
    Debuger::LogInfo("Csv", "plain {braces} stay when nothing fills them");
    Debuger::LogWarning("just this");
    EXPECT_THAT(m_log.Lines(),
                testing::ElementsAre("LogType： Error [E]ClientInit::load 3 of x",
                                     "LogType： Log [I]Csv::plain {braces} stay when nothing fills them", "just this"));
    EXPECT_THAT(m_log.Errors(), testing::ElementsAre("LogType： Error [E]ClientInit::load 3 of x"));
}

TEST_F(FightLog, ShowsAndHidesByScaleWithoutDeactivating) {
    const Ref<Node> panel = Build(R"({"name": "panel", "active": false})");
    // The panel starts inactive and hiding leaves it so, setting just the scale to 0.
    OverrideFunction::SetActiveNew(panel, false);
    EXPECT_FALSE(panel->ActiveSelf());
    EXPECT_EQ(panel->LocalScale(), Vector3(0));
    EXPECT_FALSE(OverrideFunction::ActiveSelfNew(panel));
    OverrideFunction::SetActiveNew(panel, true);
    EXPECT_TRUE(panel->ActiveSelf());
    EXPECT_TRUE(OverrideFunction::ActiveSelfNew(panel));
    // One axis at 0.5 is enough for the panel to count as hidden, although the node itself is
    // still active.
    panel->SetLocalScale({1, 0.5f, 1});
    EXPECT_FALSE(OverrideFunction::ActiveSelfNew(panel));
    EXPECT_EQ(FightGameExtension::ToArrayString({1, -2, 3}, ";"), "1;-2;3");
    EXPECT_EQ(FightGameExtension::ToArrayString({}, ";"), "");
}

}  // namespace
}  // namespace kavo::KavoGame
