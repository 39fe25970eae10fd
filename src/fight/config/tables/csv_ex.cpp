/*
 * Parses comma-separated text into a header and rows of strings, converts single cells on demand,
 * and writes the table back as text. Both stream and file loads end in `LoadText`, which takes the
 * lines in a fixed order: English names, display names, types, then rows up to the first empty
 * line. The typed getters reach the cells through `Cell`, which does the bounds check for them.
 * Loading appends to `m_dt`, so a table that is used again has to be cleared first.
 */
#include "fight/config/tables/csv_ex.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "base/console.h"
#include "base/files.h"
#include "base/logic/game_stream.h"
#include "base/text.h"
#include "fight/config/tables/csv_cells.h"

namespace kavo::KavoGame {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// Indexed by the value of `eTypes`, so the order here must follow the enumeration. The empty first
// entry stands for `TypeUnknown`.
constexpr const char* kTypeNames[] = {"", "double", "float", "int", "uint", "bool", "string", "enum"};

/// Hands out the lines of a text one by one; a line ends with LF, CR LF or CR.
class LineReader {
public:
    explicit LineReader(std::string_view text) : m_text(text) {
        if (m_text.starts_with(kByteOrderMark))
            m_text.remove_prefix(kByteOrderMark.size());
    }

    /// Nothing at the end of the text.
    std::optional<std::string_view> Next() {
        if (m_position >= m_text.size())
            return std::nullopt;
        // A last line without a line break ends at the size of the text, since `find_first_of`
        // then gives npos.
        const size_t end = std::min(m_text.find_first_of("\r\n", m_position), m_text.size());
        const std::string_view line = m_text.substr(m_position, end - m_position);
        m_position = end + 1;
        // CR LF counts as one break. For "a\r\nb" the position moves from 2 to 3; left at 2, the
        // next call would return an empty line, which `LoadText` takes as the end of the table.
        if (end + 1 < m_text.size() && m_text[end] == '\r' && m_text[end + 1] == '\n')
            ++m_position;
        return line;
    }

private:
    std::string_view m_text;
    size_t m_position = 0;
};

// Gives one cell more than there are commas: "a,,b" becomes "a", "" and "b", and an empty line
// becomes one empty cell. The result is therefore never empty, and callers may use `front()`
// unchecked.
std::vector<std::string> SplitCells(std::string_view line) {
    std::vector<std::string> cells;
    cells.reserve(static_cast<size_t>(std::count(line.begin(), line.end(), ',')) + 1);
    size_t start = 0;
    for (;;) {
        const size_t comma = line.find(',', start);
        if (comma == std::string_view::npos) {
            cells.emplace_back(line.substr(start));
            return cells;
        }
        cells.emplace_back(line.substr(start, comma - start));
        start = comma + 1;
    }
}

/// A header line of names into `names`: false for a missing or empty line, and, logged, for one that repeats a name.
bool ReadNames(LineReader& reader, std::vector<std::string>& names, std::string_view repeated) {
    const std::optional<std::string_view> line = reader.Next();
    if (!line || line->empty())
        return false;
    // The names are stored before they are checked, so after a repeat is found `names` already
    // holds the rejected header.
    names = SplitCells(*line);
    if (!CsvEx::NoSame(names)) {
        console::LogError(std::string(repeated) + std::string(*line));
        return false;
    }
    return true;
}

std::string JoinedRow(const std::vector<std::string>& cells) {
    std::string text;
    for (const std::string& cell : cells)
        text.append(cell).append("、");
    return text;
}

}  // namespace

bool CsvEx::LoadText(std::string_view text) {
    if (text.empty())
        return false;
    LineReader reader(text);

    // Each call consumes one line, so the order of the two calls is the order of the lines in the
    // file. A failure in the first leaves the second line unread.
    if (!ReadNames(reader, m_strArrEName, "表头第一行重复！读取失败!") ||
        !ReadNames(reader, m_strArrCName, "表头第二行重复！读取失败!"))
        return false;

    const std::optional<std::string_view> types = reader.Next();
    if (!types || types->empty())
        return false;
    // The types are appended below, so those of an earlier load have to go first. The name lists
    // need no such step because `ReadNames` assigns them whole.
    m_IndexType.clear();
    for (const std::string& type : SplitCells(*types))
        m_IndexType.push_back(String2Type(type));

    while (const std::optional<std::string_view> line = reader.Next()) {
        // An empty line ends the table, and rows after it are not read. A line such as ",," is not
        // empty: it is merely skipped by the check on its first cell.
        if (line->empty())
            break;
        std::vector<std::string> cells = SplitCells(*line);
        // A row with a blank first cell is dropped, so an index into `m_dt` can be lower than the
        // position of the row in the text.
        if (!IsEmptyOrSpace(cells.front()))
            m_dt.push_back(std::move(cells));
    }
    // A mismatch found here makes the load return false, yet the rows stay in `m_dt`.
    return CheckCSV();
}

