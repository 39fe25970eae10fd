#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "base/delegate.h"
#include "platform/engine/curve.h"
#include "platform/engine/maths.h"
#include "platform/engine/object.h"
#include "platform/tween/ease.h"

/// Values that move over scaled time, stepped once a frame:
///
///     tween::To(getter, setter, 1.0f, 0.3f).SetEase(Ease::OutBack).OnComplete(done);
///
/// No tween replaces another. One whose target is destroyed, or whose getter or setter meets a destroyed object, ends
/// silently; any other error in it is logged and ends it too.
namespace kavo::tween {

KAVO_ENUM(LoopType, Restart, Yoyo);

inline constexpr int32_t kEndless = -1;

struct Track;

/// A handle to a running tween. It stays safe after the end, when all its operations do nothing.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::weak_ptr<Track> track) : m_track(std::move(track)) {}

    /// Neither completed nor killed.
    bool IsActive() const;
    /// Stops it where it is, without the completion callback. Its own callbacks may do so.
    void Kill() const;

    Tween SetEase(Ease ease) const;
    Tween SetEase(engine::Curve curve) const;
    Tween SetDelay(float seconds) const;
    /// The number of passes, or `kEndless`.
    Tween SetLoops(int32_t loops, LoopType type = LoopType::Restart) const;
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

/// Exact at both ends.
template <class T>
T Interpolate(const T& from, const T& to, float share) {
    return share == 1 ? to : LerpUnclamped(from, to, share);
}
int64_t Interpolate(int64_t from, int64_t to, float share);

/// For floats, 64-bit integers, vectors and colours. `get` is read once, at the first step.
template <class Getter, class Setter, class T = std::decay_t<std::invoke_result_t<Getter&>>>
Tween To(Getter get, Setter set, std::type_identity_t<T> end, float duration) {
    return Start(duration, [get, set, end, start = std::optional<T>()](float share) mutable {
        if (!start)
            start = get();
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

/// Kills the tweens of that target without completing them, and tells how many there were.
int32_t Kill(Ref<engine::Object> target);
void KillAll();
int32_t ActiveCount();

/// Advances every tween. The frame does this by itself.
void Step(float seconds);

}  // namespace kavo::tween
