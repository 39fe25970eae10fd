/*
 * Tests the helpers that search, switch, copy and adjust trees of nodes. The fixture builds one
 * small tree with the name x at three depths, so the result of a search shows the order in which
 * the tree was walked. Several tests switch parts of the tree off first, because some helpers must
 * reach inactive nodes and others must pass them over. Logged errors are compared as well where a
 * helper must report a problem or stay silent.
 */
#include "core/util/util_nodes.h"

#include "core/util/reset_sorting_order.h"
#include "game_support/game_test.h"
#include "platform/engine/animation/particle_system.h"
#include "platform/engine/device.h"
#include "platform/engine/render/renderer.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/root.h"

namespace kavo {
namespace {

using testing::ElementsAre;

// Runs the test's action in the middle of a switch, so a test can look at the tree, or destroy
// part of it, while the helper is still walking.
struct UIProbe : engine::Component {
    void OnEnable() override { m_on_change(); }
    void OnDisable() override { m_on_change(); }
    Action m_on_change;
};

/// root { a { x { x } }, x, b }
struct UtilNodes : test::GameTest {
    Ref<Node> m_root = Node::Create("root");
    Ref<Node> m_a = Node::Create("a", m_root);
    Ref<Node> m_deep_x = Node::Create("x", m_a);
    Ref<Node> m_deepest_x = Node::Create("x", m_deep_x);
    Ref<Node> m_x = Node::Create("x", m_root);
    Ref<Node> m_b = Node::Create("b", m_root);
};

TEST_F(UtilNodes, SearchesLevelByLevelOrForTheOutermost) {
    m_x->SetActive(false);
    // The direct child wins over the deeper x, although the walk passes a first and the child is
    // inactive.
    EXPECT_EQ(Util::GetTrans(m_root, "x"), m_x);
    EXPECT_EQ(Util::GetTrans(m_deep_x, "x"), m_deep_x);
    EXPECT_THAT(Util::GetAllTransContains(m_root, "x"), ElementsAre(m_x, m_deep_x, m_deepest_x));
    // This search does not go below a match, so the innermost x is left out; what remains comes in
    // tree order rather than by level.
    EXPECT_THAT(Util::GetAllTrans(m_root, "x"), ElementsAre(m_deep_x, m_x));

    OrderedMap<std::string, Ref<Node>> table;
    // The table is filled in the order found, not asked for: a comes before x. The repeated name
    // gives one entry and the missing one none.
    Util::GetAllTrans(m_root, {"x", "missing", "a", "x"}, table);
    EXPECT_THAT(table.Values(), ElementsAre(m_a, m_x));

    EXPECT_FALSE(Util::GetTrans({}, "x"));
    EXPECT_THAT(m_log.Errors(), ElementsAre("[GetTrans error.]: x"));
}

TEST_F(UtilNodes, SwitchesAWholeSubtreeThoughCallbacksDestroyPartsOfIt) {
    const Ref<UIProbe> probe = m_deep_x->AddComponent<UIProbe>();
    probe->m_on_change = [&] { EXPECT_TRUE(m_a->ActiveSelf()) << "children go first"; };
    Util::SetActive(m_root, false);
    for (const Ref<Node> node : m_root->Subtree())
        EXPECT_FALSE(node->ActiveSelf());

    // Destroying a removes nodes the walk may still have ahead of it. It must pass over them and
    // go on to x and b.
    probe->m_on_change = [&] { engine::DestroyNow(m_a); };
    Util::SetActive(m_root, true);
    EXPECT_FALSE(m_a);
    EXPECT_TRUE(Util::GetActive(m_x) && Util::GetActive(m_b));
    EXPECT_THAT(m_log.Errors(), ElementsAre());
}

TEST_F(UtilNodes, ANodeCountsAsItsOwnChildAndNothingIsTheChildOfANodeOrItsParent) {
    EXPECT_TRUE(Util::IsChild(m_a, m_a));
    EXPECT_TRUE(Util::IsChild(m_a, m_deepest_x));
    EXPECT_FALSE(Util::IsChild(m_deep_x, m_a));
    EXPECT_FALSE(Util::IsChild(m_a, m_x));
    EXPECT_FALSE(Util::IsChild(m_a, {}));
    EXPECT_FALSE(Util::IsChild({}, m_a));
}

TEST_F(UtilNodes, ANewChildTakesItsParentsPlaceAndLayer) {
    m_b->SetLayer(9);
    m_b->SetLocalPosition({5, 0, 0});
    m_a->SetLocalScale(Vector3(3));
    m_deepest_x->SetActive(false);

    // The copy drops the original's scale of 3, stands where its parent does, takes layer 9 at
    // every depth, and has even its inactive descendant switched on.
    const Ref<Node> copy = Util::AddChild(m_b, m_a);
    EXPECT_EQ(copy->Position(), Vector3(5, 0, 0));
    EXPECT_EQ(copy->LocalScale(), Vector3(1));
    EXPECT_EQ(copy->Find("x/x")->Layer(), 9);
    EXPECT_TRUE(Util::GetActive(copy->Find("x/x")));
    // A child made for a component is named after the type without its UI prefix.
    EXPECT_EQ(Util::GetHierarchy(Util::AddChild<UIProbe>(m_b)->GetNode()), "\"root/b/Probe\"");
}

TEST_F(UtilNodes, FindsAnActiveComponentUnderTheNearestAncestor) {
    const Ref<UIProbe> hidden = m_x->AddComponent<UIProbe>();
    const Ref<UIProbe> shown = m_b->AddComponent<UIProbe>();
    m_x->SetActive(false);
    // The search climbs to root, the first ancestor with a probe beneath it, and there skips the
    // inactive x for b. GetOneWidget takes the inactive one, and FindInParents looks only at
    // ancestors, none of which has a probe.
    EXPECT_EQ(Util::FindInBrother<UIProbe>(m_deepest_x), shown);
    EXPECT_EQ(Util::GetOneWidget<UIProbe>(m_root), hidden);
    EXPECT_FALSE(Util::FindInParents<UIProbe>(m_deepest_x));
}

TEST_F(UtilNodes, TheNearestOffsetDecidesTheSortingOrder) {
    m_a->AddComponent<ResetSortingOrder>()->m_sortorder = 2;
    m_deepest_x->AddComponent<ResetSortingOrder>()->m_sortorder = -1;
    const auto panel = m_deep_x->AddComponent<widgets::Panel>();
    const auto inner = m_deepest_x->AddComponent<engine::SpriteRenderer>();
    const auto outer = m_b->AddComponent<engine::SpriteRenderer>();
    m_a->SetActive(false);

    // Offsets do not add up: the panel takes 10 + 2 from a, the innermost renderer 10 - 1 from its
    // own node, and b has none. The inactive branch is adjusted too.
    Util::AdjustSortingOrder(m_root, 10);
    EXPECT_THAT((std::array{outer->m_sorting_order, panel->SortingOrder(), inner->m_sorting_order}),
                ElementsAre(10, 12, 9));
}

TEST_F(UtilNodes, ParticlesGoInFrontOfTheUiWithoutChangingASharedMaterial) {
    engine::Screen::SetResolution(750, 2000);
    Node::Create("UI_root")->AddComponent<widgets::Root>()->m_manual_height = 1000;
    const auto particles = m_x->AddComponent<engine::ParticleSystem>();
    const auto renderer = m_x->GetComponent<engine::Renderer>();
    const auto shared = engine::Create<engine::Material>();
    shared->SetRenderQueue(7);
    renderer->SetMaterial(shared);

    Util::AdaptParticles(m_root);
    Util::AdjustRenderQueue(m_root, -1, 5);
    // 0.5 is the root's height of 1000 over the screen's 2000.
    EXPECT_EQ(particles->m_start_size.Evaluate(0), 0.5f);
    // The new queue must land on a material of the renderer's own, since others may use the shared
    // one, which keeps its 7.
    EXPECT_EQ(renderer->GetMaterial()->RenderQueue(), 4000);
    EXPECT_EQ(renderer->m_sorting_order, 5);
    EXPECT_EQ(shared->RenderQueue(), 7);
}

TEST_F(UtilNodes, AnEffectLastsAsLongAsItsParticlesThatEnd) {
    const auto particles = m_x->AddComponent<engine::ParticleSystem>();
    particles->m_start_delay = 1;
    particles->m_start_lifetime = 2;
    particles->m_duration = 3;
    // A looping effect never ends, so it adds nothing to the length.
    EXPECT_EQ(Util::GetAnimtorLength(m_root), 0);
    particles->m_loop = false;
    // The delay of 1 and the duration of 3 make 4. With no emission, below, the 3 equals the delay
    // plus the lifetime of 2.
    EXPECT_EQ(Util::GetAnimtorLength(m_root), 4);
    particles->m_emission_rate = 0;
    EXPECT_EQ(Util::GetAnimtorLength(m_root), 3);
}

}  // namespace
}  // namespace kavo
