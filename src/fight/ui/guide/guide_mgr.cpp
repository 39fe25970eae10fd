/*
 * Shows two kinds of guide, and builds the skill tutorial on the second. ShowGuideBtn loads a
 * fresh view for a timeline event, and a tap or the end of its display time closes it through
 * OnClickGuide. ShowForceGuide loads one view and reuses it with a new place, text and callback.
 * Both keep the request in members, because the view may arrive later. CheckShowSkillGuide pauses
 * the game before a forced guide, and OnClickForceGuide resumes it.
 */
#include "fight/ui/guide/guide_mgr.h"

#include "fight/config/tables/csv_mgr.h"
#include "fight/config/tables/guide_tables.h"
#include "fight/config/tables/text_tables.h"
#include "fight/host/client.h"
#include "fight/host/client_init.h"
#include "fight/sync/fg_event_system_mgr.h"
#include "fight/sync/game_server_manager.h"
#include "fight/ui/bridge/fg_docm_data.h"
#include "fight/ui/components/ui_event_listener.h"
#include "fight/ui/controls/battle_control_module.h"
#include "fight/ui/frame/gui_mgr.h"
#include "fight/ui/frame/layout_mgr.h"
#include "fight/ui/guide/stat.h"
#include "fight/view/fight_settings.h"
#include "fight/view/resource_factory.h"
#include "platform/canvas/button.h"
#include "platform/canvas/image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "platform/engine/animation/animator.h"
#include "platform/engine/node.h"
#include "platform/engine/render/material.h"
#include "ui/facade/rivo/core.h"

