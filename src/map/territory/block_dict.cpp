#include "map/territory/block_dict.h"

#include <fmt/format.h>

#include "base/console.h"

namespace kavo::territory {
namespace {

const BlockValue kEmptyBlockValue;

bool InRegion(int32_t v) {
    return v >= 0 && v < kBidBase;
}

}  // namespace

BlockDict::BlockDict(int32_t item_count) : m_free(std::max(item_count, 0)) {}

void BlockDict::CheckInRegion(int32_t x, int32_t y) {
    if (!InRegion(x) || !InRegion(y))
        throw RangeError(fmt::format("territory block ({}, {}) is outside 0..399", x, y));
}

bool BlockDict::Set(int32_t x, int32_t y, int64_t aid, int64_t seq, BlockStatus status, DisplayType display) {
    CheckInRegion(x, y);
    const int32_t key = Key(x, y);
    BlockValue* value = m_map.Find(key);
    if (value && value->SvrSeq >= seq)
        return false;
    if (!value) {
        if (m_free > 0)
            --m_free;
        else
            console::LogError("-------- Item not full, check the item size");
        value = &m_map.Set(key, {});
    }
    *value = {aid, status, seq, display};
    return true;
}

bool BlockDict::SetArea(int32_t x, int32_t y, int32_t size, int64_t aid, int64_t seq, BlockStatus status,
                        DisplayType display) {
    const int32_t half = size / 2;
    bool changed = false;
    for (int32_t dx = -half; dx <= half; ++dx)
        for (int32_t dy = -half; dy <= half; ++dy)
            if (InRegion(x + dx) && InRegion(y + dy))
                changed |= Set(x + dx, y + dy, aid, seq, status, display);
    return changed;
}

bool BlockDict::Remove(int32_t x, int32_t y) {
    CheckInRegion(x, y);
    if (!m_map.Remove(Key(x, y)))
        return false;
    ++m_free;
    return true;
}

void BlockDict::Clear() {
    m_free += static_cast<int32_t>(m_map.size());
    m_map.Clear();
}

const BlockValue& BlockDict::At(int32_t x, int32_t y) const {
    if (!InRegion(x) || !InRegion(y))
        return kEmptyBlockValue;
    const BlockValue* value = m_map.Find(Key(x, y));
    return value ? *value : kEmptyBlockValue;
}

BlockValue* BlockDict::Find(Coords coords) {
    if (!InRegion(coords.x) || !InRegion(coords.y))
        return nullptr;
    return m_map.Find(Key(coords.x, coords.y));
}

}  // namespace kavo::territory
