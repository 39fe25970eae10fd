#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "base/logic/fixed_math.h"

/// Cosine and sine of whole degrees from two fixed tables of truncated thousandths, so that every client turns and
/// aims alike; and the text form of vector cells in the configuration tables.
namespace kavo::KavoGame::CustomMath {

Fixed GetCos(int32_t degrees);
Fixed GetSin(int32_t degrees);
/// Into -180..180, keeping 0 and 180 as they are.
int32_t ClampAngle(int32_t degrees);

/// "1.5_0_-2"; any other number of parts than three gives the zero vector.
glm::vec3 GetVector3(std::string_view text);
/// "0" for the zero vector.
std::string Vectro3ToStr(glm::vec3 vector);
/// A byte count with one decimal: "293.0KB", and from half a megabyte "0.5MB".
std::string GetSize(int64_t size);

}  // namespace kavo::KavoGame::CustomMath

namespace kavo::KavoGame {

/// A cubic curve from p0 to p3 whose handles are relative to their ends: p1 to p0 and p2 to p3.
class Bezier {
public:
    Bezier(glm::vec3 v0, glm::vec3 v1, glm::vec3 v2, glm::vec3 v3) : p0(v0), p1(v1), p2(v2), p3(v3) {}

    /// Recomputes the coefficients first when a point has changed since the last evaluation.
    glm::vec3 GetPointAtTime(float t);

    glm::vec3 p0, p1, p2, p3;
    float ti = 0;

private:
    void SetConstant();

    bool m_computed = false;
    glm::vec3 b0{0}, b1{0}, b2{0}, b3{0};
    float Ax = 0, Ay = 0, Az = 0, Bx = 0, By = 0, Bz = 0, Cx = 0, Cy = 0, Cz = 0;
};

}  // namespace kavo::KavoGame
