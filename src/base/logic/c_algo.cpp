/*
 * Works out directions, angles, containment and wall contact with plain vector algebra. A blocked
 * step passes through two stages: `isCollision` finds the edge it meets first, then
 * `caclCollisionDir` or `caclCollisionDirMove` turns the step using that edge. The functions keep
 * no state; results depend on the arguments alone.
 */
#include "base/logic/c_algo.h"

#include "base/logic_math.h"

namespace kavo::KavoGame {

using namespace FixedMath;

namespace {

// A crossing up to this far behind the start of a step still counts, as at the start.
constexpr Fixed kBehindTolerance = Create(-0.1f);
// Below this a step runs along the edge; the crossing is then computed as if barely not.
constexpr Fixed kParallel = Create(0.001f);

float Dot3(glm::vec3 a, glm::vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

}  // namespace

Vector2d CAlgo::CalcDir(Vector2d dir) {
    // Tests the computed length, so a vector whose length comes out as zero is never normalized.
    if (dir.Magnitude().Raw() <= 0)
        return Vector2d::zero;
    dir.Normalize();
    return dir;
}

Vector2d CAlgo::CalcDir(Vector2d target, Vector2d source) {
    return CalcDir(target - source);
}

int32_t CAlgo::angle(Vector2d current, Vector2d target, Fixed dirX, Fixed dirY) {
    const Vector2d v = target - current;
    const Fixed dot = Mul(dirX, v.x) + Mul(dirY, v.y);
    const Fixed u = Sqrt(Mul(Mul(dirX, dirX) + Mul(dirY, dirY), Mul(v.x, v.x) + Mul(v.y, v.y)));
    if (u.Raw() == 0)
        return 0;
    const Fixed c = Div(dot, u);
    // Rounding can carry the cosine past 1 or -1, where the arc cosine has no value, so both ends
    // are settled before it is called.
    if (c >= One)
        return 0;
    if (c <= -One)
        return 360;
    const float a = logic::Acos(ToFloat(c)) * 180.0f;
    return ToInt(Div(Create(a), Pi));
}

bool CAlgo::isContain(Vector2d p1, Vector2d p2, Vector2d p3, Vector2d pos) {
    return isContain(p1.ToVector3(0), p2.ToVector3(0), p3.ToVector3(0), pos.ToVector3(0));
}

bool CAlgo::isContain(glm::vec3 p1, glm::vec3 p2, glm::vec3 p3, glm::vec3 pos) {
    const glm::vec3 v0 = p3 - p1;
    const glm::vec3 v1 = p2 - p1;
    const glm::vec3 v2 = pos - p1;
    const float d00 = Dot3(v0, v0);
    const float d01 = Dot3(v0, v1);
    const float d02 = Dot3(v0, v2);
    const float d11 = Dot3(v1, v1);
    const float d12 = Dot3(v1, v2);
    // With zero area this is infinite. `u` is then infinite and fails its range test, or NaN,
    // which passes the range tests but fails the final sum.
    const float inv = 1.0f / (d00 * d11 - d01 * d01);
    const float u = (d11 * d02 - d01 * d12) * inv;
    if (u < 0.0f || u > 1.0f)
        return false;
    const float v = (d00 * d12 - d01 * d02) * inv;
    if (v < 0.0f || v > 1.0f)
        return false;
    return u + v <= 1.0f;
}

bool CAlgo::isCollision(Vector2d p1, Vector2d p2, Vector2d p3, Vector2d p4, Vector2d pos, Vector2d dir,
                        Vector2d& edge) {
    const Vector2d corners[4] = {p1, p2, p3, p4};
    Fixed best = One;
    bool hit = false;
    for (int32_t w = 0; w < 4; ++w) {
        const Vector2d c = corners[w];
        const Vector2d e = corners[(w + 1) % 4] - c;
        const Vector2d r = pos - c;
        const Vector2d d = dir;
        // Solves c + s * e = pos + t * d by Cramer's rule; s runs along the edge, t along the
        // step. For corner (0,0), e (4,0), pos (1,2) and dir (0,-4), den is 16, s is 0.25 and t is
        // 0.5: they meet at (1,0).
        Fixed den = Mul(e.x, -d.y) - Mul(-d.x, e.y);
        if (Abs(den) < kParallel)
            den = kParallel;
        const Fixed s = Div(Mul(r.x, -d.y) - Mul(-d.x, r.y), den);
        Fixed t = Div(Mul(e.x, r.y) - Mul(r.x, e.y), den);
        if (t >= kBehindTolerance && t.Raw() < 0)
            t = {};
        // `best` starts at one and the comparison is strict, so a step that ends exactly on an
        // edge does not cross it, and of two equal crossings the earlier edge wins.
        if (t < best && s.Raw() >= 0 && s <= One && t.Raw() >= 0 && t <= One) {
            edge = e;
            hit = true;
            best = t;
        }
    }
    return hit;
}

void CAlgo::caclCollisionDir(Vector2d dir, Vector2d edge, Vector2d& result) {
    const Fixed len = Sqrt(Mul(edge.x, edge.x) + Mul(edge.y, edge.y));
    const Vector2d n(Create(edge.x.Raw(), len.Raw()), Create(edge.y.Raw(), len.Raw()));
    // The result is 2 * p * n - dir. For dir (3,-2) and an edge along x, p is 3 and the result is
    // (3,2).
    const Fixed p = Mul(dir.x, n.x) + Mul(dir.y, n.y);
    // In this order and with these signs: the products round toward minus infinity.
    result.x = -dir.x - MulInt(Mul(-p, n.x), 2);
    result.y = -dir.y - MulInt(Mul(-p, n.y), 2);
}

void CAlgo::caclCollisionDirMove(Vector2d dir, Vector2d edge, Vector2d& result) {
    // The result has the length of the edge, not of dir. A dir square to the edge takes the edge
    // as it stands.
    result = dir.Dot(edge).Raw() >= 0 ? edge : -edge;
}

double CAlgo::Distance(float sx, float sy, float dx, float dy) {
    const float y = sy - dy;
    const float x = sx - dx;
    return y * y + x * x;
}

double CAlgo::Distance(glm::vec3 a, glm::vec3 b) {
    const float z = a.z - b.z;
    const float x = a.x - b.x;
    return z * z + x * x;
}

double CAlgo::DistanceSq(glm::vec2 pos, glm::vec2 tar) {
    const float y = pos.y - tar.y;
    const float x = pos.x - tar.x;
    return logic::Sqrt(static_cast<double>(y * y + x * x));
}

float CAlgo::angle(glm::vec3 s, glm::vec2 d) {
    const float turn = logic::Atan2(s.z - d.y, s.x - d.x) * 360.0f / 3.14159f;
    const int32_t whole = kavo::Truncate<int32_t>(turn);
    return static_cast<float>(whole < 0 ? -whole : whole);
}

}  // namespace kavo::KavoGame
