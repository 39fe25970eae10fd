#pragma once

#include <cstdint>

/// What the benchmarks of the running engine share.
namespace kavo::bench {

/// Starts a headless engine with the platform registered and a manual clock, unless that has been done.
void StartEngine();
/// One frame of a sixtieth of a second.
void RunFrame();

/// How often this thread has called `operator new`.
uint64_t AllocationCount();

}  // namespace kavo::bench
