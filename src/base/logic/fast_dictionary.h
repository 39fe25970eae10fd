#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <vector>

#include "base/error.h"
#include "base/logic/shortcuts.h"

/// A fixed table of 4096 slots addressed by the key's hash code alone, which never allocates after it is made and
/// answers in constant time. It is no general map: a key is known only by its hash code, so two keys with the same
/// code are one entry, and a key whose slot another code holds is refused (`Add` answers false) rather than
/// placed elsewhere.
namespace kavo::KavoGame {

/// The hash code of a key: an integer's own value (a 64-bit one folds its halves), or the key's `GetHashCode()`.
template <class Key>
struct FastHashCode {
    int32_t operator()(const Key& key) const
        requires requires {
            { key.GetHashCode() } -> std::convertible_to<int32_t>;
        }
    {
        return key.GetHashCode();
    }
};
template <std::integral Key>
struct FastHashCode<Key> {
    int32_t operator()(Key key) const {
        if constexpr (sizeof(Key) <= 4)
            return static_cast<int32_t>(key);
        else
            return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(key)) ^
                                        static_cast<uint32_t>(static_cast<uint64_t>(key) >> 32));
    }
};

template <class TKey, class TValue, class Hash = FastHashCode<TKey>>
class FastDictionary {
public:
    static constexpr int32_t CollisionResolver = 1;
    static constexpr int32_t CollisionDepth = 5;
    static constexpr int32_t BucketCount = 64;
    static constexpr int32_t BucketSize = 64;
    static constexpr int32_t MaxItems = 4096;

    FastDictionary() : bucketValues(MaxItems), bucketHashes(MaxItems) {}

    /// False when the key's code is already in, or its slot is held by another code.
    bool Add(const TKey& key, TValue value) {
        const int32_t hash = Hash{}(key);
        for (curDepth = 0; curDepth < CollisionDepth; ++curDepth) {
            const int32_t slot = SlotOf(hash);
            if (!IsUsed()) {
                Shortcuts::SetBitTrue(bucketAllocation[static_cast<size_t>(bigIndex)], smallIndex);
                bucketValues[static_cast<size_t>(slot)] = std::move(value);
                bucketHashes[static_cast<size_t>(slot)] = hash;
                return true;
            }
            if (bucketHashes[static_cast<size_t>(slot)] == hash)
                return false;
            // Another code holds the slot. Every attempt reaches the same slot, so the depth runs out.
        }
        return false;
    }

    bool Remove(const TKey& key) {
        if (!Find(key))
            return false;
        Shortcuts::SetBitFalse(bucketAllocation[static_cast<size_t>(bigIndex)], smallIndex);
        bucketValues[static_cast<size_t>(leIndex)] = TValue{};
        return true;
    }

    /// Raises `RangeError` for a key that is not in.
    const TValue& operator[](const TKey& key) {
        if (!Find(key))
            throw RangeError("the key is not in the dictionary");
        return bucketValues[static_cast<size_t>(leIndex)];
    }

    /// The default value when the key is not in.
    bool TryGetValue(const TKey& key, TValue& value) {
        if (!Find(key)) {
            value = TValue{};
            return false;
        }
        value = bucketValues[static_cast<size_t>(leIndex)];
        return true;
    }
    bool ContainsKey(const TKey& key) { return Find(key); }

private:
    /// Sets the scratch indexes: `leIndex` = bigIndex + smallIndex × 64.
    int32_t SlotOf(int32_t hash) {
        normHash = hash % MaxItems;
        if (normHash < 0)
            normHash = -normHash;
        bigIndex = normHash / BucketSize;
        smallIndex = normHash % BucketSize;
        leIndex = bigIndex + smallIndex * BucketCount;
        return leIndex;
    }
    bool IsUsed() const { return Shortcuts::GetBit(bucketAllocation[static_cast<size_t>(bigIndex)], smallIndex); }
    bool Find(const TKey& key) {
        curDepth = 0;
        const int32_t hash = Hash{}(key);
        const int32_t slot = SlotOf(hash);
        return IsUsed() && bucketHashes[static_cast<size_t>(slot)] == hash;
    }

    std::array<uint64_t, BucketCount> bucketAllocation{};
    std::vector<TValue> bucketValues;
    std::vector<int32_t> bucketHashes;
    // Scratch of the last lookup.
    int32_t curDepth = 0;
    int32_t bigIndex = 0;
    int32_t smallIndex = 0;
    int32_t normHash = 0;
    int32_t leIndex = 0;
};

}  // namespace kavo::KavoGame
