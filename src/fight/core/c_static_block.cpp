#include "fight/core/c_static_block.h"

#include "base/error.h"
#include "base/logic/game_stream.h"

namespace kavo {
namespace {

// Four cells to a byte, in bits 1 to 4.
constexpr int32_t kCellsPerByte = 4;

// The element of a cell, or -1 outside the grid or the data. The stride is the width on both axes, as the level
// data is written; a cell the data does not reach reads as outside.
int64_t CellOf(int32_t x, int32_t y, int32_t width, int32_t height, size_t count) {
    if (x < 0 || y < 0 || x >= width || y >= height)
        return -1;
    const int64_t index = int64_t{x} * width + y;
    return index < static_cast<int64_t>(count) ? index : -1;
}

constexpr int32_t kMaxHalfSide = 1 << 20;

int64_t Side(int32_t half) {
    if (half > kMaxHalfSide)
        throw Error("the level's grid is larger than any level");
    return half > 0 ? int64_t{half} * 2 : 0;
}

// A grid larger than its data is a damaged level, not a reason to reserve gigabytes.
void CheckRest(const KavoGame::JGameStream& stream, int64_t cells, int64_t bytesPerCell, int64_t cellsPerByte) {
    if (cells * bytesPerCell / cellsPerByte > stream.GetRest())
        throw Error("the level's grid is larger than its data");
}

}  // namespace

bool CStaticBlock::Load(KavoGame::JGameStream& stream) {
    const int64_t side = Side(stream.ReadInt());
    const int64_t cells = side * side;
    CheckRest(stream, cells, 1, kCellsPerByte);
    mWidth = mHeight = static_cast<int32_t>(side);
    m_world.assign(static_cast<size_t>(cells), 0);
    for (int64_t byte = 0; byte * kCellsPerByte + 3 < cells; ++byte) {
        uint8_t bits = 0;
        stream.ReadByte(bits);
        for (int32_t bit = 0; bit < kCellsPerByte; ++bit)
            m_world[static_cast<size_t>(byte * kCellsPerByte + bit)] = (bits >> (bit + 1)) & 1;
    }
    return true;
}

bool CStaticBlock::Isblock(int32_t x, int32_t y) const {
    const int64_t cell = CellOf(x, y, mWidth, mHeight, m_world.size());
    return cell >= 0 && m_world[static_cast<size_t>(cell)] != 0;
}

bool CStaticBlock::Isblock(KavoGame::Vector2d pos) const {
    return Isblock(KavoGame::FixedMath::ToInt(pos.x), KavoGame::FixedMath::ToInt(pos.y));
}

bool CHeightBlock::Load(KavoGame::JGameStream& stream) {
    const int64_t width = Side(stream.ReadInt());
    const int64_t height = Side(stream.ReadInt());
    const int64_t cells = width * height;
    CheckRest(stream, cells, 4, 1);
    mWidth = static_cast<int32_t>(width);
    mHeight = static_cast<int32_t>(height);
    m_world.assign(static_cast<size_t>(cells), 0);
    for (int32_t& value : m_world)
        value = stream.ReadInt();
    return true;
}

float CHeightBlock::GetHeight(int32_t x, int32_t y) const {
    const int64_t cell = CellOf(x, y, mWidth, mHeight, m_world.size());
    return cell >= 0 ? static_cast<float>(m_world[static_cast<size_t>(cell)]) / 100.0f : 0.0f;
}

}  // namespace kavo
