/*
 * Checks the core of the script facade: how missing nodes are reported, how nodes are found,
 * shown, added and destroyed, and how texts are converted. The fixture opens one window whose
 * repeated names and inactive nodes make the order of a search visible. Most tests call RIVO from
 * Lua and compare the exact error log, so the script's line numbers are part of what they expect.
 * One test walks the script bindings and calls the functions it finds there.
 */
#include "ui/facade/rivo/core.h"

#include "facade_test.h"
#include "platform/engine/class_registry.h"
#include "platform/engine/device.h"
#include "platform/engine/render/renderer.h"
#include "platform/widgets/label.h"
#include "platform/widgets/panel.h"
#include "ui/facade/rivo/nodes.h"
#include "ui/facade/wrappers/trans_container.h"
#include "ui/facade/wrappers/ui_util.h"

namespace kavo::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Facade : public FacadeTest {
protected:
    // "item" stands inside another "item", the first "twin" is inactive and the second is not, and
    // last_item lies higher in the tree than the nodes named "item". The searches below depend on
    // these names and on this order.
    Facade() {
        Open(R"({"name": "window", "layer": 5, "children": [
            {"name": "a", "children": [{"name": "item", "components": [{"type": "Label", "text": "deep"}],
                                        "children": [{"name": "item"}]}]},
            {"name": "b", "components": [{"type": "Panel"}, {"type": "Label"}], "children": [
                {"name": "twin", "active": false}, {"name": "twin"},
                {"name": "glow", "components": [{"type": "MeshRenderer"}, {"type": "ResetSortingOrder", "m_sortorder": 2}]}]},
            {"name": "last_item"}]})");
    }
};

TEST_F(Facade, AMissingNodeIsLoggedRaisedOrIgnoredByTheErrorLevel) {
    // One call gives two reports: the path lookup complains of the nil root, and then GetActive
    // complains that it got no node.
    RunLua("assert(RIVO.GetActive(nil, 'x') == false)");
    EXPECT_THAT(m_log.Errors(), ElementsAre("[RIVO Error]:GetTrans trans null : path is x (at test:1)",
                                            "[RIVO Error]:GetActive trans null (at test:1)"));
    // With the log emptied here, the last check of the test proves that neither raising nor
    // ignoring writes an error to it.
    m_log.Clear();

    // At this level the first report ends the call, so a nil root raises from GetTrans. With a
    // valid root the lookup of a missing child is silent, and GetActive is the one that raises.
    RunLua("RIVO.SetErrorLevel(RIVO.RIVOErrorLevel.Exception)");
    EXPECT_THAT(LuaError("RIVO.GetActive(nil, 'x')"), HasSubstr("[RIVO Error]:GetTrans trans null : path is x"));
    EXPECT_THAT(LuaError("RIVO.GetActive(ui, 'x')"), HasSubstr("[RIVO Error]:GetActive trans null"));

    RunLua("RIVO.SetErrorLevel(2) assert(RIVO.GetActive(nil, 'x') == false)");
    EXPECT_THAT(m_log.Errors(), IsEmpty());
}

TEST_F(Facade, SwitchingAComponentReportsTheMissingNodeWithItsPath) {
    // Each report names the script's line, and the path that the script asked for.
    RunLua("\nRIVO.SetComponentEnable('Label', false, nil, 'x')\nRIVO.SetComponentEnable('Label', false, ui, 'x')");
    EXPECT_THAT(m_log.Errors(), ElementsAre("[RIVO Error]:GetTrans trans null : path is x (at test:2)",
                                            "[RIVO Error]:GetTrans trans null (at test:2)",
                                            "[RIVO Error]:GetTrans trans null,path:x (at test:3)"));
    RunLua("RIVO.SetErrorLevel(RIVO.RIVOErrorLevel.Exception)");
    EXPECT_THAT(LuaError("RIVO.SetComponentEnable('Label', false, nil, 'x')"), HasSubstr("path is x"));
    // The message begins with the script's position and the bound function. The check stops at the
    // line break and leaves open what follows it.
    EXPECT_THAT(LuaError("RIVO.SetComponentEnable('Label', false, ui, 'x')"),
                testing::StartsWith("test:1: RIVO.SetComponentEnable: [RIVO Error]:GetTrans trans null,path:x\n"));
    // The level still raises on errors, so this call also shows that a node that is found causes
    // no report.
    RunLua("RIVO.SetComponentEnable('Label', false, ui, 'b')");
    EXPECT_FALSE(Get<widgets::Label>("b")->IsEnabled());
}

