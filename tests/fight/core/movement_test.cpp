/*
 * Walks objects through a scene frame by frame and checks where barriers, blocked cells, targets
 * and tiny steps leave them. A command or a path sets the direction, and each frame then tries one
 * step of about 0.16 units against what stands in the way. A creature may turn a blocked step into
 * a slide, while a map area just keeps pressing on. Positions are fixed point, so several results
 * are compared exactly.
 */
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "base/logic/c_algo.h"
#include "base/logic/game_stream.h"
#include "fight/core/c_map.h"
#include "fight/core/c_map_area_obj.h"
#include "fight/core/c_monster.h"
#include "fight/core/c_thing_mgr.h"
#include "fight/sync/fsp_commands.h"

namespace kavo {
namespace {

using KavoGame::Fixed;
using KavoGame::Vector2d;
namespace FixedMath = KavoGame::FixedMath;

// A creature without a monster row that enters a scene all the same.
struct Walker final : CMonster {
    using CMonster::CMonster;
    // Goes straight to the creature's version and skips the monster's, since data id 0 has no row
    // here.
    bool CreateRenderInterface() override { return CCreature::CreateRenderInterface(); }
};

// A scene without a level, with one creature walking at 5 units a second.
class Movement : public testing::Test {
protected:
    // A speed level of 500 stands for 5 units a second. The walker starts at (5, 5), level with
    // the middle of the walls the tests put up.
    Movement() {
        m_walker->SetPropNum(CREATURE_PROPID_HPMAXCUR, 100);
        m_walker->SetPropNum(CREATURE_PROPID_HPCUR, 100);
        m_walker->SetPropNum(CREATURE_PROPID_MOVESPEEDLEVEL, 500);
        m_walker->SetPos(Vector2d::FromInts(5, 5));
        m_scene->Enter(m_walker);
    }
    ~Movement() override {
        CMapMgr::Destroy();
        CThingMgr::CleanUp();
    }

    void Walk(Vector2d dir) {
        m_walker->PushCommand(std::make_shared<CmdFspLogicMove>(KavoGame::CAlgo::CalcDir(dir), MoveEnum::eFront));
    }

    // The counter rises before use and is shared with objects ticked by hand, so no frame number
    // repeats within a test.
    void Frame() { CMapMgr::EnterFrame(++m_frame); }

