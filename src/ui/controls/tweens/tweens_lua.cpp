/*
 * Makes the tween components known by name to the class registry and, for the label and the curve
 * flight, to the script module. The two lists are separate, so a member added to one does not
 * appear in the other.
 */
#include "platform/engine/class_registry.h"
#include "platform/script/module.h"
#include "ui/controls/bindings.h"
#include "ui/controls/tweens/qz_curve_move.h"
#include "ui/controls/tweens/qz_tween_label.h"
#include "ui/controls/tweens/qz_tweener.h"

namespace kavo {

void RegisterTweenComponents(script::Module& lua) {
    engine::RegisterClass<QZTweener>("QZTweener")
        .Field("style", &QZTweener::style)
        .Field("animationCurve", &QZTweener::animationCurve)
        .Field("startValue", &QZTweener::startValue)
        .Field("endValue", &QZTweener::endValue)
        .Field("duration", &QZTweener::duration);
    // The three name QZTweener as their base and add no fields, as they differ in the getter and
    // setter they pass to it.
    engine::RegisterClass<QZTweenPosition, QZTweener>("QZTweenPosition");
    engine::RegisterClass<QZTweenRotation, QZTweener>("QZTweenRotation");
    engine::RegisterClass<QZTweenScale, QZTweener>("QZTweenScale");
    engine::RegisterClass<TweenRotate>("TweenRotate")
        .Field("endValue", &TweenRotate::endValue)
        .Field("duration", &TweenRotate::duration);

    engine::RegisterClass<QZTweenLabel>("QZTweenLabel").Field("tweenParams", &QZTweenLabel::tweenParams);
    lua.Class<TweenParam>("TweenParam")
        .Constructor()
        .Field("text", &TweenParam::text)
        .Field("scale", &TweenParam::scale)
        .Field("showTime", &TweenParam::showTime);
    // onFinished is offered to scripts here, but is not among the registry's fields above.
    lua.Class<QZTweenLabel, engine::Component>("QZTweenLabel")
        .Field("tweenParams", &QZTweenLabel::tweenParams)
        .Field("onFinished", &QZTweenLabel::onFinished)
        .Static("Begin", &QZTweenLabel::Begin)
        .Method("TweenNum", &QZTweenLabel::TweenNum)
        .Method("SetOnFinished", &QZTweenLabel::SetOnFinished);

    // No fields: Begin sets up the whole state of a flight.
    engine::RegisterClass<QZCurveMove>("QZCurveMove");
    lua.Class<QZCurveMove, engine::Component>("QZCurveMove")
        .Method("Begin", &QZCurveMove::Begin)
        .Method("Stop", &QZCurveMove::Stop);
}

}  // namespace kavo
