#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/enum_names.h"
#include "base/parse.h"
#include "platform/engine/maths.h"

namespace kavo::KavoGame {

class JGameStream;

/// One configuration table in memory: three header lines (English names, display names, column types) and rows of
/// text cells. Cells are split at every comma, with no quoting; each table's loader decides how it reads a column.
class CsvEx {
public:
    enum eTypes : int32_t {
        TypeUnknown = 0,
        Typedouble = 1,
        Typefloat = 2,
        TypeInt = 3,
        TypeUint = 4,
        TypeBool = 5,
        TypeString = 6,
        TypeEnum = 7,
    };

    /// Parses the rest of the stream as table text; false for no stream, no text or a bad header.
    bool Load(JGameStream* stream);
    /// False for an empty path or a file that cannot be read.
    bool Load(const std::filesystem::path& path);
    /// The same over text in hand. Rows already read stay: the caller clears first.
    bool LoadText(std::string_view text);

    static bool NoSame(const std::vector<std::string>& names);
    /// Compares the cell counts of mirrored rows: the first with the last, the second with the second last, and on.
    bool CheckCSV() const;
    /// Empty, or spaces alone; a tab counts as content.
    static bool IsEmptyOrSpace(std::string_view text);
    static eTypes String2Type(std::string_view text);
    static std::string Type2String(int32_t type);

    int32_t GetRows() const { return static_cast<int32_t>(m_dt.size()); }

    /// Every getter gives its default for a cell outside the table or one that does not parse.
    std::string GetData(int32_t row, int32_t col) const;
    int32_t GetIntData(int32_t row, int32_t col) const;
    uint32_t GetUIntData(int32_t row, int32_t col) const;
    float GetFloatData(int32_t row, int32_t col) const;
    /// True only for the cell "1".
    bool GetBoolData(int32_t row, int32_t col) const;
    /// Empty pieces are dropped; three pieces or the zero vector.
    Vector3 GetVector3Data(int32_t row, int32_t col, char splitChar) const;
    /// Empty pieces are dropped; a piece that does not parse is 0.
    std::vector<int32_t> GetIntArrayData(int32_t row, int32_t col, char splitChar) const;
    /// Four pieces joined by "_", as they stand; opaque black otherwise, with a warning for a piece that is no number.
    Color GetColorData(int32_t row, int32_t col) const;
    /// The cell as a member's name, case-sensitive, where the enumeration knows its names, else as a member's
    /// number; the value 0 otherwise.
    template <class T>
    T GetEnumData(int32_t row, int32_t col) const {
        const std::optional<std::string_view> cell = Cell(row, col);
        if (!cell)
            return static_cast<T>(0);
        if constexpr (NamedEnum<T>)
            if (const std::optional<T> named = EnumFromName<T>(*cell))
                return *named;
        return static_cast<T>(TryParseInt(*cell).value_or(0));
    }

    /// Drops the rows; the header lines stay.
    void Clear() { m_dt.clear(); }
    /// A row of as many empty cells as there are English names; gives its index.
    int32_t AddRow();
    /// A cell outside the table is ignored.
    void SetData(int32_t row, int32_t col, std::string text);
    void SetCNameENameType(std::vector<std::string> cnames, std::vector<std::string> enames, std::vector<eTypes> types);

    /// The table as text; rows are cut or padded to the cell count of the first row.
    std::string ToText() const;
    void Save(JGameStream* stream) const;
    /// False, with the error logged, when the file cannot be written. An empty path does nothing.
    bool Save(const std::filesystem::path& path, bool bNewCreate) const;

    std::vector<std::vector<std::string>> m_dt;
    std::vector<std::string> m_strArrCName;
    std::vector<std::string> m_strArrEName;
    std::string m_strSaveData;
    std::vector<eTypes> m_IndexType;

private:
    std::optional<std::string_view> Cell(int32_t row, int32_t col) const;
};

}  // namespace kavo::KavoGame
