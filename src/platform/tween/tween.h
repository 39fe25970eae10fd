#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "base/delegate.h"
#include "platform/engine/curve.h"
#include "platform/engine/maths.h"
#include "platform/engine/object.h"
#include "platform/tween/ease.h"

/// Values that move over time, stepped once a frame:
///
///     tween::To(getter, setter, 1.0f, 0.3f).SetEase(Ease::OutBack).OnComplete(done);
///
/// A tween follows scaled time in the animation phase unless `SetUpdate` says otherwise. No tween replaces another. One
/// whose target is destroyed, or whose getter or setter meets a destroyed object, ends silently; any other error in it
/// is logged and ends it too.
namespace kavo::tween {

KAVO_ENUM(LoopType, Restart, Yoyo);
/// `Late` steps after every component's late update.
KAVO_ENUM(UpdateType, Normal, Late);

inline constexpr int32_t kEndless = -1;

struct Track;

/// A handle to a running tween. It stays safe after the end, when all its operations do nothing.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::weak_ptr<Track> track) : m_track(std::move(track)) {}

    /// Neither completed nor killed.
    bool IsActive() const;
    /// Active and not paused.
    bool IsPlaying() const;
    /// Stops it where it is, without the completion callback, or with `complete` at its end value and with the
    /// callback. Its own callbacks may do so.
    void Kill(bool complete = false) const;
    /// A paused tween keeps its place and its time.
    void Pause() const;
    void Play() const;
    /// Puts it at `seconds` of its played time (after the delay), clamped to its length, and writes the value at once;
    /// reaching the end completes it. It then plays when `and_play`, and is paused otherwise.
    void Goto(float seconds, bool and_play = false) const;

    Tween SetEase(Ease ease) const;
    Tween SetEase(engine::Curve curve) const;
    Tween SetDelay(float seconds) const;
    /// The number of passes, or `kEndless`.
    Tween SetLoops(int32_t loops, LoopType type = LoopType::Restart) const;
    /// The end becomes an offset from the value read at the first step. Only `To` and its shortcuts heed it.
    Tween SetRelative(bool relative = true) const;
    /// The phase that steps it, and whether it ignores the time scale.
    Tween SetUpdate(UpdateType type, bool unscaled = false) const;
    Tween SetUpdate(bool unscaled) const { return SetUpdate(UpdateType::Normal, unscaled); }
    /// The object that it dies with, and by which `tween::Kill` finds it.
    Tween SetTarget(Ref<engine::Object> target) const;
    /// After the value has been written, at every step. Replaces the earlier callback.
    Tween OnUpdate(Action callback) const;
    /// After the last step. Replaces the earlier callback.
    Tween OnComplete(Action callback) const;

private:
    template <class Edit>
    Tween With(Edit edit) const;

    std::weak_ptr<Track> m_track;
};

/// Starts a tween that calls `apply` with the eased share of the way at every step, beginning with the next.
Tween Start(float duration, std::function<void(float share)> apply);
/// The same, telling `apply` whether the tween is relative.
Tween Start(float duration, std::function<void(float share, bool relative)> apply);

/// Exact at both ends.
template <class T>
T Interpolate(const T& from, const T& to, float share) {
    return share == 1 ? to : LerpUnclamped(from, to, share);
}
int64_t Interpolate(int64_t from, int64_t to, float share);

/// The end of a relative tween.
template <class T>
T Offset(const T& start, const T& by) {
    return start + by;
}
int64_t Offset(int64_t start, int64_t by);

/// For floats, 64-bit integers, vectors and colours. `get` is read once, at the first step.
template <class Getter, class Setter, class T = std::decay_t<std::invoke_result_t<Getter&>>>
Tween To(Getter get, Setter set, std::type_identity_t<T> end, float duration) {
    return Start(duration, [get, set, end, start = std::optional<T>()](float share, bool relative) mutable {
        if (!start) {
            start = get();
            if (relative)
                end = Offset(*start, end);
        }
        set(Interpolate(*start, end, share));
    });
}

template <class T, class Setter>
Tween FromTo(T start, std::type_identity_t<T> end, float duration, Setter set) {
    return To([start] { return start; }, std::move(set), end, duration);
}

/// Tweens a property of an object, which becomes the target: `To(widget, &Widget::Alpha, &Widget::SetAlpha, 0, 1)`.
template <class Object, class Getter, class Setter, class T = std::decay_t<std::invoke_result_t<Getter, Object&>>>
Tween To(Ref<Object> object, Getter get, Setter set, std::type_identity_t<T> end, float duration) {
    return To([object, get] { return T(std::invoke(get, *object)); },
              [object, set](T value) { std::invoke(set, *object, value); }, end, duration)
        .SetTarget(object);
}

/// Kills the tweens of that target, completing them or not, and tells how many there were.
int32_t Kill(Ref<engine::Object> target, bool complete = false);
void KillAll();
int32_t ActiveCount();

/// Advances the tweens of one phase, each by the time that it follows. The frame does this by itself.
void Step(UpdateType phase, float scaled_seconds, float unscaled_seconds);
/// Advances every tween by the same time.
void Step(float seconds);

}  // namespace kavo::tween
