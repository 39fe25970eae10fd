#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fight/config/tables/csv_table.h"

/// Game texts, label references of the fight UI, named system parameters, and the readers and writers of the
/// structured cells of the other tables.
namespace kavo::KavoGame {

struct GameTextCsvInfo {
    int32_t nTextId = 0;
    std::string strid;
    std::string text;
};

class CsvTextCfg final : public CsvTable<CsvTextCfg> {
public:
    void Clear() override;
    void _Load() override;
    const GameTextCsvInfo* GetGameTextInfoCSV(int32_t textId) const { return FindRecord(m_mapBuffInfo, textId); }
    /// The text of the first record, in the order text ids were first loaded, with the string id; "" when none.
    std::string GetData(std::string_view stringId) const;
    /// The same in the registered table.
    static std::string GetGameText(std::string_view stringId);

    CsvIndex<int32_t, GameTextCsvInfo> m_mapBuffInfo;
};

struct TextCsvData {
    int32_t Index = 0;
    int32_t DocIndex = 0;
    int32_t FieldIndex = 0;
    int32_t TextIndex = 0;
};

/// A position in the fight UI's label documents. The load stops at the first repeated id.
class CsvTextInfoCfg final : public CsvTable<CsvTextInfoCfg> {
public:
    void _Load() override;
    const TextCsvData* GetData(int32_t id) const { return FindRecord(m_dicData, id); }

    CsvIndex<int32_t, TextCsvData> m_dicData;
};

struct SystemParam {
    std::string strParamName;
    int32_t nNumValue = 0;
    std::string strStrValue;
};

/// Named parameters; the first of a repeated name stays.
class SystemParamCsv final : public CsvTable<SystemParamCsv> {
public:
    struct SNumPair {
        int32_t nNum1 = 0;
        /// The battle time from which `nNum1` holds.
        int32_t nNum2 = 0;
    };

    void Clear() override;
    void _Load() override;
    int32_t GetSystemParamNumValue(std::string_view name, int32_t fallback) const;
    std::string GetSystemParamStrValue(std::string_view name, std::string_view fallback) const;
    /// The value of the last pair that holds at the battle time; 1 when none does.
    int32_t GetTimeUpExpUnit(int32_t battleTime) const;
    /// Pairs "value+time" joined by "|". A bad piece logs and ends the list there.
    bool ParseTimeUpExpUnit(std::string_view text);

    CsvIndex<std::string, SystemParam> m_systemParamCSV;
    std::vector<SNumPair> m_vecTimeUpExpUnit;
};

struct Color32 {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    bool operator==(const Color32&) const = default;
};

/// The structured cells of the tables. The parsers give nothing where a needed piece is missing or no number.
namespace StringCfgUtility {

inline constexpr char DataArraySeparators = ';';
inline constexpr std::string_view DataArraySeparatorStr = ";";
inline constexpr char DataInnerSplit = '|';
inline constexpr std::string_view DataInnerSplitStr = "|";
inline constexpr char SystemStructSplit = ';';
inline constexpr std::string_view SystemStructSplitStr = ";";

std::optional<Vector2> ParseVector2(std::string_view text);
std::optional<Vector3> ParseVector3(std::string_view text);
std::optional<Quaternion> ParseQuaternion(std::string_view text);
std::optional<Color> ParseColor(std::string_view text);
std::optional<Color32> ParseColor32(std::string_view text);
/// Nothing for "", "0" and "NULL"; otherwise the pieces between ";", empty ones dropped, each by `ConvertInt`.
std::optional<std::vector<int32_t>> ParseIntArray(std::string_view text);
/// 0 when the text is no number.
int32_t ConvertInt(std::string_view text);
/// The fallback for no array, and for one that joins to nothing.
std::string JoinArray(std::string_view separator, const std::optional<std::vector<int32_t>>& array,
                      std::string_view fallback);
std::string JoinArray(std::string_view separator, const std::optional<std::vector<std::string>>& array,
                      std::string_view fallback);
/// Read back by `ParseVector3`.
std::string ReverseParseVector3(const Vector3& vector);

}  // namespace StringCfgUtility

}  // namespace kavo::KavoGame
