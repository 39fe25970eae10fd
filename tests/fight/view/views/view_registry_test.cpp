/*
 * Tests the view registry, a lone view and the motion smoothing against the real managers. Probe
 * views write each call into a log shared by the test, so that the order of updates and
 * destructions can be compared as one list. The registry and the entity manager are singletons
 * reached through CreateInstance(true), and the first test therefore ends by emptying the
 * registry. The motion test needs no registry and calls `_UpdateMove` directly.
 */
#include <gtest/gtest.h>

#include "fight/sync/fsp_commands.h"
#include "fight/view/entities/entity_mgr.h"
#include "fight/view/views/c_view_object_mgr.h"

namespace kavo::test {
namespace {

/// A view that notes its updates and its destruction, and may register another during its update.
struct Probe final : CViewObject {
    // The log is borrowed and must outlive the probe, which still writes to it when it is
    // destroyed.
    Probe(std::string name, std::vector<std::string>& log) : m_name(std::move(name)), m_log(&log) {}

    bool Update(float fTime, float fdTime) override {
        m_log->push_back("update " + m_name);
        // The exchange empties `m_spawn` before Add runs, so a later update of this probe adds
        // nothing.
        if (m_spawn)
            CViewObjectMgr::CreateInstance(true)->Add(std::exchange(m_spawn, nullptr));
        // The base result is passed on unchanged, so the probe ends as a plain view would.
        return CViewObject::Update(fTime, fdTime);
    }
    void Destroy() override {
        m_log->push_back("destroy " + m_name);
        CViewObject::Destroy();
    }

    std::string m_name;
    std::vector<std::string>* m_log;
    std::shared_ptr<CViewBase> m_spawn;
};

TEST(ViewRegistry, DestroysTheFinishedViewsAfterThePassLastFoundFirst) {
    CViewObjectMgr& views = *CViewObjectMgr::CreateInstance(true);
    std::vector<std::string> log;
    const auto a = std::make_shared<Probe>("a", log);
    const auto b = std::make_shared<Probe>("b", log);
    const auto c = std::make_shared<Probe>("c", log);
    // `a` comes twice, but its second Add must leave three entries.
    for (const auto& view : {a, b, c, a})
        views.Add(view);
    ASSERT_EQ(views.GetList().size(), 3u) << "a view stands once";
    a->m_spawn = std::make_shared<Probe>("d", log);
    a->DoCmd(CmdFspMtBaseDestory{});
    c->DoCmd(CmdFspMtBaseDestory{});
    // `d` joins while `a` is updating and still gets its update in this pass. `a` and `c` are
    // destroyed only after it, from the back of the list, which leaves `b` and `d`.
    views.Update(0, 0.016f);
    EXPECT_EQ(log,
              (std::vector<std::string>{"update a", "update b", "update c", "update d", "destroy c", "destroy a"}));
    EXPECT_EQ(views.GetList().size(), 2u);

    log.clear();
    views.Destroy();
    // Emptying the registry goes front to back, the reverse of the order after a pass.
    EXPECT_EQ(log, (std::vector<std::string>{"destroy b", "destroy d"}));
    EXPECT_TRUE(views.GetList().empty());
}

TEST(ViewRegistry, EntityIndexesOutsideTheListReachNothing) {
    EntityMgr::CreateInstance(true);
    CViewObject view;
    view.AddEnt(7);
    view.AddEnt(7);
    EXPECT_EQ(view.m_listEnt.size(), 1u);
    // With one handle listed, 0 is the sole valid index; 1 is the first past the end.
    for (const int32_t index : {-2, -1, 1, 5}) {
        EXPECT_FALSE(view.GetEnt(index)) << index;
        view.RemoveEnt(index);
    }
    EXPECT_FALSE(view.GetEnt(0)) << "a handle the entity manager does not know";
    view.Destroy();
    EXPECT_TRUE(view.m_listEnt.empty());

    view.DoCmd(CmdFspMtBaseDestory{});
    view.AddMoveInfo({});
    view.SetSpeed(4, 0, false);
    EXPECT_EQ(view.GetSpeed(0), 0) << "no speed once the view was told to go";
    EXPECT_EQ(view.GetDir(3), Vector3(0));
    // A missing index gives a zero direction but raises for a position.
    EXPECT_THROW(view.GetPos(3), Error);
}

/// Where one render frame of `dt` seconds puts an entity that stands at `current`, for a segment at `logic`
/// moving along +x at `speed`.
struct Move {
    float current;
    float speed;
    float dt;
    // The logic frame of the last correction; 0 equals the present frame, which forbids a jump.
    int32_t blocked;
    // Drift counts after the predicted step: 0.3 + 0.1 is 0.4, or 1.25 steps of 0.32, so the step
    // shrinks to 0.075 and ends at 0.375.
    float expected;
    const char* why;
};

TEST(ViewMotion, SmoothsTheLogicStepsAndSteersOrJumpsBackWhenItDrifts) {
    // At 10 units a second one logic step is 0.32 units; frame 0 is the present logic frame.
    const Move moves[] = {
        {0, 10, 0.01f, 0, 0.1f, "close to the logic: the prediction"},
        {0.3f, 10, 0.01f, 0, 0.3f + 0.1f * 0.75f, "1.25 steps ahead: slowed by a quarter"},
        {-0.74f, 10, 0.01f, 0, -0.74f + 0.1f * 1.3f, "2 steps behind: hurried by 0.3 at most"},
        {3, 10, 0.01f, 0, 3, "far off in the frame of its last correction: holds"},
        {3, 10, 0.01f, 5, 0, "far off later: jumps to the logic"},
        {0.2f, 0, 0.01f, 5, 0, "standing: only ever jumps"},
    };
    for (const Move& m : moves) {
        auto info = std::make_shared<EntityBaseInfo>();
        info->m_vPos = Vector3(m.current, 0, 0);
        NewEntity entity(1, nullptr, eEntityType::eNone, info);
        CViewObject view;
        MtBaseMoveInfo segment;
        segment.m_dir = Vector3(1, 0, 0);
        segment.m_speed = m.speed;
        segment.FrameBlockIndex = m.blocked;
        const Vector3 placed = view._UpdateMove(0, m.dt, entity, segment);
        EXPECT_NEAR(placed.x, m.expected, 1e-5) << m.why;
        // The entity itself must have moved, not just the returned position.
        EXPECT_EQ(entity.GetPos(), placed) << m.why;
    }
}

}  // namespace
}  // namespace kavo::test
