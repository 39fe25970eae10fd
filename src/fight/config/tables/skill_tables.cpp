/*
 * Turns the rows of parsed csv sheets into records in memory, looks them up by id or level, and
 * writes three of the tables back to rows. The loaders read cells from the shared `m_csv` by fixed
 * column number, so a loader, its saver and the sheet must change together. The tables treat a
 * repeated id differently: some pass it on unchecked, some report the row and go on, one stops
 * loading, and the impacts keep every row. Lookups of records return raw pointers to what the
 * table owns, so a caller must not hold one past a `Clear` or reload.
 */
#include "fight/config/tables/skill_tables.h"

#include "base/console.h"
#include "base/text.h"

namespace kavo::KavoGame {
namespace {

/// Entry level - 1 of a by-level list, or its first entry; `fallback` for an empty list.
int32_t ByLevel(const std::vector<int32_t>& values, int32_t level, int32_t fallback) {
    // The empty case comes first because the last line calls `front()`, which needs at least one
    // entry.
    if (values.empty())
        return fallback;
    // The level is tested before the cast, since a negative level would turn into a huge unsigned
    // number. With {100, 120, 150}, level 2 passes and gives entry 1, which is 120; level 3 gives
    // 150.
    if (level >= 1 && values.size() >= static_cast<size_t>(level))
        return values[static_cast<size_t>(level - 1)];
    // Levels below 1 and levels past the end both land here. With {100, 120, 150}, levels 0 and 4
    // give 100, not the nearest entry.
    return values.front();
}

// Used by both cure lookups when the level list is empty; the damage lookup falls back to the
// record's own `DamageFactor` instead.
constexpr int32_t kDefaultCureFactor = 100;

}  // namespace

// Drops the records along with the base state. Without this, ids that are gone from a newly loaded
// sheet would still be found.
void CsvSkillCfg::Clear() {
    CsvExWrapper::Clear();
    m_fileInfoCSV.Clear();
}

// Builds one record per row and stores it under its id. A repeated id is not looked for or
// reported here; the row goes straight to `Set`.
void CsvSkillCfg::_Load() {
    for (int32_t row = 0; row < m_csv.GetRows(); ++row) {
        auto skill = std::make_shared<SkillCsvInfo>();
        skill->Id = m_csv.GetIntData(row, 0);
        skill->Class = m_csv.GetIntData(row, 1);
        skill->Icon = m_csv.GetIntData(row, 3);
        skill->ShowId = m_csv.GetIntData(row, 4);
        skill->ChargeShowId = m_csv.GetIntData(row, 5);
        skill->MaxLevel = m_csv.GetIntData(row, 6);
        skill->Faint = m_csv.GetBoolData(row, 7);
        skill->Silent = m_csv.GetBoolData(row, 8);
        skill->NotForceAction = m_csv.GetBoolData(row, 9);
        skill->KindId = m_csv.GetIntData(row, 10);
        skill->IsFlyReach = m_csv.GetBoolData(row, 11);
        skill->Type = static_cast<emSkillType>(m_csv.GetIntData(row, 12));
        skill->CdId = m_csv.GetIntData(row, 13);
        skill->CommonCdType = m_csv.GetIntData(row, 14);
        skill->ClickType = static_cast<eSelect_Targe>(m_csv.GetIntData(row, 15));
        skill->CanBeStopBySkill = m_csv.GetBoolData(row, 16);
        skill->TargetingLogic = static_cast<TargetType>(m_csv.GetIntData(row, 17));
        skill->ActionTime = m_csv.GetIntData(row, 18);
        skill->MinRange = m_csv.GetIntData(row, 19);
        skill->MaxRange = m_csv.GetIntData(row, 20);
        skill->ChargesOrInterval = m_csv.GetIntData(row, 21);
        skill->Width = m_csv.GetIntData(row, 22);
        skill->Radius = m_csv.GetFloatData(row, 23);
        skill->Angle = m_csv.GetIntData(row, 24);
        skill->DelayTime = m_csv.GetIntData(row, 25);
        // The placeholder in slot 0 lets `data` be indexed by the skill level itself, 1 to 4,
        // while `SkillLv` counts from 0.
        skill->data[0] = -1;
        // The four level ids stand side by side in columns 26 to 29. For level index 1, column 27
        // goes to `SkillLv[1]` and to `data[2]`, so both arrays must be filled together to agree.
        for (int32_t level = 0; level < 4; ++level) {
            skill->SkillLv[static_cast<size_t>(level)] = m_csv.GetIntData(row, 26 + level);
            skill->data[static_cast<size_t>(level) + 1] = skill->SkillLv[static_cast<size_t>(level)];
        }
        skill->isFlySub = m_csv.GetBoolData(row, 31);
        skill->isFlyDelaySub = m_csv.GetBoolData(row, 32);
        skill->isBarrierSkill = m_csv.GetBoolData(row, 33);
        skill->LogicId = static_cast<eCSkillLogicType>(m_csv.GetIntData(row, 34));
        skill->Param = {m_csv.GetIntData(row, 35), m_csv.GetIntData(row, 36)};
        skill->isEneterShoot = m_csv.GetBoolData(row, 37);
        skill->isCostEnergy = m_csv.GetBoolData(row, 38);
        skill->GainEnergyNum = m_csv.GetIntData(row, 39);
        skill->CostBulletNum = m_csv.GetIntData(row, 40);
        skill->CriticalType = m_csv.GetIntData(row, 41);
        skill->HeadShotRate = m_csv.GetIntData(row, 42);
        skill->isShowCastProgress = m_csv.GetBoolData(row, 43);
        skill->TargetingSelfCamp = m_csv.GetBoolData(row, 44);
        skill->BloodNum = m_csv.GetIntData(row, 45);
        // The id is copied out before the pointer is moved. Function arguments have no fixed order
        // of evaluation, and a moved-from shared_ptr is null, so reading the id inside the call
        // could dereference null.
        const auto key = skill->Id;
        m_fileInfoCSV.Set(key, std::move(skill));
    }
}

// Writes one row per skill in the map's own order.
void CsvSkillCfg::_Save() {
    CsvExWrapper::_Save();
    using namespace write_cells;
    // The position of a value in this list is its column number, so it must match the index that
    // `_Load` uses: `Id` is 0, `SkillLv[0]` is 26, `BloodNum` is 45. `data` is not written,
    // because `_Load` rebuilds it from the `SkillLv` columns; a change made only to `data` is lost
    // on saving.
    for (const auto& [id, s] : m_fileInfoCSV)
        AppendRow(m_csv, {Int(s->Id),
                          Int(s->Class),
                          s->Name,
                          Int(s->Icon),
                          Int(s->ShowId),
                          Int(s->ChargeShowId),
                          Int(s->MaxLevel),
                          Flag(s->Faint),
                          Flag(s->Silent),
                          Flag(s->NotForceAction),
                          Int(s->KindId),
                          Flag(s->IsFlyReach),
                          Int(s->Type),
                          Int(s->CdId),
                          Int(s->CommonCdType),
                          Int(s->ClickType),
                          Flag(s->CanBeStopBySkill),
                          Int(s->TargetingLogic),
                          Int(s->ActionTime),
                          Int(s->MinRange),
                          Int(s->MaxRange),
                          Int(s->ChargesOrInterval),
                          Int(s->Width),
                          Float(s->Radius),
                          Int(s->Angle),
                          Int(s->DelayTime),
                          Int(s->SkillLv[0]),
                          Int(s->SkillLv[1]),
                          Int(s->SkillLv[2]),
                          Int(s->SkillLv[3]),
                          s->Desc,
                          Flag(s->isFlySub),
                          Flag(s->isFlyDelaySub),
                          Flag(s->isBarrierSkill),
                          Int(s->LogicId),
                          Int(s->Param[0]),
                          Int(s->Param[1]),
                          Flag(s->isEneterShoot),
                          Flag(s->isCostEnergy),
                          Int(s->GainEnergyNum),
                          Int(s->CostBulletNum),
                          Int(s->CriticalType),
                          Int(s->HeadShotRate),
                          Flag(s->isShowCastProgress),
                          Flag(s->TargetingSelfCamp),
                          Int(s->BloodNum)});
}

// The map is keyed by skill id, so a search by cooldown group walks the records one by one until
// one matches. It costs more than `GetSkillInfo` and returns null when no skill has the group.
const SkillCsvInfo* CsvSkillCfg::GetSkillInfoByCdId(int32_t cdId) const {
    for (const auto& [id, skill] : m_fileInfoCSV)
        if (skill->CdId == cdId)
            return skill.get();
    return nullptr;
}

// An entry of the level list replaces `DamageFactor`; the two are not multiplied. With
// `DamageFactor` 80 and the list {100, 120}, level 2 gives 120, and 80 is used only if the list is
// empty.
int32_t SkillDataCsvInfo::GetDamageFactorBySkillLv(int32_t level) const {
    return ByLevel(SkillLvDamageFactorList, level, DamageFactor);
}

// The record has no single cure factor to fall back on, hence the constant.
int32_t SkillDataCsvInfo::GetCureFactorBySkillLv(int32_t level) const {
    return ByLevel(SkillLvCureFactorList, level, kDefaultCureFactor);
}

int32_t SkillDataCsvInfo::GetCureIntervalFactorBySkillLv(int32_t level) const {
    return ByLevel(SkillLvCureIntervalFactorList, level, kDefaultCureFactor);
}

void CsvSkillDataCfg::Clear() {
    CsvExWrapper::Clear();
    m_skillDataCSV.Clear();
}

// Reads one record per data id, which is the id that a skill's level slots refer to. The three
// factor lists hold one number per level, separated by '|'.
void CsvSkillDataCfg::_Load() {
    for (int32_t row = 0; row < m_csv.GetRows(); ++row) {
        auto data = std::make_shared<SkillDataCsvInfo>();
        data->Id = m_csv.GetIntData(row, 0);
        data->LogicId = m_csv.GetIntData(row, 3);
        data->CdTime = m_csv.GetIntData(row, 4);
        data->ChargeTime = m_csv.GetIntData(row, 5);
        data->ChannelTime = m_csv.GetIntData(row, 6);
        data->IsNormalAttack = m_csv.GetBoolData(row, 7);
        data->DamageFactor = m_csv.GetIntData(row, 8);
        data->SkillLvDamageFactorList = m_csv.GetIntArrayData(row, 9, '|');
        data->SkillLvCureFactorList = m_csv.GetIntArrayData(row, 10, '|');
        data->SkillLvCureIntervalFactorList = m_csv.GetIntArrayData(row, 11, '|');
        // The six parameter values stand in every second column from 13 to 23. The columns between
        // them hold labels, which are not read.
        data->ParamValue1 = m_csv.GetIntData(row, 13);
        data->ParamValue2 = m_csv.GetIntData(row, 15);
        data->ParamValue3 = m_csv.GetIntData(row, 17);
        data->ParamValue4 = m_csv.GetIntData(row, 19);
        data->ParamValue5 = m_csv.GetIntData(row, 21);
        data->ParamValue6 = m_csv.GetIntData(row, 23);
        // Copies the six values into a list for access by index, so it must come after they are
        // read. Later changes to a `ParamValue` field do not reach the list.
        data->Param = {data->ParamValue1, data->ParamValue2, data->ParamValue3,
                       data->ParamValue4, data->ParamValue5, data->ParamValue6};
        const auto key = data->Id;
        m_skillDataCSV.Set(key, std::move(data));
    }
}

// Writes the fields in the column order that `_Load` reads.
void CsvSkillDataCfg::_Save() {
    CsvExWrapper::_Save();
    using namespace write_cells;
    // The fixed texts fill the label columns 12, 14, 16, 18, 20 and 22, which keeps each parameter
    // value in the column where `_Load` looks for it. Leaving one out would shift all cells after
    // it. The parameters come from the `ParamValue` fields, so a change made only to `Param` is
    // not saved.
    for (const auto& [id, d] : m_skillDataCSV)
        AppendRow(m_csv, {Int(d->Id),
                          d->Name,
                          d->Desc,
                          Int(d->LogicId),
                          Int(d->CdTime),
                          Int(d->ChargeTime),
                          Int(d->ChannelTime),
                          Flag(d->IsNormalAttack),
                          Int(d->DamageFactor),
                          Ints(d->SkillLvDamageFactorList, "|"),
                          Ints(d->SkillLvCureFactorList, "|"),
                          Ints(d->SkillLvCureIntervalFactorList, "|"),
                          "生效buff1",
                          Int(d->ParamValue1),
                          "生效buff2",
                          Int(d->ParamValue2),
                          "生效buff3",
                          Int(d->ParamValue3),
                          "生效buff4",
                          Int(d->ParamValue4),
                          "释放开始",
                          Int(d->ParamValue5),
                          "释放开始",
                          Int(d->ParamValue6)});
}

// The -1 for an unknown id keeps it apart from a record whose cooldown is 0, so callers must test
// for it before using the result as a time.
int32_t CsvSkillDataCfg::GetSkillCoolTime(int32_t dataId) const {
    const SkillDataCsvInfo* data = GetSkillData(dataId);
    return data ? data->CdTime : -1;
}

// The list and the index are emptied together, since the index holds bare pointers to records that
// the list owns. If the list alone were cleared, lookups could return pointers to freed records.
// If neither were, a second load would append its rows after the old ones.
void CsvStdImpactCfg::Clear() {
    CsvExWrapper::Clear();
    m_skillBuffCSV.clear();
    m_firstOfId.Clear();
}

// Keeps each row in a list in sheet order and notes the first row of each id in an index. Repeats
// are accepted without a report.
void CsvStdImpactCfg::_Load() {
    for (int32_t row = 0; row < m_csv.GetRows(); ++row) {
        auto impact = std::make_shared<CImpactBuffCsvInfo>();
        impact->Id = m_csv.GetIntData(row, 0);
        impact->LogicId = m_csv.GetIntData(row, 2);
        impact->IsCont = m_csv.GetBoolData(row, 5);
        impact->IsInterval = m_csv.GetBoolData(row, 6);
        impact->KindId = m_csv.GetIntData(row, 7);
        impact->EffectId = m_csv.GetIntData(row, 8);
        impact->EffectTime = m_csv.GetIntData(row, 9);
        impact->EffectBind = static_cast<SBindPont::eBindType>(m_csv.GetIntData(row, 10));
        impact->IsLoop = m_csv.GetBoolData(row, 11);
        impact->Stand = m_csv.GetIntData(row, 12);
        impact->ContinuanceTime = m_csv.GetIntData(row, 13);
        impact->Interval = m_csv.GetIntData(row, 14);
        impact->SkillLvValue = m_csv.GetIntArrayData(row, 15, '|');
        impact->ParamValue1 = m_csv.GetIntData(row, 17);
        impact->ParamValue2 = m_csv.GetIntData(row, 19);
        impact->ParamValue3 = m_csv.GetIntData(row, 21);
        impact->ParamValue4 = m_csv.GetIntData(row, 23);
        impact->ParamValue5 = m_csv.GetIntData(row, 25);
        // Gathers the five values just read, so that `_params[0]` is `ParamValue1` and
        // `_params[4]` is `ParamValue5`.
        impact->_params = {impact->ParamValue1, impact->ParamValue2, impact->ParamValue3, impact->ParamValue4,
                           impact->ParamValue5};
        // `TryAdd` leaves an id that is already present alone, so the first row wins. This must
        // come before the move below, which leaves `impact` null. The stored pointer stays good
        // when the list grows, because the vector moves the shared_ptrs and not the records they
        // point to.
        m_firstOfId.TryAdd(impact->Id, impact.get());
        m_skillBuffCSV.push_back(std::move(impact));
    }
}

// Walks the list and not the index, so rows with a repeated id are written too, in their loaded
// order. The values come from the `ParamValue` fields; `_params` is not consulted.
void CsvStdImpactCfg::_Save() {
    CsvExWrapper::_Save();
    using namespace write_cells;
    for (const auto& i : m_skillBuffCSV)
        AppendRow(m_csv, {Int(i->Id),
                          i->Name,
                          Int(i->LogicId),
                          i->LogicIdDesc,
                          i->Icon,
                          Flag(i->IsCont),
                          Flag(i->IsInterval),
                          Int(i->KindId),
                          Int(i->EffectId),
                          Int(i->EffectTime),
                          Int(static_cast<int32_t>(i->EffectBind)),
                          Flag(i->IsLoop),
                          Int(i->Stand),
                          Int(i->ContinuanceTime),
                          Int(i->Interval),
                          Ints(i->SkillLvValue, "|"),
                          i->ParamDesc1,
                          Int(i->ParamValue1),
                          i->ParamDesc2,
                          Int(i->ParamValue2),
                          i->ParamDesc3,
                          Int(i->ParamValue3),
                          i->ParamDesc4,
                          Int(i->ParamValue4),
                          i->ParamDesc5,
                          Int(i->ParamValue5),
                          i->Desc});
}

// The second argument has no influence on the result. An unknown id gives null.
const CImpactBuffCsvInfo* CsvStdImpactCfg::GetImpactInfo(int32_t id, int32_t /*unused*/) const {
    return m_firstOfId.Get(id, nullptr);
}

// Needed before a reload: `_Load` skips ids it already holds, so with the old records in place it
// would report those rows as repeated and keep the old values.
void CsvAttrSkillCfg::Clear() {
    CsvExWrapper::Clear();
    m_fileInfoCSV.Clear();
}

void CsvAttrSkillCfg::_Load() {
    for (int32_t row = 0; row < m_csv.GetRows(); ++row) {
        auto skill = std::make_shared<AttrSkillCsvInfo>();
        skill->SkillId = m_csv.GetIntData(row, 0);
        // Tested as soon as the id is known, so the first row of an id stays and later ones are
        // reported and dropped. The load then goes on with the next row.
        if (m_fileInfoCSV.Contains(skill->SkillId)) {
            ReportRepeatedKey("CsvAttrSkillCfg", row, skill->SkillId);
            continue;
        }
        skill->Prop = m_csv.GetIntData(row, 1);
        skill->Type = static_cast<AttrEffectType>(m_csv.GetIntData(row, 2));
        skill->Value = m_csv.GetIntArrayData(row, 3, '|');
        const auto key = skill->SkillId;
        m_fileInfoCSV.Set(key, std::move(skill));
    }
}

// Reads pairs of key and factor.
void CsvFactorCfg::_Load() {
    for (int32_t row = 0; row < m_csv.GetRows(); ++row) {
        const int32_t key = m_csv.GetIntData(row, 0);
        // A failed `TryAdd` means that the key is already present. The rows read so far stay in
        // use, but none after the repeat is loaded: with keys 1, 2, 2, 3 the table holds 1 and 2,
        // and `GetData(3)` gives 0.
        if (!m_dicData.TryAdd(key, m_csv.GetFloatData(row, 1))) {
            console::LogError("CsvFactorCfg表中有重复字段:" + std::to_string(key));
            return;
        }
    }
}

// As with the attribute skills, old records left in place would make a reload treat their ids as
// repeats.
void CsvAnimatorParaCfg::Clear() {
    CsvExWrapper::Clear();
    m_CSV.Clear();
}

// Reads one record per animation id; a repeated id is reported and its row skipped, so the first
// stays.
void CsvAnimatorParaCfg::_Load() {
    for (int32_t row = 0; row < m_csv.GetRows(); ++row) {
        auto para = std::make_shared<AnimatorParaCSV>();
        para->AnimaId = m_csv.GetUIntData(row, 0);
        if (m_CSV.Contains(para->AnimaId)) {
            ReportRepeatedKey("CsvAnimatorParaCfg", row, para->AnimaId);
            continue;
        }
        para->ParaName = m_csv.GetData(row, 1);
        para->ParaType = m_csv.GetIntData(row, 2);
        // Read as a number, so that any value other than 0 counts as true.
        para->CanInterrupt = m_csv.GetIntData(row, 3) != 0;
        // One cell holds several state names separated by ';'.
        para->StateNames = Split(m_csv.GetData(row, 4), ';');
        para->StateNamesType = m_csv.GetIntData(row, 5);
        const auto key = para->AnimaId;
        m_CSV.Set(key, std::move(para));
    }
}

}  // namespace kavo::KavoGame
