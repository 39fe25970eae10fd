#include "platform/sdk/android_device_info.h"

#include <string>

#include "base/files.h"
#include "base/parse.h"
#include "base/text.h"

namespace kavo::sdk::AndroidDeviceInfo {
namespace {

constexpr const char* kThermalZone = "/sys/class/thermal/thermal_zone0/temp";

// Columns of /proc/net/dev, after the interface's name.
constexpr size_t kReceivedBytesColumn = 0;
constexpr size_t kSentBytesColumn = 8;

bool g_has_sensor = false;

std::string Read(const char* path) {
    return files::TryRead(path).value_or("");
}

int64_t SumOverInterfaces(size_t column) {
    int64_t sum = 0;
    for (const std::string& line : Split(Read("/proc/net/dev"), '\n'))
        if (const auto figures = SplitNonEmpty(After(line, ":"), ' '); column < figures.size())
            sum += TryParseLong(figures[column]).value_or(0);
    return sum;
}

}  // namespace

void RegisterTempEvent() {
    g_has_sensor = !Read(kThermalZone).empty();
}

float GetCPUTemp() {
    return g_has_sensor ? TryParseFloat(Read(kThermalZone)).value_or(0) / 1000 : 0;
}

int64_t GetRxBytes() {
    return SumOverInterfaces(kReceivedBytesColumn);
}

int64_t GetTxBytes() {
    return SumOverInterfaces(kSentBytesColumn);
}

int32_t GetMemory() {
    return TryParseInt(Before(After(Read("/proc/self/status"), "VmRSS:"), "kB")).value_or(0);
}

}  // namespace kavo::sdk::AndroidDeviceInfo