    std::shared_ptr<CMap> m_scene = CMapMgr::Create<CMap>(1, 1);
    std::shared_ptr<CMonster> m_walker = std::make_shared<Walker>(0, 1);
    int32_t m_frame = 0;
};

TEST_F(Movement, AMoveIntoABarrierSlidesAlongItAndThenResumes) {
    // A wall from x 9 to 11 and y 2 to 8, facing +y.
    const auto wall = std::make_shared<CMapAreaObj>(0, 7);
    wall->SetPos(Vector2d::FromInts(10, 5));
    // The sizes are half extents: 1 and 3 around (10, 5) give x 9 to 11 and y 2 to 8. Position and
    // size are set before CalcBarrier works out the barrier from them.
    wall->SetBarrierSize(FixedMath::Create(1), FixedMath::Create(3), Vector2d::up);
    wall->CalcBarrier();
    m_scene->SetPropBarrier(wall, true);

    // Walk sends this through CalcDir once more, so the equality at the end also needs a second
    // pass to leave the direction unchanged.
    const Vector2d heading = KavoGame::CAlgo::CalcDir(Vector2d::FromInts(5, 1));
    Walk(heading);
    bool slid = false;
    // Ends once the walker is two units beyond the far side of the wall; 200 frames leave ample
    // room for the detour.
    for (int32_t i = 0; i < 200 && m_walker->GetPos().x < FixedMath::Create(13); ++i) {
        Frame();
        ASSERT_FALSE(wall->IsContain(m_walker->GetPos())) << "frame " << m_frame;
        // Remembers any slide on the way, because sliding is over by the time the loop ends.
        slid = slid || m_walker->IsSliding();
    }
    EXPECT_TRUE(slid);
    EXPECT_FALSE(m_walker->IsSliding());
    EXPECT_TRUE(m_walker->IsMoving());
    EXPECT_EQ(m_walker->GetMoveDir(), heading);
    EXPECT_GE(m_walker->GetPos().x, FixedMath::Create(13));
    // A straight line rising 1 in 5 would be near y 6.6 at x 13, so a y above 8 can only come from
    // the slide.
    EXPECT_GT(m_walker->GetPos().y, FixedMath::Create(8)) << "it went round the top of the wall";
}

TEST_F(Movement, ABlockedStepMovesNothingAndWhatCannotSlideStaysPressingOn) {
    // A wall from x 9 to 11 and y 2 to 8, facing +y.
    const auto wall = std::make_shared<CMapAreaObj>(0, 7);
    wall->SetPos(Vector2d::FromInts(10, 5));
    wall->SetBarrierSize(FixedMath::Create(1), FixedMath::Create(3), Vector2d::up);
    wall->CalcBarrier();
    m_scene->SetPropBarrier(wall, true);

    // The creature turns its blocked step into a slide in that frame and stays put.
    Walk(KavoGame::CAlgo::CalcDir(Vector2d::FromInts(5, 1)));
    Vector2d before = m_walker->GetPos();
    for (int32_t i = 0; i < 100 && !m_walker->IsSliding(); ++i) {
        // Taken before each frame, so after the loop it holds the position from which the blocked
        // step was tried.
        before = m_walker->GetPos();
        Frame();
    }
    ASSERT_TRUE(m_walker->IsSliding());
    EXPECT_EQ(m_walker->GetPos(), before) << "frame " << m_frame;
    EXPECT_GT(m_walker->GetPos().x, FixedMath::Create(8)) << "it came up to the wall first";

    // A map area has no slide of its own: it stands at the wall, still moving, and tries again every frame.
    const auto crate = std::make_shared<CMapAreaObj>(0, 8);
    crate->SetPos(Vector2d::FromInts(8, 5));
    // The crate is not entered into the scene; the loop ticks it directly, and it still meets the
    // scene's barrier.
    crate->SetPaths(Vector2d::right, 0, {}, FixedMath::Create(5), false, false, 0, MoveEnum::eFront);
    std::vector<Vector2d> trail;
    for (int32_t i = 0; i < 40; ++i) {
        crate->EnterFrame(++m_frame);
        trail.push_back(crate->GetPos());
        ASSERT_FALSE(wall->IsContain(crate->GetPos())) << "frame " << m_frame;
    }
    EXPECT_GT(trail.front().x, FixedMath::Create(8)) << "free steps move it";
    // The wall is one unit away, about six steps. From then on the position must not change,
    // though the crate still counts as moving.
    EXPECT_EQ(trail[30], trail.back());
    EXPECT_GT(trail.back().x, FixedMath::Create(8) + FixedMath::Create(0.5f));
    EXPECT_TRUE(crate->IsMoving());
    EXPECT_FALSE(crate->IsSliding());
}

TEST_F(Movement, ASearchAroundABlockedPointWithoutDepthFindsNothing) {
    const auto wall = std::make_shared<CMapAreaObj>(0, 7);
    wall->SetPos(Vector2d::FromInts(10, 5));
    wall->SetBarrierSize(FixedMath::Create(1), FixedMath::Create(3), Vector2d::up);
    wall->CalcBarrier();
    m_scene->SetPropBarrier(wall, true);
    // Zero and negative depths must end the search at once. The smallest int is included because
    // counting down from it would overflow.
    for (const int32_t depth : {1, 0, -1, std::numeric_limits<int32_t>::min()}) {
        Vector2d pos = Vector2d::FromInts(10, 5);
        EXPECT_FALSE(m_scene->FindEmptyPos(pos, depth)) << depth;
        // A failed search leaves the caller's position as it was.
        EXPECT_EQ(pos, Vector2d::FromInts(10, 5));
    }
}

TEST_F(Movement, AMoveIntoABlockedCellNeverEntersIt) {
    // A 16 × 16 level with column x = 8 blocked.
    KavoGame::JGameStream stream(std::make_shared<Bytes>(Bytes(4, '\0') + Bytes(64, '\0')));
    stream.WriteInt(8);
    // Four bytes belong to each of the 16 columns, so bytes 32 to 35 are the ones that mark column
    // 8.
    for (int32_t byte = 0; byte < 64; ++byte)
        stream.WriteByte(byte / 4 == 8 ? 0x1E : 0);
    // Writing moved the stream to its end; loading has to start from the beginning again.
    stream.Seek(0);
    m_scene->m_StaticBlock.Load(stream);
    // Confirms that the bytes were read as intended, since the walk proves nothing without a
    // blocked column.
    ASSERT_TRUE(m_scene->m_StaticBlock.Isblock(8, 3));

    Walk(Vector2d::right);
    // 100 free steps would cover about 16 units, so without the block the walker would end far
    // beyond x 8.
    for (int32_t i = 0; i < 100; ++i) {
        Frame();
        ASSERT_LT(m_walker->GetPos().x, FixedMath::Create(8)) << "frame " << m_frame;
    }
    EXPECT_GT(m_walker->GetPos().x, FixedMath::Create(7));
    EXPECT_TRUE(m_walker->IsMoving()) << "it keeps pressing on";

    // Turned away, it walks off at once.
    Walk(Vector2d::left);
    Frame();
    Frame();
    EXPECT_LT(m_walker->GetPos().x, FixedMath::Create(7) + FixedMath::Create(1));
    EXPECT_EQ(m_walker->GetMoveDir(), Vector2d::left);
}

TEST_F(Movement, ATargetStopsTheMoveOneStepAfterComingWithinReach) {
    int32_t reached = 0;
    m_walker->MoveTo(Vector2d::FromInts(7, 5), {}, 0);
    m_walker->SetMoveCallBack([&reached] { ++reached; });
    // 40 frames could carry it 6.4 units, so stopping early and a single callback both show in the
    // result.
    for (int32_t i = 0; i < 40; ++i)
        Frame();
    EXPECT_EQ(reached, 1);
    EXPECT_FALSE(m_walker->IsMoving());
    // A frame's step is 5 × 65536 × 2097 >> 16 = 10485 raw (0.032 s truncated to 2097 raw): the first frame that
    // starts within 1.0 of x 7 is the eighth, from 6.12 to 6.28.
    EXPECT_EQ(m_walker->GetPos().x.Raw(), 5 * 65536 + 8 * 10485);
}

TEST_F(Movement, AStepThatRoundsToNothingStopsUnlessItsReasonKeepsIt) {
    // At a speed of 10 raw a step is 10 x 2097 >> 16, which is 0, and the move ends.
    m_walker->SetPaths(Vector2d::right, 0, {}, Fixed::FromRaw(10), false, false, 0, MoveEnum::eFront);
    Frame();
    EXPECT_FALSE(m_walker->IsMoving());
    // The same zero step with this reason keeps the move alive, as the reason is the one argument
    // that differs.
    m_walker->SetPaths(Vector2d::right, 0, {}, Fixed::FromRaw(10), false, false, CObject::kFromNoAni, MoveEnum::eFront);
    Frame();
    EXPECT_TRUE(m_walker->IsMoving());
}

}  // namespace
}  // namespace kavo
