#pragma once

#include <cstdint>

/// Trigonometry and square roots that give the same bits on every build, machine and C library, for the fight's
/// frame-synchronous logic. The library's transcendental functions differ between them in the last place, which is
/// enough to split two clients' frames, so these are computed here from IEEE double +, -, *, / and square root alone
/// (with no fused multiply-add), then rounded once to float for the float forms. The float results are within an
/// ulp of the true value, the double results within a few double ulps.
///
/// Angles are radians. A NaN or infinite argument, and an argument outside [-1, 1] for `Asin` and `Acos`, gives NaN;
/// `Sqrt` of a negative number gives NaN. `Atan2` treats zeros and infinities as the C library does. `Sin` and `Cos`
/// reduce their argument exactly, however large.
namespace kavo::logic {

double Sin(double x);
double Cos(double x);
double Asin(double x);
double Acos(double x);
double Atan2(double y, double x);
double Sqrt(double x);

float Sin(float x);
float Cos(float x);
float Asin(float x);
float Acos(float x);
float Atan2(float y, float x);
float Sqrt(float x);

}  // namespace kavo::logic
