/*
 * Fades, tints, shakes and moves what lies below a node, largely by handing setters, end values
 * and durations to the tween library. A fade either runs one tween that writes the same value to a
 * whole list of components, or one tween for each component; the functions that return a vector do
 * the latter. The list is collected when the function is called, so components added later take no
 * part. The `TweenTransAlpha` overloads also keep buttons disabled during the fade.
 * `PlayScreenFade` and `StartCurveMove` leave the work to components they put on the nodes.
 */
#include "ui/facade/rivo/fades.h"

#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/engine/animation/particle_system.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/render/renderer.h"
#include "platform/tween/shortcuts.h"
#include "platform/widgets/button.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/sprite_widget.h"
#include "ui/controls/effects/screen_fade_controller.h"
#include "ui/controls/tweens/qz_curve_move.h"
#include "ui/facade/rivo/guard.h"
#include "ui/framework/windows/view_base.h"

namespace kavo::RIVO {
namespace {

using canvas::RawImage;
using engine::Renderer;
using engine::SpriteRenderer;
using tween::Ease;
using tween::Tween;
using widgets::Panel;
using widgets::Widget;

/// Disables the buttons, and gives what enables them again.
Action LockButtons(const Node& root, Search search = Search::ActiveOnly) {
    // The returned action holds this same list, so it enables exactly the buttons that were
    // disabled here, whatever has been added below `root` since.
    const auto buttons = root.GetComponentsInChildren<widgets::Button>(search);
    const auto enable = ForAll(buttons, &widgets::Button::SetEnabled);
    enable(false);
    return [enable] { enable(true); };
}

Tween FadeWidget(Ref<Widget> widget, float end_value, float duration, Ease ease) {
    return tween::To(widget, &Widget::Alpha, &Widget::SetAlpha, end_value, duration).SetEase(ease);
}

// The start colour is written before the tween is made, because the tween takes its start from
// `GetColor`; without that line it would set out from the widget's present colour.
Tween TintWidget(Ref<Widget> widget, Color from_color, Color to_color, float duration, Ease ease) {
    widget->SetColor(from_color);
    return tween::To(widget, &Widget::GetColor, &Widget::SetColor, to_color, duration).SetEase(ease);
}

// One tween drives the whole list, inactive objects included, so the effects share one alpha and
// their earlier values are not considered. The callers differ only in the component type and in
// how `set_alpha` writes to it. A null node is reported and gives no tween; a node without such
// components still gives one, which has nothing to write to.
template <class T, class Setter>
std::optional<Tween> FadeEffects(float start_alpha, float end_alpha, float duration, Ease ease, Ref<Node> node,
                                 Setter set_alpha) {
    if (!Reported(node, "TweenParticlesAlpha trans null"))
        return std::nullopt;
    const auto apply = ForAll(AllUnder<T>(node, Search::WithInactive), set_alpha);
    return tween::FromTo(start_alpha, end_alpha, duration, apply).SetEase(ease);
}

}  // namespace

void SetWidgetsAlpha(float alpha, Ref<Node> trans, Path path) {
    if (const Ref<Node> node = Locate(trans, path, "SetWidgetsAlpha trans null"))
        SetAllWidgetsAlpha(node, alpha);
}

// Uses `trans` without the check that `SetWidgetsAlpha` makes before calling it, so a direct
// caller has to bring a node that exists.
void SetAllWidgetsAlpha(Ref<Node> trans, float alpha) {
    for (const auto widget : trans->GetComponentsInChildren<Widget>(Search::WithInactive))
        widget->SetAlpha(alpha);
}

std::optional<Tween> TweenWidgetAlpha(float end_value, float duration, Ref<Node> trans, Path path, Ease ease) {
    if (const auto widget = Locate<Widget>(trans, path, "Widget trans is null", "UIWidget component is null"))
        return FadeWidget(widget, end_value, duration, ease);
    return std::nullopt;
}

std::optional<Tween> TweenColorGeneric(Ref<Node> trans, Color from_color, Color to_color, float duration, Ease ease) {
    if (const auto image =
            Own<widgets::BasicSprite>(trans, "TweenProgressBarCover param is null", "TweenProgressBarCover sp is null"))
        return TintWidget(image, from_color, to_color, duration, ease);
    return std::nullopt;
}

std::optional<std::vector<Tween>> TweenColorRecursion(Ref<Node> trans, Color from_color, Color to_color, float duration,
                                                      Ease ease) {
    std::vector<Tween> tweens;
    for (const auto widget : AllUnder<Widget>(trans))
        tweens.push_back(TintWidget(widget, from_color, to_color, duration, ease));
    // A null node gives an empty list too, so both failures arrive at the report below, which
    // looks at `trans` again to choose its text.
    if (!tweens.empty())
        return tweens;
    ReportError(trans ? "TweenProgressBarCover widget len is 0" : "TweenProgressBarCover param is null");
    return std::nullopt;
}

// The start value is written at once, so the widgets do not show their old alpha until the first
// step of the tween. Buttons and widgets are searched with the same `include_inactive` choice. The
// buttons are enabled again only by the completion callback.
Tween TweenTransAlpha(Ref<Node> trans, float start_value, float end_value, float duration, Ease ease,
                      bool include_inactive) {
    const Search search = include_inactive ? Search::WithInactive : Search::ActiveOnly;
    const Action unlock = LockButtons(*trans, search);
    const auto set_alpha = ForAll(AllUnder<Widget>(trans, search), &Widget::SetAlpha);
    set_alpha(start_value);
    // The callback captures by value because it runs after this function has returned. It writes
    // `end_value` once more, so the final alpha does not depend on the last step of the ease, and
    // only then enables the buttons.
    return tween::FromTo(start_value, end_value, duration, set_alpha).SetEase(ease).OnComplete([=] {
        set_alpha(end_value);
        unlock();
    });
}

// Here each widget fades from its own present alpha, so widgets that differ at the start meet at
// `end_value`.
std::vector<Tween> TweenTransAlpha(Ref<Node> trans, float end_value, float duration, Ease ease) {
    const Action unlock = LockButtons(*trans);
    std::vector<Tween> tweens;
    for (const auto widget : AllUnder<Widget>(trans))
        tweens.push_back(FadeWidget(widget, end_value, duration, ease));
    // With no widgets there is no tween to wait for, so the buttons are enabled at once. Otherwise
    // the first tween stands for the rest, since they share one duration.
    if (tweens.empty())
        unlock();
    else
        tweens.front().OnComplete(unlock);
    return tweens;
}

// Fades the other way round: `start_value` is common, and each widget ends at the alpha it had
// when the call was made.
void TweenTransAlpha(Ref<Node> trans, float start_value, float duration) {
    const Action unlock = LockButtons(*trans);
    // This tween changes nothing and serves as a timer, so the buttons are enabled after
    // `duration` even when there is no widget to fade.
    tween::Start(duration, [](float) {}).OnComplete(unlock);
    for (const auto widget : AllUnder<Widget>(trans)) {
        const auto from_start = [start_value](const Widget&) { return start_value; };
        // The present alpha must be read as the target before the next line overwrites it. A
        // widget at 0.8 with `start_value` 0 gets the target 0.8, drops to 0 and climbs back.
        // `from_start` ignores the widget and answers `start_value`, so the tween's start does not
        // depend on when it reads it.
        tween::To(widget, from_start, &Widget::SetAlpha, widget->Alpha(), duration);
        widget->SetAlpha(start_value);
    }
}

std::optional<Tween> TweenPanelAlpha(float end_value, float duration, Ref<Node> trans, Path path, Ease ease) {
    if (const auto panel = LocateRequired<Panel>(trans, path, "TweenPanelAlpha trans null"))
        return tween::To(panel, &Panel::Alpha, &Panel::SetAlpha, end_value, duration).SetEase(ease);
    return std::nullopt;
}

// The alphas are shares of the panel's own alpha at the time of the call, not absolute values: for
// a panel at 0.5, a share of 0.5 sets 0.25. The clamp keeps an ease that overshoots from going
// below 0 or above the panel's own alpha. The view must have a panel at or below its node, as the
// result is used unchecked.
Tween TweenViewFadeIn(Ref<ViewBase> view, float start_alpha, float end_alpha, float duration, Ease ease) {
    const auto panel = view->GetNode()->GetComponentInChildren<Panel>();
    const auto set_share = [panel, full = panel->Alpha()](float share) { panel->SetAlpha(full * Clamp01(share)); };
    return tween::FromTo(start_alpha, end_alpha, duration, set_share).SetEase(ease).SetTarget(view);
}

std::optional<Tween> TweenUGUITextAlpha(float end_value, float duration, Ref<Node> trans, Path path, Ease ease) {
    if (const auto text = Locate<canvas::Text>(trans, path, "UGUIText trans is null"))
        return tween::To(text, &canvas::Text::Alpha, &canvas::Text::SetAlpha, end_value, duration).SetEase(ease);
    return std::nullopt;
}

// Replaces the whole colour and not only the alpha, so a tint on the image is lost to white.
void SetAllRawImageAlpha(Ref<Node> trans, float alpha) {
    for (const auto image : trans->GetComponentsInChildren<RawImage>(Search::WithInactive))
        image->SetColor(kWhite.WithAlpha(alpha));
}

std::vector<Tween> TweenAllRawImageAlpha(Ref<Node> trans, float value, float duration) {
    const Color end = kWhite.WithAlpha(value);
    std::vector<Tween> tweens;
    for (const auto image : trans->GetComponentsInChildren<RawImage>()) {
        // A duration of zero sets the colour directly and adds no tween, so the returned list is
        // then empty even though the images have changed.
        if (duration == 0)
            image->SetColor(end);
        else
            tweens.push_back(tween::To(image, &RawImage::GetColor, &RawImage::SetColor, end, duration));
    }
    return tweens;
}

void CrossFadeRawImageAlpha(float alpha, float duration, Ref<Node> trans, Path path) {
    if (const auto image = Locate<RawImage>(trans, path, "trans null", "RawImage component is null"))
        image->CrossFadeAlpha(alpha, duration);
}

void CrossFadeUGUISliderAlpha(float alpha, float duration, Ref<Node> trans, Path path) {
    for (const auto graphic : AllUnder<canvas::Graphic>(Locate(trans, path, "trans null")))
        graphic->CrossFadeAlpha(alpha, duration);
}

std::optional<Tween> DOColor(Ref<SpriteRenderer> sp, Color color, float duration) {
    if (!Reported(sp, "DOColor sp is null"))
        return std::nullopt;
    return tween::Tint(sp, color, duration);
}

std::optional<Tween> DOFade(Ref<SpriteRenderer> sp, float alpha, float duration, bool restart) {
    if (!Reported(sp, "DOFade sp is null"))
        return std::nullopt;
    // Far brighter than white, which the effects are authored to.
    if (restart)
        sp->m_color = {255, 255, 255, 0};
    return tween::Fade(sp, alpha, duration);
}

// Only the alpha is written, so the sprites keep their red, green and blue. The tween is not
// returned, which leaves the caller nothing to stop or chain.
void TweenSpriteRendererAlpha(Ref<Node> trans, float start_value, float end_value, float duration) {
    const auto set_alpha = ForAll(trans->GetComponentsInChildren<SpriteRenderer>(),
                                  [](SpriteRenderer& sprite, float alpha) { sprite.m_color.a = alpha; });
    set_alpha(start_value);
    tween::FromTo(start_value, end_value, duration, set_alpha);
}

std::vector<Tween> BeginTweenSpriteRendererAlpha(Ref<Node> trans, float end_value, float duration) {
    std::vector<Tween> tweens;
    for (const auto sprite : trans->GetComponentsInChildren<SpriteRenderer>())
        tweens.push_back(tween::Fade(sprite, end_value, duration));
    return tweens;
}

std::optional<Tween> TweenMaterialFade(Ref<Node> trans, float value, float duration) {
    if (!Reported(trans, "TweenMaterialFade trans null"))
        return std::nullopt;
    const auto renderer = trans->GetComponentInChildren<Renderer>();
    // A missing renderer is turned into a null material, so one check and one text cover both
    // cases.
    if (const auto material = Reported(renderer ? renderer->GetMaterial() : nullptr, "TweenMaterialFade material null"))
        return tween::Fade(material, value, duration);
    return std::nullopt;
}

std::optional<Tween> TweenAllRendererAlpha(float start_alpha, float end_alpha, float duration, Ease ease,
                                           Ref<Node> trans, Path path) {
    const auto set_alpha = [](Renderer& renderer, float alpha) {
        if (const auto material = renderer.GetMaterial())
            material->SetMainColor(material->MainColor().WithAlpha(alpha));
    };
    // `GetTrans` reports a missing `trans` but not a path that leads nowhere; that case is caught
    // by the null check in `FadeEffects`.
    return FadeEffects<Renderer>(start_alpha, end_alpha, duration, ease, GetTrans(trans, path), set_alpha);
}

std::optional<Tween> TweenAllParticlesAlpha(float start_alpha, float end_alpha, float duration, Ease ease,
                                            Ref<Node> trans, Path path) {
    const auto set_alpha = [](engine::ParticleSystem& system, float alpha) {
        system.SetStartColor(system.m_start_color.WithAlpha(alpha));
    };
    return FadeEffects<engine::ParticleSystem>(start_alpha, end_alpha, duration, ease, GetTrans(trans, path),
                                               set_alpha);
}

// Works on each renderer's property block and leaves the material itself alone. The target keeps
// the tint's present red, green and blue and replaces only the alpha. Renderers without a shared
// material are skipped.
void DOParticleFade(float end_value, float duration, Ref<Node> trans, Path path) {
    static constexpr std::string_view kTint = "_TintColor";
    const auto get = [](const Renderer& renderer) { return renderer.m_property_block.GetColor(kTint); };
    const auto set = [](Renderer& renderer, Color tint) { renderer.m_property_block.SetColor(kTint, tint); };
    for (const auto renderer : AllUnder<Renderer>(Locate(trans, path, "TweenParticleAlpha trans null")))
        if (renderer->SharedMaterial())
            tween::To(renderer, get, set, get(*renderer).WithAlpha(end_value), duration);
}

// Puts a fade on the cameras from depth 1000 up, and below that on those in the same group of ten
// as the frontmost one. With depths 3, 12, 15 and 1000, `front` is 15 and its group is 1, so the
// cameras at 12, 15 and 1000 fade and the one at 3 does not.
void PlayScreenFade(bool fade_in, float duration) {
    constexpr float kFirstUiDepth = 1000;
    // Integer division drops the remainder towards zero, so group 0 reaches from -9 to just under
    // 10. As `front` starts at 0, that is also the group used when no camera below 1000 has a
    // positive depth.
    const auto group_of = [](float depth) { return FloorToInt(depth) / 10; };
    const auto cameras = engine::Camera::AllByDepth();
    float front = 0;
    for (const auto camera : cameras)
        if (camera->m_depth < kFirstUiDepth)
            front = std::max(front, camera->m_depth);
    for (const auto camera : cameras) {
        if (camera->m_depth >= kFirstUiDepth || group_of(camera->m_depth) == group_of(front)) {
            const auto fade = camera->GetNode()->AddComponent<ScreenFadeController>();
            fade->duration = duration;
            fade->fade_in = fade_in;
        }
    }
}

std::optional<Tween> DOShakePosition(float duration, Vector3 strength, int32_t vibrato, Ref<Node> trans, Path path) {
    if (const Ref<Node> node = Locate(trans, path, "DOShakePosition trans null"))
        return tween::ShakePosition(node, duration, strength, vibrato);
    return std::nullopt;
}

// A node that already has the component gets its next move on that same one, so repeated calls do
// not pile up components.
void StartCurveMove(Ref<Node> trans, const std::vector<Vector3>& poss, float duration, Action callback) {
    trans->GetOrAddComponent<QZCurveMove>()->Begin(poss, duration, std::move(callback));
}

}  // namespace kavo::RIVO
