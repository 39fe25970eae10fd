/*
 * Covers the way from JSON to a running scene: building nodes and components, resolving references
 * between them, finding them by path, copying them, and loading them as resources. The fixture
 * registers Lamp and Greeter first, since a file can name only component types and fields that the
 * class registry knows. Templates are then built directly from text or stored as resources and
 * loaded by name. The tests look at the resulting node tree, at the values components hold, or at
 * the message of the error. The last test uses plain records and needs no engine fixture.
 */
#include "platform/engine/application.h"
#include "platform/engine/assets/resources.h"
#include "platform/engine/class_registry.h"
#include "platform/script/module.h"
#include "support/engine_test.h"

namespace kavo {
namespace {

using engine::Resources::Load;

// A record nested in a component. Fields() names each member for whoever visits it, and these
// names are the keys in JSON and the ones quoted in error messages.
struct Link {
    void Fields(auto&& field) {
        field("weight", m_weight);
        field("to", m_to);
    }

    int32_t m_weight = 1;
    Ref<Node> m_to;
};

struct Lamp : engine::Component {
    // Keeps the power as it was when OnCreate ran, so that a test can tell whether the fields were
    // filled in before or after that call.
    void OnCreate() override { m_power_at_creation = m_power; }

    int32_t m_power = 40;
    int32_t m_power_at_creation = 0;
    Ref<Lamp> m_twin;
    std::vector<Link> m_links;
};

/// Runs a script file once it has been going for a second.
struct Greeter : engine::Component {
    void OnStart() override { StartRoutine(Greet()); }
    // The routine gives up control for one second and is resumed by a later frame. A scene
    // therefore has to run for longer than that before the script shows any effect.
    Routine Greet() {
        co_await Seconds(1);
        script::State().DoString(m_script->Text());
    }

    Ref<engine::TextAsset> m_script;
};

class Scene : public test::EngineTest {
protected:
    Scene() {
        engine::RegisterClass<Lamp>("Lamp")
            .Field("power", &Lamp::m_power)
            .Field("twin", &Lamp::m_twin)
            .Field("links", &Lamp::m_links);
        engine::RegisterClass<Greeter>("Greeter").Field("script", &Greeter::m_script);
    }
};

MATCHER_P(IsNear, expected, "") {
    return glm::distance(arg, expected) < 1e-3f;
}

TEST_F(Scene, ASceneFileRunsComponentsRoutinesAndScripts) {
    // The scene asks for "lua/GREET" while the resource is "Lua/greet.lua": neither the case nor
    // the missing extension may matter.
    AddResource("Lua/greet.lua", "Node.FindInScene('/world/sign').name = 'hello'");
    m_content.Write("scenes/test.json", R"({"nodes": [
        {"name": "host", "components": [{"type": "Greeter", "script": "lua/GREET"}]},
        {"name": "world", "children": [{"name": "sign"}]}]})");
    engine::Application::LoadScene("test");
    RunFor(1.1);
    EXPECT_TRUE(Node::FindInScene("hello"));
}

