#include "base/logic/custom_math.h"

#include <array>

#include "base/number_format.h"
#include "base/parse.h"
#include "base/text.h"

namespace kavo::KavoGame {
namespace {

// ⌊1000 × cos d°⌋ for d = 0..90, written out: computed cosines land a hair below 500 at 60°, and the tables must
// be the same on every client. The sine of d is the cosine of 90 − d.
constexpr std::array<int16_t, 91> kCosThousandths = {
    1000, 999, 999, 998, 997, 996, 994, 992, 990, 987, 984, 981, 978, 974, 970, 965, 961, 956, 951, 945, 939, 933, 927,
    920,  913, 906, 898, 891, 882, 874, 866, 857, 848, 838, 829, 819, 809, 798, 788, 777, 766, 754, 743, 731, 719, 707,
    694,  681, 669, 656, 642, 629, 615, 601, 587, 573, 559, 544, 529, 515, 500, 484, 469, 453, 438, 422, 406, 390, 374,
    358,  342, 325, 309, 292, 275, 258, 241, 224, 207, 190, 173, 156, 139, 121, 104, 87,  69,  52,  34,  17,  0};

Fixed CosEntry(int32_t degrees) {
    return FixedMath::Create(int64_t{kCosThousandths[static_cast<size_t>(degrees)]}, 1000);
}
Fixed SinEntry(int32_t degrees) {
    return CosEntry(90 - degrees);
}

// Folds whole degrees into the table's quarter: the cosine is even and the sine odd about 0, and both mirror about
// 90. At 180 the cosine is -1 and the sine 0.
Fixed Fold(int32_t a, bool sine) {
    const auto entry = sine ? SinEntry : CosEntry;
    if (a == 0)
        return entry(0);
    a %= 360;
    if (a >= 181)
        a -= 360;
    else if (a < -180)
        a += 360;
    if (a <= -91)
        return -entry(a + 180);
    if (a <= -1)
        return sine ? -entry(-a) : entry(-a);
    if (a <= 89)
        return entry(a);
    if (a >= 180)
        return sine ? Fixed{} : -FixedMath::One;
    return sine ? entry(180 - a) : -entry(180 - a);
}

}  // namespace

Fixed CustomMath::GetCos(int32_t degrees) {
    return Fold(degrees, false);
}

Fixed CustomMath::GetSin(int32_t degrees) {
    return Fold(degrees, true);
}

int32_t CustomMath::ClampAngle(int32_t degrees) {
    if (degrees == 0)
        return 0;
    int32_t a = degrees % 360;
    if (a > 180)
        a -= 360;
    else if (a < -180)
        a += 360;
    return a;
}

glm::vec3 CustomMath::GetVector3(std::string_view text) {
    const std::vector<std::string> parts = Split(text, '_');
    if (parts.size() != 3)
        return glm::vec3(0);
    return {ParseFloat(parts[0]), ParseFloat(parts[1]), ParseFloat(parts[2])};
}

std::string CustomMath::Vectro3ToStr(glm::vec3 vector) {
    if (vector == glm::vec3(0))
        return "0";
    return fmt::format("{}_{}_{}", FormatFloat(vector.x), FormatFloat(vector.y), FormatFloat(vector.z));
}

std::string CustomMath::GetSize(int64_t size) {
    // In single precision, as every client shows it: near a tenth's edge the double would round the other way.
    const float kilobytes = static_cast<float>(size) / 1024.0f;
    const float megabytes = kilobytes / 1024.0f;
    return megabytes >= 0.5 ? FormatNumber(megabytes, "f1") + "MB" : FormatNumber(kilobytes, "f1") + "KB";
}

void Bezier::SetConstant() {
    b0 = p0;
    b1 = p1;
    b2 = p2;
    b3 = p3;
    m_computed = true;
    const glm::vec3 first = p0 + p1;
    const glm::vec3 second = p3 + p2;
    const glm::vec3 c = 3.0f * ((p0 + p1) - p0);
    const glm::vec3 b = 3.0f * (second - first) - c;
    const glm::vec3 a = p3 - p0 - c - b;
    Ax = a.x, Ay = a.y, Az = a.z;
    Bx = b.x, By = b.y, Bz = b.z;
    Cx = c.x, Cy = c.y, Cz = c.z;
}

glm::vec3 Bezier::GetPointAtTime(float t) {
    if (!m_computed || p0 != b0 || p1 != b1 || p2 != b2 || p3 != b3)
        SetConstant();
    const float t2 = t * t;
    const float t3 = t2 * t;
    return {Ax * t3 + Bx * t2 + Cx * t + p0.x, Ay * t3 + By * t2 + Cy * t + p0.y, Az * t3 + Bz * t2 + Cz * t + p0.z};
}

}  // namespace kavo::KavoGame
