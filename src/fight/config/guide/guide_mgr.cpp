/*
 * Shows two kinds of guide: a timed button placed in the world, and a forced guide that pauses the
 * fight until it is clicked. Both load their resource through a callback and place the view under
 * one shared root. The button is discarded after use, while the forced view is kept hidden and
 * reused until Destroy. At game start the map's skill guide data is picked, and
 * CheckShowSkillGuide then steps through it per hero type.
 */
#include "fight/config/guide/guide_mgr.h"

#include "fight/config/resource_factory.h"
#include "fight/config/tables/csv_mgr.h"
#include "fight/config/tables/guide_tables.h"
#include "fight/config/tables/text_tables.h"
#include "fight/sync/game_server_manager.h"
#include "fight/ui/fg_event_system_mgr.h"
#include "platform/canvas/text.h"
#include "platform/engine/node.h"
#include "ui/facade/rivo/core.h"

namespace kavo {
namespace {

using namespace KavoGame;

constexpr int32_t kReleaseDelayMs = 5000;
constexpr int32_t kGuideClosed = 1003;

template <class T>
T* Table(eAllCSV key) {
    CsvMgr* registry = CsvMgr::Instance();
    return registry ? registry->GetCsv<T>(key) : nullptr;
}

// A payload that is not a number is ignored, leaving the previous map's guide data in place.
void OnStartGameEvent(const Value& para) {
    if (para.IsNumber())
        GuideMgr::CreateInstance(false)->OnStartGame(static_cast<int32_t>(para.AsInteger()));
}

}  // namespace

void GuideMgr::Init() {
    FG_EventSystemMgr::Instance()->AddListener(FG_GameEvent::StartGame, FGEventDelegate(&OnStartGameEvent));
}

void GuideMgr::Destroy() {
    if (ForceGuideView)
        engine::Destroy(ForceGuideView);
    // Clears the child handles along with the view, since they point into the node just destroyed.
    ForceGuideView = ForceGuideTrans = TipsRoot = TipsText = {};
    ResourceFactory::CreateInstance(false)->UnLoadResource(std::exchange(ForceGuideRes, nullptr));
}

Ref<Node> GuideMgr::GuideRoot() {
    static Ref<Node> root;
    if (!root)
        root = Node::Create("GuideRoot");
    return root;
}

void GuideMgr::ShowGuideBtn(int32_t resId, float x, float y, int32_t timelineId, int32_t timelineEventId) {
    _curResId = resId;
    _curTimelineId = timelineId;
    _curTimelineEventId = timelineEventId;
    GuideWorldPos = Vector2(x, y);
    curGuideRes = ResourceFactory::CreateInstance(false)->LoadResource(
        resId, [](const ResourcePtr& res) { GuideMgr::Instance()->OnGuideViewLoad(res); });
}

void GuideMgr::OnGuideViewLoad(const ResourcePtr& res) {
    // A load that ends after a newer ShowGuideBtn has replaced curGuideRes is dropped, so an old
    // button cannot appear.
    if (!res || res != curGuideRes)
        return;
    GuideView = res->InstantiateGameObject(GuideRoot());
    if (!GuideView)
        return;
    if (const Ref<Node> pos = RIVO::FindTrans(GuideView, "PosRoot", true))
        pos->SetLocalPosition(Vector3(GuideWorldPos, 0));
    const CsvGuideCfg* guides = Table<CsvGuideCfg>(eAC_CsvGuideCfg);
    // Without a table row no countdown is registered, and the button stays until OnClickGuide
    // runs.
    if (const GuideCsvData* guide = guides ? guides->GetData(_curResId) : nullptr)
        _countDownDestroyId = CFrameTimeMgr::CreateInstance(true)->RegisterEvent(
            guide->DestroyTime, [] { GuideMgr::Instance()->CountDownDestroy(); });
}

void GuideMgr::CountDownDestroy() {
    // The countdown has already fired, so its id is dropped first; otherwise OnClickGuide would
    // unregister it.
    _countDownDestroyId.reset();
    OnClickGuide();
}

void GuideMgr::OnClickGuide() {
    FG_EventSystemMgr::Instance()->DispatchEvent(FG_GameEvent::TimelineEvent, kGuideClosed);
    // Emptying both members at once lets a new button be shown while the old one waits for its
    // release.
    DelayReleaseRes(std::exchange(GuideView, {}), std::exchange(curGuideRes, nullptr));
    if (_countDownDestroyId)
        CFrameTimeMgr::CreateInstance(true)->UnRegisterEvent(*std::exchange(_countDownDestroyId, std::nullopt));
}

void GuideMgr::DelayReleaseRes(Ref<Node> node, ResourcePtr res) {
    // The lambda holds its own node and resource, so it does not depend on the members 5000 ms
    // later. The node is tested because it may be gone by then.
    CFrameTimeMgr::CreateInstance(true)->RegisterEvent(kReleaseDelayMs, [node, res] {
        if (node)
            engine::Destroy(node);
        ResourceFactory::CreateInstance(false)->UnLoadResource(res);
    });
}

void GuideMgr::ShowForceGuide(float x, float y, float z, std::string tips, std::function<void()> callback) {
    // The resource is requested once. While it is loading, a further call only replaces the stored
    // position, tips and callback, and OnForceGuideLoad shows the latest ones. A replaced callback
    // is never run.
    if (!ForceGuideRes)
        ForceGuideRes = ResourceFactory::CreateInstance(false)->LoadResource(
            kForceGuideResId, [](const ResourcePtr& res) { GuideMgr::Instance()->OnForceGuideLoad(res); });
    CloseCallBack = std::move(callback);
    ForceGuideWorldPos = Vector3(x, y, z);
    ForceGuideTips = std::move(tips);
    if (ForceGuideView)
        SetForceGuideInfo();
}

void GuideMgr::OnForceGuideLoad(const ResourcePtr& res) {
    ForceGuideView = res ? res->InstantiateGameObject(GuideRoot()) : Ref<Node>();
    if (!ForceGuideView)
        return;
    // Hidden until SetForceGuideInfo has a view with its child nodes looked up. A missing child
    // leaves an empty handle, which that method skips.
    ForceGuideView->SetActive(false);
    ForceGuideTrans = ForceGuideView->Find("PosRoot");
    TipsRoot = ForceGuideTrans ? ForceGuideTrans->Find("Tips") : Ref<Node>();
    TipsText = TipsRoot ? TipsRoot->Find("TipText") : Ref<Node>();
    SetForceGuideInfo();
}

void GuideMgr::SetForceGuideInfo() {
    ForceGuideView->SetActive(true);
    // Moves the view to the last place among its siblings: with three children, index 2.
    ForceGuideView->SetSiblingIndex(static_cast<int32_t>(ForceGuideView->Parent()->Children().size()) - 1);
    if (ForceGuideTrans)
        ForceGuideTrans->SetPosition(ForceGuideWorldPos);
    // Empty tips hide the whole tips node, so the old text left in it is not seen.
    if (TipsRoot)
        TipsRoot->SetActive(!ForceGuideTips.empty());
    if (const Ref<canvas::Text> text = TipsText ? TipsText->GetComponent<canvas::Text>() : nullptr;
        text && !ForceGuideTips.empty())
        text->SetText(ForceGuideTips);
}

void GuideMgr::OnClickForceGuide() {
    // Taken out of the member before the call, so a second click cannot run it again.
    if (const std::function<void()> callback = std::exchange(CloseCallBack, nullptr))
        callback();
    if (ForceGuideView)
        ForceGuideView->SetActive(false);
    GameServerManager::Instance()->PauseOrResume(false, false);
}

void GuideMgr::OnStartGame(int32_t mapId) {
    curMapId = mapId;
    const CsvSkillGuideCfg* guides = Table<CsvSkillGuideCfg>(eAC_CsvSkillGuideCfg);
    // Null when the map has no skill guide, which turns CheckShowSkillGuide into a no-op for this
    // game.
    curMapSkillGuideData = guides ? guides->GetData(mapId) : nullptr;
    showGuideTimes.Clear();
}

void GuideMgr::CheckShowSkillGuide(int32_t heroType) {
    if (!curMapSkillGuideData)
        return;
    // A hero type not seen yet starts at 0 and is raised to 1, as the guides are looked up from 1.
    // With rows 1 and 2, the first call shows 1, the second shows 2, and the third finds no row
    // and returns with the count still at 3.
    int32_t& times = showGuideTimes[heroType];
    if (times == 0)
        times = 1;
    const SkillGuideSingleData* guide = curMapSkillGuideData->GetSingleData(heroType, times);
    if (!guide)
        return;
    curGuideHeroType = heroType;
    curGuideTimes = times;
    times += 1;
    // Pausing comes only after a row is found, because the click on the forced guide is what
    // resumes the fight.
    GameServerManager::Instance()->PauseOrResume(true, guide->StopAll);
    const CsvTextCfg* texts = Table<CsvTextCfg>(eAC_CsvTextCfg);
    const GameTextCsvInfo* text = texts ? texts->GetGameTextInfoCSV(guide->TextID) : nullptr;
    // A missing text still shows the guide, only without tips. The hero type is captured by value,
    // so the click fires the skill of the hero this guide was shown for.
    ShowForceGuide(0, 0, 0, text ? text->text : std::string(), [heroType] {
        if (GuideMgr* self = GuideMgr::Instance(); self && self->m_fireSkill)
            self->m_fireSkill(heroType);
    });
}

}  // namespace kavo
