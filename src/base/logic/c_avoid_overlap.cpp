/*
 * Spreads attackers around a hero by handing out slots on a circle and counting how often each is
 * used. `getDirPos` drives it: it gives back the attacker's earlier slot, turns its bearing into a
 * window of slots, lets `getBestPos` take the least used one and records that under the attacker's
 * id. Near and far attackers are counted in separate rings, chosen by `maxDist`. The remaining
 * queries only read the counts and tables.
 */
#include "base/logic/c_avoid_overlap.h"

#include "base/arithmetic.h"
#include "base/error.h"
#include "base/logic/c_algo.h"
#include "base/logic_math.h"

namespace kavo::KavoGame {

namespace {

constexpr float kPi = 3.14159f;
constexpr float kTwoPi = 6.28318f;
constexpr float kQuarterTurn = 1.570795f;
// Half the window an attacker may be given around the way it comes from: two slots each side.
constexpr float kHalfWindow = 0.19634938f;
// The cosine table is the sine a little less than a quarter turn on; the tables of every client carry that.
constexpr double kCosinePhase = 1.57;

}  // namespace

CAvoidOverlap::CAvoidOverlap(RandomDraw get_rand) : m_getRand(std::move(get_rand)) {
    for (int32_t k = 0; k < MAX_FRACTION; ++k) {
        const float a = Boundary(k);
        mSin[static_cast<size_t>(k)] = static_cast<float>(logic::Sin(static_cast<double>(a)));
        mCos[static_cast<size_t>(k)] = static_cast<float>(logic::Sin(static_cast<double>(a) + kCosinePhase));
    }
}

float CAvoidOverlap::Boundary(int32_t slot) {
    return static_cast<float>(2 * slot) * kPi / 32.0f;
}

int32_t CAvoidOverlap::Wrapped(int32_t slot) {
    // The remainder of a negative number is negative in C++, so the circle is added once more: -1
    // becomes 31.
    return ((slot % MAX_FRACTION) + MAX_FRACTION) % MAX_FRACTION;
}

void CAvoidOverlap::getDirPos(glm::vec2& target, glm::vec2 attacker, glm::vec2 hero, float minDist, float maxDist,
                              int32_t attackerId) {
    const bool far = FAR_MONSTER_LENGTH < maxDist;
    if (const int32_t* held = m_MonsterObjID2UsedID.Find(attackerId)) {
        // Given back before the new pick, so that an attacker's own earlier use does not push it
        // off its slot. `held` is read before the entry it points to is removed.
        Ring(far)[static_cast<size_t>(*held)] -= 1;
        m_MonsterObjID2UsedID.Remove(attackerId);
    }
    target = hero;
    const float dist = static_cast<float>(CAlgo::DistanceSq(attacker, hero));
    // On top of the hero there is no bearing, and dy / dist could divide by zero. The attacker
    // then keeps the hero's position as target and holds no slot.
    if (dist < 0.001f)
        return;

    const float dx = attacker.x - hero.x;
    const float dy = attacker.y - hero.y;
    // The arc sine alone cannot tell west from east; the turn below puts a western attacker in the wrong quadrant,
    // which every client's slots carry alike.
    float angle = static_cast<float>(logic::Asin(static_cast<double>(dy / dist)));
    if (dx < 0.0f) {
        if (angle > 0.0f)
            angle = angle + kQuarterTurn;
        else if (angle < 0.0f)
            angle = angle - kQuarterTurn;
    }
    if (angle < 0.0f)
        angle = angle + kTwoPi;

    // Both ends are brought back into one turn, so `from` may exceed `to`. Angle 1.0 gives 0.804
    // to 1.196, slots 5 to 7; angle 6.2 gives 6.004 to 0.113, slots 31 to 1.
    float from = angle - kHalfWindow;
    if (!(from > 0.0f))
        from = from + kTwoPi;
    float to = angle + kHalfWindow;
    if (to > kTwoPi)
        to = to - kTwoPi;
    const int32_t slot = getBestPos(getIndex(from), getIndex(to), 0, far);
    const size_t index = static_cast<size_t>(slot);

    // The pick has already counted this attacker, so a count of 1 means that it has the slot to
    // itself and stands at the full distance.
    if (GetDirCount(slot, far) < 2) {
        target = hero + glm::vec2(mCos[index] * maxDist, mSin[index] * maxDist);
    } else {
        const int32_t spread = Truncate<int32_t>(maxDist - minDist);
        // x and y have separate draws, so sharers of a slot scatter off its line as well as along
        // it. The order of the draws decides which axis gets which number.
        const int32_t r1 = m_getRand(0, spread, kRandomTag);
        const int32_t r2 = m_getRand(0, spread, kRandomTag);
        target = glm::vec2(hero.x + mCos[index] * (maxDist - static_cast<float>(r1)),
                           hero.y + mSin[index] * (maxDist - static_cast<float>(r2)));
    }
    m_MonsterObjID2UsedID.Set(attackerId, slot);
}

int32_t CAvoidOverlap::getIndex(float angle) const {
    for (int32_t k = 0; k < MAX_FRACTION; ++k)
        if (Boundary(k) >= angle)
            return k;
    // Beyond the last boundary the next slot is the first one again.
    return 0;
}

int32_t CAvoidOverlap::getBestPos(int32_t start, int32_t end, int32_t usedCount, bool far) {
    // For slots 31 to 1 the span of -30 becomes 2, and the middle, 32, becomes 0.
    int32_t span = end - start;
    if (span < 1)
        span += MAX_FRACTION;
    int32_t mid = start + span / 2;
    if (mid >= MAX_FRACTION)
        mid -= MAX_FRACTION;
    if (end >= start)
        return getMinIndex(start, end, mid, usedCount, far);

    // The window wraps past slot 31: each half takes its pick, and the more used pick is given back.
    const int32_t a = getMinIndex(0, end, mid, usedCount, far);
    const int32_t b = getMinIndex(start, MAX_FRACTION - 1, mid, usedCount, far);
    auto& count = Ring(far);
    // Both picks have already been counted, so exactly one must be undone. On a tie the pick from
    // the low half stays.
    if (count[static_cast<size_t>(b)] < count[static_cast<size_t>(a)]) {
        count[static_cast<size_t>(a)] -= 1;
        return b;
    }
    count[static_cast<size_t>(b)] -= 1;
    return a;
}

int32_t CAvoidOverlap::getMinIndex(int32_t start, int32_t end, int32_t minIndex, int32_t usedCount, bool far) {
    (void)usedCount;
    // Checked up front because the loops below index without checks.
    if (start < 0 || end >= MAX_FRACTION || minIndex < 0 || minIndex >= MAX_FRACTION)
        throw RangeError("a direction slot is outside the circle");
    auto& count = Ring(far);
    // Even offsets from the start first, then odd ones; ties keep the earlier candidate.
    for (int32_t first = start; first <= start + 1; ++first)
        for (int32_t i = first; i <= end; i += 2)
            if (count[static_cast<size_t>(i)] < count[static_cast<size_t>(minIndex)])
                minIndex = i;
    // Choosing also takes the slot; a caller that does not use the result must lower the count
    // again. A count that reaches `MAX_USEDTIMES` starts over at 0.
    int32_t& taken = count[static_cast<size_t>(minIndex)];
    taken += 1;
    if (taken == MAX_USEDTIMES)
        taken = 0;
    return minIndex;
}

int32_t CAvoidOverlap::GetDirCount(int32_t slot, bool far) const {
    if (slot < 0 || slot >= MAX_FRACTION)
        return 0;
    return (far ? mIsUsedFar : mIsUsed)[static_cast<size_t>(slot)];
}

float CAvoidOverlap::getCos(int32_t slot) const {
    return At(mCos, slot);
}

float CAvoidOverlap::getSin(int32_t slot) const {
    return At(mSin, slot);
}

// Counts and holders are cleared together: a holder left behind would later lower a count that no
// longer includes it.
void CAvoidOverlap::resetUsedDir() {
    mIsUsed.fill(0);
    mIsUsedFar.fill(0);
    m_MonsterObjID2UsedID.Clear();
}

bool CAvoidOverlap::haveMonsterNearly(int32_t slot) const {
    // Looks at the near ring only. One use of a neighbouring slot is enough, but the slot itself
    // needs two, so a lone holder does not count as its own neighbour.
    return mIsUsed[static_cast<size_t>(Wrapped(slot - 1))] >= 1 || mIsUsed[static_cast<size_t>(Wrapped(slot))] > 1 ||
           mIsUsed[static_cast<size_t>(Wrapped(slot + 1))] > 0;
}

int32_t CAvoidOverlap::getPosIfNoMonster(float angle) const {
    int32_t k = -1;
    for (int32_t slot = 0; slot < MAX_FRACTION && k < 0; ++slot)
        if (Boundary(slot) >= angle)
            k = slot;
    if (k < 0)
        return -1;
    // The angle lies between slots k - 1 and k; these and one more on each side must be unused in
    // the near ring. Angle 1.0 gives k = 6, checks slots 4 to 7 and returns 5, the closer
    // boundary. Nothing is taken.
    for (int32_t neighbour = k - 2; neighbour <= k + 1; ++neighbour)
        if (mIsUsed[static_cast<size_t>(Wrapped(neighbour))] > 0)
            return -1;
    const float above = Boundary(k) - angle;
    const float below = angle - Boundary(k - 1);
    return above <= below ? k : k - 1;
}

}  // namespace kavo::KavoGame