TEST_F(Scene, PlacementSurvivesReparenting) {
    // The scale of 2 makes (0, 0, 1) into (0, 0, 2), the quarter turn about y takes +z to +x,
    // giving (2, 0, 0), and the parent's position adds 10, hence x = 12.
    const Ref<Node> parent = Build(R"({"position": [10, 0, 0], "rotation": [0, 90, 0], "scale": [2, 2, 2]})");
    const Ref<Node> child = Node::Create("child", parent);
    child->SetLocalPosition({0, 0, 1});
    EXPECT_THAT(child->Position(), IsNear(Vector3(12, 0, 0)));
    EXPECT_THAT(TransformPoint(child->WorldToLocal(), {14, 0, 0}), IsNear(Vector3(0, 0, 1)));

    // Keeping the world placement moves the parent's scale and position into the child's own
    // values.
    child->SetParent(nullptr, Keep::World);
    EXPECT_THAT(child->LocalPosition(), IsNear(Vector3(12, 0, 0)));
    EXPECT_THAT(child->LocalScale(), IsNear(Vector3(2)));
    // Now the local (12, 0, 0) is kept and read under the parent again: doubled to 24, turned from
    // +x to -z, and shifted by 10, which gives (10, 0, -24).
    child->SetParent(parent, Keep::Local);
    EXPECT_THAT(child->Position(), IsNear(Vector3(10, 0, -24)));
    // The child is already below this parent, so the move would close a loop in the tree.
    EXPECT_THROW(parent->SetParent(child), Error);

    child->SetLocalEulerAngles({-30, 400, 20});
    // Angles come back within one turn: -30 becomes 330 and 400 becomes 40.
    EXPECT_THAT(child->LocalEulerAngles(), IsNear(Vector3(330, 40, 20)));
    const Ref<Node> flat = Build(R"({"scale": [2, 4, 0]})");
    // A scale of 0 has no inverse. That axis yields 0 instead of an infinity, while the others
    // divide as usual: 2 / 2 = 1 and 2 / 4 = 0.5.
    EXPECT_THAT(flat->InverseTransformPoint({2, 2, 2}), IsNear(Vector3(1, 0.5f, 0)));
}

TEST_F(Scene, APathStepTakesOnlyTheFirstChildOfItsName) {
    const Ref<Node> root = Build(R"({"name": "root", "children": [
        {"name": "a", "children": [{"name": "c"}]},
        {"name": "a", "children": [{"name": "b"}, {"name": "c"}]}]})");
    // The first "a" has no "b", and the search does not go back to try the second "a", which has
    // one.
    EXPECT_FALSE(root->Find("a/b"));
    EXPECT_EQ(root->Find("a/c"), root->Child(0)->Child(0));
    EXPECT_EQ(root->Find("a/c/../.."), root);
}

TEST_F(Scene, SearchesTellActiveFromInactive) {
    const Ref<Node> root = Build(R"({"name": "root", "children": [
        {"name": "off", "active": false, "children": [{"name": "lamp", "components": [{"type": "Lamp", "power": 1}]}]},
        {"name": "on", "components": [{"type": "Lamp", "power": 2}]}]})");
    EXPECT_TRUE(root->Find("off/lamp"));
    // Three different misses: "lamp" is inactive through its parent, "ON" differs in case, and
    // "/on" asks for a node at the top of the scene while "on" lies below "root".
    EXPECT_FALSE(Node::FindInScene("lamp") || Node::FindInScene("ON") || Node::FindInScene("/on"));
    EXPECT_EQ(root->GetComponentInChildren<Lamp>()->m_power, 2);
    EXPECT_EQ(root->GetComponentInChildren<Lamp>(Search::WithInactive)->m_power, 1);
}

TEST_F(Scene, InstantiatingRedirectsOnlyReferencesIntoTheCopy) {
    // "../b" starts from the node that holds the component, "/b" from the root of the template. A
    // reference to a Lamp is written as the path of its node.
    const Ref<Node> original = Build(R"({"name": "pair", "children": [
        {"name": "a", "components": [{"type": "Lamp", "power": 60, "twin": "../b", "links": [{"to": "/b"}]}]},
        {"name": "b", "components": [{"type": "Lamp"}]}]})");
    const Ref<Node> outside = Node::Create("outside");
    original->Find("a")->GetComponent<Lamp>()->m_links.push_back({2, outside});

    const Ref<Node> copy = Instantiate(original);
    const Ref<Lamp> lamp = copy->Find("a")->GetComponent<Lamp>();
    // 60 rather than the default 40 shows that the copy had its fields before OnCreate ran.
    EXPECT_EQ(lamp->m_power_at_creation, 60);
    EXPECT_EQ(lamp->m_twin->GetNode(), copy->Find("b"));
    EXPECT_EQ(lamp->m_twin->m_power, 40);
    EXPECT_EQ(lamp->m_links[0].m_to, copy->Find("b"));
    // This node is not below the original, so the copy goes on pointing to the same one.
    EXPECT_EQ(lamp->m_links[1].m_to, outside);
}