// Keeps a trace of the messages it gets. An empty text is written as "-", so that a call without a
// parameter leaves a mark too.
struct Ear : engine::Component {
    void Hear(std::string text) { m_heard += text.empty() ? "-" : text; }
    std::string m_heard;
};

TEST_F(Facade, AMessageByNameReachesEveryComponentOfTheNodeButNoneOfItsChildren) {
    // The class is registered before the nodes are built, as their JSON names it, and its method
    // is what the scripts call by name.
    engine::RegisterClass<Ear>("Ear").Method("Hear", &Ear::Hear);
    const Ref<Node> node = Build(R"({"name": "ears", "components": [{"type": "Ear"}, {"type": "Ear", "enabled": false}],
        "children": [{"name": "inner", "components": [{"type": "Ear"}]}]})",
                                 m_ui);
    // A message without a parameter arrives as an empty text, so the two calls leave "-x". A name
    // that no component answers to is not an error.
    RunLua(R"(
        RIVO.SendMessage('Hear', ui, 'ears')
        RIVO.SendMessageWithParam('Hear', 'x', ui, 'ears')
        RIVO.SendMessage('NoSuchMethod', ui, 'ears'))");
    // The second Ear is disabled and is still expected to hear both messages.
    for (const Ref<Ear> ear : node->GetComponents<Ear>())
        EXPECT_EQ(ear->m_heard, "-x");
    EXPECT_EQ(node->Find("inner")->GetComponent<Ear>()->m_heard, "");
    EXPECT_THAT(m_log.Errors(), IsEmpty());

    // A missing node, unlike a missing method, is reported, under the name of the function that
    // was called.
    RunLua("RIVO.SendMessage('Hear', ui, 'nobody') RIVO.SendMessageWithParam('Hear', 'x', ui, 'nobody')");
    EXPECT_THAT(m_log.Errors(), ElementsAre("[RIVO Error]:SendMessage trans null,path:nobody (at test:1)",
                                            "[RIVO Error]:SendMessageWithParam trans null,path:nobody (at test:1)"));
}

TEST_F(Facade, TheLayerHookReadsBackAsTheFunctionThatWasSet) {
    // Lua compares functions by identity, so reading the hook must give back the very function
    // that was stored and not a new wrapper. Nil stands for no hook, both before the first one is
    // set and after it is removed.
    RunLua(R"(
        assert(RIVO.SetLayerCb == nil)
        local hook = function() end
        RIVO.SetLayerCb = hook
        assert(RIVO.SetLayerCb == hook)
        RIVO.SetLayerCb = nil
        assert(RIVO.SetLayerCb == nil))");
}

TEST_F(Facade, ReportsTellNoPathFromTheEmptyPath) {
    // Without a path argument the report ends at "trans null". An empty path still adds ",path:",
    // with nothing after it.
    RunLua("RIVO.SetActive(true, nil)");
    EXPECT_EQ(m_log.Errors().back(), "[RIVO Error]:SetActive trans null (at test:1)");
    RunLua("RIVO.SetActive(true, nil, '')");
    EXPECT_EQ(m_log.Errors().back(), "[RIVO Error]:SetActive trans null,path: (at test:1)");
}

