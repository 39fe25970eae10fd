#pragma once

#include <cstdint>
#include <vector>

#include "base/logic/vector2d.h"

namespace kavo::KavoGame {
class JGameStream;
}

namespace kavo {

/// The walkability grid that a level brings: one cell per whole logic unit, cell (x, y) at x × width + y. Cells
/// outside the grid are free.
class CStaticBlock {
public:
    /// An int32 N, then one byte per four cells of the 2N × 2N grid, the cells in bits 1 to 4. Replaces the grid.
    bool Load(KavoGame::JGameStream& stream);
    bool Isblock(int32_t x, int32_t y) const;
    bool Isblock(KavoGame::Vector2d pos) const;

    std::vector<uint8_t> m_world;
    int32_t mWidth = 0;
    int32_t mHeight = 0;
};

/// The ground height of a level in hundredths, one value per cell, addressed as the walkability grid is. Cells
/// outside the grid are at height 0.
class CHeightBlock {
public:
    /// An int32 w, an int32 h, then an int32 for each cell of the 2w × 2h grid. Replaces the grid.
    bool Load(KavoGame::JGameStream& stream);
    float GetHeight(int32_t x, int32_t y) const;

    std::vector<int32_t> m_world;
    int32_t mWidth = 0;
    int32_t mHeight = 0;
};

}  // namespace kavo
