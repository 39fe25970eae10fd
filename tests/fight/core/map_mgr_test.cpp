/*
 * Tests how the scene holder and a scene pass on frames. The holder keeps an ordinary scene and an
 * SLG scene side by side, ticks both and hands out the ordinary one first. Inside a scene, objects
 * are ticked kind by kind, while arrivals and departures wait for a safe moment. Recording scenes
 * and tickers write what happened into strings, so order can be compared directly.
 */
#include <functional>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "fight/ai/brains/c_ai_creature.h"
#include "fight/ai/skills/c_impact.h"
#include "fight/ai/skills/c_skill.h"
#include "fight/core/c_map.h"
#include "fight/core/c_object.h"

namespace kavo {
namespace {

struct Scene : CMap {
    using CMap::CMap;
    // Appends the frame number without calling the base, so the string shows just what the holder
    // passed on.
    void EnterFrame(int32_t frameIndex) override { frames += std::to_string(frameIndex); }
    bool Destroy() override {
        destroyed = true;
        return true;
    }
    std::string frames;
    bool destroyed = false;
};

// Writes its kind and uid into a shared log on each tick and runs what the test gives it.
struct Ticker : CObject {
    // The log is held by reference and shared by several tickers, so it has to outlive them.
    Ticker(EThingType kind, int64_t uid, std::string& log) : CObject(kind, uid), m_log(log) {}
    bool EnterFrame(int32_t frameIndex) override {
        m_log += std::to_string(static_cast<int32_t>(GetClassId())) + "." + std::to_string(GetId()) + " ";
        if (m_during)
            m_during();
        // With m_keep false the base is not ticked and false is returned, which asks the scene to
        // drop the object.
        return m_keep && CObject::EnterFrame(frameIndex);
    }
    std::string& m_log;
    std::function<void()> m_during;
    bool m_keep = true;
};

struct SlgScene : Scene {
    using Scene::Scene;
    // This answer is what sets the scene apart from an ordinary one; the holder keeps it beside
    // the main scene instead of replacing either.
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
    // Ending the main scene makes the SLG scene current again.
    CMapMgr::Destroy();
    EXPECT_TRUE(main->destroyed);
    EXPECT_FALSE(slg->destroyed);
    EXPECT_EQ(CMapMgr::Get(), slg);

    // The later parts' bases start empty.
    EXPECT_EQ(KavoGame::CSkill().mSkillId, -1);
    EXPECT_EQ(KavoGame::CImpact::MaxParams, 10);
    EXPECT_EQ(CAiCreature().GetCreature(), nullptr);
}

TEST(FightScenes, AFrameTicksTheKindsInOrderAndDropsItsObjectsOnlyOnceAllAreTicked) {
    const auto scene = std::make_shared<CMap>(7, 7);
    std::string log;
    const auto area = std::make_shared<Ticker>(EThingType::THINGCLASS_MAPAREA, 1, log);
    const auto first = std::make_shared<Ticker>(EThingType::THINGCLASS_MONSTER, 1, log);
    const auto leaving = std::make_shared<Ticker>(EThingType::THINGCLASS_MONSTER, 2, log);
    const auto late = std::make_shared<Ticker>(EThingType::THINGCLASS_MONSTER, 3, log);
    leaving->m_keep = false;
    // The area enters first on purpose: the log must still show the monsters, kind 2, before the
    // area, kind 5.
    for (const auto& object : {area, first, leaving})
        ASSERT_TRUE(scene->Enter(object));
    EXPECT_TRUE(scene->GetObjList(EThingType::THINGCLASS_MONSTER).empty()) << "they join at the next frame";

    bool entered = false;
    first->m_during = [&] {
        // The callback runs on every tick of this object, and the flag lets its body run once.
        if (std::exchange(entered, true))
            return;
        scene->Enter(late);
        // A script asking for tables by numbers no kind has makes them, and moves the tables of the others.
        for (int32_t kind = 100; kind < 120; ++kind)
            scene->GetObjList(static_cast<EThingType>(kind));
    };
    // Asks during the area's tick whether monster 2, which has already returned false, is still
    // listed. In frame 1 it is, since removal waits until all kinds are ticked.
    area->m_during = [&] { log += scene->GetObjList(EThingType::THINGCLASS_MONSTER).Contains(2) ? "kept " : "gone "; };
    scene->EnterFrame(1);
    EXPECT_EQ(log, "2.1 2.2 5.1 kept ");
    EXPECT_FALSE(scene->GetObjList(EThingType::THINGCLASS_MONSTER).Contains(2));

    log.clear();
    scene->EnterFrame(2);
    // Object 3 entered during frame 1 and gets its first tick here, while object 2 is gone.
    EXPECT_EQ(log, "2.1 2.3 5.1 gone ") << "entered during a frame, ticked from the next";
}

}  // namespace
}  // namespace kavo
