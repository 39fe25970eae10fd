/*
 * Feeds a CAiMasterPlayer bound to a CMasterPlayer the stage events of map 3 and checks what comes
 * out: the forced position, the allowed skills and the status index on the brain, the facing on
 * the hero. One brain goes through the whole test, so each event acts on the status that the one
 * before it left.
 */
#include <gtest/gtest.h>

#include "base/logic/custom_math.h"
#include "fight/ai/brains/c_ai_master_player.h"
#include "fight/core/c_logic_mgr.h"
#include "fight/core/c_map.h"
#include "fight/core/c_player.h"
#include "fight/sync/game_server_manager.h"
#include "game_support/game_test.h"

namespace kavo::test {
namespace {

using KavoGame::Vector2d;
using KavoGame::CustomMath::GetCos;
using KavoGame::CustomMath::GetSin;

using TutorialBrain = GameTest;

// The tutorial's scene 3 steers the user's hero from the brain's own tables, one status per stage event.
TEST_F(TutorialBrain, ItsEventsSetTheForcedPositionFacingAndAllowedSkillsOfTheirStatus) {
    CLogicMgr::CreateInstance(false)->Init();
    CMapMgr::Create<CMap>(3, 3);
    const auto hero = std::make_shared<CMasterPlayer>(0);
    const auto brain = std::make_shared<CAiMasterPlayer>();
    brain->SetCreature(*hero);
    brain->Init();
    hero->SetPropNum(CREATURE_PROPID_HPMAXCUR, 100);
    hero->SetPropNum(CREATURE_PROPID_HPCUR, 100);
    EXPECT_EQ(brain->GetForceMoveToPos(), Vector2d::FromInts(101, 166)) << "the opening walk";

    struct Step {
        int32_t event;
        Vector2d forced;
        int32_t facing;
        std::vector<int32_t> skills;
    };
    // The events run 300001, 300003, 300005, 300004, which is not the order of their numbers;
    // after the last of them the status index has to be 5.
    for (const Step& step : {Step{300001, Vector2d::FromInts(104, 154), -130, {}},
                             Step{300003, Vector2d::FromInts(104, 154), -130, {1000011}},
                             Step{300005, Vector2d::FromInts(104, 154), 97, {1000011}},
                             Step{300004, Vector2d::FromInts(102, 150), 135, {1000011}}}) {
        brain->ListenEvent(FGEventArg(step.event));
        EXPECT_EQ(brain->GetForceMoveToPos(), step.forced) << step.event << ": fractions dropped";
        // Sine goes to x and cosine to y, so a facing of 0 would look along +y.
        EXPECT_EQ(hero->GetDir(), Vector2d(GetSin(step.facing), GetCos(step.facing))) << step.event;
        EXPECT_EQ(brain->GetCanUseSkills(), step.skills) << step.event;
    }
    EXPECT_EQ(brain->GetAiStatusIndex(), 5);

    // This event comes last because it leaves the fight paused.
    brain->ListenEvent(FGEventArg(300002));
    EXPECT_TRUE(GameServerManager::Instance()->IsPaused()) << "the energy event pauses the fight";
    EXPECT_EQ(hero->GetPropNum(CREATURE_PROPID_ENERGY), 1000);
    CMapMgr::Destroy();
}

}  // namespace
}  // namespace kavo::test
