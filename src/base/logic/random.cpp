/*
 * Two number sources that advance by their own state alone. FSPRandom steps one 32-bit word and
 * draws from its upper half; SubtractiveRandom mixes a table from its seed, then makes each draw
 * the difference of two slots and stores it back. A draw shifts all later ones even if its result
 * is ignored, so two runs agree only with the same calls in the same order.
 */
#include "base/logic/random.h"

#include "base/arithmetic.h"
#include "base/error.h"
#include "base/logic/state_fold.h"

namespace kavo::KavoGame {
namespace {

constexpr int32_t kMaxInt = 2147483647;
constexpr int32_t kSeed = 161803398;

}  // namespace

FSPRandom& FSPRandom::Default() {
    static FSPRandom instance;
    return instance;
}

float FSPRandom::Rnd() {
    // Unsigned arithmetic lets the overflow wrap. From state 0 the step gives 2531011, so k is 38
    // and the draw 37/32767, about 0.00113.
    const uint32_t state =
        static_cast<uint32_t>(m_Value) * static_cast<uint32_t>(PrimeA) + static_cast<uint32_t>(PrimeB);
    m_Value = static_cast<int32_t>(state);
    const int32_t k = static_cast<int32_t>((state >> 16) & Mask15Bit);
    const int32_t r = k - 1;
    const float result = static_cast<float>(r) * Mask15Bit_1;
    return result < 0.99999f ? result : 0.99999f;
}

int32_t FSPRandom::Range(int32_t min, int32_t max) {
    const float span = static_cast<float>(WrappingSubtract(max, min));
    // When Rnd() gives -1/32767, Range(5, 15) computes about 4.9997 and gives 4, while Range(0,
    // 10) gives 0.
    return Truncate(static_cast<double>(static_cast<float>(min) + Rnd() * span));
}

int32_t FSPRandom::Range(int32_t max) {
    return Truncate(static_cast<double>(Rnd() * static_cast<float>(max)));
}

SubtractiveRandom::SubtractiveRandom(int32_t seed) {
    // INT32_MIN has no positive counterpart in 32 bits, so negating it would overflow.
    const int32_t subtraction = seed == INT32_MIN ? kMaxInt : (seed < 0 ? -seed : seed);
    int32_t mj = kSeed - subtraction;
    m_seedArray[55] = mj;
    int32_t mk = 1;
    for (int32_t i = 1; i < 55; ++i) {
        // 21 and 55 share no factor, so the loop reaches each slot from 1 to 54 once: 21, 42, 8
        // and so on.
        const int32_t ii = (21 * i) % 55;
        m_seedArray[static_cast<size_t>(ii)] = mk;
        mk = mj - mk;
        if (mk < 0)
            mk += kMaxInt;
        mj = m_seedArray[static_cast<size_t>(ii)];
    }
    for (int32_t k = 1; k < 5; ++k) {
        for (int32_t i = 1; i < 56; ++i) {
            int32_t& entry = m_seedArray[static_cast<size_t>(i)];
            entry = WrappingSubtract(entry, m_seedArray[static_cast<size_t>(1 + (i + 30) % 55)]);
            if (entry < 0)
                entry += kMaxInt;
        }
    }
}

void SubtractiveRandom::FoldState(StateFold& fold) const {
    fold.Fold(m_next, m_second);
    for (const int32_t entry : m_seedArray)
        fold.Fold(entry);
}

int32_t SubtractiveRandom::InternalSample() {
    if (++m_next >= 56)
        m_next = 1;
    if (++m_second >= 56)
        m_second = 1;
    int32_t value = m_seedArray[static_cast<size_t>(m_next)] - m_seedArray[static_cast<size_t>(m_second)];
    // kMaxInt would bring Sample() up to 1, and Next() to its excluded max.
    if (value == kMaxInt)
        --value;
    if (value < 0)
        value += kMaxInt;
    m_seedArray[static_cast<size_t>(m_next)] = value;
    return value;
}

double SubtractiveRandom::SampleForLargeRange() {
    int32_t result = InternalSample();
    // A second draw picks the sign, so a wide range uses up two draws.
    if (InternalSample() % 2 == 0)
        result = -result;
    double d = result;
    d += kMaxInt - 1;
    d /= 2.0 * kMaxInt - 1;
    return d;
}

int32_t SubtractiveRandom::Next(int32_t min, int32_t max) {
    if (min > max)
        throw RangeError("the lower bound of a random draw is above the upper");
    const int64_t range = static_cast<int64_t>(max) - min;
    // Equal bounds still use up a draw.
    if (range <= kMaxInt)
        return static_cast<int32_t>(Truncate<int64_t>(Sample() * static_cast<double>(range)) + min);
    return static_cast<int32_t>(Truncate<int64_t>(SampleForLargeRange() * static_cast<double>(range)) + min);
}

}  // namespace kavo::KavoGame