TEST_F(Facade, NoFunctionCrashesOnMissingNodesOrComponents) {
    // Each parameter gets a value of its own type; those of nodes are nil first, and then a bare node.
    const std::map<std::string, std::string> samples = {{"number", "1"},
                                                        {"integer", "1"},
                                                        {"int64", "1"},
                                                        {"boolean", "true"},
                                                        {"string", "'1'"},
                                                        {"Node", "node()"},
                                                        {"Vector2", "Vector2(1, 1)"},
                                                        {"Vector3", "Vector3(1, 1, 1)"},
                                                        {"Color", "Color(1, 1, 1, 1)"}};
    // Level 2 ignores missing nodes, so the calls run on past their reports and reach the code
    // behind them.
    RunLua("RIVO.SetErrorLevel(2)");
    for (const char* node : {"nil", "Node.New('bare')"}) {
        RunLua(std::string("function node() return ") + node + " end");
        // The functions come from the bindings themselves, so a newly bound RIVO function is
        // covered without a change here.
        for (const auto& [name, member] : script::Bindings().All().at("RIVO").m_statics) {
            // A sample argument to SetErrorLevel could change the level that the loop relies on.
            if (name == "Reload" || name == "SetErrorLevel")
                continue;
            for (const script::Overload& overload : member.m_overloads) {
                // A raised error is allowed and swallowed by pcall, so what remains to fail the
                // test is a crash.
                std::string call = "pcall(RIVO." + name;
                // A type without a sample is passed as nil. Parameters of boolean, Node and
                // string, for instance, add ", true, node(), '1'" to the call.
                for (const script::Parameter& parameter : overload.m_parameters)
                    call += ", " + (samples.contains(parameter.m_name()) ? samples.at(parameter.m_name()) : "nil");
                RunLua(call + ")");
            }
        }
        // Some work is put off to the end of a frame, so frames have to pass before the calls are
        // really done.
        Step(2);
    }
    // The level is still 2 here, so setting the layer of a missing node raises even where other
    // reports are ignored.
    EXPECT_THAT(LuaError("RIVO.SetLayer(1, ui, 'nowhere')"), HasSubstr("missing"));
}

TEST_F(Facade, SearchesGoLevelByLevelAndRespectActivity) {
    // The search includes the root and goes by depth, so "item" is the outer one, and last_item is
    // found by its ending before the deeper nodes. The first twin is inactive and the search
    // answers nil without going on to the active second; the extra true accepts it. GetAllTrans
    // does not count the item inside an item. The label of b comes first because the other lies
    // one level deeper.
    RunLua(R"(
        assert(RIVO.FindTrans(ui, 'window') == ui)
        assert(RIVO.FindTrans(ui, 'item') == ui:Find('a/item'))
        assert(RIVO.FindTrans(ui, 'item/item') == ui:Find('a/item/item'))
        assert(RIVO.FindTrans(ui, 'twin') == nil)
        assert(RIVO.FindTrans(ui, 'twin', true) == ui:Find('b/twin'))
        assert(RIVO.FindTransByEndName(ui, 'item').name == 'last_item')
        assert(RIVO.GetAllTrans(ui, 'item').Count == 1)
        local labels = RIVO.GetComponentList('Label', ui)
        assert(labels.Count == 2 and labels[0].name == 'b' and labels[1].text == 'deep'))");
}

TEST_F(Facade, APathReachesBelowTheFirstNamesakeOnly) {
    // Both children are called "a", but "b" exists only under the second.
    const Ref<Node> root = Build(R"({"name": "root", "children": [
        {"name": "a", "children": [{"name": "c"}]},
        {"name": "a", "children": [{"name": "b", "children": [{"name": "x"}]}]}]})");
    // The path settles on the first "a" and does not go back to try the second, even when inactive
    // nodes are accepted.
    EXPECT_FALSE(RIVO::GetTrans(root, "a/b"));
    EXPECT_FALSE(RIVO::GetActive(root, "a/b"));
    EXPECT_FALSE(RIVO::FindTrans(root, "a/b", true));
    // No earlier node is called "b", so the search reaches the one under the second "a" and
    // follows the path from there.
    EXPECT_EQ(RIVO::FindTrans(root, "b/x", true), root->Child(1)->Child(0)->Child(0));
    EXPECT_EQ(RIVO::GetTrans(root, "a/c"), root->Child(0)->Child(0));
}

TEST_F(Facade, ShowingWakesAllDescendantsAndHidingOnlyTheNode) {
    // Hiding b leaves glow's own flag set, so glow is active by itself but not in the tree.
    // SetActiveSelf wakes b alone and the first twin stays off; SetActive with true also switches
    // on the twin, which was inactive from the start.
    RunLua(R"(
        RIVO.SetActive(false, ui, 'b')
        assert(RIVO.GetActiveSelf(ui, 'b/glow') and not RIVO.GetActive(ui, 'b/glow'))
        RIVO.SetActiveSelf(true, ui, 'b')
        assert(not RIVO.GetActive(ui, 'b/twin'))
        RIVO.SetActive(true, ui, 'b')
        assert(RIVO.GetActive(ui, 'b/twin')))");
}

