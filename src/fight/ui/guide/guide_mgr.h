#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "base/ordered_map.h"
#include "base/singleton.h"
#include "fight/sync/c_frame_time_mgr.h"
#include "fight/view/resources/resource.h"
#include "platform/engine/maths.h"

namespace kavo::engine {
class Animator;
}

namespace kavo {
namespace KavoGame {
struct SkillGuideCsvData;
}

/// The fight's tutorial guides: a cut-scene's guide view at a screen position until it is tapped or its time runs
/// out; the forced guide, one view reused, pointing at a world position while the fight is paused; and the skill
/// guides of a map, a forced guide on a hero's skill each time its energy allows one.
class GuideMgr final : public ServerSingleton<GuideMgr> {
public:
    /// The forced guide's view.
    static constexpr int32_t kForceGuideResId = 992;

    /// Hears the start of each fight.
    void Init() override;
    void Destroy() override;

    void ShowGuideBtn(int32_t resId, float x, float y, int32_t timelineId, int32_t timelineEventId);
    void OnClickGuide();
    /// The tutorial steps that a cut-scene's guide marks when it shows, and when it is tapped or times out.
    void StatShowGuide() const;
    void StatClickGuide() const;

    /// A request before the view has arrived is shown when it arrives; a later request replaces an earlier one.
    void ShowForceGuide(float x, float y, float z, std::string tips, std::function<void()> callback);
    /// The player tapped the forced guide: its callback runs, then the fight goes on.
    void OnClickForceGuide();

    /// A new fight on the map: its skill guides start over.
    void OnStartGame(int32_t mapId);
    /// Shows the next skill guide of that hero type, if the map has one.
    void CheckShowSkillGuide(int32_t heroType);

    const Ref<Node>& GetForceGuideView() const { return ForceGuideView; }
    const Ref<Node>& GetGuideView() const { return GuideView; }
    int32_t GetCurGuideTimes() const { return curGuideTimes; }
    /// Where the forced guide points.
    Vector3 GetForceGuideWorldPos() const { return ForceGuideWorldPos; }

private:
    void OnGuideViewLoad(const KavoGame::ResourcePtr& res);
    void CountDownDestroy();
    static void DelayReleaseRes(Ref<Node> node, KavoGame::ResourcePtr res);
    void OnForceGuideLoad(const KavoGame::ResourcePtr& res);
    void SetForceGuideInfo();
    static Ref<Node> GuideRoot();

    void StatSkillGuide() const;

    KavoGame::ResourcePtr curGuideRes;
    Ref<Node> GuideView;
    Ref<engine::Animator> GuideAinmator;
    Vector2 GuideWorldPos{0};
    int32_t _curResId = 0;
    int32_t _curTimelineId = 0;
    int32_t _curTimelineEventId = 0;
    std::optional<FrameTimerHandle> _countDownDestroyId;

    Ref<Node> ForceGuideView;
    Ref<Node> ForceGuideTrans;
    Ref<Node> TipsRoot;
    Ref<Node> TipsText;
    KavoGame::ResourcePtr ForceGuideRes;
    std::function<void()> CloseCallBack;
    Vector3 ForceGuideWorldPos{0};
    std::string ForceGuideTips;

    const KavoGame::SkillGuideCsvData* curMapSkillGuideData = nullptr;
    OrderedMap<int32_t, int32_t> showGuideTimes;
    int32_t curMapId = 0;
    int32_t curGuideHeroType = 0;
    int32_t curGuideTimes = 0;
};

}  // namespace kavo