bool CsvEx::Load(JGameStream* stream) {
    if (!stream || stream->GetRest() <= 0)
        return false;
    Bytes text = JGameStream::NewByte(static_cast<int32_t>(stream->GetRest()));
    // Shrinks the buffer to what was really read. A negative result counts as 0 bytes, and
    // `LoadText` then returns false for the empty text.
    text.resize(static_cast<size_t>(std::max(stream->Read(text), 0)));
    return LoadText(text);
}

bool CsvEx::Load(const std::filesystem::path& path) {
    if (path.empty())
        return false;
    const std::optional<Bytes> text = files::TryRead(path);
    return text && LoadText(*text);
}

// Compares exactly, with case and spaces, and stops at the first repeat. Empty names count as
// well: the header "id,name,," ends in two empty cells and is refused.
bool CsvEx::NoSame(const std::vector<std::string>& names) {
    for (size_t i = 0; i < names.size(); ++i)
        for (size_t j = 0; j < names.size(); ++j)
            if (i != j && names[i] == names[j]) {
                console::LogError(fmt::format("第{}列{}和第{}列{}重复", i, names[i], j, names[j]));
                return false;
            }
    return true;
}

bool CsvEx::CheckCSV() const {
    // With no rows, `size() - 1` below would wrap around to a huge index.
    if (m_dt.size() < 2)
        return true;
    // For five rows this compares 0 with 4 and 1 with 3, then stops as both indexes meet at 2.
    for (size_t front = 0, back = m_dt.size() - 1; front < back; ++front, --back) {
        if (m_dt[front].size() == m_dt[back].size())
            continue;
        console::LogWarning(fmt::format("表格行数：{}", m_dt.size()));
        console::LogWarning(fmt::format("第{}行：列数{}，内容:{}", front, m_dt[front].size(), JoinedRow(m_dt[front])));
        console::LogWarning(
            fmt::format("行列不匹配，第{}行：列数{}，内容:{}", back, m_dt[back].size(), JoinedRow(m_dt[back])));
        console::LogWarning("Csv文件检测到行列不匹配，检测是否使用了英文逗号','，如果使用了，请改成中文逗号'，'");
        return false;
    }
    return true;
}

bool CsvEx::IsEmptyOrSpace(std::string_view text) {
    return text.find_first_not_of(' ') == std::string_view::npos;
}

CsvEx::eTypes CsvEx::String2Type(std::string_view text) {
    // The match is exact, so "Int" or " int" gives `TypeUnknown`, as does an empty cell.
    for (int32_t type = Typedouble; type <= TypeEnum; ++type)
        if (text == kTypeNames[type])
            return static_cast<eTypes>(type);
    return TypeUnknown;
}

std::string CsvEx::Type2String(int32_t type) {
    // The range check keeps the index inside `kTypeNames`. An unknown type becomes an empty
    // string, which `String2Type` reads back as unknown.
    return type >= Typedouble && type <= TypeEnum ? kTypeNames[type] : "";
}

// The view points into the string held by `m_dt`, so it must not be kept across a change to that
// cell or to the rows.
std::optional<std::string_view> CsvEx::Cell(int32_t row, int32_t col) const {
    if (row < 0 || col < 0 || static_cast<size_t>(row) >= m_dt.size())
        return std::nullopt;
    const std::vector<std::string>& cells = m_dt[static_cast<size_t>(row)];
    // Rows may differ in length, so the column is checked against its own row and not against the
    // header.
    if (static_cast<size_t>(col) >= cells.size())
        return std::nullopt;
    return cells[static_cast<size_t>(col)];
}

std::string CsvEx::GetData(int32_t row, int32_t col) const {
    return std::string(Cell(row, col).value_or(""));
}

int32_t CsvEx::GetIntData(int32_t row, int32_t col) const {
    const std::optional<std::string_view> cell = Cell(row, col);
    return cell ? csv_cells::Int(*cell) : 0;
}

uint32_t CsvEx::GetUIntData(int32_t row, int32_t col) const {
    const std::optional<std::string_view> cell = Cell(row, col);
    return cell ? csv_cells::UInt(*cell) : 0;
}

float CsvEx::GetFloatData(int32_t row, int32_t col) const {
    const std::optional<std::string_view> cell = Cell(row, col);
    return cell ? csv_cells::Float(*cell) : 0.0f;
}

