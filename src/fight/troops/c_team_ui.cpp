/*
 * Gives a team its display on the SLG overlay: a panel with bars, a connecting line and a hud for
 * damage numbers. CreateAttackUI obtains these nodes from the overlay's view and keeps them on the
 * team; Update then places them for each render frame. The two share mUIOffset, which
 * TweenAttackUI animates and Update reads as the panel's distance from the team. An empty
 * mAttackUI means that the team has no display, and the methods here then do without it.
 */
#include <fmt/format.h>

#include "fight/troops/c_slg_creature.h"
#include "fight/troops/c_team.h"
#include "fight/troops/ui/slg_module.h"
#include "fight/troops/ui/ui_panel_slg.h"
#include "fight/ui/frame/layout_mgr.h"
#include "platform/canvas/image.h"
#include "platform/engine/animation/animator.h"
#include "platform/tween/shortcuts.h"
#include "platform/widgets/hud_text.h"
#include "resources/facade/res_mgr_icons.h"

namespace kavo {
namespace {

constexpr std::string_view kIconAtlas = "ui/scene/worldmap/march/march_battle_atlas/march_battle_atlas";
/// Hero monster rows are this plus the hero's own id, which names its icon.
constexpr int32_t kHeroRows = 610000;
constexpr float kPanelSlideSeconds = 1.5f;
constexpr float kBadgeRise = 100;

Ref<UIPanelSlg> ViewOf(const std::shared_ptr<SlgModule>& module) {
    return module ? module->SlgUI() : Ref<UIPanelSlg>();
}

Ref<widgets::HudText> HudTextAt(const Ref<Node>& hud, std::string_view name) {
    const Ref<Node> node = hud ? hud->Find(name) : Ref<Node>();
    return node ? node->GetComponent<widgets::HudText>() : Ref<widgets::HudText>();
}

// Switched off first, so that an effect still active from an earlier cast starts over; setting an
// active node active again would change nothing.
void Restart(const Ref<Node>& effect) {
    if (!effect)
        return;
    effect->SetActive(false);
    effect->SetActive(true);
}

}  // namespace

bool CTeam::PanelActive() const {
    return mAttackUI && mAttackUI->ActiveSelf();
}

void CTeam::HideAttackUI() {
    // The hud is deliberately left out of the call, so numbers and the defeat badge under it can
    // stay visible after the panel and line are gone.
    if (mAttackUI)
        UIPanelSlg::ShowAttackUI(mAttackUI, mUILine, {}, false);
}

void CTeam::PlayHud(SlgTeamHud type, int32_t num) {
    const Ref<widgets::HudText> widget = type == SlgTeamHud::Skill          ? mSkillDamageHud
                                         : type == SlgTeamHud::NormalDamage ? mNormalDamageHud
                                                                            : Ref<widgets::HudText>();
    if (widget)
        widget->Add(std::to_string(num), kWhite, 0, "", 0, widgets::HudSide::Left);
}

void CTeam::CreateUiEffectUI() {
    // The effects are made once and become children of the panel, so the panel has to exist first.
    // A call that comes too early does nothing and can be repeated later.
    if (mUISkillEffect || !mAttackUI)
        return;
    if (const Ref<UIPanelSlg> view = ViewOf(slgMod))
        std::tie(mUISkillEffect, mUIHitEffect) = view->GetSkillEffect(mAttackUI);
}

void CTeam::OnCastHeroSkill() {
    // A team without hit points or already leaving the registry starts no new effects.
    if (mTeamCurHP < 1 || m_removeFromMgr)
        return;
    Restart(mUISkillEffect);
    if (!mAttackUI)
        return;
    // Swells, holds and settles back; each stage only while the panel is still there.
    const Ref<Node> panel = mAttackUI;
    // Takes 0.5 s to reach 1.5 times the size, 1 s to hold and 0.2 s to return, 1.7 s in all. The
    // middle tween aims at the scale already reached, so it serves purely as a pause.
    tween::Scale(panel, Vector3(1.5f), 0.5f).SetEase(tween::Ease::Linear).OnComplete([panel] {
        if (!panel)
            return;
        tween::Scale(panel, Vector3(1.5f), 1.0f).SetEase(tween::Ease::Linear).OnComplete([panel] {
            if (panel)
                tween::Scale(panel, Vector3(1), 0.2f).SetEase(tween::Ease::Linear);
        });
    });
}

void CTeam::OnHeroSkillHit() {
    if (mTeamCurHP < 1 || m_removeFromMgr)
        return;
    Restart(mUIHitEffect);
    const Ref<Node> root = mAttackUI ? mAttackUI->Find("teamUIRoot") : Ref<Node>();
    if (const Ref<engine::Animator> animator = root ? root->GetComponent<engine::Animator>() : nullptr)
        animator->Play("idle2");
}

void CTeam::CreateAttackUI() {
    if (mAttackUI) {
        // An existing panel is reused. If it is visible, its slide is left undisturbed; if it was
        // hidden, panel, line and hud are shown again and the slide restarts.
        if (mAttackUI->ActiveSelf())
            return;
        UIPanelSlg::ShowAttackUI(mAttackUI, mUILine, mHud, true);
        TweenAttackUI();
        return;
    }
    // Fetched again on each call that finds no panel, so a team whose overlay was not ready gets
    // its display from a later call.
    slgMod = LayoutMgr::CreateInstance(true)->GetLogicModule<SlgModule>(LogicModuleIndex::eLM_PanelSlg);
    const Ref<UIPanelSlg> view = ViewOf(slgMod);
    // The overlay is still loading, or has no panel for this camp: the team fights without one.
    if (!view)
        return;
    std::tie(mAttackUI, mHpSlider, mEnergySlider, mUILine, mHud) = view->CreateAttackUI(*this);
    if (!mAttackUI)
        return;
    // The icon number is the hero's row less kHeroRows: row 610012 loads "599-12". Without a hero
    // creature the panel keeps the icon of its template.
    if (mHeroCreature)
        if (const Ref<Node> icon = mAttackUI->Find("teamUIRoot/icon"))
            ResMgr::LoadCityBubbleIcon(std::string(kIconAtlas),
                                       fmt::format("599-{}", mHeroCreature->GetMonsterId() - kHeroRows), icon, {},
                                       false);
    mNormalDamageHud = HudTextAt(mHud, "normal_damage_hudtext");
    mSkillDamageHud = HudTextAt(mHud, "skill_damage_hudtext");
    // Filled at once, so a panel made in mid-battle starts from the team's present values rather
    // than the template's.
    UIPanelSlg::SetHp(mTeamCurHP, mTeamMaxHP, mAttackUI, mHpSlider);
    UIPanelSlg::SetEnergy(mCurEnergy, mMaxEnergy, mAttackUI, mEnergySlider);
    TweenAttackUI();
}

void CTeam::TweenAttackUI() {
    // The previous slide has to stop first, or two tweens would write mUIOffset in turn.
    m_uiOffsetTween.Kill();
    mUIOffset = 0;
    // The tween holds the team weakly: it does not prolong the team's life, and it writes nothing
    // once the team is gone.
    const std::weak_ptr<CTeam> weak = weak_from_this();
    m_uiOffsetTween = tween::To([weak] { return 0.0f; },
                                [weak](float offset) {
                                    if (const std::shared_ptr<CTeam> team = weak.lock())
                                        team->mUIOffset = offset;
                                },
                                mTargetUIOffset, kPanelSlideSeconds)
                          .SetEase(tween::Ease::InOutQuad);
}

void CTeam::Update(float /*fTime*/, float /*fDTime*/) {
    // A hidden panel needs no placing, except for a dead team, whose hud may still be showing and
    // has to follow the team's position.
    if (!mAttackUI || (!mAttackUI->ActiveSelf() && !IsDie()))
        return;
    const Ref<UIPanelSlg> view = ViewOf(slgMod);
    if (!view)
        return;
    // The panel moves to the side facing away from the opponent: the first attacker if there is
    // one, else the team's own target, else simply behind the team. With the team at x = 10, an
    // attacker at x = 4 and an offset of 2, the direction is +x and the panel goes to x = 12. The
    // hud stays at the team itself.
    Vector3 away = -(mTeamDir * Vector3(0, 0, 1));
    const std::vector<std::shared_ptr<CTeam>> attackers = GetAttackMeTeams();
    if (!attackers.empty())
        away = mTeamPos - attackers.front()->mTeamPos;
    else if (const std::shared_ptr<CTeam> target = GetAttackTarget())
        away = mTeamPos - target->mTeamPos;
    const Vector3 panelPos = mTeamPos + Normalized(away) * mUIOffset;
    view->UpdatePos(mAttackUI, mUILine, panelPos, mTeamPos, mHud, true);
}

void CTeam::ShowDefeatBadge() {
    const Ref<Node> badge = mHud ? mHud->Find("troop_defeat_pic_root") : Ref<Node>();
    if (!badge)
        return;
    // The badge is activated only at the end of this method, so the search must include inactive
    // nodes. Alpha goes to 0 before that, which keeps the picture from flashing up at full
    // strength.
    if (const Ref<canvas::RawImage> image = badge->GetComponentInChildren<canvas::RawImage>(Search::WithInactive)) {
        image->SetAlpha(0);
        tween::Fade(image, 1, 0.5f);
    }
    // The rise takes 1 s and the fade-in half of that; the badge then hides itself.
    tween::LocalMoveAxis(badge, 1, kBadgeRise, 1).OnComplete([badge] {
        if (badge)
            badge->SetActive(false);
    });
    badge->SetActive(true);
}

}  // namespace kavo
