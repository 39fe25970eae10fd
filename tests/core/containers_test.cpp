/*
 * Checks the container templates through their public calls alone. Each test builds its own
 * container, so nothing passes from one test to the next. Most of the expectations fix what
 * happens at an edge: an empty queue, a full one, a dead object, a repeated key or arrays of
 * unequal length.
 */
#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/containers/bi_dictionary.h"
#include "core/containers/object_pool_new.h"
#include "core/containers/safe_queue.h"
#include "core/containers/serialization.h"

namespace kavo {
namespace {

using testing::ElementsAre;

TEST(SafeQueue, HandsOverEveryItemOnceInEachPushersOrder) {
    constexpr int kEach = 1000;
    SafeQueue<std::pair<int, int>> queue;
    const auto push_all = [&](int pusher) {
        for (int i = 0; i < kEach; ++i)
            queue.Push({pusher, i});
    };
    // Declared after the queue, the threads are joined before it is destroyed, even when a failed
    // ASSERT returns early.
    const std::jthread first(push_all, 0), second(push_all, 1);
    // next[p] is the number due from pusher p, so a lost, repeated or reordered item fails; an
    // empty queue just means another try.
    for (int next[2] = {}; next[0] + next[1] < 2 * kEach;)
        if (const auto item = queue.TryPop())
            ASSERT_EQ(item->second, next[item->first]++);
}

TEST(SafeQueue, LimitPushDropsTheNewItem) {
    SafeQueue<int> queue;
    EXPECT_TRUE(queue.LimitPush(1, 1));
    EXPECT_FALSE(queue.LimitPush(2, 1));
    EXPECT_EQ(queue.Pop(), 1);
    EXPECT_EQ(queue.Pop(), 0);

    EXPECT_FALSE(queue.LimitPush(1, 0));
    EXPECT_FALSE(queue.TryPop()) << "a limit of 0 takes nothing";
    for (int item : {1, 2, 3})
        EXPECT_TRUE(queue.LimitPush(item, 3));
    EXPECT_FALSE(queue.LimitPush(4, 3));
    for (int item : {1, 2, 3})
        EXPECT_EQ(queue.TryPop(), item);
    EXPECT_FALSE(queue.TryPop());
}

TEST(ObjectPoolNew, OrdersKeysByUseAndDropsOnlyDeadObjects) {
    ObjectPoolNew<std::string, std::shared_ptr<int>> pool(2);
    for (const char* key : {"a", "b", "c"})
        pool.AddObject(key, std::make_shared<int>(1));
    pool.AddObject("dead", nullptr);
    EXPECT_TRUE(pool.GetObject("a"));
    EXPECT_FALSE(pool.GetObject("dead"));
    pool.AddObject("b", std::make_shared<int>(2));
    // Starting from a b c dead, getting a moves it last, getting dead drops it, and adding b again
    // moves it last.
    EXPECT_THAT(pool.KeyList(), ElementsAre("c", "a", "b"));
    EXPECT_EQ(*pool["b"], 2);
    EXPECT_FALSE(pool.ContainsKey("dead"));
}

TEST(BiDictionary, KeepsBothDirections) {
    KavoGame::BiDictionary<int, std::string> map;
    map.Add(1, "x");
    EXPECT_EQ(map.GetReversed("x"), 1);
    map.Remove(1, "x");
    EXPECT_TRUE(map.empty());
    EXPECT_FALSE(map.TryGetValueReversed("x"));
}

TEST(Serialization, StoresParallelArrays) {
    using Inner = Serialization<std::string, std::string>;
    using Outer = Serialization<int32_t, Inner>;
    // Keys without a value and values without a key are dropped: 2 in the outer arrays, 9 in the
    // inner.
    const Outer read = Outer::FromJson(JSONObject(R"({"keys":[1,2],"values":[{"keys":["7"],"values":["8","9"]}]})"));
    EXPECT_EQ(read.ToJson().ToString(), R"({"keys":[1],"values":[{"keys":["7"],"values":["8"]}]})");
    EXPECT_THROW(Inner::FromJson(JSONObject(R"({"keys":["a","a"],"values":["",""]})")), RangeError);
}

}  // namespace
}  // namespace kavo
