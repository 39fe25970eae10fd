/*
 * Leaves the integer arithmetic: values become doubles, then are rounded to decimals by one shared
 * helper.
 */
#include "base/logic/fixed_math.h"

#include <cmath>

#include "base/number_format.h"

namespace kavo::KavoGame::FixedMath {
namespace {

double RoundAwayFromZero(double value, double scale) {
    // At scale 100, -0.125 becomes -12.5, then -13, then -0.13.
    return std::round(value * scale) / scale;
}

}  // namespace

double ToFormattedDouble(Fixed a) {
    return RoundAwayFromZero(ToDouble(a), 100);
}

std::string GetString(Fixed a) {
    return FormatDouble(RoundAwayFromZero(ToDouble(a), 10000));
}

}  // namespace kavo::KavoGame::FixedMath
