/*
 * Rents and returns small Shell objects through the static ObjectPool and checks its counters, the
 * tracer's statistics and the error log. The asserted counts are absolute, so each test relies on
 * starting with an empty pool and a rent count of zero. SizedShells is both factory and filter:
 * the pool asks Find about pooled objects and calls Create when none fits.
 */
#include "fight/core/object_pool.h"

#include "support/engine_test.h"

namespace kavo::KavoGame {
namespace {

struct FightPool : test::EngineTest {};

struct Shell {
    int32_t size = 0;
};

struct SizedShells : ObjectPool<Shell>::IObject {
    std::shared_ptr<Shell> Create() override { return std::make_shared<Shell>(Shell{wanted}); }
    bool Find(const std::shared_ptr<Shell>& candidate) override { return candidate->size == wanted; }
    int32_t wanted = 0;
};

TEST_F(FightPool, HandsBackReturnedObjectsAndKeepsEachOnce) {
    const auto first = ObjectPool<Shell>::Rent();
    const auto second = ObjectPool<Shell>::Rent();
    EXPECT_NE(first, second);
    EXPECT_EQ(ObjectPool<Shell>::RentCount(), 2);
    ObjectPool<Shell>::Return(first);
    ObjectPool<Shell>::Return(first);
    EXPECT_EQ(ObjectPool<Shell>::PooledCount(), 1);
    EXPECT_EQ(ObjectPool<Shell>::RentCount(), 1) << "a refused return counts nothing";
    EXPECT_EQ(ObjectPool<Shell>::Rent(), first);

    SizedShells custom;
    custom.wanted = 3;
    // `first` is out again and the pool is empty, so this rent can only be met by Create, which
    // builds a shell of size 3.
    const auto made = ObjectPool<Shell>::Rent(&custom);
    EXPECT_EQ(made->size, 3);
    ObjectPool<Shell>::Return(second);
    ObjectPool<Shell>::Return(made);
    EXPECT_EQ(ObjectPool<Shell>::Rent(&custom), made) << "the first pooled object that the finder accepts";

    const auto stats = ObjectPoolTracer::Find("kavo::KavoGame::(anonymous namespace)::Shell");
    ASSERT_TRUE(stats.has_value());
    // Three returns were accepted so far, yet 1 is expected: the last rent took `made` out and
    // left only `second` in the pool.
    EXPECT_EQ(stats->ReturnCount(), 1);
    EXPECT_EQ(stats->RentCount(), ObjectPool<Shell>::RentCount());
    EXPECT_TRUE(m_log.Errors().empty());
}

TEST_F(FightPool, WarnsWithTheCountWhenMoreThan1023AreOutAndLogsANullReturn) {
    std::vector<std::shared_ptr<Shell>> out;
    // 1024 is the first count above 1023, and ElementsAre demands that the whole loop logs exactly
    // one error.
    for (int32_t i = 0; i < 1024; ++i)
        out.push_back(ObjectPool<Shell>::Rent());
    EXPECT_THAT(m_log.Errors(),
                testing::ElementsAre("LogType： Error [E]ObjectPool::Possible GC Alloc in "
                                     "ObjectPool<kavo::KavoGame::(anonymous namespace)::Shell>! Count=1024"));
    EXPECT_EQ(ObjectPool<Shell>::RentCount(), 1) << "the warning starts the count again";

    ObjectPool<Shell>::Return(nullptr);
    EXPECT_THAT(m_log.Errors().back(), testing::HasSubstr("Returning Null object in ObjectPoolkavo::KavoGame::"));
    for (const auto& shell : out)
        ObjectPool<Shell>::Return(shell);
    EXPECT_EQ(ObjectPool<Shell>::PooledCount(), 1024);
    ObjectPool<Shell>::Return(std::make_shared<Shell>());
    EXPECT_EQ(ObjectPool<Shell>::PooledCount(), 1024) << "a full pool keeps no more";
}

}  // namespace
}  // namespace kavo::KavoGame
