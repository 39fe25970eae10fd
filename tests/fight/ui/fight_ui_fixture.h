#pragma once

#include <string>

#include "fight/fight_tables_support.h"
#include "fight/ui/bridge/fg_docm_data.h"
#include "fight/ui/frame/gui_mgr.h"
#include "fight/view/resources/fight_assets_fixture.h"
#include "platform/canvas/rect_transform.h"
#include "resources/script/lua_manager.h"

namespace kavo::test {

/// The fight's UI root with its panel roots, fight assets ticked by hand, and scripts whose text documents answer
/// "<document>:<id>", a smiling face between two letters for id 8001, and nothing for ids from 9000.
class FightUiTest : public FightAssetsTest {
protected:
    FightUiTest() {
        m_uiRoot = Build(R"({"name": "ui_root", "components": [
            {"type": "RectTransform", "size_delta": [1280, 720]}, {"type": "Canvas"}], "children": [
            {"name": "panel_root", "components": [{"type": "RectTransform"}]},
            {"name": "timeline_root", "components": [{"type": "RectTransform"}]},
            {"name": "GlobalEventListener", "components": [{"type": "RectTransform"}]},
            {"name": "CaptionText", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]})");
        AddResource("Lua/Main.lua", R"(function Main() end
            DataDocm = {GetFieldCustom = function(doc, id, field)
                if id >= 9000 then return "" end
                if id == 8001 then return "a\240\159\152\128b" end
                return doc .. ":" .. id
            end})");
        Node::Create("Game")->AddComponent<LuaManager>();
        FGDocmData::Init();
    }

    /// A fight resource made of one template.
    void AddTemplate(int32_t resId, const std::string& name, const std::string& iType, const std::string& json) {
        AddFightBundle({.nResID = resId, .strUrl = "ui/" + name, .strName = name, .iType = iType}, name + ".node.json",
                       json);
    }

    /// The assets published and the UI root bound.
    void Start() {
        Ready();
        GUIMgr::CreateInstance(true)->Init();
    }

    Ref<Node> PanelRoot() const { return m_uiRoot->Find("panel_root"); }

    Ref<Node> m_uiRoot;
};

}  // namespace kavo::test
