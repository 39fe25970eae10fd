/*
 * Feeds a line renderer and two optional marker sprites from way points, and drives their common
 * alpha with a tween. OnCreate looks up the renderers that the other methods use, so it has to run
 * first. m_hiding decides which fade may start, and m_alpha_tween holds the one running fade.
 * FadeIn goes through Show, and FadeOut ends in Hide, which deactivates the node.
 */
#include "battle/movement/rts_battle_path.h"

#include "base/error.h"
#include "platform/engine/node.h"
#include "platform/engine/render/renderer.h"
#include "platform/tween/ease.h"
#include "ui/controls/effects/surface_effects.h"
#include "ui/facade/rivo/nodes.h"

namespace kavo::battle {
namespace {

template <class T>
const T& At(const std::vector<T>& list, int32_t index, std::string_view what) {
    if (index < 0 || index >= static_cast<int32_t>(list.size()))
        throw RangeError(std::string(what) + " " + std::to_string(index) + " out of range");
    return list[static_cast<size_t>(index)];
}

}  // namespace

void RTSBattlePath::OnCreate() {
    const Ref<Node> node = GetNode();
    m_line_renderer = GetComponent<engine::LineRenderer>();
    m_start_point_trans = node->Find("start_point");
    m_end_point_trans = node->Find("end_point");
    if (m_start_point_trans)
        m_start_point_renderer = m_start_point_trans->GetComponent<engine::SpriteRenderer>();
    if (m_end_point_trans)
        m_end_point_renderer = m_end_point_trans->GetComponent<engine::SpriteRenderer>();
    m_tex_off_anim = GetComponent<TextureOffsetAnimation>();
    m_renders = node->GetComponentsInChildren<engine::Renderer>(engine::Search::WithInactive);
    if (m_line_renderer)
        m_init_width_mul = m_line_renderer->m_width_multiplier;
}

void RTSBattlePath::OnDestroy() {
    KillTweenAlpha();
}

// No list at all changes nothing. Each inner point is replaced by two, 5 percent of the way into
// the segments on either side: (0,0), (10,0), (10,20) becomes (0,0), (9.5,0), (10,1), (10,20). A
// single point is entered twice, as start and as end.
void RTSBattlePath::SetWayPoint(const std::optional<std::vector<Vector3>>& way_point_list) {
    if (!way_point_list || !m_line_renderer)
        return;
    const std::vector<Vector3>& p = *way_point_list;
    std::vector<Vector3> positions;
    if (!p.empty()) {
        positions.push_back(p.front());
        for (size_t k = 1; k + 1 < p.size(); ++k) {
            positions.push_back(LerpUnclamped(p[k - 1], p[k], 0.95f));
            positions.push_back(LerpUnclamped(p[k], p[k + 1], 0.05f));
        }
        positions.push_back(p.back());
    }
    m_line_renderer->m_positions = positions;
    // Markers are moved only while they are switched on; SetStartEndPointVisible itself does not
    // place them.
    if (m_start_end_point_visible && !positions.empty()) {
        if (m_start_point_trans)
            m_start_point_trans->SetPosition(positions.front());
        if (m_end_point_trans)
            m_end_point_trans->SetPosition(positions.back());
    }
}

void RTSBattlePath::SetPathColor(Color color) {
    m_line_renderer->m_start_color = color;
    m_line_renderer->m_end_color = color;
}

void RTSBattlePath::SetPathTexture(int32_t index) {
    m_line_renderer->m_property_block.SetTexture("_MainTex", At(m_texture_list, index, "path texture"));
}

void RTSBattlePath::SetPathWidth(float width) {
    // The multiplier, not the widths, so that a line that tapers in its template keeps its taper.
    m_line_renderer->m_width_multiplier = width;
    // Tiling goes inversely with width, measured against the multiplier read in OnCreate: from 1
    // to a width of 2 the texture tiles at 0.5.
    if (m_tex_off_anim)
        m_tex_off_anim->TilingXMultiplier = m_init_width_mul / width;
}

void RTSBattlePath::SetStartEndPointTexture(int32_t index) {
    m_start_point_renderer->m_sprite = At(m_start_point_texture_list, index, "start marker");
    m_end_point_renderer->m_sprite = At(m_end_point_texture_list, index, "end marker");
}

void RTSBattlePath::SetStartEndPointVisible(bool visible) {
    m_start_end_point_visible = visible;
    RIVO::SetActive(visible, m_start_point_trans);
    RIVO::SetActive(visible, m_end_point_trans);
}

// Both ends of the line take the start colour with its alpha replaced, and the markers are tinted
// plain white at the same alpha.
void RTSBattlePath::ApplyAlpha(float alpha) {
    const Color line = m_line_renderer->m_start_color.WithAlpha(alpha);
    m_line_renderer->m_start_color = line;
    m_line_renderer->m_end_color = line;
    if (m_start_point_renderer)
        m_start_point_renderer->m_color = kWhite.WithAlpha(alpha);
    if (m_end_point_renderer)
        m_end_point_renderer->m_color = kWhite.WithAlpha(alpha);
}

void RTSBattlePath::KillTweenAlpha() {
    if (m_alpha_tween)
        m_alpha_tween->Kill();
    m_alpha_tween.reset();
}

void RTSBattlePath::Show() {
    // A path without its line is refused before it shows.
    Require(m_line_renderer, "the path's line renderer");
    // A running fade-out must stop first, or its completion would hide the path again.
    KillTweenAlpha();
    m_hiding = false;
    GetNode()->SetActive(true);
    ApplyAlpha(1);
}

void RTSBattlePath::Hide() {
    KillTweenAlpha();
    m_hiding = true;
    GetNode()->SetActive(false);
}

// m_hiding is set as soon as a fade-out begins, so this also cuts into a fade-out still running
// and starts over from alpha 0. A path that has never been hidden ignores the call.
void RTSBattlePath::FadeIn(float time, float end_alpha, int32_t ease) {
    if (!m_hiding)
        return;
    Show();
    KillTweenAlpha();
    m_alpha_tween = TweenAlpha(0, end_alpha, time, ease);
}

void RTSBattlePath::FadeOut(float time, float end_alpha, int32_t ease) {
    if (m_hiding)
        return;
    // Set before the fade rather than at its end, so a second FadeOut meanwhile does nothing and a
    // FadeIn is accepted.
    m_hiding = true;
    KillTweenAlpha();
    const Ref<RTSBattlePath> self(this);
    m_alpha_tween = TweenAlpha(1, end_alpha, time, ease).OnComplete([self] {
        if (self)
            self->Hide();
    });
}

// The callback tests self at each step because the path may be gone while the tween is still held
// elsewhere. The ease number is cast without a range check, so callers must pass a value of
// tween::Ease.
tween::Tween RTSBattlePath::TweenAlpha(float from, float to, float time, int32_t ease) {
    m_alpha = from;
    const Ref<RTSBattlePath> self(this);
    return tween::FromTo(from, to, time,
                         [self](float alpha) {
                             if (self) {
                                 self->m_alpha = alpha;
                                 self->ApplyAlpha(alpha);
                             }
                         })
        .SetEase(static_cast<tween::Ease>(ease))
        .SetTarget(self);
}

}  // namespace kavo::battle
