/*
 * Turns the steady clock, or a manual one, into the times that a frame sees. `BeginFrameClock`
 * samples it once, so the frame's values hold until the next call. The scaled part goes into the
 * game time and into a backlog, which `NextFixedStep` pays off; it has to be called until it
 * returns false. Real time and wall time are read live instead.
 */
#include "platform/engine/clock.h"

#include <atomic>
#include <chrono>
#include <cmath>

#include <fmt/format.h>

#include "base/arithmetic.h"
#include "platform/engine/scheduler.h"

namespace kavo::engine {
namespace {

/// After a stall the game slows down instead of jumping.
constexpr double kLongestFrame = 1.0 / 3;
constexpr float kLargestTimeScale = 100;
// Bounds the catching up: a live frame adds at most 1/3 s times a scale of 100, about 33 s, which
// is some 333,000 of these steps.
constexpr float kShortestFixedStep = 1e-4f;

const auto g_start = std::chrono::steady_clock::now();
// Atomic because the live clocks may be asked from any thread; the frame's values below are plain
// variables without such protection.
std::atomic<bool> g_manual = false;
std::atomic<double> g_manual_time = 0;
std::atomic<int64_t> g_manual_epoch_ms = 0;

double g_frame_start = 0;
double g_game_time = 0;
double g_scene_load = 0;
double g_fixed_backlog = 0;
float g_delta = 0;
float g_unscaled_delta = 0;
float g_time_scale = 1;
float g_fixed_delta = 0.032f;
bool g_in_fixed_step = false;
int32_t g_frame_count = 0;
int32_t g_target_frame_rate = 60;

}  // namespace

void detail::BeginFrameClock() {
    const double now = Time::PreciseRealTime();
    const double elapsed = now - std::exchange(g_frame_start, now);
    // A stall of 2 s at scale 0.5 adds 1/6 s of game time, though the unscaled delta still reports
    // 2 s. Manual time is not capped, so an `Advance` counts in full.
    const double scaled = (g_manual ? elapsed : std::min(elapsed, kLongestFrame)) * g_time_scale;
    g_unscaled_delta = static_cast<float>(elapsed);
    g_delta = static_cast<float>(scaled);
    g_game_time += scaled;
    g_fixed_backlog += scaled;
    ++g_frame_count;
}

// With a step of 0.032 and a backlog of 0.08 this returns true twice and carries 0.016 over to the
// next frame. The final false also switches `DeltaTime` back to the frame's own length.
bool detail::NextFixedStep() {
    g_in_fixed_step = g_fixed_backlog >= g_fixed_delta;
    if (g_in_fixed_step)
        g_fixed_backlog -= g_fixed_delta;
    return g_in_fixed_step;
}

void detail::MarkSceneLoad() {
    g_scene_load = g_game_time;
}

namespace Time {

double PreciseRealTime() {
    if (g_manual)
        return g_manual_time;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - g_start).count();
}

float RealTime() {
    return static_cast<float>(PreciseRealTime());
}

int64_t UnixMilliseconds() {
    // Adding 0.5 rounds to the nearest millisecond, so 1.2996 s counts as 1300 and not 1299.
    if (g_manual)
        return g_manual_epoch_ms + Truncate<int64_t>(g_manual_time * 1000 + 0.5);
    return std::chrono::system_clock::now().time_since_epoch() / std::chrono::milliseconds(1);
}

float GameTime() {
    return static_cast<float>(g_game_time);
}

double PreciseGameTime() {
    return g_game_time;
}

float SinceSceneLoad() {
    return static_cast<float>(g_game_time - g_scene_load);
}

float UnscaledTime() {
    return static_cast<float>(g_frame_start);
}

float DeltaTime() {
    return g_in_fixed_step ? g_fixed_delta : g_delta;
}

float UnscaledDeltaTime() {
    return g_unscaled_delta;
}

int32_t FrameCount() {
    return g_frame_count;
}

float TimeScale() {
    return g_time_scale;
}

void SetTimeScale(float scale) {
    // Zero, negative and NaN scales all fail the comparison and stop the game time; 250 becomes
    // 100.
    g_time_scale = scale > 0 ? std::min(scale, kLargestTimeScale) : 0;
}

float FixedDeltaTime() {
    return g_fixed_delta;
}

void SetFixedDeltaTime(float seconds) {
    // A step of zero, below zero or NaN would never end the frame's catching up; infinity would never step.
    if (!(seconds > 0) || !std::isfinite(seconds))
        throw RangeError(fmt::format("a fixed step of {} seconds", seconds));
    g_fixed_delta = seconds > kShortestFixedStep ? seconds : kShortestFixedStep;
}

int32_t TargetFrameRate() {
    return g_target_frame_rate;
}

void SetTargetFrameRate(int32_t frames_per_second) {
    g_target_frame_rate = frames_per_second;
}

void UseManualClock() {
    // Read while the real clock still runs. The frame's start is subtracted here because
    // `UnixMilliseconds` adds the manual time back, so the wall clock carries on from about the
    // present moment.
    g_manual_epoch_ms = UnixMilliseconds() - Truncate<int64_t>(g_frame_start * 1000);
    g_manual_time = g_frame_start;
    // Set last, so that another thread does not see manual mode before its two times are in place.
    g_manual = true;
}

void Advance(double seconds) {
    g_manual_time += seconds;
}

}  // namespace Time
}  // namespace kavo::engine
