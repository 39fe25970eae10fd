/*
 * Checks the pools behind the loaders: the typed pools of ResMgr, the general ObjectPool,
 * ObjInstantian, which lays out reusable items, and GameObjectPool. The first two drop what was
 * used longest ago once they are over capacity, but skip what is in use or refused, and treat the
 * objects of one bundle as a unit. Place and Add feed them, and the recorded deletions show what
 * went and in which order.
 */
#include "resources/facade/res_mgr_icons.h"
#include "resources/loading_fixture.h"
#include "resources/pools/game_object_pool.h"
#include "resources/pools/object_pool.h"

namespace kavo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TypedPools : public test::LoadingTest {
protected:
    /// Loads and places "p/<name>", and notes what its pool deletes in `m_deleted`.
    Ref<Node> Place(const std::string& type, const std::string& name) {
        AddResource("p/" + name + ".node.json", "{}");
        // Set before the load, because that load may already evict something. Pools are per type,
        // so the handler is set anew for the type at hand.
        ResMgr::GetPool(type)->OnObjectDeleted = [this](std::string path) { m_deleted.push_back(path); };
        ResMgr::LoadAsset(type, "p/" + name, nullptr, {}, m_parent);
        return m_parent->Find(name);
    }

    std::vector<std::string> m_deleted;
};

TEST_F(TypedPools, EvictTheOldestThatIsNeitherInUseNorWhiteListed) {
    ResMgr::SetWhiteList("Charactor", "p/listed", true);
    Place("Charactor", "listed")->SetActive(false);
    const Ref<Node> busy = Place("Charactor", "busy");
    const Ref<Node> idle = Place("Charactor", "idle");
    idle->SetActive(false);
    EXPECT_THAT(m_deleted, IsEmpty());

    Place("Charactor", "new");
    EXPECT_THAT(m_deleted, ElementsAre("p/idle"));
    // Eviction tags the instance at once, but the node itself lives until the next step.
    EXPECT_EQ(idle->Tag(), "ToDestroyed");
    Step();
    EXPECT_FALSE(idle);

    // UnInit also deletes the white-listed object, but busy, which is active, is neither reported
    // nor destroyed.
    ResMgr::UnInit();
    EXPECT_THAT(m_deleted, ElementsAre("p/idle", "p/listed"));
    EXPECT_TRUE(busy);
}

TEST_F(TypedPools, AUseRenewsAnObjectAndASwitchStopsOnlyEviction) {
    m_parent->SetActive(false);
    // Two objects fit. The second use of a makes b the oldest, so c pushes out b.
    for (const char* name : {"a", "b", "a", "c"})
        Place("Charactor", name);
    EXPECT_THAT(m_deleted, ElementsAre("p/b"));

    ResMgr::SetCharactorCanRemove(false);
    Place("Charactor", "d");
    ResMgr::UnLoad("Charactor", "p/c");
    EXPECT_THAT(m_deleted, ElementsAre("p/b", "p/c"));
}

TEST_F(TypedPools, ObjectsOfOneBundleNeverEvictEachOtherAndGoTogether) {
    for (const char* name : {"red_1", "red_2", "red_3"})
        AddToBundle("ui/ui/high/character/red", std::string(name) + ".node.json");
    Install();
    for (const char* name : {"Red_1", "Red_2", "Red_3"})
        ResMgr::LoadDragon(name, nullptr, {}, nullptr);
    // The three share the bundle red and exceed the capacity of two without evicting each other.
    // The next object from elsewhere then drops all three at once.
    EXPECT_EQ(ResMgr::GetPool("Charactor")->GetUsedSize(), 3);

    Place("Charactor", "other");
    EXPECT_EQ(m_deleted.size(), 3u);
    EXPECT_FALSE(ResMgr::GetPool("Charactor")->HasAssetBundle("ui/high/character/red"));
}

TEST_F(TypedPools, TheTexturePoolEvictsAtEveryTenthInsertion) {
    const auto pool = ResMgr::GetPool("Texture");
    pool->m_max_size = 2;
    for (int32_t count = 1; count <= 11; ++count) {
        AddResource(fmt::format("t{}.png", count), Picture(1));
        ResMgr::LoadIcon(fmt::format("t{}", count), nullptr, nullptr, true);
        // Below ten insertions nothing is evicted, whatever m_max_size says. The tenth trims the
        // pool to 10 - 8 = 2, and the eleventh makes it 3.
        EXPECT_EQ(pool->GetUsedSize(), count < 10 ? count : count - 8);
    }
}

