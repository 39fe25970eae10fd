#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

/// The forgiving cell readers that every table shares: a cell that does not parse reads as 0.
namespace kavo::KavoGame::csv_cells {

/// Decimal, with white space around it and a sign allowed.
int32_t Int(std::string_view cell);
/// Decimal digits with no sign.
uint32_t UInt(std::string_view cell);
float Float(std::string_view cell);
/// Split at `separator` with empty pieces dropped, each piece read by `Int`.
std::vector<int32_t> IntList(std::string_view cell, char separator);

}  // namespace kavo::KavoGame::csv_cells
