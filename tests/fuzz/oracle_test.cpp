#include <stdexcept>

#include "base/delegate.h"
#include "fuzz/targets.h"
#include "game_support/game_test.h"

namespace kavo::test {
namespace {

class ScriptOracle : public GameTest {
protected:
    // Calls planted for the oracle to judge. The script target reads the registry once, at its first input.
    ScriptOracle() {
        script::Bindings()
            .Namespace("Planted")
            .Static("RefuseFirst", [] { throw Error("refused before anything changed"); })
            .Static("LeaveANode",
                    [] {
                        Node::Create("half-made");
                        throw Error("refused after making a node");
                    })
            .Static("MoveTheStage",
                    [] {
                        Node::FindInScene("stage")->SetLocalPosition({1, 2, 3});
                        throw Error("refused after moving the stage");
                    })
            .Static("FillThenRefuse", [](const Delegate<void()>& fill) {
                Node::Create("filled");
                fill();
                throw Error("refused after the fill");
            });
    }

    /// What the oracle found in the input, or nothing.
    static std::string Finding(std::string_view input) {
        try {
            fuzz::Script(input);
            return {};
        } catch (const std::logic_error& finding) {
            return finding.what();
        }
    }
};

TEST_F(ScriptOracle, ACallThatRaisesAndLeavesStateBehindIsAFindingThatNamesItAndWhatChanged) {
    const struct {
        std::string_view input;
        std::vector<std::string_view> named;
    } kCases[] = {
        {"static Planted RefuseFirst", {}},
        {"static Planted LeaveANode", {"static Planted LeaveANode raised", "refused after making a node", "half-made"}},
        {"static Planted MoveTheStage", {"static Planted MoveTheStage raised", "stage|", "(0 0 0)", "(1 2 3)"}},
        // Its own callback did nothing, so what changed is the call's.
        {"static Planted FillThenRefuse fn", {"static Planted FillThenRefuse raised", "filled"}},
        // A callback of the input that raises may stop a call halfway through what it changes.
        {"static Planted FillThenRefuse raise", {}},
    };
    for (const auto& [input, named] : kCases) {
        const std::string finding = Finding(input);
        EXPECT_EQ(finding.empty(), named.empty()) << input << ": " << finding;
        for (const std::string_view text : named)
            EXPECT_THAT(finding, testing::HasSubstr(text)) << input;
    }
    EXPECT_TRUE(fuzz::Script("static Planted RefuseFirst")) << "the scene was put back after each finding";
}

}  // namespace
}  // namespace kavo::test
