/*
 * Checks ResMgr's loaders for prefabs, scenes, fonts, atlases and icons, partly by running Lua as
 * scripts would. Loaded assets land in a pool per type, which IsPooled looks into, and instances
 * are placed under m_parent, which scripts know as parent. Asynchronous loads call back in a later
 * Step, so the tests step before they count calls. ReferenceAtlases is checked on its own, with a
 * lookup that records what it is asked. The Icons tests mostly share one node, whose latest
 * request decides which picture it shows.
 */
#include "base/settings.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/engine/animation/animator.h"
#include "platform/engine/animation/particle_system.h"
#include "platform/engine/assets/resources.h"
#include "platform/engine/render/atlas.h"
#include "platform/engine/render/renderer.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite_widget.h"
#include "resources/facade/res_mgr_fonts.h"
#include "resources/facade/res_mgr_icons.h"
#include "resources/loading/reference_atlases.h"
#include "resources/loading_fixture.h"
#include "ui/controls/icons/qz_icon.h"

namespace kavo {
namespace {

using testing::ElementsAre;

class Loaders : public test::LoadingTest {
protected:
    Loaders() {
        Lua().SetGlobal("parent", m_parent);
        RunLua("calls = 0; function f() calls = calls + 1 end");
    }
};

TEST_F(Loaders, EachKindHasItsPoolAndItsPath) {
    // `m_bundle` starts with the package.
    const struct {
        // m_load and m_unload are run as scripts behind "ResMgr.". A getter that takes no callback
        // has "; f()" after it, so that the count of 1 below holds for it too. A trailing true
        // selects low instead of high in the path, and the unload passes it as well to name the
        // same asset.
        std::string m_load, m_unload, m_type, m_bundle, m_asset;
    } kCases[] = {
        {"LoadPrefab('P/A', f, 1, parent, 'B')", "UnLoadObject('P/A')", "Prefab", "ui/p/a", "b"},
        {"LoadView('V/A', f, 1, parent)", "UnLoadView('V/A')", "View", "ui/v/a", "a"},
        {"SafeLoadMapAsset('M/A', f, 1, parent)", "UnLoadMapAsset('M/A')", "Map", "ui/m/a", "a"},
        {"LoadLordNpc('Ann', f, 1, parent, true)", "UnLoadLordNpc('Ann', true)", "Charactor", "ui/ui/low/character/ann",
         "ann"},
        {"LoadDragonAsyn('Red_Big_2', f, 1, parent)", "UnLoadDragon('Red_Big_9')", "Charactor",
         "ui/ui/high/character/red_big", "red_big_2"},
        {"PreLoadDragonAsyn('Blue_2', f)", "UnLoadLordNpc('Blue_2')", "Charactor", "ui/ui/high/character/blue_2",
         "blue_2"},
        {"SafeLoadLordNpc('Bob', f, 1, parent)", "ClearObjList('SLGCharactor')", "SLGCharactor",
         "3dui/3dui/high/character/bob", "bob"},
        {"LoadSLGBattleModel('Cat', f, 1, parent)", "UnloadSLGCharator('Cat')", "SLGCharactor",
         "3dui/3dui/high/slg_character/cat", "cat"},
        {"LoadEffect('Fire/Ball', f, 1, parent)", "UnLoadEffect('Fire/Ball')", "Effect",
         "3dui/3dui/high/effects/fire/ball", "ball"},
        {"PreLoadBattleSceneAsync('Bay', f, 1, true)", "UnLoadBattleScene('Bay', true)", "BattleScene",
         "3dui/3dui/low/scene/bay", "bay"},
        {"PreLoadRPGBattleSceneAsync('cave_2', f)", "UnLoadRPGBattleScene('cave_1')", "BattleScene",
         "3dui/3dui/high/scene/cave", "cave_2"},
        {"LoadMapData('D/A', f)", "ClearObjList('MapData')", "MapData", "mapdata/d/a", "a"},
        {"GetMusic('Theme'); f()", "UnLoadMusic('Theme')", "Music", "music/music/theme", "theme"},
        {"GetMaterial('Gold'); f()", "UnLoadMaterial('materials/Gold')", "Materials", "materials/materials/gold",
         "gold"},
        {"GetController('Walk'); f()", "ClearObjList('Controller')", "Controller", "3dui/3dui/high/controller/walk",
         "walk"},
    };
    for (const auto& each : kCases)
        AddToBundle(each.m_bundle, each.m_asset + ".node.json");
    Install();
    m_parent->SetActive(false);
    // Pools spare instances in use: some go by the active flag, the Map pool by the position. An
    // inactive parent at hide_pos satisfies both, so the unloads below can release their assets.
    m_parent->SetPosition(ResMgr::hide_pos);

    for (const auto& each : kCases) {
        SCOPED_TRACE(each.m_load);
        // Takes the package off the front and puts the asset in place of the bundle's last part:
        // ui/ui/high/character/red_big with red_big_2 becomes ui/high/character/red_big_2, the key
        // in the pool.
        const std::string object = fmt::format("{}/{}", BeforeLast(After(each.m_bundle, "/"), "/"), each.m_asset);
        RunLua("calls = 0; ResMgr." + each.m_load);
        Step(5);
        EXPECT_EQ(RunLua("return calls").AsInteger(), 1);
        EXPECT_TRUE(IsPooled(each.m_type, object));
        // Variants that differ in their last number can share a bundle, and unloading one releases
        // the other: Red_Big_9 lets go of Red_Big_2, and cave_1 of cave_2.
        RunLua("ResMgr." + each.m_unload);
        EXPECT_FALSE(IsPooled(each.m_type, object));
    }
    EXPECT_NE(LuaError("ResMgr.LoadDragon('plain', f, 1, parent)"), "");
}

TEST_F(Loaders, PlaceOnlyTemplatesAndOnlyUnderALivingParent) {
    AddResource("p/door.node.json", R"({"position": [1, 2, 3]})");
    AddResource("p/note.txt", "");
    m_parent->SetLayer(5);
    // Placing resets the template's position and hands on the parent's layer. A nil parent or an
    // asset that is no template brings neither a node nor a call, yet p/note still enters the
    // pool.
    RunLua(R"(
        local token = {}
        ResMgr.LoadPrefab("p/door", function(param, node) placed = param == token and node end, token, parent)
        assert(placed.name == "door" and placed.parent == parent and placed.layer == 5 and placed.localPosition.x == 0)
        ResMgr.LoadPrefab("p/door", f, nil, nil)
        ResMgr.LoadPrefab("p/note", f, nil, parent)
        assert(calls == 0 and parent.childCount == 1)
        assert(ResMgr.GetPrefab("p/door", f).name == "door" and calls == 1)
        local prefabs = ResMgr.pool_dic["Prefab"]
        assert(prefabs:ContainsObj("p/note") and ResMgr.pool_keys[0] == "View")
        local found, door = prefabs:GetObject("p/door")
        assert(found == true and door.name == "door" and prefabs:GetObject("p/none", nil) == false)
    )");
    ResMgr::GetPrefab("p/door", [](Ref<Node>) { ADD_FAILURE() << "only scripts are called back"; });
}

TEST_F(Loaders, ReportACallbackThatWasLostInARestartOfTheScripts) {
    AddResource("p/door.node.json", "{}");
    RunLua("ResMgr.LoadPrefabAsyn('p/door', f, {}, parent); ResMgr.PreLoadAsset('Prefab', 'p/door', f)");
    // Closes the Lua state while both callbacks are pending. Each is then reported in the log
    // instead of being called.
    m_lua.reset();
    Step(3);
    EXPECT_THAT(m_log.Errors(), ElementsAre("func has been disposed", "func has been disposed"));
}

TEST_F(Loaders, APreLoadInTheEditorFetchesNothingAndNeverCallsBack) {
    AddResource("p/door.node.json", "{}");
    settings::Set("device.editor", "true");
    RunLua("ResMgr.PreLoadAsset('Prefab', 'p/door', f)");
    Step(3);
    EXPECT_EQ(RunLua("return calls").AsInteger(), 0);
    EXPECT_FALSE(IsPooled("Prefab", "p/door"));

    // The same call with the setting off is the counter-check: it shows that three steps are
    // enough for a preload to call back.
    settings::Set("device.editor", "false");
    RunLua("ResMgr.PreLoadAsset('Prefab', 'p/door', f)");
    Step(3);
    EXPECT_EQ(RunLua("return calls").AsInteger(), 1);
}

TEST_F(Loaders, BattleScenesLoseParticlesAndAnimatorsOnLowEndDevices) {
    AddResource(
        "3dui/high/scene/bay.node.json",
        R"({"children": [{"active": false, "components": [{"type": "ParticleSystem"}, {"type": "Animator"}]}]})");
    for (const RESOURCE_LEVEL level : {RESOURCE_LEVEL::medium, RESOURCE_LEVEL::low}) {
        ResMgr::State().resource_level = level;
        // The detail node is inactive, so the trimming has to reach inactive children too. On low
        // the particle system is removed but the animator stays as a disabled component, which is
        // why it is dereferenced without a check.
        const Ref<Node> detail = ResMgr::GetBattleScene("Bay", NotePlaced(), {})->Child(0);
        EXPECT_EQ(!detail->GetComponent<engine::ParticleSystem>(), level == RESOURCE_LEVEL::low);
        EXPECT_EQ(!detail->GetComponent<engine::Animator>()->IsEnabled(), level == RESOURCE_LEVEL::low);
    }
    EXPECT_FALSE(ResMgr::GetBattleScene("none", NotePlaced(), {}));
    EXPECT_TRUE(m_log.Contains("obj null3dui/high/scene/none"));
    EXPECT_THAT(m_arrived, ElementsAre("bay", "bay"));
}

TEST_F(Loaders, AViewGetsItsRealAtlasesAndFonts) {
    // Common_ref gives way to atlas/common when the view is loaded; lost_ref has no such
    // counterpart, so its widget keeps the reference atlas.
    for (const char* atlas : {"atlas/common", "Common_ref", "lost_ref"})
        AddResource(std::string(atlas) + ".atlas.json", "{}");
    AddResource("v/shop.node.json", R"({"children": [
        {"active": false, "components": [{"type": "SpriteWidget", "atlas": "Common_ref"}]},
        {"components": [{"type": "SpriteWidget", "atlas": "lost_ref"}]},
        {"components": [{"type": "Label"}]},
        {"components": [{"type": "Label", "font_style": "Bold"}]},
        {"components": [{"type": "Text", "font_style": "Bold"}]}]})");
    ResMgr::LoadView("V/Shop", NotePlaced(), {}, m_parent);