TEST_F(TypedPools, ParkedInstancesDoNotHoldTheirBundle) {
    const struct {
        const char* m_type;
        // m_goes is the expected outcome. An active CityBuilding holds its bundle unless it is
        // parked at hide_pos; a Map holds it until it is parked, even when inactive; an active
        // Prefab holds it although parked.
        bool m_active, m_parked, m_goes;
    } kCases[] = {{"CityBuilding", true, true, true},   {"CityBuilding", false, false, true},
                  {"CityBuilding", true, false, false}, {"Map", true, true, true},
                  {"Map", false, false, false},         {"Prefab", true, true, false}};
    for (const auto& each : kCases) {
        const std::string name = fmt::format("case{}", &each - kCases);
        const Ref<Node> instance = Place(each.m_type, name);
        instance->SetActive(each.m_active);
        instance->SetPosition(each.m_parked ? ResMgr::hide_pos : Vector3(0));
        ResMgr::ClearObjList(each.m_type);
        EXPECT_EQ(IsPooled(each.m_type, "p/" + name), !each.m_goes) << name;
    }
}

TEST_F(TypedPools, ACityCommanderTakesItsAtlasWithIt) {
    AddResource("spriteatlas/commander_7.atlas.json", "{}");
    ResMgr::LoadSpriteAtlas("spriteatlas/commander_7", nullptr);
    ASSERT_TRUE(IsPooled("SpriteAtlas", "spriteatlas/commander_7"));
    Place("CityCommander", "commander-7")->SetActive(false);
    ResMgr::ClearObjList("CityCommander");
    EXPECT_FALSE(IsPooled("SpriteAtlas", "spriteatlas/commander_7"));
}

class KeyedCache : public test::EngineTest {
protected:
    KeyedCache() {
        m_cache.HandleRemove = [this](const std::string& key, Ref<Node>) { m_removed.push_back(key); };
    }
    void Add(const std::string& key, std::string_view bundle = {}) {
        m_cache.AddObject(key, Node::Create(key), bundle);
    }

    ObjectPool<std::string, Ref<Node>> m_cache{2};
    std::vector<std::string> m_removed;
};

TEST_F(KeyedCache, EvictsWhatWasUsedLongestAgo) {
    Add("a");
    Add("b");
    Add("b");
    // Adding b again took no extra place, and reading a makes b the oldest, so c evicts b.
    m_cache.GetObject("a");
    Add("c");
    // A destroyed value reads as missing; its key is dropped without a call of HandleRemove.
    DestroyNow(m_cache["c"]);
    EXPECT_FALSE(m_cache.GetObject("c"));
    EXPECT_THAT(m_cache.KeyList(), ElementsAre("a"));
    EXPECT_THAT(m_removed, ElementsAre("b"));
}

TEST_F(KeyedCache, SparesWhatTheCheckRefusesAndDropsBundlesWhole) {
    m_cache.CanRemove = [](const std::string& key, Ref<Node>) { return key != "kept"; };
    Add("kept");
    Add("a1", "a");
    Add("a2", "a");
    EXPECT_EQ(m_cache.GetUsedSize(), 3);
    Add("b");
    EXPECT_THAT(m_cache.KeyList(), ElementsAre("kept", "b"));

    m_cache.SetMaxPoolSize(3);
    Add("c");
    m_cache.ClearObjList();
    // Bundle a left as a whole, but HandleRemove was called once for it, with a1. ClearObjList
    // then works from the newest to the oldest and passes over kept.
    EXPECT_THAT(m_removed, ElementsAre("a1", "c", "b"));
}

TEST_F(KeyedCache, ACheckThatRefusesEverythingLeavesTheCacheOverItsCapacity) {
    m_cache.CanRemove = [](const std::string&, Ref<Node>) { return false; };
    for (const char* key : {"a", "b", "c"})
        Add(key);
    EXPECT_THAT(m_cache.KeyList(), ElementsAre("a", "b", "c"));
    EXPECT_THAT(m_removed, testing::IsEmpty());
}

