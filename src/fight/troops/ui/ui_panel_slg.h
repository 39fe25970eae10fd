#pragma once

#include <tuple>

#include "base/ordered_map.h"
#include "fight/troops/slg_types.h"
#include "fight/ui/frame/ui_base.h"
#include "platform/engine/maths.h"

namespace kavo {

class CTeam;
class SlgInputModule;
namespace canvas {
class Slider;
}

/// The SLG overlay's view: the templates of the teams' attack panels, lines and HUD anchors, the troop battle's world
/// camera and the panel's own, and the placement of each team's panel on the screen.
class UIPanelSlg final : public UIBase {
public:
    /// Team panel, HP slider, energy slider, line and HUD anchor.
    using AttackUI = std::tuple<Ref<Node>, Ref<canvas::Slider>, Ref<canvas::Slider>, Ref<Node>, Ref<Node>>;

    void Init() override;
    /// Keeps the world camera and hands it to the tap handler, when there is one, with the ground's node.
    void SetCamera(Ref<engine::Camera> camera, Ref<Node> sceneTrans);
    const Ref<SlgInputModule>& GetSlgInputModeul() const { return mSlgInputModule; }
    /// Copies of the camp's line, panel and HUD templates under the panel, in that drawing order; five nones for a
    /// camp without a panel template.
    AttackUI CreateAttackUI(const CTeam& team) const;
    /// Inactive copies of the two effect templates under the node; none where a template is missing.
    std::pair<Ref<Node>, Ref<Node>> GetSkillEffect(const Ref<Node>& uiObj) const;
    static void SetHp(int32_t curHP, int32_t maxHP, const Ref<Node>& uiObj, Ref<canvas::Slider> teamSlider);
    static void SetEnergy(int32_t curEnergy, int32_t maxEnergy, const Ref<Node>& uiObj, Ref<canvas::Slider> teamSlider);
    /// A node given as none keeps its state.
    static void ShowAttackUI(const Ref<Node>& uiObj, const Ref<Node>& lineObj, const Ref<Node>& hud, bool toShow);
    /// Puts the panel at the screen image of `targetPos`, the HUD anchor at that of `teamPos` and the line between.
    void UpdatePos(const Ref<Node>& uiObj, const Ref<Node>& uiLine, Vector3 targetPos, Vector3 teamPos,
                   const Ref<Node>& hud, bool ignorePerspect) const;

    const Ref<engine::Camera>& WorldCamera() const { return mWorldCamera; }
    const Ref<engine::Camera>& UICamera() const { return mUICamera; }

    /// Distance of the virtual canvas in front of the world camera, in the perspective mode; the panel sets it.
    float mCanvasDis = 0;

private:
    static void SetRatio(int32_t cur, int32_t max, const Ref<Node>& uiObj, Ref<canvas::Slider> slider,
                         std::string_view path);
    void PlaceOnScreen(const Ref<Node>& uiObj, const Ref<Node>& uiLine, Vector3 targetPos, Vector3 teamPos,
                       const Ref<Node>& hud) const;
    void PlaceInPerspective(const Ref<Node>& uiObj, const Ref<Node>& uiLine, Vector3 targetPos, Vector3 teamPos,
                            const Ref<Node>& hud) const;

    Ref<SlgInputModule> mSlgInputModule;
    OrderedMap<TeamCamp, Ref<Node>> mTeamAttackHeadDic;
    OrderedMap<TeamCamp, Ref<Node>> mTeamAttackLineDic;
    Ref<Node> mHudItem;
    Ref<engine::Camera> mWorldCamera;
    Ref<engine::Camera> mUICamera;
    Ref<Node> mSkillEffect;
    Ref<Node> mHitEffect;
    Vector3 uiScale{1, 1, 0};
    Quaternion uiLineRot = FromEuler(Vector3(0, 0, 90));
};

}  // namespace kavo