    const Ref<Node> view = m_parent->Find("shop");
    EXPECT_TRUE(view->GetComponent("ViewBaseLua"));
    ResMgr::ProcessUGUITextFont(view);
    EXPECT_EQ(view->Child(0)->GetComponent<widgets::SpriteWidget>()->GetAtlas()->Name(), "common");
    EXPECT_EQ(view->Child(1)->GetComponent<widgets::SpriteWidget>()->GetAtlas()->Name(), "lost_ref");
    ResMgr::ProcessTransFont(view, "no such font");
    EXPECT_EQ(view->Child(2)->GetComponent<widgets::Label>()->GetFont()->Name(), "regular");
    EXPECT_EQ(view->Child(3)->GetComponent<widgets::Label>()->GetFont()->Name(), "bold");
    EXPECT_EQ(view->Child(4)->GetComponent<canvas::Text>()->GetFont()->Name(), "bold");
}

TEST_F(Loaders, ReferenceAtlasesAreKnownByTheirNameInLowerCaseAndALoadWithoutAnAtlasIsRemembered) {
    for (const char* atlas : {"Icons_ref", "icons_ref", "Empty_ref", "gone_ref", "real"})
        AddResource(std::string(atlas) + ".atlas.json", "{}");
    const Ref<Node> root = Build(R"({"children": [
        {"components": [{"type": "SpriteWidget", "atlas": "Icons_ref"}]},
        {"components": [{"type": "SpriteWidget", "atlas": "icons_ref"}]},
        {"components": [{"type": "SpriteWidget", "atlas": "Empty_ref"}]},
        {"components": [{"type": "SpriteWidget", "atlas": "gone_ref"}]}]})");
    std::vector<std::string> asked;
    // The lookup has three answers: an atlas, a null Ref for a load that gave none, and nullopt
    // for not found. The first two are remembered.
    ReferenceAtlases atlases([&](const std::string& name) -> std::optional<Ref<engine::Atlas>> {
        asked.push_back(name);
        if (name == "icons")
            return engine::Resources::Load<engine::Atlas>("real");
        if (name == "empty")
            return Ref<engine::Atlas>();
        return std::nullopt;
    });
    atlases.Relink(root);
    atlases.Relink(root);

    // Icons_ref and icons_ref share the key icons, so the first pass asks for icons, empty and
    // gone. The second asks for gone alone, as nullopt was not remembered.
    EXPECT_THAT(asked, ElementsAre("icons", "empty", "gone", "gone"));
    EXPECT_EQ(root->Child(1)->GetComponent<widgets::SpriteWidget>()->GetAtlas()->Name(), "real");
    EXPECT_EQ(root->Child(2)->GetComponent<widgets::SpriteWidget>()->GetAtlas()->Name(), "Empty_ref");
}