namespace kavo {
namespace {

using namespace KavoGame;

constexpr int32_t kReleaseDelayMs = 5000;
constexpr int32_t kGuideClosed = 1003;
constexpr float kMaskSlider = 120;

void OnStartGameEvent(const FGEventArg& para) {
    // An event that yields no StartGamePara is ignored.
    if (const std::shared_ptr<StartGamePara> start = para.Unbox<StartGamePara>())
        GuideMgr::CreateInstance(false)->OnStartGame(start->m_sceneId);
}

void Track(std::initializer_list<StatEvent> steps) {
    for (const StatEvent step : steps)
        Stat::TrackFacebookEvent(step, 0.0f);
}

/// The panel of the battle controls, when its module is open.
Ref<UIPanelBattleControl> BattleControlPanel() {
    // Null without a layout or a module, so callers test the result before they use it.
    const LayoutMgr* layout = LayoutMgr::Instance();
    const auto controls =
        layout ? layout->GetLogicModule<BattleControlModule>(LogicModuleIndex::eLM_PanelJoyStick) : nullptr;
    return controls ? controls->m_ui : Ref<UIPanelBattleControl>();
}

bool Either(int32_t value, int32_t a, int32_t b) {
    return value == a || value == b;
}

}  // namespace

void GuideMgr::Init() {
    // The event system has to exist by now, because the result of Instance() is used untested.
    FG_EventSystemMgr::Instance()->AddListener(FG_GameEvent::StartGame, FGEventDelegate(&OnStartGameEvent));
}

void GuideMgr::Destroy() {
    if (ForceGuideView)
        engine::Destroy(ForceGuideView);
    // The other three are nodes inside the view, so their handles are dropped together with it.
    ForceGuideView = ForceGuideTrans = TipsRoot = TipsText = {};
    // Emptying the member also makes the next ShowForceGuide load the resource again.
    ResourceFactory::CreateInstance(false)->UnLoadResource(std::exchange(ForceGuideRes, nullptr));
}

Ref<Node> GuideMgr::GuideRoot() {
    return GUIMgr::m_TimelineRoot;
}

void GuideMgr::ShowGuideBtn(int32_t resId, float x, float y, int32_t timelineId, int32_t timelineEventId) {
    // A guide shown over another replaces it: the earlier one closes as after a tap, but answers nothing, and its
    // display time no longer runs.
    if (GuideView || curGuideRes) {
        // A guide that is still loading has a resource but no node yet; then only the resource is
        // left to release.
        DelayReleaseRes(std::exchange(GuideView, {}), std::exchange(curGuideRes, nullptr));
        if (const Ref<engine::Animator> animator = std::exchange(GuideAinmator, {}))
            animator->Play("Close");
        if (_countDownDestroyId)
            CFrameTimeMgr::CreateInstance(true)->UnRegisterEvent(*std::exchange(_countDownDestroyId, std::nullopt));
    }
    // Stored before StatShowGuide, which reads the timeline and event ids. They are kept after the
    // arrival too, for the display time's lookup and for StatClickGuide.
    _curResId = resId;
    _curTimelineId = timelineId;
    _curTimelineEventId = timelineEventId;
    StatShowGuide();
    GuideWorldPos = Vector2(x, y);
    curGuideRes = ResourceFactory::CreateInstance(false)->LoadResource(
        resId, [](const ResourcePtr& res) { GuideMgr::Instance()->OnGuideViewLoad(res); });
}

void GuideMgr::OnGuideViewLoad(const ResourcePtr& res) {
    // A guide that was closed or replaced while loading no longer matches curGuideRes, so its late
    // arrival creates no view.
    if (!res || res != curGuideRes)
        return;
    GuideView = res->InstantiateGameObject(GuideRoot());
    if (!GuideView)
        return;
    GuideAinmator = GuideView->GetComponentInChildren<engine::Animator>(Search::WithInactive);
    if (GuideAinmator)
        GuideAinmator->Play("Open");
    // The named nodes are optional: a guide that lacks one simply goes without that part.
    if (const Ref<Node> pos = RIVO::FindTrans(GuideView, "PosRoot", true))
        pos->GetOrAddComponent<canvas::RectTransform>()->SetAnchoredPosition(GuideWorldPos);
    const Ref<Node> mask = RIVO::FindTrans(GuideView, "Mask", true);
    if (const Ref<canvas::Image> image = mask ? mask->GetComponent<canvas::Image>() : nullptr)
        if (const Ref<engine::Material> material = image->GetMaterial()) {
            // The mask takes the same point as PosRoot above, so the two have to be changed
            // together.
            material->SetVector("_Center", Vector4(GuideWorldPos.x, GuideWorldPos.y, 0, 0));
            material->SetFloat("_Slider", kMaskSlider);
        }
    if (const Ref<Node> click = RIVO::FindTrans(GuideView, "ClickEventNode", true))
        // A tapped guide stays five seconds for its closing animation; only the guide on show answers a tap.
        KavoGame::UIEventListener::Get(click)->onClick = [view = GuideView](const Ref<Node>&) {
            if (GuideMgr* guides = GuideMgr::Instance(); guides && guides->GetGuideView() == view)
                guides->OnClickGuide();
        };
    if (const Ref<Node> tools = RIVO::FindTrans(GuideView, "TempFuncRoot", true)) {
        const FightSettings* settings = HostSettings();
        tools->SetActive(settings && settings->isTestMode);
    }
    // The table is looked up by the resource id. A guide without a row gets no countdown and stays
    // until it is tapped or replaced.
    const CsvGuideCfg* guides = CsvMgr::Find<CsvGuideCfg>(eAC_CsvGuideCfg);
    if (const GuideCsvData* guide = guides ? guides->GetData(_curResId) : nullptr)
        _countDownDestroyId = CFrameTimeMgr::CreateInstance(true)->RegisterEvent(
            guide->DestroyTime, [] { GuideMgr::Instance()->CountDownDestroy(); });
}

void GuideMgr::CountDownDestroy() {
    // Cleared first because this event is the one now firing; OnClickGuide would otherwise
    // unregister it. From there on, running out of time counts as a tap, in the statistics too.
    _countDownDestroyId.reset();
    OnClickGuide();
}

void GuideMgr::OnClickGuide() {
    StatClickGuide();
    FG_EventSystemMgr::Instance()->DispatchEvent(FG_GameEvent::TimelineEvent, kGuideClosed);
    // The members are emptied at once although the view stays for its closing animation. The tap
    // handler compares its view with GetGuideView(), so another tap on the closing view does
    // nothing.
    DelayReleaseRes(std::exchange(GuideView, {}), std::exchange(curGuideRes, nullptr));
    if (const Ref<engine::Animator> animator = std::exchange(GuideAinmator, {}))
        animator->Play("Close");
    if (_countDownDestroyId)
        CFrameTimeMgr::CreateInstance(true)->UnRegisterEvent(*std::exchange(_countDownDestroyId, std::nullopt));
}

void GuideMgr::DelayReleaseRes(Ref<Node> node, ResourcePtr res) {
    // Holds the node and the resource by value, since the members may belong to the next guide
    // when the delay ends. The node may be gone by then and is tested; it is destroyed before the
    // resource it was made from is released.
    CFrameTimeMgr::CreateInstance(true)->RegisterEvent(kReleaseDelayMs, [node, res] {
        if (node)
            engine::Destroy(node);
        ResourceFactory::CreateInstance(false)->UnLoadResource(res);
    });
}

void GuideMgr::ShowForceGuide(float x, float y, float z, std::string tips, std::function<void()> callback) {
    // The resource is requested once and then kept. A call made while it is loading only replaces
    // the stored request, so the arriving view shows the latest one.
    if (!ForceGuideRes)
        ForceGuideRes = ResourceFactory::CreateInstance(false)->LoadResource(
            kForceGuideResId, [](const ResourcePtr& res) { GuideMgr::Instance()->OnForceGuideLoad(res); });
    // Showing a guide over an open one replaces that one's callback without running it.
    CloseCallBack = std::move(callback);
    ForceGuideWorldPos = Vector3(x, y, z);
    ForceGuideTips = std::move(tips);
    // Without a view yet, OnForceGuideLoad applies the stored request when the view arrives.
    if (ForceGuideView)
        SetForceGuideInfo();
}

void GuideMgr::OnForceGuideLoad(const ResourcePtr& res) {
    ForceGuideView = res ? res->InstantiateGameObject(GuideRoot()) : Ref<Node>();
    if (!ForceGuideView)
        return;
    LayoutMgr::ReplaceFont(ForceGuideView);
    // Hidden while its nodes are being looked up; SetForceGuideInfo shows it once the request is
    // applied.
    ForceGuideView->SetActive(false);
    ForceGuideTrans = ForceGuideView->Find("PosRoot");
    // Each lookup depends on the one before it, so a missing PosRoot leaves the tips empty as well
    // and the later steps skip them.
    TipsRoot = ForceGuideTrans ? ForceGuideTrans->Find("Tips") : Ref<Node>();
    TipsText = TipsRoot ? TipsRoot->Find("TipText") : Ref<Node>();
    if (const Ref<canvas::Button> button = ForceGuideTrans ? ForceGuideTrans->GetComponent<canvas::Button>() : nullptr)
        button->m_on_click = [] { GuideMgr::Instance()->OnClickForceGuide(); };
    SetForceGuideInfo();
}

void GuideMgr::SetForceGuideInfo() {
    ForceGuideView->SetActive(true);
    // Puts the view last among its siblings: with 4 children it takes index 3. A reused view would
    // otherwise stay in front of nodes added later in the order.
    if (const Ref<Node> parent = ForceGuideView->Parent())
        ForceGuideView->SetSiblingIndex(parent->ChildCount() - 1);
    if (ForceGuideTrans)
        ForceGuideTrans->SetPosition(ForceGuideWorldPos);
    // Empty tips hide the whole node, so the text left from an earlier guide does not show.
    if (TipsRoot)
        TipsRoot->SetActive(!ForceGuideTips.empty());
    if (const Ref<canvas::Text> text = TipsText ? TipsText->GetComponent<canvas::Text>() : nullptr;
        text && !ForceGuideTips.empty())
        text->SetText(ForceGuideTips);
}

void GuideMgr::OnClickForceGuide() {
    // Taken out before the call, so that a callback runs at most once, even if the button is
    // tapped again.
    if (const std::function<void()> callback = std::exchange(CloseCallBack, nullptr))
        callback();
    if (ForceGuideView)
        ForceGuideView->SetActive(false);
    // Resumes last, after the callback has acted and the view is hidden. It ends the pause made in
    // CheckShowSkillGuide, but runs for a forced guide from any other caller too.
    GameServerManager::Instance()->PauseOrResume(false, false);
}

void GuideMgr::OnStartGame(int32_t mapId) {
    curMapId = mapId;
    const CsvSkillGuideCfg* guides = CsvMgr::Find<CsvSkillGuideCfg>(eAC_CsvSkillGuideCfg);
    // Stays null for a map without skill guides, which turns CheckShowSkillGuide off for the whole
    // fight.
    curMapSkillGuideData = guides ? guides->GetData(mapId) : nullptr;
    // The counts belong to one fight, so each hero type begins again with its first guide.
    showGuideTimes.Clear();
}

void GuideMgr::CheckShowSkillGuide(int32_t heroType) {
    if (!curMapSkillGuideData)
        return;
    // Counts from 1, and 0 means that the hero type is new. The first call looks up guide 1 and
    // leaves 2, the next looks up guide 2. If there is no such guide, the method returns below and
    // the count stays at 2.
    int32_t& times = showGuideTimes[heroType];
    if (times == 0)
        times = 1;
    const SkillGuideSingleData* guide = curMapSkillGuideData->GetSingleData(heroType, times);
    if (!guide)
        return;
    curGuideHeroType = heroType;
    // Keeps the number of the guide now shown, before the count moves on, because StatSkillGuide
    // reads it when the guide is closed.
    curGuideTimes = times;
    times += 1;
    const Ref<UIPanelBattleControl> panel = BattleControlPanel();
    // Without the panel the guide is placed at the origin, and the pause below still happens.
    const Vector3 button = panel ? panel->GetSkillWorldPos(heroType) : Vector3(0);
    GameServerManager::Instance()->PauseOrResume(true, guide->StopAll);
    if (panel)
        panel->OnShowForceGuide();
    // A text id without a label gives empty tips, which hides the tips node.
    ShowForceGuide(button.x, button.y, button.z, FGDocmData::GetLabelByCfg(guide->TextID).value_or(std::string()),
                   [heroType] {
                       // The panel is looked up again at the tap, since the one found when the
                       // guide was shown may have closed meanwhile.
                       if (const Ref<UIPanelBattleControl> controls = BattleControlPanel())
                           controls->UseSkillByHero(heroType);
                       GuideMgr::Instance()->StatSkillGuide();
                   });
}

void GuideMgr::StatSkillGuide() const {
    using enum StatEvent;
    // Map 3 is told apart by the number of the guide, maps 5 and 6 by the hero type. The second
    // guide on map 3 sends RPG_ENERGY_FULL_2; other combinations send nothing.
    if (curMapId == 3 && curGuideTimes == 1)
        Track({RPG_RELEASE_ENERGY});
    else if (curMapId == 3 && curGuideTimes == 2)
        Track({RPG_ENERGY_FULL_2});
    else if (curMapId == 5 && curGuideHeroType == 32)
        Track({RPG2_CURE_ENERGY_FULL});
    else if (curMapId == 6 && curGuideHeroType == 2)
        Track({RPG3_WILL_ENERGY_FULL});
}

void GuideMgr::StatShowGuide() const {
    using enum StatEvent;
    const int32_t timeline = _curTimelineId;
    const int32_t event = _curTimelineEventId;
    if (timeline == 1005 && event == 4)
        Track({VIDEO3_SHOT3_BUILDINGS});
    else if (Either(timeline, 1014, 1016) && event == 17)
        Track({SHOW_BARRIER});
    else if (Either(timeline, 1014, 1016) && event == 19)
        Track({WAREHOUSE_MIST_DISAPPEAR});
}

void GuideMgr::StatClickGuide() const {
    using enum StatEvent;
    // An event id has a meaning only within its timeline: event 4 is an attack button in 1006 but
    // the bar in 1013 and 1015.
    const int32_t timeline = _curTimelineId;
    const int32_t event = _curTimelineEventId;
    if (timeline == 1006) {
        switch (event) {
            case 3:
                Track({DESTROY_BAR_CLICK_BAR});
                return;
            case 4:
                Track({DESTROY_BAR_CLICK_ATTACK_BUTTON_1});
                return;
            case 5:
                Track({DESTROY_BAR_CLICK_ATTACK_BUTTON_2});
                return;
            default:
                return;
        }
    }
    // 1013 and 1015 share their steps, as 1014 and 1016 do below.
    if (Either(timeline, 1013, 1015)) {
        switch (event) {
            case 4:
                Track({FIX_BAR_CLICK_BAR});
                return;
            case 5:
                Track({FIX_BAR_CLICK_FIX_BUTTON_1});
                return;
            case 6:
                // This tap sends two steps, in this order.
                Track({FIX_BAR_CLICK_FIX_BUTTON_2, PLAY_END});
                return;
            case 22:
                Track({DESTROY_SUPERMARKET_CLICK_BUILDING});
                return;
            case 23:
                Track({CLICK_SUPERMARKET_ATTACK_BUTTON_1});
                return;
            case 26:
                Track({CLICK_SUPERMARKET_ATTACK_BUTTON_2});
                return;
            default:
                return;
        }
    }
    if (!Either(timeline, 1014, 1016))
        return;
    switch (event) {
        case 17:
            Track({CLICK_BARRIER});
            return;
        case 18:
            Track({CLICK_BARRIER_BUBBLE});
            return;
        case 19: {
            Track({CLICK_WAREHOUSE_MEETING_BUBBLE});
            // Without a host only the step above is sent; with one, the test version decides which
            // of its two events follows.
            const Ref<Client> host = Client::Inst();
            if (host && Stat::IsBTest())
                host->StatBWareHouseTimelineEvent();
            else if (host)
                host->StatAWareHouseTimelineEvent();
            return;
        }
        default:
            return;
    }
}

}  // namespace kavo
