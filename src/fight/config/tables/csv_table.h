#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/ordered_map.h"
#include "base/vector_types.h"
#include "fight/config/tables/csv_ex_wrapper.h"

namespace kavo::KavoGame {

/// A typed table: a wrapper that the registry can make by its class.
template <class T>
class CsvTable : public CsvExWrapper {
public:
    static std::shared_ptr<T> CreateCSV() { return std::make_shared<T>(); }
};

/// Records by key. Each record lives on its own, so a pointer to it stays valid while the table lives.
template <class Key, class Record>
using CsvIndex = OrderedMap<Key, std::shared_ptr<Record>>;

template <class Key, class Record>
Record* FindRecord(const CsvIndex<Key, Record>& index, const Key& key) {
    const std::shared_ptr<Record>* record = index.Find(key);
    return record ? record->get() : nullptr;
}

/// The first record of a stage's list whose field equals the id; null when none.
template <class Record, class Field>
const Record* FindInStage(const OrderedMap<int32_t, std::vector<std::shared_ptr<Record>>>& stages, int32_t stageId,
                          Field Record::* field, int32_t id) {
    const std::vector<std::shared_ptr<Record>>* records = stages.Find(stageId);
    if (!records)
        return nullptr;
    for (const std::shared_ptr<Record>& record : *records)
        if ((*record).*field == id)
            return record.get();
    return nullptr;
}

/// The readers of cells that must be well formed: nothing where a piece is not a number.
namespace strict_cells {

std::optional<int32_t> Int(std::string_view text);
std::optional<float> Float(std::string_view text);
/// Split at `separator` keeping empty pieces, every piece an integer; an empty cell gives an empty list.
std::optional<std::vector<int32_t>> IntList(std::string_view cell, char separator);
/// Split at `separator` keeping empty pieces; three pieces give the vector, any other count the zero vector.
std::optional<Vector3> Vector3Of(std::string_view cell, char separator);
/// The cell at `row` and `col` read as `Vector3Of` does, where a piece that is no number gives the zero vector too,
/// reported by `ReportBadCell`, so that the rest of the table and the tables after it still load.
Vector3 Vector3Cell(const CsvEx& csv, std::string_view table, int32_t row, int32_t col, char separator);

}  // namespace strict_cells

/// The cells of a record written back: numbers in decimal, floats in the general form, flags as "1" or "0".
namespace write_cells {
std::string Int(int64_t value);
std::string Float(float value);
std::string Flag(bool value);
std::string Ints(const std::vector<int32_t>& values, std::string_view separator);
}  // namespace write_cells

/// Writes a record back as a new row of the table; cells beyond the table's columns are dropped.
void AppendRow(CsvEx& csv, const std::vector<std::string>& cells);

/// Logs a row that a table leaves out, naming the table.
void ReportSkippedRow(std::string_view table, int32_t row, std::string_view reason);
/// Logs a cell of several numbers that a table reads as its default because a piece of it is no number.
void ReportBadCell(std::string_view table, int32_t row, int32_t col, std::string_view cell);
/// Logs a repeated key whose later rows a table leaves out.
void ReportRepeatedKey(std::string_view table, int32_t row, int64_t key);

}  // namespace kavo::KavoGame