TEST_F(Loaders, DownloadedFontsOutliveARestart) {
    AddToBundle("ui/prefab/ui/label_font", "serif.font.json");
    AddTemplate("ui/prefab/ui/label_font",
                R"({"children": [{"name": "label", "components": [{"type": "Label", "font": "serif"}]}]})");
    Install();
    for (int start = 0; start < 2; ++start) {
        ResMgr::InitFont();
        // The font must stay usable after its holder prefab has left the pool. It is found by the
        // name of the holder's child, label, not by its own name, serif.
        ResMgr::ClearObjList("Prefab");
        EXPECT_EQ(ResMgr::GetFont("label")->Name(), "serif");
        ResMgr::UnInit();
        ResMgr::Init();
    }
}

TEST_F(Loaders, AFontHolderWithAChildThatIsNoLabelGivesNoFonts) {
    AddToBundle("ui/prefab/ui/label_font", "serif.font.json");
    AddTemplate("ui/prefab/ui/label_font", R"({"children": [
        {"name": "label", "components": [{"type": "Label", "font": "serif"}]}, {"name": "plain"}]})");
    Install();
    // One bad child fails the whole setup: not even the valid label before it can be found
    // afterwards.
    EXPECT_THROW(ResMgr::InitFont(), Error);
    EXPECT_FALSE(ResMgr::GetFont("label"));
}

