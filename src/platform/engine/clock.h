#pragma once

#include <cstdint>

/// The engine's clocks, in seconds. Nothing in the game reads the time from anywhere else, so a test can step it.
namespace kavo::engine::Time {

/// Since the start, live within a frame. Any thread may ask.
float RealTime();
double PreciseRealTime();
/// The wall clock, live within a frame. Any thread may ask.
int64_t UnixMilliseconds();

/// These stand still within a frame. In a fixed step, `DeltaTime` is the step's length.
float GameTime();
double PreciseGameTime();
float SinceSceneLoad();
float UnscaledTime();
float DeltaTime();
float UnscaledDeltaTime();
int32_t FrameCount();

float TimeScale();
void SetTimeScale(float scale);
float FixedDeltaTime();
/// Raises `RangeError` for a step that is not a positive finite number; a very short one is lengthened to 0.1 ms.
void SetFixedDeltaTime(float seconds);
int32_t TargetFrameRate();
void SetTargetFrameRate(int32_t frames_per_second);

/// From now on time passes only through `Advance`.
void UseManualClock();
void Advance(double seconds);

}  // namespace kavo::engine::Time
