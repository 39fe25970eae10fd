/*
 * Turns the text of one table cell into a number or a list of numbers without ever reporting a
 * failure. The integer readers give 0 for text that is malformed or out of range, and lists are
 * read piece by piece through the same integer reader.
 */
#include "fight/config/tables/csv_cells.h"

#include <charconv>
#include <limits>

#include "base/parse.h"
#include "base/text.h"

namespace kavo::KavoGame::csv_cells {

namespace {

/// Whether a cell can skip the general reader, which first trims any Unicode white space.
bool IsPlainNumber(std::string_view cell) {
    const auto plain = [](char c) { return IsDigit(c) || c == '-'; };
    // Looks at the two ends alone, so "1-2" passes too and the caller must still check that the
    // whole cell was consumed.
    return !cell.empty() && plain(cell.front()) && IsDigit(cell.back());
}

}  // namespace

int32_t Int(std::string_view cell) {
    // Tables are mostly plain numbers, read here without the trimming.
    if (IsPlainNumber(cell)) {
        int32_t value = 0;
        const auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), value);
        // For "1-2" the parse stops after the 1, and the comparison of `end` turns that into 0
        // instead of 1.
        return error == std::errc() && end == cell.data() + cell.size() ? value : 0;
    }
    return TryParseInt(cell).value_or(0);
}

uint32_t UInt(std::string_view cell) {
    const std::string_view digits = TrimView(cell);
    // A sign is refused before parsing, so "-3" and "+3" both read as 0.
    if (digits.empty() || !IsDigit(digits.front()))
        return 0;
    const std::optional<uint64_t> value = TryParseULong(digits);
    return value && *value <= std::numeric_limits<uint32_t>::max() ? static_cast<uint32_t>(*value) : 0;
}

float Float(std::string_view cell) {
    return TryParseFloat(cell).value_or(0.0f);
}

std::vector<int32_t> IntList(std::string_view cell, char separator) {
    std::vector<int32_t> values;
    size_t start = 0;
    while (start <= cell.size()) {
        const size_t end = std::min(cell.find(separator, start), cell.size());
        // "1||2" split at '|' gives 1 and 2, because the empty middle piece has `end` equal to
        // `start`.
        if (end > start)
            values.push_back(Int(cell.substr(start, end - start)));
        start = end + 1;
    }
    return values;
}

}  // namespace kavo::KavoGame::csv_cells