bool CsvEx::GetBoolData(int32_t row, int32_t col) const {
    // A missing cell compares unequal to "1" and so gives false, as do "true" and " 1".
    return Cell(row, col) == "1";
}

Vector3 CsvEx::GetVector3Data(int32_t row, int32_t col, char splitChar) const {
    const std::optional<std::string_view> cell = Cell(row, col);
    if (!cell)
        return {};
    const std::vector<std::string> pieces = SplitNonEmpty(*cell, splitChar);
    if (pieces.size() != 3)
        return {};
    // A piece that is no number costs just its own component: "1|x|3" split at '|' gives (1, 0,
    // 3).
    return {csv_cells::Float(pieces[0]), csv_cells::Float(pieces[1]), csv_cells::Float(pieces[2])};
}

std::vector<int32_t> CsvEx::GetIntArrayData(int32_t row, int32_t col, char splitChar) const {
    const std::optional<std::string_view> cell = Cell(row, col);
    return cell ? csv_cells::IntList(*cell, splitChar) : std::vector<int32_t>{};
}

Color CsvEx::GetColorData(int32_t row, int32_t col) const {
    const std::optional<std::string_view> cell = Cell(row, col);
    if (!cell)
        return kBlack;
    const std::vector<std::string> pieces = Split(*cell, '_');
    if (pieces.size() != 4)
        return kBlack;
    // `ParseFloat` throws on a bad piece, so one bad piece replaces the whole colour with black,
    // unlike the vector above.
    try {
        return {ParseFloat(pieces[0]), ParseFloat(pieces[1]), ParseFloat(pieces[2]), ParseFloat(pieces[3])};
    } catch (const FormatError& error) {
        console::LogWarning(error.what());
        return kBlack;
    }
}

int32_t CsvEx::AddRow() {
    // The width comes from the English names, so they must be set before rows are added. With no
    // names the row has no cells, and `SetData` ignores every write to it.
    m_dt.emplace_back(m_strArrEName.size());
    return static_cast<int32_t>(m_dt.size()) - 1;
}

void CsvEx::SetData(int32_t row, int32_t col, std::string text) {
    // `Cell` serves as the bounds check here; an empty cell inside the table still has a value and
    // can be written.
    if (Cell(row, col))
        m_dt[static_cast<size_t>(row)][static_cast<size_t>(col)] = std::move(text);
}

void CsvEx::SetCNameENameType(std::vector<std::string> cnames, std::vector<std::string> enames,
                              std::vector<eTypes> types) {
    m_strArrCName = std::move(cnames);
    m_strArrEName = std::move(enames);
    m_IndexType = std::move(types);
}

std::string CsvEx::ToText() const {
    // The header goes out in the order in which `LoadText` reads it: English names, display names,
    // types.
    std::string text = Join(m_strArrEName, ",") + "\n" + Join(m_strArrCName, ",") + "\n";
    std::vector<std::string> types;
    for (const eTypes type : m_IndexType)
        types.push_back(Type2String(type));
    text += Join(types, ",") + "\n";

    // The first row sets the width for all. If it has 3 cells, a row "a,b" is written as "a,b,"
    // and a row of 4 loses its last cell.
    const size_t width = m_dt.empty() ? 0 : m_dt.front().size();
    for (size_t row = 0; row < m_dt.size(); ++row) {
        const std::vector<std::string>& cells = m_dt[row];
        // Such a row would be dropped at the next load, so it is not written. Writing an empty
        // line for it would also end the table early for the reader.
        if (cells.empty() || IsEmptyOrSpace(cells.front()))
            continue;
        for (size_t col = 0; col < width; ++col) {
            if (col > 0)
                text += ',';
            if (col < cells.size())
                text += cells[col];
        }
        // Rows are separated rather than terminated. If the last row is skipped above, the text
        // ends with a line break, after which `LineReader` finds no further line.
        if (row + 1 < m_dt.size())
            text += '\n';
    }
    return text;
}

void CsvEx::Save(JGameStream* stream) const {
    if (!stream)
        return;
    stream->Write(ToText());
    // The stream is closed here, so the caller cannot append anything after the table.
    stream->Close();
}

bool CsvEx::Save(const std::filesystem::path& path, bool bNewCreate) const {
    if (path.empty())
        return true;
    try {
        if (bNewCreate) {
            // A file that does not exist makes `remove` return false without throwing, so a first
            // save goes on normally. Real failures throw and end in the handler below.
            std::filesystem::remove(path);
            files::Replace(path, ToText());
        } else {
            files::Write(path, ToText());
        }
        return true;
    } catch (const std::exception& error) {
        console::LogError(std::string("Cann't Open csv  errinfo=") + error.what());
        return false;
    }
}

}  // namespace kavo::KavoGame