TEST_F(Facade, AnAddedChildIsResetAndTakesItsParentsLayer) {
    Build(R"({"name": "row", "position": [3, 4], "scale": [2, 2, 2], "children": [{"name": "cell"}]})");
    // The row loses its offset and scale, and its cell takes layer 5 as well, yet the hook is
    // called once for the whole subtree. Of the two ways to destroy children, the first leaves a
    // with its item and the new row until the frame ends, while the second empties b at once.
    RunLua(R"(
        local calls = 0
        RIVO.SetLayerCb = function(node, layer) calls = calls + 1; assert(layer == 5) end
        local row = RIVO.AddChild(ui:Find('a'), Node.FindInScene('row'))
        assert(at(row, 0, 0) and row.localScale.x == 1 and row:Find('cell').layer == 5 and calls == 1)
        RIVO.DestroyChildrenWhenFrameEnd(ui:Find('a'))
        RIVO.DestroyAllChilds(ui:Find('b'))
        assert(ui:Find('a').childCount == 2 and ui:Find('b').childCount == 0))");
    // The end of this frame carries out the postponed destruction.
    Step();
    EXPECT_EQ(m_ui->Find("a")->ChildCount(), 0);
}

TEST_F(Facade, TextHelpersConvertOrRaise) {
    // SetParams replaces the bracketed numbers in front of the name, and lists count from 0 here.
    // The pattern \d* also matches empty text between the letters, so a count of 2 shows that
    // empty matches are dropped. The code points 41 and 1f1e8 become "A" and the four UTF-8 bytes
    // 240, 159, 135, 168.
    RunLua(R"(
        local name = RIVO.SetParams('[7]btn', {3, -1})
        assert(name == '[3][-1]btn' and RIVO.GetParams(name)[1] == -1 and RIVO.RemoveParams('a]b') == 'b')
        local numbers = RIVO.Matches('a1b22', '\\d*')
        assert(numbers.Count == 2 and numbers[1] == '22')
        assert(RIVO.GetConvertedString('41-1f1e8') == 'A\240\159\135\168'))");
    // Bad input raises instead of giving a partial result: brackets without a number, d800, which
    // is half of a surrogate pair, an empty code point, an empty text to replace, an open group in
    // a pattern and an unknown class.
    for (const char* call :
         {"GetParams('[x]y')", "GetParams('[]')", "GetConvertedString('d800')", "GetConvertedString('41--42')",
          "StringReplace('a', '', 'b')", "Matches('a', '(')", "AddComponent('NoSuchClass', ui)"})
        EXPECT_NE(LuaError(std::string("RIVO.") + call), "") << call;

    // The shape of the screen decides: 1600 / 1000 is 1.6 and no pad, while 2048 / 1536 is about
    // 1.33 and is one.
    engine::Screen::SetResolution(1600, 1000);
    RunLua("assert(not RIVO.IsPad())");
    engine::Screen::SetResolution(2048, 1536);
    RunLua("assert(RIVO.IsPad())");
    // 0.5 * 255 is 127.5 and is cut to 127, or 7F, not rounded to 80. Alpha does not appear in the
    // text.
    EXPECT_EQ(UiUtil::ColorToString({1, 0.5f, 0, 0}), "[FF7F00]");
    EXPECT_EQ(UiUtil::IntToColor("no colour"), kWhite);
}

TEST_F(Facade, NativeWindowsReachTheirNodesByName) {
    TransContainer nodes(m_ui);
    // Prepare looks the names up now and keeps the nodes, which is why "item" still leads to its
    // node after the renaming on the next line. A name that is not found gives a null wrapper that
    // can still be read, with an empty text.
    nodes.Prepare({"item", "nowhere"});
    m_ui->Find("a/item")->SetName("renamed");
    EXPECT_EQ(nodes["item"].text(), "deep");
    EXPECT_TRUE(nodes["nowhere"].IsNULL());
    EXPECT_EQ(nodes["nowhere"].text(), "");

    // "b" was not prepared, so names can also be looked up at the first use.
    nodes["b"].SetDepth(5);
    nodes["b"].SetSortingLayerID(3);
    EXPECT_EQ(nodes["b"].depth(), 5);
    EXPECT_EQ(Get<widgets::Panel>("b")->GetRank(), widgets::Panel::Rank(3, 5, 0));
    // 7 is the panel's depth of 5 plus the m_sortorder of 2 on glow, so a change of depth moves
    // the effects below the panel with it.
    EXPECT_EQ(nodes["b"].sortingOrder(), 7);
    EXPECT_EQ(Get<engine::Renderer>("b/glow")->SortingLayerName(), "3");
}

}  // namespace
}  // namespace kavo::test
