/*
 * Starts the engine once for all benchmarks, steps it by a fixed time, and replaces the global
 * allocation operators to count allocations per thread.
 */
#include "support.h"

#include <cstdlib>
#include <filesystem>
#include <new>

#include "platform/engine/application.h"
#include "platform/engine/clock.h"
#include "platform/register.h"
#include "platform/script/module.h"

namespace {

thread_local uint64_t t_allocations = 0;

}  // namespace

void* operator new(size_t size) {
    ++t_allocations;
    // malloc may return null for zero bytes, which would look like a failure, so at least one byte
    // is requested.
    if (void* memory = std::malloc(std::max<size_t>(size, 1)))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, size_t) noexcept {
    std::free(memory);
}

namespace kavo::bench {

void StartEngine() {
    static bool started = false;
    if (std::exchange(started, true))
        return;
    // The clock is made manual before the engine starts; RunFrame then advances it.
    engine::Time::UseManualClock();
    engine::Application::Start(
        {.m_content = {KAVO_SOURCE_DIR "/content"}, .m_data = std::filesystem::temp_directory_path() / "kavo-bench"});
    RegisterPlatform(script::Bindings());
}

void RunFrame() {
    engine::Time::Advance(1.0 / 60);
    engine::Application::RunFrame();
}

uint64_t AllocationCount() {
    return t_allocations;
}

}  // namespace kavo::bench
