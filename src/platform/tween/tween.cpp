/*
 * Runs all tweens from one global list of shared tracks, while handles hold weak pointers and so
 * do nothing once a track is gone. Start appends a track, the setters edit it through With, and
 * Step advances the tracks of one phase. Apply turns the elapsed time into a share, writes the
 * value and runs the callbacks. Ending a track only sets a flag; Step erases ended tracks after
 * its walk, so list positions stay valid while callbacks run.
 */
#include "platform/tween/tween.h"

#include "base/arithmetic.h"
#include "base/console.h"

namespace kavo::tween {

struct Track {
    bool IsActive() const { return !m_ended && !m_target.WasDestroyed(); }
    void Advance(double seconds);
    /// Writes the value for the time played so far, and completes the tween at its end or when `finish`.
    void Apply(bool finish = false);
    float Share(double passes, bool done) const;
    /// Of all passes; endless loops have no end.
    double Length() const;

    std::function<void(float, bool)> m_apply;
    float m_duration = 0;
    float m_delay = 0;
    // Includes the delay, so the time played is this minus m_delay.
    double m_elapsed = 0;
    int32_t m_loops = 1;
    LoopType m_loop_type = LoopType::Restart;
    Ease m_ease = Ease::Unset;
    // Takes precedence over m_ease while it is set.
    std::optional<engine::Curve> m_curve;
    Ref<engine::Object> m_target;
    Action m_on_update;
    Action m_on_complete;
    UpdateType m_update = UpdateType::Normal;
    bool m_unscaled = false;
    bool m_relative = false;
    bool m_paused = false;
    bool m_completing = false;
    bool m_ended = false;
};

void Track::Advance(double seconds) {
    // Holds back only the passing of time; Goto and a completing Kill still write to a paused
    // tween.
    if (m_paused)
        return;
    m_elapsed += seconds;
    Apply();
}

double Track::Length() const {
    return m_loops == kEndless ? std::numeric_limits<double>::infinity() : double{m_duration} * m_loops;
}

void Track::Apply(bool finish) {
    const double played = m_elapsed - m_delay;
    // Nothing is written during the delay, so To reads its start value only when the delay is
    // over. Finishing does not wait for it.
    if (played < 0 && !finish)
        return;
    const bool instant = !(m_duration > 0);
    const double passes = instant ? 0 : std::max(played, 0.0) / m_duration;
    // With a duration of 2, 3 loops and a delay of 1, an elapsed time of 4 gives 1.5 passes, and
    // the tween is done at 3 passes, when 7 have elapsed. A duration of zero or less is done at
    // once, before the division is reached.
    const bool done = finish || instant || passes >= Length() / m_duration;

    try {
        // A finished tween gets the exact number of passes, so overshooting the end does no harm.
        // An endless one that is told to finish counts as one pass and lands on its end value.
        m_apply(Share(done ? std::max(m_loops, 1) : passes, done), m_relative);
    } catch (const MissingObjectError&) {
        m_ended = true;
    }
    // The write may have ended the tween or destroyed its target, and so may the update callback;
    // hence the check before each callback.
    if (IsActive())
        m_on_update();
    if (done && IsActive()) {
        // Set before the callback, which therefore sees an inactive tween and cannot complete it a
        // second time.
        m_ended = true;
        m_on_complete();
    }
}

float Track::Share(double passes, bool done) const {
    // At the end, 3 passes must mean the end of pass 2, with t = 1, and not the start of pass 3,
    // with t = 0.
    const double pass = done ? passes - 1 : std::floor(passes);
    auto t = static_cast<float>(passes - pass);
    // Odd passes run backwards, so a Yoyo of 2 loops finishes at its start value.
    if (m_loop_type == LoopType::Yoyo && std::fmod(pass, 2) != 0)
        t = 1 - t;
    return m_curve ? m_curve->Evaluate(t) : Evaluate(m_ease, t);
}

namespace {

// Ended tracks stay until the end of a step, so that a callback can kill or start any tween.
std::vector<std::shared_ptr<Track>> g_tracks;

}  // namespace

template <class Edit>
Tween Tween::With(Edit edit) const {
    // The lock keeps the track alive during the edit, even if a callback run by it causes the
    // track to be erased.
    if (const auto track = m_track.lock(); track && track->IsActive())
        edit(*track);
    return *this;
}

bool Tween::IsActive() const {
    const auto track = m_track.lock();
    return track && track->IsActive();
}

bool Tween::IsPlaying() const {
    const auto track = m_track.lock();
    return track && track->IsActive() && !track->m_paused;
}

void Tween::Kill(bool complete) const {
    With([complete](Track& track) {
        // Its own update callback may complete it again.
        if (complete && !std::exchange(track.m_completing, true))
            track.Apply(true);
        track.m_ended = true;
    });
}

void Tween::Pause() const {
    With([](Track& track) { track.m_paused = true; });
}

void Tween::Play() const {
    With([](Track& track) { track.m_paused = false; });
}

void Tween::Goto(float seconds, bool and_play) const {
    With([&](Track& track) {
        // Counts from the end of the delay, which a jump thereby skips. A negative or NaN time
        // becomes 0, and an endless tween has no upper limit.
        track.m_elapsed = track.m_delay + std::min(double{seconds > 0 ? seconds : 0}, std::max(track.Length(), 0.0));
        // Set before Apply, so that a callback which pauses or plays the tween has the last word.
        track.m_paused = !and_play;
        track.Apply();
    });
}

Tween Tween::SetRelative(bool relative) const {
    return With([&](Track& track) { track.m_relative = relative; });
}

Tween Tween::SetUpdate(UpdateType type, bool unscaled) const {
    return With([&](Track& track) {
        track.m_update = type;
        track.m_unscaled = unscaled;
    });
}

Tween Tween::SetEase(Ease ease) const {
    return With([&](Track& track) {
        track.m_ease = ease;
        // A curve left in place would hide the new ease.
        track.m_curve.reset();
    });
}

Tween Tween::SetEase(engine::Curve curve) const {
    return With([&](Track& track) { track.m_curve = std::move(curve); });
}

Tween Tween::SetDelay(float seconds) const {
    // On a running tween this shifts the time played: at 3 seconds elapsed, raising the delay from
    // 0 to 2 takes it back from 3 to 1.
    return With([&](Track& track) { track.m_delay = seconds > 0 ? seconds : 0; });
}

Tween Tween::SetLoops(int32_t loops, LoopType type) const {
    return With([&](Track& track) {
        // Any negative count means endless, and 0 becomes 1.
        track.m_loops = loops < 0 ? kEndless : std::max(loops, 1);
        track.m_loop_type = type;
    });
}

Tween Tween::SetTarget(Ref<engine::Object> target) const {
    return With([&](Track& track) { track.m_target = target; });
}

Tween Tween::OnUpdate(Action callback) const {
    return With([&](Track& track) { track.m_on_update = std::move(callback); });
}

Tween Tween::OnComplete(Action callback) const {
    return With([&](Track& track) { track.m_on_complete = std::move(callback); });
}

Tween Start(float duration, std::function<void(float, bool)> apply) {
    // The list is the lasting owner of the track. Nothing is applied yet, so settings chained to
    // the returned handle take effect before the first value is written.
    const auto& track = g_tracks.emplace_back(std::make_shared<Track>());
    track->m_apply = std::move(apply);
    track->m_duration = duration;
    return Tween(track);
}

Tween Start(float duration, std::function<void(float)> apply) {
    return Start(duration, [apply = std::move(apply)](float share, bool) { apply(share); });
}

int64_t Interpolate(int64_t from, int64_t to, float share) {
    // A double holds integers exactly only up to 2^53, so a large end value could be missed by
    // rounding.
    if (share == 1)
        return to;
    // Subtracting as doubles avoids integer overflow for distant values. From 10 to 20 at share
    // 0.25, the 2.5 rounds to 3 and gives 13.
    const double distance = static_cast<double>(to) - static_cast<double>(from);
    return WrappingAdd(from, Truncate<int64_t>(std::round(distance * share)));
}

int64_t Offset(int64_t start, int64_t by) {
    return WrappingAdd(start, by);
}

int32_t Kill(Ref<engine::Object> target, bool complete) {
    int32_t killed = 0;
    // A completion callback may start tweens, which the walk leaves alone.
    for (size_t i = 0, count = g_tracks.size(); i < count; ++i) {
        // A copy, because a tween started by a callback may reallocate the list. An empty target
        // matches nothing, so untargeted tweens are not killed by it.
        const std::shared_ptr<Track> track = g_tracks[i];
        if (target && track->IsActive() && track->m_target == target) {
            Tween(track).Kill(complete);
            ++killed;
        }
    }
    return killed;
}

void KillAll() {
    // Runs no callbacks and writes no end values; the tracks stay in the list until the next step.
    for (const auto& track : g_tracks)
        track->m_ended = true;
}

int32_t ActiveCount() {
    // Counts by state, as the list may still hold ended tracks.
    return static_cast<int32_t>(std::ranges::count_if(g_tracks, &Track::IsActive));
}

void Step(UpdateType phase, float scaled_seconds, float unscaled_seconds) {
    // Tweens that a callback starts wait for the next step.
    for (size_t i = 0, count = g_tracks.size(); i < count; ++i) {
        const std::shared_ptr<Track> track = g_tracks[i];
        // Caught for each tween, so that one failing callback or setter ends its own tween and the
        // rest still advance.
        try {
            if (track->IsActive() && track->m_update == phase)
                track->Advance(track->m_unscaled ? unscaled_seconds : scaled_seconds);
        } catch (const std::exception& error) {
            track->m_ended = true;
            console::LogException(error);
        }
    }
    // Clears ended tracks of both phases, including those whose target was destroyed.
    std::erase_if(g_tracks, [](const auto& track) { return !track->IsActive(); });
}

void Step(float seconds) {
    Step(UpdateType::Normal, seconds, seconds);
    Step(UpdateType::Late, seconds, seconds);
}

}  // namespace kavo::tween
