#pragma once

#include <cstdint>
#include <string>

#include "base/number_format.h"

/// The fight mode's small calculations.
namespace kavo::CustomMath {

/// A byte count with one decimal: "12.5KB", and from half a megabyte "0.5MB".
inline std::string GetSize(int64_t size) {
    const double kilobytes = static_cast<double>(size) / 1024;
    const double megabytes = kilobytes / 1024;
    return megabytes >= 0.5 ? FormatNumber(megabytes, "f1") + "MB" : FormatNumber(kilobytes, "f1") + "KB";
}

}  // namespace kavo::CustomMath