TEST_F(KeyedCache, ClearingForgetsTheValuesButNotTheirBundles) {
    Add("a1", "a");
    m_cache.Clear();
    EXPECT_EQ(m_cache.GetUsedSize(), 0);
    EXPECT_THAT(m_removed, testing::IsEmpty());
    // The key keeps its bundle after Clear, so a1 is still listed beside a2 although it has no
    // value.
    EXPECT_EQ(m_cache.GetAssetPathByKey("a1"), "a");
    Add("a2", "a");
    EXPECT_THAT(m_cache.GetSameAssetBundleKeyList("a2"), ElementsAre("a1", "a2"));
}

class InstancePools : public test::EngineTest {
protected:
    static std::vector<Vector2> Places(const std::vector<Ref<Node>>& items) {
        std::vector<Vector2> places;
        for (const Ref<Node> item : items)
            places.emplace_back(item->LocalPosition());
        return places;
    }

    ObjInstantian m_pool;
};

TEST_F(InstancePools, LayOutAGridAndReuseItsItems) {
    const Ref<Node> parent = Build(R"({"layer": 5, "children": [{"name": "cell", "layer": 0,
        "components": [{"type": "Widget", "width": 100, "height": 40}], "children": [{"name": "shadow_trans"}]}]})");
    m_pool.Init(parent, 0, 0, 2, /*force_bouns=*/false);
    const auto items = m_pool.Instantiate(5, true);
    // Two columns of cells, 100 by 40, with the first row half a cell down. Item 4 is in column 0
    // of row 2, so its y is -20 - 2 * 40 = -100.
    EXPECT_EQ(Places(items), (std::vector<Vector2>{{0, -20}, {100, -20}, {0, -60}, {100, -60}, {0, -100}}));
    EXPECT_EQ(items[4]->Child(0)->Layer(), 5);
    EXPECT_TRUE(items[3]->Child(0)->ActiveSelf() && !items[4]->Child(0)->ActiveSelf());

    m_pool.Instantiate(3, false);
    EXPECT_FALSE(items[3]->ActiveSelf());
    // Items beyond the count are hidden, not destroyed, and AddItem brings back the first of them.
    EXPECT_EQ(m_pool.AddItem(), items[3]);

    m_pool.DeleteItem(items[0]);
    // With items[0] deleted, items[1] is the first item, and it is the one child that
    // DestoryAllItem leaves under the parent.
    m_pool.DestoryAllItem();
    EXPECT_EQ(parent->Children(), std::vector{items[1]});
    EXPECT_EQ(m_pool.Instantiate(2, false).back()->Name(), "cell");
}

TEST_F(InstancePools, StackGroupsInCentredRows) {
    m_pool.Init(Build(R"({"children": [{"name": "a"}, {"name": "b"}]})"), {{"a", 40, 100, 2}, {"b", 60, 200, 1}});
    std::vector<Ref<Node>> first, second, again;
    m_pool.GopInstantiate(3, first, 0, true, 0);
    m_pool.GopInstantiate(1, second, 1, false, 0);
    EXPECT_EQ(Places(first), (std::vector<Vector2>{{-50, -20}, {50, -20}, {-50, -60}}));
    // The two rows of group a take 80, half of b's height of 60 adds 30, and 3 more lie between
    // the groups, which gives -113.
    EXPECT_EQ(Places(second), (std::vector<Vector2>{{0, -113}}));

    // Passing true starts over: first[0] is used again, and the remaining items of both groups are
    // hidden.
    m_pool.GopInstantiate(1, again, 0, true, 0);
    EXPECT_EQ(again, std::vector{first[0]});
    EXPECT_FALSE(first[1]->ActiveSelf() || second[0]->ActiveSelf());
    m_pool.GopInstantiate(1, again, 2, true, 0);
    EXPECT_THAT(m_log.Errors(), ElementsAre("ERROR, NO THIS OBJECT"));
}

TEST_F(InstancePools, AreFoundByTheNameOfTheirTemplate) {
    const Ref<Node> root = Node::Create("root");
    GameObjectPool pools;
    pools.Init(root);
    pools.Add(Node::Create("coin", root));
    const Ref<Node> coin = pools.Get("coin");
    coin->SetParent(nullptr);
    pools.Return(coin);
    EXPECT_EQ(root->Children(), std::vector{coin});
    EXPECT_EQ(pools.Get("coin"), coin);
    // Clear destroys the node although Get has handed it out, and forgets its template as well.
    pools.Clear();
    EXPECT_FALSE(coin || pools.Get("coin"));
}

}  // namespace
}  // namespace kavo
