/*
 * Lists the checkpoints of a chosen test version as buttons and loads the one tapped.
 * OnStageSelect stores the version in the settings and passes its entry of
 * GameArchiveMgr::VersionNodes to CloneNodeItems, which makes one button per checkpoint. Each
 * button carries its checkpoint number as its node name, and OnNodeClick parses that name back to
 * load the archive and close the panel. The skip button goes another way: it releases the
 * timeline, leaves the map, switches the scene and notifies the scripts.
 */
#include "fight/ui/panels/ui_panel_abtest.h"

#include "base/parse.h"
#include "fight/core/debuger.h"
#include "fight/ui/bridge/util_fg_notify_lua.h"
#include "fight/ui/components/ui_item.h"
#include "fight/ui/frame/layout_mgr.h"
#include "fight/ui/frame/scene_switch.h"
#include "fight/view/fight_settings.h"
#include "fight/view/stage/timeline_manager.h"
#include "platform/canvas/text.h"

namespace kavo {

using KavoGame::UIItem;

void UIPanelABTest::Init() {
    UIBase::Init();
    nodeRoot = UIItem::GetChild(m_panel, "static/BG/ArchiveNodes");
    grip = UIItem::GetChild(nodeRoot, "Group");
    jumpNodePre = UIItem::GetChildComp<canvas::Button>(nodeRoot, "JumpNodePre");
    nodeClose = UIItem::GetChildComp<canvas::Button>(nodeRoot, "Close");
    const Ref<Node> versions = UIItem::GetChild(m_panel, "static/BG/TempFuncRoot");
    ABtn = UIItem::GetChildComp<canvas::Button>(versions, "ABtn");
    BBtn = UIItem::GetChildComp<canvas::Button>(versions, "BBtn");
    DefaultBtn = UIItem::GetChildComp<canvas::Button>(versions, "DefaultBtn");
    BtnSkip = UIItem::GetChildComp<canvas::Button>(m_panel, "static/BtnSkip");

    for (const auto& [button, version] : {std::pair{ABtn, 0}, {BBtn, 1}, {DefaultBtn, -1}})
        if (button)
            button->m_on_click = [this, version] { OnStageSelect(version); };
    // This button is only the template of the list and stays hidden; CloneNodeItems has to
    // activate each copy it makes.
    if (jumpNodePre)
        jumpNodePre->GetNode()->SetActive(false);
    if (nodeClose)
        nodeClose->m_on_click = [this] { OnNodeClose(); };
    if (nodeRoot)
        nodeRoot->SetActive(false);
    ResetVersionButtons();
    if (BtnSkip)
        BtnSkip->m_on_click = [this] { OnClickSkip(); };
}

void UIPanelABTest::SetSelectShow(const Ref<canvas::Button>& btn, bool isSelect) {
    if (btn)
        btn->GetNode()->SetLocalScale(Vector3(isSelect ? 1.5f : 1));
}

void UIPanelABTest::OnStageSelect(int32_t index) {
    if (FightSettings* settings = HostSettings())
        settings->test_ABTest = index;
    // Any other index is still stored in the settings, but the highlights and the list keep their
    // former state.
    if (index == 0 || index == 1 || index == -1) {
        SetSelectShow(ABtn, index == 0);
        SetSelectShow(BBtn, index == 1);
        SetSelectShow(DefaultBtn, index == -1);
        CloneNodeItems(GameArchiveMgr::VersionNodes.Find(index));
    }
    if (nodeRoot)
        nodeRoot->SetActive(true);
}

void UIPanelABTest::CloneNodeItems(const std::vector<GameArchiveNode>* ids) {
    // A null list is not the same as an empty one: null returns before anything is cleared, while
    // an empty list removes the old buttons and adds none.
    if (!ids || !grip || !jumpNodePre)
        return;
    // The template is a sibling of the grip under nodeRoot, not its child, so emptying the grip
    // leaves it there to copy from.
    for (const Ref<Node>& child : grip->Children())
        engine::DestroyNow(child);
    for (const GameArchiveNode id : *ids) {
        const std::string name = std::to_string(static_cast<int32_t>(id));
        const Ref<Node> copy = engine::Instantiate(jumpNodePre->GetNode(), grip);
        copy->SetName(name);
        if (const Ref<Node> label = copy->ChildCount() > 0 ? copy->Child(0) : nullptr) {
            label->SetName(name);
            if (const Ref<canvas::Text> text = label->GetComponent<canvas::Text>())
                text->SetText(name);
        }
        copy->SetActive(true);
        if (const Ref<canvas::Button> button = copy->GetComponent<canvas::Button>())
            button->m_on_click = [this, copy] { OnNodeClick(copy); };
    }
}

void UIPanelABTest::OnNodeClick(const Ref<Node>& btn) {
    // The name is the only link from a button to its checkpoint, so renaming a copy breaks the
    // jump. A name that is no number neither loads anything nor closes the panel.
    const std::optional<int32_t> node = btn ? TryParseInt(btn->Name()) : std::nullopt;
    if (!node)
        return;
    if (GameArchiveMgr* archive = GameArchiveMgr::Instance())
        archive->Load(static_cast<GameArchiveNode>(*node));
    if (LayoutMgr* layout = LayoutMgr::Instance())
        layout->ClosePanel(LogicModuleIndex::eLM_PanelABTest);
}

// Only the list and the highlight go; the panel stays open and test_ABTest keeps the last choice.
void UIPanelABTest::OnNodeClose() {
    if (nodeRoot)
        nodeRoot->SetActive(false);
    ResetVersionButtons();
}

void UIPanelABTest::OnClickSkip() {
    if (TimelineManager* timelines = TimelineManager::Instance())
        timelines->ReleaseTimeline({});
    CGlobalCommonMgr::ForceLeaveMapDestroy(true, false);
    CGlobalCommonMgr::SwitchGameScene(true, -1);
    UtilFGNotifyLua::NotifyLua(EnumFGNotifyLuaKey::user, EnumFGNotifyLuaAction::action_guidetolua, "170");
}

void UIPanelABTest::ResetVersionButtons() {
    for (const Ref<canvas::Button>& button : {ABtn, BBtn, DefaultBtn})
        SetSelectShow(button, false);
}

}  // namespace kavo
