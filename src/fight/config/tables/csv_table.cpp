/*
 * Gives table loaders cell readers that tell a bad number from a real 0, along with helpers that
 * format cells, append rows and log rejected input. A strict reader returns nothing on failure,
 * and the loader decides whether to skip the row or report the cell and use a default.
 */
#include "fight/config/tables/csv_table.h"

#include "base/number_format.h"
#include "base/parse.h"
#include "base/text.h"
#include "fight/core/debuger.h"

namespace kavo::KavoGame {
namespace strict_cells {

std::optional<int32_t> Int(std::string_view text) {
    return TryParseInt(text);
}

std::optional<float> Float(std::string_view text) {
    return TryParseFloat(text);
}

std::optional<std::vector<int32_t>> IntList(std::string_view cell, char separator) {
    std::vector<int32_t> values;
    // An empty cell is a valid empty list, so it must not reach the parser as a piece.
    if (cell.empty())
        return values;
    for (const std::string& piece : Split(cell, separator)) {
        const std::optional<int32_t> value = TryParseInt(piece);
        // One bad piece rejects the whole list: "1|x|3" gives nothing here, whereas
        // `csv_cells::IntList` gives 1, 0 and 3.
        if (!value)
            return std::nullopt;
        values.push_back(*value);
    }
    return values;
}

std::optional<Vector3> Vector3Of(std::string_view cell, char separator) {
    const std::vector<std::string> pieces = Split(cell, separator);
    // A wrong number of pieces, as in an empty cell or "1|2", is no failure but the zero vector.
    // Nothing is returned only when one of exactly three pieces is no number.
    if (pieces.size() != 3)
        return Vector3{};
    const std::optional<float> x = TryParseFloat(pieces[0]);
    const std::optional<float> y = TryParseFloat(pieces[1]);
    const std::optional<float> z = TryParseFloat(pieces[2]);
    if (!x || !y || !z)
        return std::nullopt;
    return Vector3{*x, *y, *z};
}

Vector3 Vector3Cell(const CsvEx& csv, std::string_view table, int32_t row, int32_t col, char separator) {
    const std::string cell = csv.GetData(row, col);
    if (const std::optional<Vector3> vector = Vector3Of(cell, separator))
        return *vector;
    // Reached for a bad number alone, so "1|x|3" is logged while "1|2" gives the same zero vector
    // silently.
    ReportBadCell(table, row, col, cell);
    return Vector3{};
}

}  // namespace strict_cells

namespace write_cells {

std::string Int(int64_t value) {
    return std::to_string(value);
}

std::string Float(float value) {
    return FormatFloat(value);
}

std::string Flag(bool value) {
    return FightGameExtension::ToIntString(value);
}

std::string Ints(const std::vector<int32_t>& values, std::string_view separator) {
    return FightGameExtension::ToArrayString(values, separator);
}

}  // namespace write_cells

// The header must be set first, since the new row is as wide as the list of English names. Cells
// beyond that width are ignored by `SetData`, and columns without a given cell stay empty.
void AppendRow(CsvEx& csv, const std::vector<std::string>& cells) {
    const int32_t row = csv.AddRow();
    for (size_t col = 0; col < cells.size(); ++col)
        csv.SetData(row, static_cast<int32_t>(col), cells[col]);
}

void ReportSkippedRow(std::string_view table, int32_t row, std::string_view reason) {
    Debuger::LogError(table, "第{0}行{1}，已跳过", {row, reason});
}

void ReportBadCell(std::string_view table, int32_t row, int32_t col, std::string_view cell) {
    Debuger::LogError(table, "第{0}行第{1}列“{2}”中有不是数字的部分，已按默认值读取", {row, col, cell});
}

void ReportRepeatedKey(std::string_view table, int32_t row, int64_t key) {
    Debuger::LogError(table, "第{0}行重复的键值{1}，已跳过", {row, key});
}

}  // namespace kavo::KavoGame
