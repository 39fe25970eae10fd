#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include <glm/glm.hpp>

#include "base/ordered_map.h"

/// Spreads the attackers of one hero around it: the circle is cut into 32 direction slots, an attacker takes the
/// least held slot near the way it comes from, and stands at its attack distance that way. Attack distances above
/// 10 count on a ring of their own. Works in floats on logic-unit coordinates, with its random parts from the
/// fight's seeded source, which the owner passes in.
namespace kavo::KavoGame {

class CAvoidOverlap {
public:
    /// A draw in [nMin, nMax) of the fight's seeded source; `from` tags the caller.
    using RandomDraw = std::function<int32_t(int32_t nMin, int32_t nMax, int32_t from)>;

    static constexpr int32_t MAX_FRACTION = 32;
    static constexpr int32_t MAX_MOVETIMES = 4;
    /// A slot's count wraps to 0 when it reaches this.
    static constexpr int32_t MAX_USEDTIMES = 255;
    static constexpr float FAR_MONSTER_LENGTH = 10.0f;
    static constexpr int32_t kRandomTag = 500;

    explicit CAvoidOverlap(RandomDraw get_rand);

    /// Where the attacker should stand, between minDist and maxDist from the hero; the hero's own position for an
    /// attacker standing on it. The attacker first gives up the slot it held.
    void getDirPos(glm::vec2& target, glm::vec2 attacker, glm::vec2 hero, float minDist, float maxDist,
                   int32_t attackerId);

    /// The first slot whose direction reaches the angle in radians, 0 when none does.
    int32_t getIndex(float angle) const;
    /// The least held slot of the window start..end (which may wrap past 31), preferring its middle; takes it.
    int32_t getBestPos(int32_t start, int32_t end, int32_t usedCount, bool far);
    int32_t getMinIndex(int32_t start, int32_t end, int32_t minIndex, int32_t usedCount, bool far);
    /// 0 for a slot outside the circle.
    int32_t GetDirCount(int32_t slot, bool far) const;
    float getCos(int32_t slot) const;
    float getSin(int32_t slot) const;
    void resetUsedDir();
    /// Whether the slot or a neighbour on the near ring is held (the slot itself only by more than one); the
    /// neighbours of slots 0 and 31 lie across the wrap.
    bool haveMonsterNearly(int32_t slot) const;
    /// The slot boundary nearest the angle when no attacker holds the slots around it, else -1.
    int32_t getPosIfNoMonster(float angle) const;

private:
    static float Boundary(int32_t slot);
    static int32_t Wrapped(int32_t slot);
    std::array<int32_t, MAX_FRACTION>& Ring(bool far) { return far ? mIsUsedFar : mIsUsed; }

    std::array<int32_t, MAX_FRACTION> mIsUsed{};
    std::array<float, MAX_FRACTION> mCos{};
    std::array<float, MAX_FRACTION> mSin{};
    std::array<int32_t, MAX_FRACTION> mIsUsedFar{};
    /// By the low 32 bits of the attacker's uid.
    OrderedMap<int32_t, int32_t> m_MonsterObjID2UsedID;
    RandomDraw m_getRand;
};

}  // namespace kavo::KavoGame