TEST_F(Scene, ATemplateCanAmendAnother) {
    AddResource("post.node.json", R"({"children": [{"name": "top", "components": [{"type": "Lamp", "twin": "."}]}]})");
    // The child "top" matches the one from the template by name and its Lamp is amended in place:
    // power is set and twin stays as the template had it. "sign" matches nothing and is added. The
    // outer layer of 5 reaches it.
    const Ref<Node> street = Build(R"({"layer": 5, "children": [{"template": "post", "children": [
        {"name": "top", "components": [{"type": "Lamp", "power": 100}]}, {"name": "sign"}]}]})");
    const auto lamps = street->GetComponentsInChildren<Lamp>();
    ASSERT_EQ(lamps.size(), 1u);
    EXPECT_EQ(lamps[0]->m_power, 100);
    EXPECT_EQ(lamps[0]->m_twin, lamps[0]);
    EXPECT_EQ(street->Find("post/sign")->Layer(), 5);
}

TEST_F(Scene, ABrokenTemplateNamesTheFileAndThePlace) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"children": [{"name": "a", "components": [{"type": "Lamp", "power": "x"}]}]})",
         R"(bad.node.json: node "bad/a": field "power": expected a number, got a text)"},
        {R"({"components": [{"type": "Lamp", "links": [{"to": "gone"}]}]})",
         R"(node "bad": field "links": field "to": there is no node "gone")"},
        {R"({"components": [{"type": "Lamp", "watts": 1}]})", R"(Lamp has no field "watts")"},
        {R"({"components": [{"type": "Torch"}]})", R"(there is no component type "Torch")"},
        {R"({"template": "bad"})", "the file needs itself"},
        {"{\n  \"name\": oops}", "line 2"},
    };
    for (const auto& [json, message] : cases) {
        // Each round stores its text under the same name, so a failed load must leave nothing
        // behind that would answer for the next one. The node count checks that a half-built tree
        // is removed too.
        AddResource("bad.node.json", json);
        EXPECT_THAT([] { Load<Node>("bad"); }, testing::ThrowsMessage<ContentError>(testing::HasSubstr(message)));
        EXPECT_EQ(engine::NodeCount(), 0);
    }
}

TEST_F(Scene, ResourcesAreFoundByAnyCaseAndLoadedOnce) {
    AddResource("Notes/Quest.txt", "text");
    AddResource("Notes/Quest.node.json", "{}");
    const auto request = engine::Resources::LoadAsync<engine::TextAsset>("notes/quest.TXT");
    EXPECT_FALSE(request->IsDone());
    Step();
    EXPECT_TRUE(request->IsDone());
    EXPECT_EQ(request->Asset(), Load<engine::TextAsset>("Notes/Quest.txt"));
    // The requested type decides between the two files called "Quest". The node takes its name
    // from the file as it is spelled there, not as it was asked for.
    EXPECT_EQ(Load<Node>("notes/quest")->Name(), "Quest");
    // Part of a name, a path that climbs out of the resources, and a folder all find nothing.
    EXPECT_FALSE(Load("notes/ques") || Load("../settings") || Load("notes"));
    EXPECT_EQ(engine::Resources::LoadAll("notes").size(), 2u);
}

TEST(Records, KeepTheirOrderAndDefaults) {
    struct Entry {
        void Fields(const std::function<void(std::string_view, int64_t&)>& field) {
            field("z", m_z);
            field("a", m_a);
        }
        int64_t m_z = 7;
        int64_t m_a = 0;
    };
    // The number is beyond 2^53, so it would lose digits if it passed through a double. The
    // unknown key "other" is skipped, and the absent "z" keeps its 7.
    const auto entries = engine::FromJson<std::vector<Entry>>(R"([{"a": 1234567890123456789, "other": [1]}])");
    EXPECT_EQ(engine::ToJson(entries), R"([{"z":7,"a":1234567890123456789}])");
    // Nesting this deep has to end in a FormatError, not in an exhausted call stack.
    EXPECT_THROW(engine::ParseJson(std::string(100000, '[')), FormatError);
}

}  // namespace
}  // namespace kavo
