/*
 * Supplies the teams' battle displays and places them over the field. Init collects template nodes
 * by camp, CreateAttackUI and GetSkillEffect hand out copies of them, and the callers keep those
 * copies and pass them back to the setters and to UpdatePos. Two cameras take part: the world
 * camera from SetCamera sees the field, and the panel's own camera draws the overlay. Until
 * SetCamera has supplied the first, UpdatePos places nothing.
 */
#include "fight/troops/ui/ui_panel_slg.h"

#include <cmath>

#include "fight/troops/c_team.h"
#include "fight/troops/ui/slg_input_module.h"
#include "fight/ui/frame/gui_mgr.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/slider.h"
#include "platform/engine/render/camera.h"
#include "ui/framework/windows/urp_base_camera.h"

namespace kavo {
namespace {

/// The panel's own camera draws over the base camera's stack at this depth.
constexpr float kUICameraDepth = 2;
constexpr float kPi = 3.1415927f;

Ref<canvas::Slider> SliderAt(const Ref<Node>& root, std::string_view path) {
    const Ref<Node> node = root ? root->Find(path) : Ref<Node>();
    return node ? node->GetComponent<canvas::Slider>() : Ref<canvas::Slider>();
}

// A missing template gives an empty copy, so one absent node costs only its own piece.
Ref<Node> Copy(const Ref<Node>& original, const Ref<Node>& parent) {
    return original ? Instantiate(original, parent) : Ref<Node>();
}

}  // namespace

void UIPanelSlg::Init() {
    UIBase::Init();
    // A camera on the root itself takes precedence over one found among its children.
    Ref<engine::Camera> camera = m_root->GetComponent<engine::Camera>();
    if (!camera)
        camera = m_root->GetComponentInChildren<engine::Camera>();
    if (camera) {
        camera->m_depth = kUICameraDepth;
        URPBaseCamera::AddOverlayCamera(camera);
        mUICamera = camera;
    }
    // The tap area hangs under the GUI's panel root, not under this panel, so it can be missing
    // independently of the templates.
    if (const Ref<Node> input = GUIMgr::m_PanelRoot ? GUIMgr::m_PanelRoot->Find("slgInputControl") : Ref<Node>()) {
        mSlgInputModule = input->AddComponent<SlgInputModule>();
        // The fight UI's own camera draws only while a fight runs; taps on the field come through the panel's.
        if (mUICamera) {
            Ref<canvas::Canvas> canvas = input->GetComponent<canvas::Canvas>();
            if (!canvas)
                canvas = input->AddComponent<canvas::Canvas>();
            canvas->m_camera = mUICamera;
        }
    }
    const auto find = [this](std::string_view path) { return m_panel ? m_panel->Find(path) : Ref<Node>(); };
    if (const Ref<Node> self = find("dynamic/selfTeamAttack"))
        mTeamAttackHeadDic.Set(TeamCamp::Player, self);
    // Monster and Middle share the enemy look. A template that is not found leaves its camps
    // without an entry, which CreateAttackUI answers with an empty result.
    if (const Ref<Node> enemy = find("dynamic/enemyTeamAttack")) {
        mTeamAttackHeadDic.Set(TeamCamp::Monster, enemy);
        mTeamAttackHeadDic.Set(TeamCamp::Middle, enemy);
    }
    if (const Ref<Node> self = find("dynamic/selfLine"))
        mTeamAttackLineDic.Set(TeamCamp::Player, self);
    if (const Ref<Node> enemy = find("dynamic/enemyLine")) {
        mTeamAttackLineDic.Set(TeamCamp::Monster, enemy);
        mTeamAttackLineDic.Set(TeamCamp::Middle, enemy);
    }
    mHudItem = find("dynamic/hudItem");
    mSkillEffect = find("dynamic/skillEffect");
    mHitEffect = find("dynamic/hitEffect");
}

void UIPanelSlg::SetCamera(Ref<engine::Camera> camera, Ref<Node> sceneTrans) {
    mWorldCamera = std::move(camera);
    // Without "slgInputControl" there is no tap handler; the camera still serves the panels.
    if (mSlgInputModule)
        mSlgInputModule->SetCamera(mWorldCamera, sceneTrans);
}

UIPanelSlg::AttackUI UIPanelSlg::CreateAttackUI(const CTeam& team) const {
    // The head decides whether there is a display at all. A missing line or hud still yields a
    // panel, but UpdatePos needs all three nodes and will not place it.
    const Ref<Node> head = mTeamAttackHeadDic.Get(team.GetTeamCamp());
    if (!head)
        return {};
    const Ref<Node> line = Copy(mTeamAttackLineDic.Get(team.GetTeamCamp()), m_panel);
    const Ref<Node> panel = Copy(head, m_panel);
    const Ref<Node> hud = Copy(mHudItem, m_panel);
    return {panel, SliderAt(panel, "teamUIRoot/hpBar"), SliderAt(panel, "teamUIRoot/energyBar"), line, hud};
}

// The copies hang under the team's panel and so move and scale with it. They start switched off
// and show only when a cast or a hit activates them.
std::pair<Ref<Node>, Ref<Node>> UIPanelSlg::GetSkillEffect(const Ref<Node>& uiObj) const {
    const Ref<Node> skill = Copy(mSkillEffect, uiObj);
    const Ref<Node> hit = Copy(mHitEffect, uiObj);
    for (const Ref<Node>& effect : {skill, hit})
        if (effect)
            effect->SetActive(false);
    return {skill, hit};
}

void UIPanelSlg::SetRatio(int32_t cur, int32_t max, const Ref<Node>& uiObj, Ref<canvas::Slider> slider,
                          std::string_view path) {
    if (!uiObj)
        return;
    // The slider the caller has kept saves the lookup; an empty one is searched for under the
    // panel on each call.
    if (!slider)
        slider = SliderAt(uiObj, path);
    // A maximum of 0 shows an empty bar instead of dividing by zero. The casts come before the
    // division, as 30 / 120 in integers would be 0 rather than 0.25.
    if (slider)
        slider->SetValue(max == 0 ? 0.0f : static_cast<float>(cur) / static_cast<float>(max));
}

void UIPanelSlg::SetHp(int32_t curHP, int32_t maxHP, const Ref<Node>& uiObj, Ref<canvas::Slider> teamSlider) {
    SetRatio(curHP, maxHP, uiObj, std::move(teamSlider), "teamUIRoot/hpBar");
}

void UIPanelSlg::SetEnergy(int32_t curEnergy, int32_t maxEnergy, const Ref<Node>& uiObj,
                           Ref<canvas::Slider> teamSlider) {
    SetRatio(curEnergy, maxEnergy, uiObj, std::move(teamSlider), "teamUIRoot/energyBar");
}

void UIPanelSlg::ShowAttackUI(const Ref<Node>& uiObj, const Ref<Node>& lineObj, const Ref<Node>& hud, bool toShow) {
    // Empty nodes are skipped, which lets a caller leave one out to keep its state as it is.
    for (const Ref<Node>& node : {uiObj, lineObj, hud})
        if (node)
            node->SetActive(toShow);
}

void UIPanelSlg::UpdatePos(const Ref<Node>& uiObj, const Ref<Node>& uiLine, Vector3 targetPos, Vector3 teamPos,
                           const Ref<Node>& hud, bool ignorePerspect) const {
    if (!uiObj || !uiLine || !hud || !mWorldCamera)
        return;
    if (ignorePerspect)
        PlaceOnScreen(uiObj, uiLine, targetPos, teamPos, hud);
    else
        PlaceInPerspective(uiObj, uiLine, targetPos, teamPos, hud);
}

void UIPanelSlg::PlaceOnScreen(const Ref<Node>& uiObj, const Ref<Node>& uiLine, Vector3 targetPos, Vector3 teamPos,
                               const Ref<Node>& hud) const {
    if (!mUICamera || !m_panel)
        return;
    // The world camera turns the field position into a screen point, and the panel's camera turns
    // that back into a position in its own space. The piece therefore appears over the team
    // although the two cameras differ.
    const Vector3 panelAt = mUICamera->ScreenToWorldPoint(mWorldCamera->WorldToScreenPoint(targetPos));
    const Vector3 hudAt = mUICamera->ScreenToWorldPoint(mWorldCamera->WorldToScreenPoint(teamPos));
    // The depth that comes out of the conversion is discarded; the panel's own z keeps all the
    // pieces in one plane.
    const float z = m_panel->Position().z;
    uiObj->SetPosition(Vector3(panelAt.x, panelAt.y, z));
    hud->SetPosition(Vector3(hudAt.x, hudAt.y, z));
    // Panel and hud must be in place by now, since the midpoint is read back from their positions.
    uiLine->SetPosition((uiObj->Position() + hud->Position()) / 2.0f);
    // Runs from the panel to the midpoint, so it is half the span, and the width below doubles it.
    // With the panel at local (0, 0) and the hud at (6, 8), d is (3, 4): length 5, width 10, angle
    // about 53 degrees. Local positions can be compared because the copies share m_panel as
    // parent.
    const Vector3 d = uiLine->LocalPosition() - uiObj->LocalPosition();
    uiLine->SetLocalRotation(AngleAxis(std::atan2(d.y, d.x) * 180 / kPi, Vector3(0, 0, 1)));
    if (const Ref<canvas::RectTransform> rect = uiLine->GetComponent<canvas::RectTransform>())
        rect->SetSizeDelta(Vector2(2 * glm::length(d), rect->SizeDelta().y));
}

void UIPanelSlg::PlaceInPerspective(const Ref<Node>& uiObj, const Ref<Node>& uiLine, Vector3 targetPos, Vector3 teamPos,
                                    const Ref<Node>& hud) const {
    const Vector3 eye = mWorldCamera->GetNode()->Position();
    const Vector3 forward = mWorldCamera->GetNode()->Forward();
    // Moves a point along its line of sight until it lies mCanvasDis in front of the eye, measured
    // along the camera's forward axis. With mCanvasDis at 10 and a point 40 deep, v shrinks to a
    // quarter. A point with no depth is returned unchanged, which avoids a division by zero.
    const auto project = [&](Vector3 point) {
        const Vector3 v = point - eye;
        const float depth = glm::length(Project(v, forward));
        return depth == 0 ? point : eye + v * (mCanvasDis / depth);
    };
    uiObj->SetPosition(project(targetPos));
    // The scale applies to the local position, so it can only follow once the world position has
    // been set.
    uiObj->SetLocalPosition(uiObj->LocalPosition() * uiScale);
    const Vector3 anchor = project(teamPos);
    hud->SetPosition(anchor);
    hud->SetLocalPosition(hud->LocalPosition() * uiScale);
    uiLine->SetPosition((uiObj->Position() + anchor) / 2.0f);
    uiLine->SetLocalPosition(uiLine->LocalPosition() * uiScale);
    const Vector3 d = uiLine->LocalPosition() - uiObj->LocalPosition();
    // Forward stays on the z axis and d, turned by uiLineRot, serves as the up direction, so the
    // line turns within the plane facing z.
    uiLine->SetLocalRotation(LookRotation(Vector3(0, 0, 1), uiLineRot * d));
    if (const Ref<canvas::RectTransform> rect = uiLine->GetComponent<canvas::RectTransform>())
        rect->SetSizeDelta(Vector2(glm::length(d), rect->SizeDelta().y));
}

}  // namespace kavo
