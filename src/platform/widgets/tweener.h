#pragma once

#include "base/enum_names.h"
#include "platform/engine/component.h"
#include "platform/engine/curve.h"
#include "platform/widgets/fwd.h"

/// Tweens that are components: a template can carry them, and they play while they are enabled.
namespace kavo::widgets {

KAVO_ENUM(TweenStyle, Once, Loop, PingPong);

class Tweener : public engine::Component {
public:
    /// Goes on from where it is, or starts over when it is at the end that it would play to.
    void Play(bool forward);
    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    /// From 0 at the start value to 1 at the end value, before the curve.
    float Factor() const { return m_factor; }

    void OnUpdate() override;

    float m_duration = 1;
    float m_delay = 0;
    TweenStyle m_style = TweenStyle::Once;
    /// Without keys the tween is linear.
    engine::Curve m_curve;
    bool m_ignore_time_scale = true;
    /// Which `PlayTween` plays it.
    int32_t m_group = 0;
    /// Runs when a tween of style `Once` has reached its end and disabled itself.
    Action m_on_finished;

protected:
    virtual void Apply(float share) = 0;
    /// Plays forwards from the start; without a duration it jumps to the end and stays disabled.
    void Restart(float duration);

private:
    void Sample();

    float m_factor = 0;
    float m_waited = 0;
    bool m_forward = true;
};

/// A tween of one value. `Self` gives `Read` and `Write`.
template <class Self, class T>
class ValueTweener : public Tweener {
public:
    /// Reuses the node's tween of this kind, from the present value. Its other settings stay as they are.
    static Ref<Self> Begin(Ref<Node> node, float duration, T to) {
        const Ref<Self> tween = node->GetOrAddComponent<Self>();
        tween->m_from = tween->Read();
        tween->m_to = to;
        tween->Restart(duration);
        return tween;
    }

    T m_from;
    T m_to;

protected:
    explicit ValueTweener(T neutral) : m_from(neutral), m_to(neutral) {}
    void Apply(float share) override {
        static_cast<Self*>(this)->Write(share == 1 ? m_to : LerpUnclamped(m_from, m_to, share));
    }
};

/// Fades the node's panel, else its widget, else all widgets below it.
class TweenAlpha final : public ValueTweener<TweenAlpha, float> {
public:
    TweenAlpha() : ValueTweener(1) {}
    float Read() const;
    void Write(float alpha);
};

/// Colours the first widget at or below the node.
class TweenColor final : public ValueTweener<TweenColor, Color> {
public:
    TweenColor() : ValueTweener(kWhite) {}
    Color Read() const;
    void Write(Color color);
};

class TweenScale final : public ValueTweener<TweenScale, Vector3> {
public:
    TweenScale() : ValueTweener(Vector3(1)) {}
    Vector3 Read() const { return GetNode()->LocalScale(); }
    void Write(Vector3 scale) { GetNode()->SetLocalScale(scale); }
};

class TweenPosition final : public ValueTweener<TweenPosition, Vector3> {
public:
    TweenPosition() : ValueTweener(Vector3(0)) {}
    Vector3 Read() const { return GetNode()->LocalPosition(); }
    void Write(Vector3 position) { GetNode()->SetLocalPosition(position); }
};

/// Fades an audio source, by default the node's.
class TweenVolume final : public ValueTweener<TweenVolume, float> {
public:
    TweenVolume() : ValueTweener(1) {}
    float Read() const;
    void Write(float volume);

    Ref<engine::AudioSource> m_source;

private:
    Ref<engine::AudioSource> Source() const;
};

}  // namespace kavo::widgets
