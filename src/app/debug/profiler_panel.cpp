/*
 * Builds two texts in each update while the static switch is on, and draws them in the GUI pass.
 * The memory text is new in each update, the rate only once an interval has run out.
 */
#include "app/debug/profiler_panel.h"

#include "app/debug/memory_sample.h"
#include "base/number_format.h"
#include "platform/engine/clock.h"
#include "platform/engine/gui/gui.h"

namespace kavo {
namespace {

float Megabytes(int64_t bytes) {
    // Converting before the division keeps the fraction, so 1572864 bytes give 1.5.
    return static_cast<float>(bytes) / (1024 * 1024);
}

}  // namespace

void ProfilerPanel::OnUpdate() {
    if (!OpenProfile)
        return;
    MeasureFrame();
    const MemorySample sample = MemorySample::Take();
    memory = FormatIndexed(
        "TotalAllocatedMemory:{0}MB\nTotalReservedMemory:{1}MB\nTotalUnusedReservedMemory:{2}MB\n"
        "MonoHeapSize:{3}MB\nMonoUsedSize:{4}MB",
        {Megabytes(sample.m_allocated), Megabytes(sample.m_reserved), Megabytes(sample.UnusedReserved()),
         Megabytes(sample.m_managed_heap), Megabytes(sample.m_managed)});
}

void ProfilerPanel::MeasureFrame() {
    const float frame_time = engine::Time::DeltaTime();
    // A stopped clock has no rate, and would spoil the mean.
    if (frame_time <= 0)
        return;
    timeleft -= frame_time;
    // Sums the rates of single frames, with the time scale divided out. Frames of 0.05 and 0.15
    // seconds give 20 and 6.67, a mean of 13.33.
    accum += engine::Time::TimeScale() / frame_time;
    ++frames;
    if (timeleft > 0)
        return;
    // At least one frame has been counted here, so the divisor is not 0.
    framerate = FormatFloat(std::exchange(accum, 0) / static_cast<float>(std::exchange(frames, 0)));
    timeleft = updateInterval;
}

void ProfilerPanel::OnGui() {
    if (!OpenProfile)
        return;
    engine::Gui::LayoutLabel("fps:" + framerate);
    engine::Gui::LayoutLabel(memory);
}

}  // namespace kavo
