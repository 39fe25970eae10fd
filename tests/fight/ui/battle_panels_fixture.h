/*
 * Supplies the battle panels as node trees in JSON, a map table with a minimap, and a fixture that
 * turns them into a running user interface. The trees hold little beyond the nodes and component
 * types, so their names and nesting are what ties them to the panel code. A test registers its
 * panels with AddPanel or AddBattlePanels, then calls StartPanels to create the managers, and then
 * Open, which asks for one panel and ticks until it shows. The UI root is built in the
 * constructor, so it is there before the managers look at the scene.
 */
#pragma once

#include <string>

#include "fight/ui/frame/gui_mgr.h"
#include "fight/ui/frame/layout_mgr.h"
#include "fight/ui/frame/logic_module_index.h"
#include "fight/view/resources/fight_assets_fixture.h"
#include "platform/canvas/rect_transform.h"

namespace kavo::test {

/// The battle controls: sticks, shoot buttons, one skill icon template, the crosshair, the fight's buttons and the
/// minimap with icon templates for monster types 1 and 2.
inline constexpr const char* kBattleControlPanel = R"({"name": "ui_panel_battle_control", "active": false,
 "components": [{"type": "RectTransform"}], "children": [{"name": "panel", "components": [{"type": "RectTransform"}],
 "children": [
  {"name": "dynamic", "components": [{"type": "RectTransform"}, {"type": "Image", "color": [0, 0, 0, 0]}], "children": [
    {"name": "JoyStickMove", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "MoveJoyStick"}],
     "children": [{"name": "JoyStick", "components": [{"type": "RectTransform"}],
                   "children": [{"name": "Core", "components": [{"type": "RectTransform"}]}]}]},
    {"name": "JoyStickShoot", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "MoveJoyStick"}],
     "children": [{"name": "JoyStick", "components": [{"type": "RectTransform"}], "children": [
       {"name": "Core", "components": [{"type": "RectTransform"}]},
       {"name": "BulletNum", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]}]},
    {"name": "TouchEvent", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "UIDragListener"}]},
    {"name": "SkillRoot", "components": [{"type": "RectTransform"}], "children": [
      {"name": "SkillIcon", "scale": [0, 0, 0], "components": [{"type": "RectTransform"}], "children": [
        {"name": "Icon", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "CanvasButton"}]},
        {"name": "EnergyMax", "components": [{"type": "RectTransform"}]},
        {"name": "HeroTypeIcon", "components": [{"type": "RectTransform"}]},
        {"name": "Slider_Hp", "components": [{"type": "RectTransform"}, {"type": "CanvasSlider"}]},
        {"name": "Slider_Skill", "components": [{"type": "RectTransform"}, {"type": "CanvasSlider"}]},
        {"name": "DeadIcon", "components": [{"type": "RectTransform"}]}]}]},
    {"name": "CrossHair", "components": [{"type": "RectTransform", "anchored_position": [30, -20]}], "children": [
      {"name": "Right"}, {"name": "Top"}, {"name": "Left"}, {"name": "Down"}]},
    {"name": "ShowFps", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
    {"name": "ShowDeviceLevel", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
    {"name": "ModeBtn", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "CanvasButton"}],
     "children": [{"name": "Text", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]},
    {"name": "BtnShoot", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "UIDragListener"}],
     "children": [{"name": "Select", "components": [{"type": "RectTransform"}]},
                  {"name": "UnSelect", "components": [{"type": "RectTransform"}]},
                  {"name": "BulletNum", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]},
    {"name": "BtnAuto", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "CanvasButton"}]},
    {"name": "BtnSub", "components": [{"type": "RectTransform"}], "children": [
      {"name": "ShootAndColletBtn", "components": [{"type": "RectTransform"}, {"type": "Image"},
                                                   {"type": "UIDragListener"}]}]},
    {"name": "ToggleShadow", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "CanvasToggle"}]},
    {"name": "ForceGuide"}, {"name": "ForceGuide2"},
    {"name": "WeakGuide", "components": [{"type": "RectTransform"}]},
    {"name": "Map", "components": [{"type": "RectTransform"}], "children": [
      {"name": "Mask", "components": [{"type": "RectTransform", "size_delta": [200, 100]}], "children": [
        {"name": "MapImage", "components": [{"type": "RectTransform", "size_delta": [400, 300]}, {"type": "Image"}],
         "children": [
          {"name": "PlayerIcon", "components": [{"type": "RectTransform"}]},
          {"name": "IconTemplateRoot", "scale": [0, 0, 0], "components": [{"type": "RectTransform"}], "children": [
            {"name": "1", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
            {"name": "2", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
            {"name": "boss", "components": [{"type": "RectTransform"}]}]}]}]}]}]},
  {"name": "static", "components": [{"type": "RectTransform"}], "children": [
    {"name": "LeaveBtn", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "CanvasButton"}]},
    {"name": "AutoFightBtn", "components": [{"type": "RectTransform"}], "children": [
      {"name": "AutoBtn", "components": [{"type": "RectTransform"}, {"type": "CanvasButton"}]},
      {"name": "ManualBtn", "components": [{"type": "RectTransform"}, {"type": "CanvasButton"}]},
      {"name": "LockBtn", "components": [{"type": "RectTransform"}, {"type": "CanvasButton"}]},
      {"name": "AutoFightText", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]}]}]}]})";

