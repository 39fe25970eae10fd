#pragma once

#include <optional>
#include <vector>

#include "base/enum_names.h"
#include "platform/engine/component.h"
#include "platform/tween/tween.h"

namespace kavo::engine {
class LineRenderer;
class Renderer;
class Sprite;
class SpriteRenderer;
class Texture;
}  // namespace kavo::engine

namespace kavo {
class TextureOffsetAnimation;
}

namespace kavo::battle {

KAVO_ENUM(EnumRTSBattlePathColor, Self = 0, OnDrag = 1, Enemy = 2, Alert = 3);

/// A route drawn on the field for the scripts: a line through way points, each inner corner cut by a short bevel,
/// with a start and an end marker ("start_point", "end_point"), that fades in and out.
class RTSBattlePath : public engine::Component {
public:
    void OnCreate() override;
    void OnDestroy() override;

    /// An empty list clears the line and leaves the markers.
    void SetWayPoint(const std::optional<std::vector<Vector3>>& way_point_list);
    void SetPathColor(Color color);
    /// Raises `RangeError` for an index outside the list.
    void SetPathTexture(int32_t index);
    void SetPathWidth(float width);
    void SetStartEndPointTexture(int32_t index);
    void SetStartEndPointVisible(bool visible);
    void Show();
    void Hide();
    /// Only while hidden.
    void FadeIn(float time, float end_alpha, int32_t ease);
    /// Only while shown.
    void FadeOut(float time, float end_alpha, int32_t ease);
    void KillTweenAlpha();

    std::vector<Ref<engine::Texture>> m_texture_list;
    std::vector<Ref<engine::Sprite>> m_start_point_texture_list;
    std::vector<Ref<engine::Sprite>> m_end_point_texture_list;
    Ref<engine::LineRenderer> m_line_renderer;
    bool m_start_end_point_visible = true;
    Ref<Node> m_start_point_trans;
    Ref<Node> m_end_point_trans;
    Ref<TextureOffsetAnimation> m_tex_off_anim;
    std::vector<Ref<engine::Renderer>> m_renders;
    float m_alpha = 1;
    std::optional<tween::Tween> m_alpha_tween;
    Ref<engine::SpriteRenderer> m_start_point_renderer;
    Ref<engine::SpriteRenderer> m_end_point_renderer;
    float m_init_width_mul = 1;
    bool m_hiding = false;

private:
    void ApplyAlpha(float alpha);
    /// Fades from `from` to `to`, the path's alpha following, for as long as the path lives.
    tween::Tween TweenAlpha(float from, float to, float time, int32_t ease);
};

}  // namespace kavo::battle
