/*
 * Loads the hero tables into maps by hero, class or showcase id and answers lookups by level,
 * star, skill or slot. Level and star rows hold lists split at "|", which are spread into one
 * record per level or star, counted from 1. Bad data is handled per table: a bad list piece
 * becomes 0, some malformed cells drop their row, and a repeated showcase id ends that load.
 * Lookups return pointers into the stored records, so these hold only while the table's data is
 * unchanged.
 */
#include "fight/config/tables/hero_tables.h"

#include <limits>

#include <fmt/format.h>

#include "base/console.h"
#include "base/text.h"
#include "fight/core/debuger.h"

namespace kavo::KavoGame {
namespace {

/// World units of a cell to logic units.
constexpr float kLogicPerWorld = 2.0f;

/// The piece of a level or star list, 0 with `message` logged when it is missing or no number.
int32_t LevelPiece(const std::vector<std::string>& pieces, size_t index, std::string_view tag, std::string_view message,
                   int32_t heroId) {
    // A list that is too short and a piece that is no number both end up as an empty value, so
    // they share one message and one result.
    const std::optional<int32_t> value = index < pieces.size() ? TryParseInt(pieces[index]) : std::nullopt;
    if (!value)
        Debuger::LogError(tag, message, {heroId});
    return value.value_or(0);
}

}  // namespace

int32_t HeroCsvData::GetTriggerPassiveCountBySkillLv(int32_t level) const {
    // Without a list there is no limit, expressed as the largest int32_t.
    if (TriggerPassiveCount.empty())
        return std::numeric_limits<int32_t>::max();
    // With the list 3, 5, level 2 gives 5, while level 3 and level 0 both fall through to the
    // first entry, 3. The test for level 1 or more comes first, so the cast and the subtraction
    // never see a negative number.
    if (level >= 1 && TriggerPassiveCount.size() >= static_cast<size_t>(level))
        return TriggerPassiveCount[static_cast<size_t>(level - 1)];
    return TriggerPassiveCount.front();
}

void CsvPlayerCfg::_Load() {
    for (int32_t row = 0; row < m_csv.GetRows(); ++row) {
        auto record = std::make_shared<HeroCsvData>();
        record->Id = m_csv.GetIntData(row, 0);
        // The first row of an id stays; later ones are logged and passed over.
        if (m_dicData.Contains(record->Id)) {
            ReportRepeatedKey("CsvPlayerCfg", row, record->Id);
            continue;
        }
        // Column 5 is read ahead of the others because it alone can reject the row after the id
        // check. An empty cell is accepted and leaves FollowPos at zero.
        const std::string follow = m_csv.GetData(row, 5);
        if (!follow.empty()) {
            // Only a piece that is no number rejects the row; a count other than three gives the
            // zero vector and the row loads.
            const std::optional<Vector3> position = strict_cells::Vector3Of(follow, ';');
            if (!position) {
                ReportSkippedRow("CsvPlayerCfg", row, "的跟随位置不是数字");
                continue;
            }
            // Scaled on load, as are the two distances below, so users of the record work in logic
            // units: "1;0;2" becomes 2, 0, 4.
            record->FollowPos = *position * kLogicPerWorld;
        }
        record->Name = m_csv.GetData(row, 1);
        record->IconRes = m_csv.GetIntData(row, 2);
        record->SkinID = m_csv.GetIntData(row, 3);
        record->TauntRatio = m_csv.GetIntData(row, 4);
        record->ToFollowDis = m_csv.GetFloatData(row, 6) * kLogicPerWorld;
        record->ScanDis = m_csv.GetFloatData(row, 7) * kLogicPerWorld;
        record->HeadType = m_csv.GetIntData(row, 8);
        record->CriticalRate = m_csv.GetIntData(row, 9);
        record->Speed = m_csv.GetIntData(row, 10);
        record->EnergyMax = m_csv.GetIntData(row, 11);
        record->EnergyHitEarn = m_csv.GetIntData(row, 12);
        record->CriticalAddPer = m_csv.GetIntData(row, 13);
        record->EnergyUnderAttack = m_csv.GetIntData(row, 14);
        record->TriggerPassiveCount = m_csv.GetIntArrayData(row, 15, '|');
        record->DeadSound = m_csv.GetIntData(row, 16);
        // Copied before the record is moved in the call below, which could otherwise read the id
        // from an emptied pointer.
        const auto key = record->Id;
        m_dicData.Set(key, std::move(record));
    }
}

void CsvPlayerLevelPropCfg::_Load() {
    constexpr std::string_view kTag = "PlayerLevelPropCfg";
    for (int32_t row = 0; row < m_csv.GetRows(); ++row) {
        const int32_t heroId = m_csv.GetIntData(row, 0);
        const int32_t count = m_csv.GetIntData(row, 1);
        const std::vector<std::string> hp = Split(m_csv.GetData(row, 3), '|');
        const std::vector<std::string> attack = Split(m_csv.GetData(row, 5), '|');
        const std::vector<std::string> defence = Split(m_csv.GetData(row, 6), '|');
        // A negative count is treated as 0 here, because casting it directly to size_t would give
        // a huge number.
        const auto holds_all = [&](const std::vector<std::string>& pieces) {
            return pieces.size() == static_cast<size_t>(std::max(count, 0));
        };
        // A mismatch is logged but does not stop the row. With a count of 3 and "100|120" as
        // health, level 3 is still made, with nMaxHP 0 and a second message; pieces beyond the
        // count are ignored.
        if (!holds_all(hp) || !holds_all(attack) || !holds_all(defence))
            Debuger::LogError(kTag, "英雄的等级属性个数和总等级不匹配，请检查配置表!!!");

        // Indexing creates the hero's list even when the count is 0. Lookups take the entry at
        // level - 1, so a hero's levels must start at the front of the list and run without gaps,
        // which one row per hero ensures.
        std::vector<SHeroLevelPropConfor>& levels = m_map[heroId];
        for (int32_t level = 1; level <= count; ++level) {
            const size_t piece = static_cast<size_t>(level - 1);
            SHeroLevelPropConfor& record = levels.emplace_back();
            record.nHeroID = heroId;
            record.nHerolevel = level;
            // Skill level, speed, experience, energy and bullet limits are single cells, so all
            // levels made from the row share them.
            record.nNormalSkillLevel = m_csv.GetIntData(row, 2);
            record.nMaxHP = LevelPiece(hp, piece, kTag, "英雄:{0} 的血量配置有问题,请检查配置表!!!", heroId);
            record.nSpeed = m_csv.GetIntData(row, 4);
            record.nAttack = LevelPiece(attack, piece, kTag, "英雄:{0} 的攻击配置有问题,请检查配置表!!!", heroId);
            record.nDefence = LevelPiece(defence, piece, kTag, "英雄:{0} 的防御配置有问题,请检查配置表!!!", heroId);
            record.nExp = m_csv.GetIntData(row, 7);
            record.nEnergyMax = m_csv.GetIntData(row, 8);
            record.nBulletMax = m_csv.GetIntData(row, 10);
        }
    }
}

const SHeroLevelPropConfor* CsvPlayerLevelPropCfg::GetHeroLevelPropConfor(int32_t heroId, int32_t level) const {
    const std::vector<SHeroLevelPropConfor>* levels = m_map.Find(heroId);
    if (!levels) {
        Debuger::LogError("RPG战斗玩家等级属性", "玩家类型:{0}不存在 请检查配表", {heroId});
        return nullptr;
    }
    // Level n sits at position n - 1, so the valid range is 1 up to the size of the list.
    if (level >= 1 && static_cast<size_t>(level) <= levels->size())
        return &(*levels)[static_cast<size_t>(level - 1)];
    Debuger::LogError("RPG战斗玩家等级属性:", "获取英雄类型:{0} 等级:{1} 失败，请检查配置表", {heroId, level});
    // With three levels stored, level 5 and level 0 both give the third. The list is empty for a
    // hero whose row had a count of 0, and then the result is null.
    return levels->empty() ? nullptr : &levels->back();
}

void CsvPlayerExtraCfg::_Load() {
    constexpr std::string_view kTag = "CsvPlayerExtraCfg";
    for (int32_t row = 0; row < m_csv.GetRows(); ++row) {
        const int32_t heroId = m_csv.GetIntData(row, 0);
        const int32_t count = m_csv.GetIntData(row, 1);
        const std::vector<std::string> hp = Split(m_csv.GetData(row, 2), '|');
        const std::vector<std::string> attack = Split(m_csv.GetData(row, 3), '|');
        const std::vector<std::string> defence = Split(m_csv.GetData(row, 4), '|');
        // A count below 1 adds nothing, not even an entry for the hero, so GetData then treats the
        // hero as unknown.
        for (int32_t star = 1; star <= count; ++star) {
            const size_t piece = static_cast<size_t>(star - 1);
            auto record = std::make_shared<PlayerExtraCsvData>();
            record->Id = heroId;
            record->StarNum = star;
            record->HPAdditional =
                LevelPiece(hp, piece, kTag, "英雄:{0} 的HPAdditional配置有问题，请检查配置表!!!", heroId);
            record->AtkAdditional =
                LevelPiece(attack, piece, kTag, "英雄:{0} 的AtkAdditional配置有问题，请检查配置表!!!", heroId);
            record->DefAdditional =
                LevelPiece(defence, piece, kTag, "英雄:{0} 的DefAdditional配置有问题，请检查配置表!!!", heroId);
            // TryAdd leaves an existing star untouched, so a second row for the hero can only add
            // stars that the first did not have.
            m_dicData[heroId].TryAdd(star, std::move(record));
        }
    }
}

// Only an unknown hero is logged; a star that is missing from a known hero gives null silently.
const PlayerExtraCsvData* CsvPlayerExtraCfg::GetData(int32_t heroId, int32_t starNum) const {
    const CsvIndex<int32_t, PlayerExtraCsvData>* stars = m_dicData.Find(heroId);
    if (!stars) {
        Debuger::LogError("PlayerExtraCfg", "获取英雄星级失败 id:{0} 星级:{1}", {heroId, starNum});
        return nullptr;
    }
    return FindRecord(*stars, starNum);
}

void CsvPlayerInitSkillCfg::Clear() {
    CsvExWrapper::Clear();
    m_mapOccupationInitSkills.Clear();
}

void CsvPlayerInitSkillCfg::_Load() {
    // Emptied here as well, so loading again replaces the skills even when Clear was not called
    // before.
    m_mapOccupationInitSkills.Clear();
    for (int32_t row = 0; row < m_csv.GetRows(); ++row) {
        // Parsed before the record is made, so a piece that is no integer skips the whole row. An
        // empty cell is valid and gives an empty list, which makes GetMaxLv return 0.
        const std::optional<std::vector<int32_t>> needs = strict_cells::IntList(m_csv.GetData(row, 9), '|');
        if (!needs) {
            ReportSkippedRow("CsvPlayerInitSkillCfg", row, "的技能开放等级不是整数");
            continue;
        }
        auto record = std::make_shared<PlayerInitSkillCsvInfo>();
        record->nOccuId = m_csv.GetIntData(row, 0);
        record->nSkillId = m_csv.GetIntData(row, 1);
        record->nSkillLv = m_csv.GetIntData(row, 3);
        record->nSkillIndx = m_csv.GetIntData(row, 4);
        record->nPreSkillId = m_csv.GetIntData(row, 5);
        record->nPreSkillLv = m_csv.GetIntData(row, 7);
        record->nOpenSkillLv = m_csv.GetIntData(row, 8);
        record->listOpenNeedActorLv = *needs;
        record->IsAttrSkill = m_csv.GetBoolData(row, 10);
        // The pointer is copied, not moved, so reading the two ids from the record in the same
        // statement is fine whatever the evaluation order. Set replaces the record of an earlier
        // row with the same class and skill.
        m_mapOccupationInitSkills[record->nOccuId].Set(record->nSkillId, record);
    }
}

const PlayerInitSkillCsvInfo* CsvPlayerInitSkillCfg::GetPlayerInitSkillBySkillId(int32_t occupation,
                                                                                 int32_t skillId) const {
    const SkillMap* skills = GetPlayerSkill(occupation);
    return skills ? FindRecord(*skills, skillId) : nullptr;
}

// An unknown class and an unknown skill both give -1, so the caller cannot tell them apart.
int32_t CsvPlayerInitSkillCfg::GetPlayeSkillIndexBySkillId(int32_t occupation, int32_t skillId) const {
    const PlayerInitSkillCsvInfo* skill = GetPlayerInitSkillBySkillId(occupation, skillId);
    return skill ? skill->nSkillIndx : -1;
}

const PlayerInitSkillCsvInfo* CsvPlayerInitSkillCfg::GetPlayerInitSkillByIndex(int32_t occupation,
                                                                               int32_t index) const {
    const SkillMap* skills = GetPlayerSkill(occupation);
    if (!skills)
        return nullptr;
    // The map is keyed by skill id, not slot, so this is a linear search; when two skills share a
    // slot, the one earlier in the map's order wins.
    for (const auto& [id, skill] : *skills)
        if (skill->nSkillIndx == index)
            return skill.get();
    return nullptr;
}

void CsvHeroShowCfg::_Load() {
    for (int32_t row = 0; row < m_csv.GetRows(); ++row) {
        auto record = std::make_shared<HeroShowCsvData>();
        record->Index = m_csv.GetIntData(row, 0);
        // Compares with stored records only: an id whose earlier row was skipped for a bad vector
        // does not count as repeated.
        if (m_dicData.Contains(record->Index)) {
            console::LogError("CsvHeroShowCfg表中有重复字段:" + std::to_string(record->Index));
            return;
        }
        bool well_formed = true;
        // Reads a vector cell and remembers in well_formed whether any so far was bad. The cell is
        // parsed before the flag is combined, and a bad one yields zero so that reading can go on;
        // "1_2_3" gives 1, 2, 3.
        const auto vector_at = [&](int32_t col) {
            const std::optional<Vector3> value = strict_cells::Vector3Of(m_csv.GetData(row, col), '_');
            well_formed = well_formed && value.has_value();
            return value.value_or(Vector3{});
        };
        record->ResId = m_csv.GetIntData(row, 1);
        record->ResPosition = vector_at(2);
        record->ResRotation = vector_at(3);
        record->ResScale = vector_at(4);
        record->EnterTime = m_csv.GetFloatData(row, 5);
        record->EnterAnimaton = m_csv.GetData(row, 6);
        record->ExitTime = m_csv.GetFloatData(row, 7);
        record->CamPos = vector_at(8);
        record->CamRotation = vector_at(9);
        record->CamFarPlane = m_csv.GetFloatData(row, 10);
        record->CamFOV = m_csv.GetFloatData(row, 11);
        record->CamProjection = m_csv.GetIntData(row, 12);
        record->CamFarPos = vector_at(13);
        record->CamFarRotation = vector_at(14);
        record->CamNearPos = vector_at(15);
        record->CamNearRotation = vector_at(16);
        record->CamTurnDuration = m_csv.GetFloatData(row, 17);
        record->BG_ResId = m_csv.GetIntData(row, 18);
        record->BG_TexResId = m_csv.GetIntData(row, 19);
        // Tested once after all vector columns, so one bad cell among them drops the whole row
        // with a single message. Unlike a repeated id, this lets the following rows load.
        if (!well_formed) {
            ReportSkippedRow("CsvHeroShowCfg", row, "的向量不是数字");
            continue;
        }
        const auto key = record->Index;
        m_dicData.Set(key, std::move(record));
    }
}

}  // namespace kavo::KavoGame