/// The heads: three head templates, eight HUD kinds with a text item each, and the lock icon.
inline std::string HeadPanel() {
    // Each entry begins with a comma, because the text is appended behind the lock icon inside an
    // array that is already open. Moving it to the front of that array would break the JSON.
    std::string huds;
    // Makes the nodes hud_1 to hud_8. Each has two nested nodes called item, with the text node
    // num at the bottom, so a path to the text goes through item twice. A further kind needs the
    // upper bound raised.
    for (int kind = 1; kind <= 8; ++kind)
        huds += R"(, {"name": "hud_)" + std::to_string(kind) +
                R"(", "components": [{"type": "RectTransform"}], "children": [{"name": "item",
                   "components": [{"type": "RectTransform"}], "children": [{"name": "item",
                   "components": [{"type": "RectTransform"}], "children": [{"name": "num",
                   "components": [{"type": "RectTransform"}, {"type": "Text"}]}]}]}]})";
    // A fragment and not a whole object: it starts inside an object and closes a brace it did not
    // open. The three uses below each write the opening brace and their own name first. The node
    // called name holds a child of the same name, so a lookup by name alone can end at either
    // level.
    const std::string head = R"("components": [{"type": "RectTransform"}], "children": [
        {"name": "HP", "components": [{"type": "RectTransform"}, {"type": "CanvasSlider"}]},
        {"name": "name", "children": [{"name": "name", "components": [{"type": "RectTransform"}]}]}]})";
    // The templates sit under a node scaled to zero, which keeps them out of sight while they
    // remain active and can be copied. HPRoot lies beside that node, not below it, so what is
    // placed there keeps its size. The closing brackets at the end finish, in turn, the children
    // of dynamic, of panel and of the root.
    return R"({"name": "ui_panel_head", "active": false, "components": [{"type": "RectTransform"}, {"type": "Canvas"}],
        "children": [
        {"name": "panel", "components": [{"type": "RectTransform"}], "children": [
          {"name": "HPRoot", "components": [{"type": "RectTransform"}]},
          {"name": "dynamic", "scale": [0, 0, 0], "components": [{"type": "RectTransform"}], "children": [
            {"name": "HPSlider", )" +
           head + R"(, {"name": "NoHPSlider", )" + head + R"(, {"name": "GreenHPSlider", )" + head +
           R"(, {"name": "LockIcon", "components": [{"type": "RectTransform"}, {"type": "CanvasButton"}]})" + huds +
           "]}]}]}";
}

/// The rotate tips: the tip template, the on-hit overlay, the enemy and boss warnings, the animated warning texts and
/// the boss bar with its cast bar.
inline constexpr const char* kRotateTipPanel = R"({"name": "ui_panel_rotate_tip", "active": false,
 "components": [{"type": "RectTransform"}], "children": [{"name": "panel", "components": [{"type": "RectTransform"}],
 "children": [{"name": "dynamic", "components": [{"type": "RectTransform"}], "children": [
  {"name": "ItemRoot", "components": [{"type": "RectTransform"}], "children": [
    {"name": "item", "active": false, "components": [{"type": "RectTransform", "size_delta": [400, 60]}],
     "children": [{"name": "text", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]}]},
  {"name": "OnHitWarning", "active": false, "components": [{"type": "RectTransform"}, {"type": "Image"}]},
  {"name": "EnemyWarning", "active": false, "components": [{"type": "RectTransform"}, {"type": "Image"},
                                                            {"type": "CanvasButton"}], "children": [
    {"name": "TopTips", "components": [{"type": "RectTransform"}], "children": [
      {"name": "tips", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]},
    {"name": "BottomTips", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
    {"name": "Mask", "components": [{"type": "RectTransform"}, {"type": "Image"}]}]},
  {"name": "BossWarning", "active": false, "components": [{"type": "RectTransform"}, {"type": "Image"},
                                                           {"type": "CanvasButton"}, {"type": "CanvasGroup"}],
   "children": [{"name": "TopTips", "components": [{"type": "RectTransform"}], "children": [
      {"name": "tips", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]}]},
  {"name": "WarningTips", "components": [{"type": "RectTransform"}, {"type": "CanvasGroup"}], "children": [
    {"name": "Text", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]},
  {"name": "WarningTips2", "components": [{"type": "RectTransform"}, {"type": "CanvasGroup"}], "children": [
    {"name": "Text", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]},
  {"name": "BossHPRoot", "active": false, "components": [{"type": "RectTransform"}, {"type": "CanvasSlider"}],
   "children": [
    {"name": "Icon", "components": [{"type": "RectTransform"}, {"type": "Image"}], "children": [
      {"name": "TextName", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
      {"name": "TextLevel", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]},
    {"name": "CastSlider", "active": false, "components": [{"type": "RectTransform"}, {"type": "CanvasSlider"}]}]}]}]}]})";

// Three heading rows give the names, the column numbers and the types; the maps follow. A new
// column has to be added to the headings and to both maps, or the values slip against their names.
// The position 10;20 uses a semicolon because the comma separates columns. Map 1 has a minimap
// area of 100 by 50 starting at (-50, -25), numbers the minimap test computes with, so changing
// them changes its expected positions. Map 6 has an area of zero size.
inline constexpr std::string_view kMapsWithMinimap =
    "Id,CId,Name,MonsterPath,W,H,CreatePos,CreateDir,MiniRes,MiniX,MiniY,MiniW,MiniH,LockHP,WeakGuide,LoadingBG,"
    "MoveShoot,BossHP\n"
    "0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17\n"
    "int,int,string,string,int,int,string,int,int,float,float,float,float,bool,bool,string,bool,bool\n"
    "1,1,stage,,260,260,10;20,90,0,-50,-25,100,50,0,0,,0,0\n"
    "6,1,leave,,260,260,10;20,90,0,0,0,0,0,0,0,,0,0\n";

/// The fight's panels over the fight asset group, with the scene's UI root, ready for a panel manager.
class BattlePanelsTest : public FightAssetsTest {
protected:
    // Only builds the scene's nodes. No manager is created here, so a derived test can still load
    // tables, start a fight and register panels before StartPanels.
    BattlePanelsTest() {
        m_uiRoot = Node::Create("ui_root");
        m_uiRoot->AddComponent<canvas::RectTransform>();
        const Ref<canvas::RectTransform> panels =
            Node::Create("panel_root", m_uiRoot)->AddComponent<canvas::RectTransform>();
        // Anchors from corner to corner with a size delta of zero make the node exactly as large
        // as its parent: under a root of 1000 by 500 it is 1000 by 500 as well, and it follows
        // when the root changes.
        panels->SetAnchors(Vector2(0), Vector2(1));
        panels->SetSizeDelta(Vector2(0));
        // These three are bare nodes under the root, with no RectTransform and no behaviour of
        // their own; they are there to be found by name.
        Node::Create("timeline_root", m_uiRoot);
        Node::Create("GlobalEventListener", m_uiRoot);
        Node::Create("CaptionText", m_uiRoot);
    }

    // Files one panel as a bundle of its own. The name serves as the bundle's name, the end of its
    // address and the stem of the node file, and in the calls below it also equals the name of the
    // root node in the JSON; keep these the same when adding a panel.
    void AddPanel(LogicModuleIndex index, const std::string& name, const std::string& json) {
        // The id is derived from the module index, so different modules get different ids: an
        // index of 4 would give 104. Other bundles of the same test should stay clear of the range
        // from 100 upwards.
        AddFightBundle({.nResID = 100 + static_cast<int32_t>(index),
                        .strUrl = "ui/" + name,
                        .strName = name,
                        .iType = "panelInfo"},
                       name + ".node.json", json);
    }

    /// The three panels of the controls and heads, and a bare mask panel.
    void AddBattlePanels() {
        using enum LogicModuleIndex;
        // The index decides which module a tree belongs to, so a test that opens eLM_PanelJoyStick
        // gets the battle controls. Registering does not open anything; the trees start inactive.
        AddPanel(eLM_PanelJoyStick, "ui_panel_battle_control", kBattleControlPanel);
        AddPanel(eLM_PanelHead, "ui_panel_head", HeadPanel());
        AddPanel(eLM_PanelRotateTip, "ui_panel_rotate_tip", kRotateTipPanel);
        // Has just a root and an empty panel node, enough for the module to open and report that
        // it shows. The test of the leave button waits for exactly that.
        AddPanel(eLM_PanelMask, "ui_panel_mask",
                 R"({"name": "ui_panel_mask", "active": false, "children": [{"name": "panel"}]})");
    }

    // Call it after the panels are registered and before Open. The interface manager is created
    // and initialised ahead of the layout manager, which opens the panels within it. The result is
    // the same object that LayoutMgr::Instance() gives afterwards, so a caller may ignore it.
    LayoutMgr& StartPanels() {
        Ready();
        GUIMgr::CreateInstance(true)->Init();
        return *LayoutMgr::CreateInstance(true);
    }

    /// Opens the module and waits for its panel.
    template <class Module>
    std::shared_ptr<Module> Open(LogicModuleIndex index) {
        // Relies on the instance made by StartPanels.
        LayoutMgr& layout = *LayoutMgr::Instance();
        // Only asks for the panel; it need not be showing when the call returns, hence the wait
        // below.
        layout.OpenPanel(index);
        // Module must be the type that is filed under this index, since the pointer is used at
        // once in the wait.
        const auto module = layout.GetLogicModule<Module>(index);
        // A fatal assertion cannot be used here, because GoogleTest allows those only in functions
        // that return void. If the panel does not show in time, the failure is recorded with the
        // module's name and the module is still returned, so the test goes on with a panel that is
        // not ready.
        EXPECT_TRUE(TickUntil([&] { return module->IsShow(); })) << EnumName(index);
        return module;
    }

    // Parent of panel_root and the three named nodes, kept so that a derived test can reach the
    // scene's interface without searching for it.
    Ref<Node> m_uiRoot;
};

}  // namespace kavo::test
