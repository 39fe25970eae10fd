/*
 * Runs the number helpers, turns and random sources over fixed inputs and writes one line for each
 * case to standard output. The tests hold no expected values: they serve by having the output of
 * two builds compared line by line. That needs the same inputs in the same order and a text form
 * for refused operations, so that a raise becomes part of the output and doesn't end the run.
 */
#include <cstdio>
#include <limits>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "base/arithmetic.h"
#include "base/error.h"
#include "base/logic/custom_math.h"
#include "base/logic/random.h"
#include "base/logic/state_fold.h"
#include "base/logic/vector2d.h"
#include "base/logic_math.h"

// Prints what the fight's numbers, sources and conversions give over a spread of inputs, the extremes among them.
// The builds for x86-64 and 32-bit ARM must print the same lines: a difference names the operation and its input.
namespace kavo::KavoGame {
namespace {

// The list has values on both sides of 1.0 (65535 and 65536), halves of either sign (98304 is
// 1.5), and the ends of the 64-bit range, where sums and products wrap. Raw -1 is one of the
// inputs that Sqrt refuses, and 0 is the divisor that Div refuses.
constexpr int64_t kRaws[] = {0,
                             1,
                             -1,
                             65535,
                             65536,
                             -65536,
                             98304,
                             -98304,
                             123456789,
                             -123456789,
                             int64_t{1} << 40,
                             -(int64_t{1} << 40),
                             FixedMath::MaxFixedNumber.Raw(),
                             std::numeric_limits<int64_t>::max(),
                             std::numeric_limits<int64_t>::min()};
// These stand around the points where a conversion stops fitting: 2147483647.5 still truncates
// into 32 bits, 2147483648 and -2147483649 are the first whole numbers outside, and 1e19 is past
// 64 bits. A plain C++ cast of such a value, of an infinity or of NaN is undefined, and x86 and
// ARM processors answer differently, so the helpers must settle the result themselves.
constexpr double kDoubles[] = {0.0,
                               -0.0,
                               0.5,
                               -0.5,
                               1.5,
                               -1.5,
                               2147483647.5,
                               2147483648.0,
                               -2147483649.0,
                               1e19,
                               -1e19,
                               std::numeric_limits<double>::infinity(),
                               -std::numeric_limits<double>::infinity(),
                               std::numeric_limits<double>::quiet_NaN()};

void Print(const std::string& line) {
    std::fputs((line + "\n").c_str(), stdout);
}

/// The value, or "raises" for an operation that refuses its input.
template <class Operation>
std::string Attempt(const Operation& operation) {
    try {
        return fmt::format("{}", operation());
    } catch (const Error&) {
        // Only the project's own error type becomes text. Any other exception still leaves the
        // test and fails it.
        return "raises";
    }
}

TEST(LogicValues, FixedPointOperations) {
    for (const int64_t a : kRaws) {
        const Fixed x = Fixed::FromRaw(a);
        Print(fmt::format("fixed {}: sqrt {} int {} round {} float {} abs {}", a,
                          Attempt([&] { return FixedMath::Sqrt(x).Raw(); }), FixedMath::ToInt(x),
                          FixedMath::RoundToInt(x), FixedMath::ToFloat(x), FixedMath::Abs(x).Raw()));
        // Each value is paired with each value, itself included, in both orders, because
        // subtraction and division aren't symmetric. Only the division is wrapped, for the zero
        // divisor; the other three wrap on overflow and have no refused input.
        for (const int64_t b : kRaws) {
            const Fixed y = Fixed::FromRaw(b);
            Print(fmt::format("fixed {} {}: mul {} div {} add {} sub {}", a, b, FixedMath::Mul(x, y).Raw(),
                              Attempt([&] { return FixedMath::Div(x, y).Raw(); }), FixedMath::Add(x, y).Raw(),
                              FixedMath::Sub(x, y).Raw()));
        }
    }
}

TEST(LogicValues, ConversionsAtAndBeyondTheEnds) {
    for (const double value : kDoubles) {
        Print(fmt::format("double {}: int32 {} int64 {} round {} floor {} ceil {} fixed {} fixed from float {}", value,
                          Truncate(value), Truncate<int64_t>(value), RoundToInt(value), FloorToInt(value),
                          CeilToInt(value), FixedMath::Create(value).Raw(),
                          FixedMath::Create(static_cast<float>(value)).Raw()));
    }
    // The square of 46341 is 2147488281, just above the 32-bit maximum, so that product must wrap.
    // The second operand also serves as a shift count, and -1, 46341 and the maximum lie outside
    // 0..31, where the built-in shift of a 32-bit value is undefined.
    for (const int32_t a : {0, 1, -1, 46341, std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::min()})
        for (const int32_t b : {1, -1, 2, 46341, std::numeric_limits<int32_t>::max()})
            Print(fmt::format("int32 {} {}: add {} sub {} mul {} shl {} shr {}", a, b, WrappingAdd(a, b),
                              WrappingSubtract(a, b), WrappingMultiply(a, b), ShiftLeft(a, b), ShiftRight(a, b)));
}

TEST(LogicValues, TurnsAndTrigonometry) {
    // The range covers two full turns each way, so angles far outside the tables' first circle are
    // folded back as well. The quarter degree added for CreateDir gives it an angle that isn't
    // whole.
    for (int32_t degrees = -720; degrees <= 720; degrees += 15) {
        const Vector2d turned = Vector2d::CreateRotation(degrees);
        const Vector2d dir = Vector2d::CreateDir(static_cast<float>(degrees) + 0.25f);
        Print(fmt::format("degrees {}: cos {} sin {} rotation {} {} dir {} {} clamp {}", degrees,
                          CustomMath::GetCos(degrees).Raw(), CustomMath::GetSin(degrees).Raw(), turned.x.Raw(),
                          turned.y.Raw(), dir.x.Raw(), dir.y.Raw(), CustomMath::ClampAngle(degrees)));
    }
    // The step 0.375 is exact in binary, so the running sum gathers no rounding error and visits
    // the same points on each build. The last one is 6.875, a little past a full turn of 6.283.
    for (double x = -7.0; x <= 7.0; x += 0.375)
        Print(fmt::format("radians {}: sin {} cos {} atan2 {}", x, logic::Sin(x), logic::Cos(x), logic::Atan2(x, 1.5)));
    for (const int64_t a : kRaws) {
        Vector2d v = Vector2d::FromRaw(a, a / 3);
        // The length is taken first because Normalize changes the vector in place.
        const Fixed magnitude = v.Magnitude();
        v.Normalize();
        Print(fmt::format("vector {}: magnitude {} normalised {} {}", a, magnitude.Raw(), v.x.Raw(), v.y.Raw()));
    }
}

TEST(LogicValues, RandomSources) {
    for (const int32_t seed : {0, 11, -1, 1586432447, std::numeric_limits<int32_t>::min()}) {
        SubtractiveRandom general(seed);
        FSPRandom frames;
        frames.SetSeed(seed);
        std::string line = fmt::format("seed {}:", seed);
        for (int32_t i = 0; i < 24; ++i) {
            // The draws go into named variables because C++ leaves the evaluation order of
            // function arguments open. Drawn inside the format call, two values from one source
            // could change places between compilers.
            const int32_t draw = general.Next(-1000, 1000);
            const double fraction = general.NextDouble();
            const float rnd = frames.Rnd();
            const int32_t range = frames.Range(-50, 50);
            line += fmt::format(" {} {} {} {}", draw, fraction, rnd, range);
        }
        // The fold covers the generator's state after its 48 draws, so a difference that hasn't
        // yet shown in a printed number still changes the line.
        StateFold fold;
        general.FoldState(fold);
        Print(fmt::format("{} state {}", line, fold.Total()));
    }
}

}  // namespace
}  // namespace kavo::KavoGame
