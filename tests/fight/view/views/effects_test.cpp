/*
 * Tests the life of effects: how long they last, where they stand on a model and how they are
 * taken down. Create returns a handle that names both the effect in its manager and the entity in
 * the entity manager, and the tests look at both sides, since one must not outlive the other.
 * Entities load over some frames, so whatever concerns an object's node or remaining time waits
 * for Loaded first.
 */
#include <gtest/gtest.h>

#include "fight/ai/skills/c_impact.h"
#include "fight/ai/skills/c_impact_logics.h"
#include "fight/ui/frame/widget.h"
#include "fight/view/views/views_fixture.h"

namespace kavo::test {
namespace {

constexpr int32_t kBlood = 330000008;
constexpr int32_t kSpark = 330000012;
// Its life in the table is 0, so it stays until destroyed and can be watched over any number of
// frames.
constexpr int32_t kTracer = 340000021;

// Inside these tests the name Effects means this class, so live effects are counted with
// m_effects.Count().
class Effects : public FightViews {
protected:
    CEffectMgr& m_effects = *CEffectMgr::CreateInstance(true);
    EntityMgr& m_entities = *EntityMgr::CreateInstance(true);

    // An effect that is already gone also reads as not loaded, so waiting on this after its end
    // never succeeds.
    bool Loaded(int32_t hid) const {
        const CEffect* effect = m_effects.GetEffect(hid);
        return effect && effect->GetEntity()->IsInited();
    }
    /// Frames of a sixtieth until the effect is gone, counted from its load.
    int32_t FramesToLive(int32_t hid) {
        EXPECT_TRUE(FrameUntil([&] { return Loaded(hid); }));
        int32_t frames = 0;
        // The cap of 1000 frames ends the loop for an effect that never goes, and the count then
        // fails the caller's check.
        while (m_effects.GetEffect(hid) && frames < 1000) {
            Frame();
            ++frames;
        }
        return frames;
    }
};

TEST_F(Effects, LiveTheirTimeFromTheirLoadAndGoInTheUpdateAfter) {
    // 1.5 s of the table, 0.5 s given, 0 given (the table's).
    const int32_t table = m_effects.Create(kBlood, Vector3(1, 0, 2), Vector3(0, 90, 0));
    // 1.5 s are 90 frames, and the effect goes in the update after, hence 91. The 0.5 s given
    // below make 30 + 1 = 31 in the same way. One frame of tolerance covers rounding.
    EXPECT_NEAR(FramesToLive(table), 91, 1);
    const int32_t given = m_effects.Create(kBlood, Vector3(0), Vector3(0), 0.5f, 2, nullptr);
    EXPECT_EQ(m_entities.GetEnity(given)->GetScale(), Vector3(2));
    EXPECT_NEAR(FramesToLive(given), 31, 1);
    // A 0 passed in means the table's life, here 1.5 s. It is a 0 in the table itself that means
    // no end.
    const int32_t zero = m_effects.Create(kBlood, Vector3(0), Vector3(0), 0, 1, nullptr);
    EXPECT_NEAR(FramesToLive(zero), 91, 1);

    const int32_t permanent = m_effects.Create(kTracer, Vector3(0), Vector3(0));
    ASSERT_TRUE(FrameUntil([&] { return Loaded(permanent); }));
    EXPECT_EQ(m_entities.GetEnity(permanent)->GetObject()->Layer(), 10);
    Frames(300);
    EXPECT_TRUE(m_effects.GetEffect(permanent)) << "a life of 0 lasts until it is destroyed";
    // Covers the zero handle, an unknown one and the same one twice; none of them may do harm.
    for (const int32_t hid : {0, 4242, permanent, permanent})
        m_effects.Destroy(hid);
    EXPECT_EQ(m_effects.Count(), 0);
    EXPECT_FALSE(m_entities.GetEnity(permanent));
}

TEST_F(Effects, APanelTakesAnEffectDownByItsHandle) {
    const int32_t hid = m_effects.Create(kTracer, Vector3(0), Vector3(0));
    ASSERT_TRUE(FrameUntil([&] { return Loaded(hid); }));
    KavoGame::Widget::DestoryEffect(hid);
    KavoGame::Widget::DestoryEffect(0);
    EXPECT_FALSE(m_effects.GetEffect(hid));
    EXPECT_FALSE(m_entities.GetEnity(hid));
}

TEST_F(Effects, MissingRowsAndResourcesMakeNothing) {
    EXPECT_EQ(m_effects.Create(0, Vector3(0), Vector3(0)), 0);
    EXPECT_EQ(m_effects.Create(4242, Vector3(0), Vector3(0)), 0);
    EXPECT_EQ(m_effects.Create(4242, nullptr, "hit", nullptr, 1), 0);
    EXPECT_TRUE(m_log.Contains("找不到特效4242"));
    // This row exists, so it is the null model that makes the call return 0.
    EXPECT_EQ(m_effects.CreateByCreaturePos(kSpark, nullptr, 1, nullptr), 0);
    EXPECT_EQ(m_effects.Count(), 0);
}

TEST_F(Effects, OnAModelTheyStandOnItsBoneOrAtItAndFollowItsFeetOrHead) {
    ASSERT_TRUE(Start());
    const std::shared_ptr<CMasterPlayer> hero = LoadedHero();
    const std::shared_ptr<BattleEntity> model = ModelOf(*hero);
    model->m_headPos = 2;
    const int32_t onBone = m_effects.Create(kSpark, model, "hit", nullptr, 3);
    const int32_t nowhere = m_effects.Create(kSpark, model, "no such bone", nullptr, 1);
    // The bind type 1 follows the feet and 2 the head, which is m_headPos above them, here 2.
    const int32_t feet = m_effects.CreateByCreaturePos(kTracer, model, 1, nullptr);
    const int32_t head = m_effects.CreateByCreaturePos(kTracer, model, 2, nullptr);
    ASSERT_TRUE(FrameUntil([&] { return Loaded(onBone) && Loaded(nowhere) && Loaded(feet) && Loaded(head); }));
    const auto object = [&](int32_t hid) { return m_effects.GetEffect(hid)->GetEntity()->GetObject(); };
    EXPECT_EQ(object(onBone)->Parent(), model->GetBone("hit"));
    EXPECT_EQ(object(onBone)->LocalScale(), Vector3(3));
    EXPECT_FALSE(object(nowhere)->Parent()) << "a bone the model lacks puts it at the model";

    model->SetPos(model->GetPos() + Vector3(3, 0, 1));
    Frame();
    EXPECT_EQ(object(feet)->Position(), model->GetPos());
    EXPECT_EQ(object(head)->Position(), model->GetPos() + Vector3(0, 2, 0));

    // Hidden with the model, as its bound objects are.
    model->SetShow(false, true);
    EXPECT_FALSE(m_effects.GetEffect(onBone)->GetEntity()->GetActive());
}

TEST_F(Effects, EachIntervalOfAPropertyChangeOrAHealMarksTheHoldersModel) {
    ASSERT_TRUE(Start());
    const std::shared_ptr<CMasterPlayer> hero = LoadedHero();
    KavoGame::CImpact impact;
    // A mode that changes no property: only the mark is left to see.
    impact.SetCustomParams({0, 2, 0, 0});
    const int32_t before = m_effects.Count();
    // The logic objects are temporaries: what they need comes in with the impact and its holder.
    KavoGame::CImpact015().OnIntervalOver(impact, *hero);
    KavoGame::CImpact020().OnIntervalOver(impact, *hero);
    EXPECT_EQ(m_effects.Count(), before + 2) << "only the mark's row is in the table";

    CMonster unseen(0, 99);
    KavoGame::CImpact015().OnIntervalOver(impact, unseen);
    EXPECT_EQ(m_effects.Count(), before + 2) << "a holder without a model shows nothing";
}

TEST_F(Effects, TheTearDownTakesEveryEffectDown) {
    const int32_t first = m_effects.Create(kBlood, Vector3(0), Vector3(0));
    const int32_t second = m_effects.Create(kTracer, Vector3(0), Vector3(0));
    ASSERT_TRUE(FrameUntil([&] { return Loaded(first) && Loaded(second); }));
    // Counted once both are loaded, so the difference of two is these effects alone.
    const size_t live = m_entities.GetEntitysNum();
    m_effects.Destroy();
    EXPECT_EQ(m_effects.Count(), 0);
    EXPECT_EQ(m_entities.GetEntitysNum(), live - 2) << "their entities are returned, not left in the scene";
    EXPECT_FALSE(m_entities.GetEnity(first));
    EXPECT_EQ(m_entities.CachedCount(kFlash), 2u);
}

}  // namespace
}  // namespace kavo::test
