/*
 * Loads four tables into maps by id, where repeated ids are handled differently: guides log and
 * keep the first, skill guides gather under one map id, and chat lines and level scalings log and
 * end the load. Records stored before such an end stay available to lookups.
 */
#include "fight/config/tables/guide_tables.h"

#include "base/console.h"
#include "base/text.h"

namespace kavo::KavoGame {
namespace {

// Also the number of the last column read, since column n holds difficulty n and column 0 the id.
constexpr int32_t kDifficulties = 10;

}  // namespace

void CsvGuideCfg::_Load() {
    for (int32_t row = 0; row < m_csv.GetRows(); ++row) {
        auto guide = std::make_shared<GuideCsvData>();
        guide->Index = m_csv.GetIntData(row, 0);
        guide->DestroyTime = m_csv.GetIntData(row, 1);
        SaveCsvData(std::move(guide));
    }
}

// A null record is ignored. A repeated id is only logged, so the rows after it still load.
void CsvGuideCfg::SaveCsvData(std::shared_ptr<GuideCsvData> record) {
    if (!record)
        return;
    // Read before the record is moved into the map, because the error message still needs it
    // afterwards.
    const int32_t id = record->Index;
    if (!m_dicData.TryAdd(id, std::move(record)))
        console::LogError("GuideCSV重复ID：" + std::to_string(id));
}

const SkillGuideSingleData* SkillGuideCsvData::GetSingleData(int32_t heroType, int32_t times) const {
    // Entries are tried in row order, so the earlier of two rows with the same hero type and count
    // wins. The result points into the list and holds only until the list changes.
    for (const SkillGuideSingleData& guide : GuideDataList)
        if (guide.HeroType == heroType && guide.Times == times)
            return &guide;
    return nullptr;
}

void CsvSkillGuideCfg::_Load() {
    for (int32_t row = 0; row < m_csv.GetRows(); ++row) {
        // The reference is to the map's own slot, so filling it when empty stores the group; later
        // rows with the same id add to that group.
        std::shared_ptr<SkillGuideCsvData>& map = m_dicData[m_csv.GetIntData(row, 0)];
        if (!map)
            map = std::make_shared<SkillGuideCsvData>();
        // The braces fill the members by position, so the order of columns 1 to 5 must match the
        // declaration order of SkillGuideSingleData.
        map->GuideDataList.push_back({m_csv.GetIntData(row, 1), m_csv.GetIntData(row, 2), m_csv.GetBoolData(row, 3),
                                      m_csv.GetData(row, 4), m_csv.GetIntData(row, 5)});
    }
}

void CsvChatCfg::_Load() {
    for (int32_t row = 0; row < m_csv.GetRows(); ++row) {
        auto chat = std::make_shared<ChatCsvData>();
        chat->Index = m_csv.GetIntData(row, 0);
        // Checked before the other cells are read; the first row of the id stays and no later row
        // is loaded.
        if (m_dicData.Contains(chat->Index)) {
            console::LogError("CsvChatCfg表中有重复字段:" + std::to_string(chat->Index));
            return;
        }
        chat->NamePosX = m_csv.GetIntData(row, 1);
        chat->NamePosY = m_csv.GetIntData(row, 2);
        chat->NameStr = m_csv.GetData(row, 3);
        chat->NameStrIndex = m_csv.GetIntData(row, 4);
        chat->ChatPosX = m_csv.GetIntData(row, 5);
        chat->ChatPosY = m_csv.GetIntData(row, 6);
        chat->ChatStr = m_csv.GetData(row, 7);
        chat->ChatStrIndex = m_csv.GetIntData(row, 8);
        chat->SoundId = m_csv.GetIntData(row, 9);
        chat->CharacterPosX = m_csv.GetIntData(row, 10);
        chat->CharacterPosY = m_csv.GetIntData(row, 11);
        chat->AriseDir = m_csv.GetIntData(row, 12);
        chat->CharacterRes = m_csv.GetIntData(row, 13);
        chat->PlaySpeed = m_csv.GetIntData(row, 14);
        const auto key = chat->Index;
        m_dicData.Set(key, std::move(chat));
    }
}

void CsvPassLevelCfg::_Load() {
    for (int32_t row = 0; row < m_csv.GetRows(); ++row) {
        auto level = std::make_shared<PassLevelData>();
        level->Index = m_csv.GetIntData(row, 0);
        for (int32_t difficulty = 1; difficulty <= kDifficulties; ++difficulty) {
            const std::string cell = m_csv.GetData(row, difficulty);
            // An empty cell leaves the difficulty out of the map, which differs from an entry with
            // zero factors.
            if (cell.empty())
                continue;
            const std::vector<std::string> pieces = Split(cell, '|');
            // A wrong count drops this difficulty alone: "1.2|1.5" is logged and the other columns
            // of the row are still read.
            if (pieces.size() != 3) {
                console::LogError("CsvPassLevelCfg表中难度配置错误: id:" + std::to_string(level->Index) +
                                  " 难度:" + std::to_string(difficulty));
                continue;
            }
            // A piece that is no number counts as 0 without a log, so "1.5|x|2" gives MaxHp 1.5,
            // Attack 0 and Deffence 2.
            const auto factor = [](const std::string& piece) { return TryParseFloat(piece).value_or(0.0f); };
            level->dicPassLevel.Set(difficulty, {factor(pieces[0]), factor(pieces[1]), factor(pieces[2])});
        }
        // This check follows the cells, so a repeated row can log bad difficulties before it ends
        // the load.
        if (m_dicData.Contains(level->Index)) {
            console::LogError("CsvPassLevelCfg表中有重复字段:" + std::to_string(level->Index));
            return;
        }
        const auto key = level->Index;
        m_dicData.Set(key, std::move(level));
    }
}

}  // namespace kavo::KavoGame
