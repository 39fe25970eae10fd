#pragma once

#include "base/enum_names.h"
#include "platform/engine/component.h"
#include "platform/tween/tween.h"

/// Components with which a template moves, turns or scales its own node.
namespace kavo {

KAVO_ENUM(QZTweenerStyle, Once, Loop);

/// Starts over at every enabling. Disabling does not stop it.
class QZTweener : public engine::Component {
public:
    void OnEnable() final;

    QZTweenerStyle style = QZTweenerStyle::Once;
    engine::Curve animationCurve = engine::Curve::Linear(0, 0, 1, 1);
    Vector3 startValue{0};
    Vector3 endValue{0};
    float duration = 0;

protected:
    using Getter = Vector3 (Node::*)() const;
    using Setter = void (Node::*)(Vector3);

    QZTweener(Getter get, Setter set) : m_get(get), m_set(set) {}

private:
    Getter m_get;
    Setter m_set;
    tween::Tween m_tween;
};

class QZTweenPosition final : public QZTweener {
public:
    QZTweenPosition() : QZTweener(&Node::LocalPosition, &Node::SetLocalPosition) {}
};

/// Tweens the three angles one by one, not the shorter way round.
class QZTweenRotation final : public QZTweener {
public:
    QZTweenRotation() : QZTweener(&Node::LocalEulerAngles, &Node::SetLocalEulerAngles) {}
};

class QZTweenScale final : public QZTweener {
public:
    QZTweenScale() : QZTweener(&Node::LocalScale, &Node::SetLocalScale) {}
};

/// Rocks the node to `endValue` and back for ever.
class TweenRotate final : public engine::Component {
public:
    void OnStart() override;

    Vector3 endValue{0};
    float duration = 0;
};

}  // namespace kavo
