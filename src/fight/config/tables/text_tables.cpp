/*
 * Turns loaded csv rows into records keyed by id or name, and delimited cell text into typed
 * values. Each load walks the rows once, and the getters only read the resulting maps, so a lookup
 * before the load finds nothing. A missing record becomes an empty string or the caller's
 * fallback, not an error. The cell parsers below keep no state: they split the text, convert the
 * pieces and return nothing when a needed piece is bad.
 */
#include "fight/config/tables/text_tables.h"

#include <array>

#include "base/console.h"
#include "base/number_format.h"
#include "base/text.h"
#include "fight/config/tables/csv_cells.h"
#include "fight/config/tables/csv_mgr.h"
#include "fight/core/debuger.h"

namespace kavo::KavoGame {

void CsvTextCfg::Clear() {
    CsvExWrapper::Clear();
    m_mapBuffInfo.Clear();
}

void CsvTextCfg::_Load() {
    for (int32_t row = 0; row < m_csv.GetRows(); ++row) {
        auto text = std::make_shared<GameTextCsvInfo>();
        text->nTextId = m_csv.GetIntData(row, 0);
        text->strid = m_csv.GetData(row, 1);
        text->text = m_csv.GetData(row, 2);
        // The key is copied out first because the pointer is moved in the next call, and reading
        // the id through it there could find it already empty.
        const auto key = text->nTextId;
        m_mapBuffInfo.Set(key, std::move(text));
    }
}

// A linear scan, since the map is keyed by number and not by string id. The cost grows with the
// table, so avoid it in per-frame code.
std::string CsvTextCfg::GetData(std::string_view stringId) const {
    for (const auto& [id, text] : m_mapBuffInfo)
        if (text->strid == stringId)
            return text->text;
    return {};
}

std::string CsvTextCfg::GetGameText(std::string_view stringId) {
    const CsvTextCfg* table = CsvMgr::Find<CsvTextCfg>(eAC_CsvTextCfg);
    // An unregistered table and an unknown string id both give "", so the caller can't tell them
    // apart.
    return table ? table->GetData(stringId) : std::string();
}

void CsvTextInfoCfg::_Load() {
    for (int32_t row = 0; row < m_csv.GetRows(); ++row) {
        auto text = std::make_shared<TextCsvData>();
        text->Index = m_csv.GetIntData(row, 0);
        if (m_dicData.Contains(text->Index)) {
            console::LogError("CsvTextInfoCfg表中有重复字段:" + std::to_string(text->Index));
            // The rows stored so far stay. With ids 1, 2, 2, 3 the table ends up holding 1 and 2,
            // and 3 is never read.
            return;
        }
        text->DocIndex = m_csv.GetIntData(row, 1);
        text->FieldIndex = m_csv.GetIntData(row, 2);
        text->TextIndex = m_csv.GetIntData(row, 3);
        const auto key = text->Index;
        m_dicData.Set(key, std::move(text));
    }
}

void SystemParamCsv::Clear() {
    CsvExWrapper::Clear();
    m_systemParamCSV.Clear();
}

void SystemParamCsv::_Load() {
    for (int32_t row = 0; row < m_csv.GetRows(); ++row) {
        auto param = std::make_shared<SystemParam>();
        param->strParamName = m_csv.GetData(row, 0);
        param->nNumValue = m_csv.GetIntData(row, 1);
        param->strStrValue = m_csv.GetData(row, 2);
        if (m_systemParamCSV.Contains(param->strParamName))
            console::LogError(FormatIndexed("systemparamcsv重复键值{0}。。", {param->strParamName}));
        else
            m_systemParamCSV.Set(param->strParamName, param);
        if (param->strParamName == "TIMEEXPUNIT")
            ParseTimeUpExpUnit(param->strStrValue);
    }
}

// The fallback covers only a missing name. A row that exists returns its number cell even when
// that is 0.
int32_t SystemParamCsv::GetSystemParamNumValue(std::string_view name, int32_t fallback) const {
    const SystemParam* param = FindRecord(m_systemParamCSV, std::string(name));
    return param ? param->nNumValue : fallback;
}

std::string SystemParamCsv::GetSystemParamStrValue(std::string_view name, std::string_view fallback) const {
    const SystemParam* param = FindRecord(m_systemParamCSV, std::string(name));
    return param ? param->strStrValue : std::string(fallback);
}

// Scans from the back and takes the first pair already reached, so the pairs must be written in
// ascending time. With "1+0|2+60|3+120" and battle time 90, the pair at 120 is skipped and the one
// at 60 gives 2.
int32_t SystemParamCsv::GetTimeUpExpUnit(int32_t battleTime) const {
    for (auto pair = m_vecTimeUpExpUnit.rbegin(); pair != m_vecTimeUpExpUnit.rend(); ++pair)
        if (pair->nNum2 <= battleTime)
            return pair->nNum1;
    return 1;
}

bool SystemParamCsv::ParseTimeUpExpUnit(std::string_view text) {
    // Clearing first makes a new parse replace the old pairs instead of adding to them.
    m_vecTimeUpExpUnit.clear();
    for (const std::string& piece : Split(text, '|')) {
        const std::vector<std::string> parts = Split(piece, '+');
        // The size check comes before the indexing, so a piece without exactly one "+" yields no
        // value instead of reading past the end.
        const std::optional<int32_t> value = parts.size() == 2 ? TryParseInt(parts[0]) : std::nullopt;
        const std::optional<int32_t> time = parts.size() == 2 ? TryParseInt(parts[1]) : std::nullopt;
        if (!value || !time) {
            console::LogError("systemParam.csv 中 TIMEEXPUNIT 格式配置出错！！！");
            // Pairs pushed before the bad piece stay in use: "1+0|x|3+120" leaves only the pair
            // 1+0.
            return false;
        }
        m_vecTimeUpExpUnit.push_back({*value, *time});
    }
    return true;
}

namespace StringCfgUtility {
namespace {

/// The first `N` pieces of the text as floats.
template <size_t N>
std::optional<std::array<float, N>> Floats(std::string_view text) {
    const std::vector<std::string> pieces = Split(text, SystemStructSplit);
    // Only too few pieces fail; surplus ones are ignored, so "1;2;3" read as a Vector2 gives (1,
    // 2).
    if (pieces.size() < N)
        return std::nullopt;
    std::array<float, N> values{};
    for (size_t i = 0; i < N; ++i) {
        const std::optional<float> value = TryParseFloat(pieces[i]);
        if (!value)
            return std::nullopt;
        values[i] = *value;
    }
    return values;
}

}  // namespace

std::optional<Vector2> ParseVector2(std::string_view text) {
    const auto v = Floats<2>(text);
    return v ? std::optional(Vector2((*v)[0], (*v)[1])) : std::nullopt;
}

std::optional<Vector3> ParseVector3(std::string_view text) {
    const auto v = Floats<3>(text);
    return v ? std::optional(Vector3((*v)[0], (*v)[1], (*v)[2])) : std::nullopt;
}

// The pieces are in the order x, y, z, w, with the scalar part last.
std::optional<Quaternion> ParseQuaternion(std::string_view text) {
    const auto v = Floats<4>(text);
    if (!v)
        return std::nullopt;
    Quaternion rotation;
    rotation.x = (*v)[0];
    rotation.y = (*v)[1];
    rotation.z = (*v)[2];
    rotation.w = (*v)[3];
    return rotation;
}

// Channels are floats taken as written, with no range check, unlike the byte channels of
// `ParseColor32`.
std::optional<Color> ParseColor(std::string_view text) {
    const auto v = Floats<4>(text);
    return v ? std::optional(Color{(*v)[0], (*v)[1], (*v)[2], (*v)[3]}) : std::nullopt;
}

std::optional<Color32> ParseColor32(std::string_view text) {
    const std::vector<std::string> pieces = Split(text, SystemStructSplit);
    if (pieces.size() < 4)
        return std::nullopt;
    std::array<uint8_t, 4> channels{};
    for (size_t i = 0; i < channels.size(); ++i) {
        const std::optional<int32_t> value = TryParseInt(pieces[i]);
        // The range is checked before the narrowing cast; without it 256 would wrap to 0 and pass
        // as a valid channel.
        if (!value || *value < 0 || *value > 255)
            return std::nullopt;
        channels[i] = static_cast<uint8_t>(*value);
    }
    return Color32{channels[0], channels[1], channels[2], channels[3]};
}

std::optional<std::vector<int32_t>> ParseIntArray(std::string_view text) {
    // A lone "0" means no array, so a list holding just one zero can't be written that way. "0;5"
    // is not caught here and goes on to the list reader.
    if (text.empty() || text == "0" || text == "NULL")
        return std::nullopt;
    return csv_cells::IntList(text, DataArraySeparators);
}

int32_t ConvertInt(std::string_view text) {
    return csv_cells::Int(text);
}

std::string JoinArray(std::string_view separator, const std::optional<std::vector<int32_t>>& array,
                      std::string_view fallback) {
    if (!array)
        return std::string(fallback);
    // An array that is present but empty joins to an empty text and so also takes the fallback.
    const std::string joined = FightGameExtension::ToArrayString(*array, separator);
    return joined.empty() ? std::string(fallback) : joined;
}

std::string JoinArray(std::string_view separator, const std::optional<std::vector<std::string>>& array,
                      std::string_view fallback) {
    // Here only a missing array takes the fallback; a present one is returned as joined, even if
    // that is empty.
    return array ? Join(*array, separator) : std::string(fallback);
}

std::string ReverseParseVector3(const Vector3& vector) {
    // Uses the separator that `Floats` splits on, which is what lets the text be parsed again.
    return Join({FormatFloat(vector.x), FormatFloat(vector.y), FormatFloat(vector.z)}, SystemStructSplitStr);
}

}  // namespace StringCfgUtility
}  // namespace kavo::KavoGame
