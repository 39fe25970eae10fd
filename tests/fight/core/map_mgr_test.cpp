#include <gtest/gtest.h>

#include "fight/ai/brains/c_ai_creature.h"
#include "fight/ai/skills/c_impact.h"
#include "fight/ai/skills/c_skill.h"
#include "fight/core/c_map.h"

namespace kavo {
namespace {

struct Scene : CMap {
    using CMap::CMap;
    void EnterFrame(int32_t frameIndex) override { frames += std::to_string(frameIndex); }
    bool Destroy() override {
        destroyed = true;
        return true;
    }
    std::string frames;
    bool destroyed = false;
};

struct SlgScene : Scene {
    using Scene::Scene;
    bool IsSlgMap() const override { return true; }
};

TEST(FightScenes, TheHolderTicksBothScenesAndEndsOnlyTheMainOne) {
    EXPECT_EQ(CMapMgr::Get(), nullptr);
    const auto slg = CMapMgr::Create<SlgScene>(101, 101);
    EXPECT_EQ(CMapMgr::Get(), slg);
    const auto main = CMapMgr::Create<Scene>(7, 7);
    EXPECT_EQ(CMapMgr::Get(), main);
    EXPECT_EQ(main->GetSceneId(), 7);
    CMapMgr::EnterFrame(3);
    EXPECT_EQ(main->frames, "3");
    EXPECT_EQ(slg->frames, "3");
    CMapMgr::Destroy();
    EXPECT_TRUE(main->destroyed);
    EXPECT_FALSE(slg->destroyed);
    EXPECT_EQ(CMapMgr::Get(), slg);

    // The later parts' bases start empty.
    EXPECT_EQ(KavoGame::CSkill().mSkillId, -1);
    EXPECT_EQ(KavoGame::CImpact::MaxParams, 10);
    EXPECT_EQ(CAiCreature().GetCreature(), nullptr);
}

}  // namespace
}  // namespace kavo
