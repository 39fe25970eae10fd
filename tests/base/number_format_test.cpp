/*
 * Fixes the text that numbers turn into and the text that numbers are read from. The general form
 * rounds to a set count of digits, the round-trip form gives a float's shortest text that
 * ParseFloat reads back to the same value, and patterns and indexed places cover display. The
 * parsing test covers the other direction, where a text is taken whole or refused.
 */
#include "base/number_format.h"

#include <cmath>

#include <gtest/gtest.h>

#include "base/error.h"
#include "base/parse.h"

namespace kavo {
namespace {

// Fifteen digits hide the noise of 0.1 + 0.2, which is 0.30000000000000004 in full. They also set
// where the plain form ends: 999999999999999 has fifteen digits and stays plain, while 1e15 has
// sixteen and takes an exponent. A negative zero loses its sign here, unlike in the round-trip
// form.
TEST(NumberFormat, TheGeneralFormKeepsFifteenOrSevenDigits) {
    const std::pair<double, const char*> cases[] = {
        {0.1 + 0.2, "0.3"},      {-0.0, "0"},        {999999999999999.0, "999999999999999"},          {1e15, "1E+15"},
        {0.0001, "0.0001"},      {0.00001, "1E-05"}, {1234567890123456789.0, "1.23456789012346E+18"}, {NAN, "NaN"},
        {-INFINITY, "-Infinity"}};
    for (const auto& [value, text] : cases)
        EXPECT_EQ(FormatDouble(value), text);
    EXPECT_EQ(FormatFloat(2.1f), "2.1");
    // Eight digits are one too many for a float, so 1.2345678 is rounded to 1.234568.
    EXPECT_EQ(FormatFloat(12345678.0f), "1.234568E+07");
}

// Size alone does not choose the form: 12345678 and 1e7 both have eight places before the point,
// yet the first is written in full and the second as 1E+07.
TEST(NumberFormat, TheRoundTripFormOfAFloatHasTheFewestDigitsThatReadBack) {
    const std::pair<float, const char*> cases[] = {{0.1f, "0.1"},
                                                   {2.1f, "2.1"},
                                                   {-0.0f, "-0"},
                                                   {0.0f, "0"},
                                                   {12345678.0f, "12345678"},
                                                   {16777216.0f, "16777216"},
                                                   {1e7f, "1E+07"},
                                                   {123456790.0f, "1.2345679E+08"},
                                                   {1e8f, "1E+08"},
                                                   {0.0001f, "0.0001"},
                                                   {1.5e-5f, "1.5E-05"},
                                                   {3.4028235e38f, "3.4028235E+38"},
                                                   {1e-45f, "1E-45"},
                                                   {-0.33333334f, "-0.33333334"},
                                                   {250.0f, "250"},
                                                   {NAN, "NaN"}};
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(FormatFloatRoundTrip(value), text);
        // NaN is unequal to itself and so cannot pass this check. The sign of -0 is covered by the
        // text alone, as -0 equals 0 here.
        if (!std::isnan(value))
            EXPECT_EQ(ParseFloat(FormatFloatRoundTrip(value)), value) << text;
    }
}

// Rounding works on the decimal digits as shown, not on the binary value. The double nearest to
// 1.005 lies slightly below it, yet F2 gives 1.01. A value that rounds to zero drops its minus
// sign, as -0.04 does, and # leaves out a zero that 0 would print.
TEST(NumberFormat, PatternsRoundTheShownDigitsAwayFromZero) {
    const std::tuple<double, const char*, const char*> cases[] = {
        {0.25, "f1", "0.3"},  {1.005, "F2", "1.01"}, {-0.04, "f1", "0.0"},       {0.05, "f1", "0.1"},
        {0.004, "f1", "0.0"}, {59.96, "0.#", "60"},  {999.999, ".##", "1000"},   {0.5, "#.#", ".5"},
        {0, "#.#", ""},       {2, "0.0", "2.0"},     {-1234.5, "#,0", "-1,235"}, {7, "00", "07"}};
    for (const auto& [value, pattern, text] : cases)
        EXPECT_EQ(FormatNumber(value, pattern), text) << pattern;
    // 0.35f is about 0.349999994, but its shown digits are 0.35, which round up. Widened to double
    // before formatting, it would show the nines.
    EXPECT_EQ(FormatNumber(0.35f, "f1"), "0.4");
    // The width counts digits without the sign.
    EXPECT_EQ(FormatNumber(-5, "D2"), "-05");
    EXPECT_EQ(FormatNumber(10, "X2"), "0A");
    // The smallest 64-bit value has no positive counterpart, so code that negates it before
    // writing the digits would overflow.
    EXPECT_EQ(FormatThousands(INT64_MIN), "-9,223,372,036,854,775,808");
    EXPECT_THROW(FormatNumber(1.5, "D2"), FormatError);
}

// Doubled braces stand for one brace, so {{{0:D2}}} is a brace, the number and a brace. A positive
// width pads on the left and a negative one on the right: 1.5 fills four places and True five.
TEST(NumberFormat, FillsIndexedPlaces) {
    EXPECT_EQ(FormatIndexed("{1} {{{0:D2}}} {2,4}|{3,-5}|", {7, "x", 1.5f, true}), "x {07}  1.5|True |");
    // One argument is passed, so {1} is out of range. The last text asks for a width of two
    // billion, which must be refused and not padded.
    for (const char* broken : {"{1}", "{0", "0}", "{}", "{-1}", "{0,2000000000}"})
        EXPECT_THROW(FormatIndexed(broken, {1}), FormatError) << broken;
}

// Space around the number is allowed, space or stray characters within it are not. 2147483648 is
// one more than the largest 32-bit value.
TEST(Parse, TakesTheWholeTextOrNothing) {
    EXPECT_EQ(ParseInt(" +42\n"), 42);
    EXPECT_EQ(ParseLong("-9223372036854775808"), INT64_MIN);
    EXPECT_EQ(ParseDouble("-1,000.5e1"), -10005);
    // Too small a number becomes 0, while one too large, such as 1e999 below, is refused.
    EXPECT_EQ(ParseDouble("1e-999"), 0);
    EXPECT_TRUE(ParseBool("TRUE"));
    for (const char* text : {"", "1.0", "1 2", "+-1", "0x10", "2147483648"})
        EXPECT_FALSE(TryParseInt(text)) << text;
    for (const char* text : {"", ".", "--1", "inf", "2.10.7", "1e999", "1f"})
        EXPECT_FALSE(TryParseDouble(text)) << text;
    // 1e39 fits a double but lies above the largest float, about 3.4e38, so it must raise and not
    // turn into infinity.
    EXPECT_THROW(ParseFloat("1e39"), FormatError);
}

}  // namespace
}  // namespace kavo