class Icons : public test::LoadingTest {
protected:
    Icons() {
        AddToBundle("dyn_resource_icon/icon_axe", "icon_axe.png", Picture(2));
        AddToBundle("dyn_resource_icon/bg_late", "bg_late.png", Picture(2));
        AddToBundle("dyn_resource_icon/other", "other.png", Picture(2));
        // Pictures whose names start with bg_ stay off the device until they are requested; the
        // others are there from the start.
        Install("dyn_resource_icon/bg_");
        BinDatabase::State().s_login_over = true;
    }

    // Writes the name into the node's QZIcon before the load. The result is false when the bundle
    // has yet to be downloaded and true for a picture on the device, even when is_syn is false.
    bool Want(const std::string& name, bool is_syn = true) {
        m_parent->GetOrAddComponent<QZIcon>()->m_icon_name = name;
        return ResMgr::LoadIcon(m_parent, name, "", false, nullptr, is_syn);
    }
    Ref<widgets::TextureWidget> Widget() const { return m_parent->GetComponent<widgets::TextureWidget>(); }
    std::string Shown() const { return Widget()->MainTexture() ? Widget()->MainTexture()->Name() : ""; }
};

TEST_F(Icons, TheDefaultShowsUntilTheWantedOneHasArrived) {
    EXPECT_FALSE(Want("bg_late"));
    // This load bypasses Want, so the test leaves m_icon_name at bg_late, and the default gives
    // way when that picture arrives.
    EXPECT_TRUE(ResMgr::LoadIcon(m_parent, "1000-1", "", /*is_default=*/true, nullptr, true));
    EXPECT_EQ(Shown(), "1000-1");
    EXPECT_EQ(Widget()->Border(), Vector4(6));
    EXPECT_TRUE(RunUntil([&] { return Shown() == "dyn_bg_late"; }, 0));
    EXPECT_THAT(ResMgr::GetPreDownloadDynIconList(), testing::UnorderedElementsAre("icon_axe", "bg_late"));
}

TEST_F(Icons, TheLatestRequestOwnsTheNode) {
    // The first load finishes after the second has taken the node. Its texture goes to the pool
    // but must not replace the picture named other.
    EXPECT_TRUE(Want("icon_axe", /*is_syn=*/false));
    EXPECT_TRUE(Want("other"));
    Step(6);
    EXPECT_TRUE(IsPooled("Texture", "icon_axe"));
    EXPECT_EQ(Shown(), "dyn_other");
}

TEST_F(Icons, AreReleasedInBatchesOnceNoActiveNodeShowsThem) {
    Want("icon_axe");
    Want("other");
    for (const char* name : {"icon_axe", "other", "icon_axe"})
        ResMgr::AsynUnloadIcon(name);
    Step(10);
    EXPECT_FALSE(IsPooled("Texture", "icon_axe"));
    EXPECT_EQ(Shown(), "dyn_other");

    // While an active node shows the icon it is spared; once the node is inactive, UnLoadIcon
    // releases the texture, and the widget reads as empty after the step.
    m_parent->SetActive(false);
    ResMgr::UnLoadIcon("other");
    Step();
    EXPECT_EQ(Shown(), "");
    EXPECT_THAT(m_log.Errors(), testing::IsEmpty());
}

TEST_F(Icons, ReachRawImagesAndSpriteRenderers) {
    AddToBundle("ui/city/bubbles", "wood.png", Picture(4));
    Install();
    const Ref<Node> node = Build(R"({"components": [{"type": "RawImage"}, {"type": "SpriteRenderer"}]})");
    EXPECT_TRUE(ResMgr::LoadUGUIIcon("icon_axe", node, nullptr, true));
    ResMgr::LoadCityBubbleIcon("city/bubbles", "wood", node, nullptr, true);
    // The widths tell the pictures apart, 2 for icon_axe and 4 for wood: the second load left the
    // RawImage as it was.
    EXPECT_EQ(node->GetComponent<canvas::RawImage>()->GetTexture()->Width(), 2);
    EXPECT_EQ(node->GetComponent<engine::SpriteRenderer>()->m_sprite->m_texture->Width(), 4);
}

}  // namespace
}  // namespace kavo
