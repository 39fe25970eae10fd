/*
 * Runs a floating text's animation frame by frame: Init finds the parts, Play starts a clip and
 * its clock, and OnUpdate tints the outline and shadow until the clip's length has passed, then
 * calls back. Init has to come before Play, which gives up while there is no clip player.
 */
#include "fight/ui/components/ui_animation_help.h"

#include <algorithm>

#include "platform/engine/clock.h"
#include "platform/engine/node.h"
#include "platform/engine/random.h"

namespace kavo::KavoGame {

Ref<UIAnimationHelp> UIAnimationHelp::Get(const Ref<Node>& go) {
    return go ? go->GetComponentInChildren<UIAnimationHelp>(Search::WithInactive) : nullptr;
}

void UIAnimationHelp::Init() {
    // The clip player, fetched last, doubles as the mark of a finished set-up.
    if (anima)
        return;
    const Ref<Node> node = GetNode();
    m_txt = node->GetComponent<canvas::Graphic>();
    if (!m_txt)
        m_txt = node->GetComponentInChildren<canvas::Graphic>(Search::WithInactive);
    m_outLine = node->GetComponent<canvas::Outline>();
    m_shadow = node->GetComponent<canvas::Shadow>();
    anima = node->GetComponent<engine::ClipPlayer>();
}

void UIAnimationHelp::Play(AnimationHelpEnd end) {
    if (!anima)
        return;
    m_bPlay = true;
    m_animationHelpEnd = std::move(end);
    m_curTime = 0;
    // The smaller count bounds the choice: 3 clips and 5 names give 3, so the choice stays inside
    // the list.
    const int32_t choices = std::min(anima->ClipCount(), static_cast<int32_t>(m_animaList.size()));
    if (choices <= 0)
        return;
    const std::string& name = m_animaList[static_cast<size_t>(engine::Random::Range(0, choices))];
    if (const Ref<engine::AnimationClip> clip = anima->GetClip(name)) {
        m_maxTime = clip->m_length;
        anima->Play(name);
    }
}

void UIAnimationHelp::OnUpdate() {
    if (!m_bPlay)
        return;
    const float alpha = m_txt ? m_txt->Alpha() : 1;
    m_outLineColor = kBlack.WithAlpha(alpha);
    for (const Ref<canvas::Backdrop> effect : {m_outLine.As<canvas::Backdrop>(), m_shadow.As<canvas::Backdrop>()})
        if (effect) {
            effect->m_color = m_outLineColor;
            effect->MarkChanged();
        }
    m_curTime += engine::Time::DeltaTime();
    if (m_curTime > m_maxTime && m_animationHelpEnd) {
        anima->Stop();
        // Cleared before the callback, so that a Play called from it sets the flag again and is
        // not cancelled afterwards.
        m_bPlay = false;
        // The callback may start the next play.
        const AnimationHelpEnd end = m_animationHelpEnd;
        end(m_param);
    }
}

}  // namespace kavo::KavoGame
