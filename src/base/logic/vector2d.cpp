/*
 * Builds direction vectors from whole-degree tables and measures angles in floating point.
 */
#include "base/logic/vector2d.h"

#include "base/logic/custom_math.h"
#include "base/logic_math.h"

namespace kavo::KavoGame {

Vector2d Vector2d::CreateRotation(int32_t degrees) {
    return {CustomMath::GetCos(degrees), CustomMath::GetSin(degrees)};
}

Vector2d Vector2d::CreateDir(float degrees) {
    const int32_t d = kavo::Truncate(static_cast<double>(degrees));
    return {CustomMath::GetSin(d), CustomMath::GetCos(d)};
}

float Vector2d::Angle(Vector2d o) const {
    // Each raw value carries a factor of 65536, so one multiplication restores the plain cosine;
    // rounding can push it past 1, hence the clamps.
    double c = static_cast<double>(Dot(o).Raw()) / static_cast<double>(Magnitude().Raw()) * 65536.0 /
               static_cast<double>(o.Magnitude().Raw());
    if (c > 1)
        c = 1;
    if (c <= -1)
        return 180;
    return logic::Acos(static_cast<float>(c)) * 57.29578f;
}

}  // namespace kavo::KavoGame
