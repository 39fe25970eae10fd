/*
 * Loads and saves the tables behind skill visuals: show settings, show steps, effects, sounds,
 * textures and sprite animations. Most are a plain index by id. The step table is different: it
 * keeps its rows in sheet order for saving and builds a second view, sorted by skill, in which
 * each skill owns one unbroken range. The step queries go through that range, so they depend on
 * the load having finished building it. The saves write columns in the positions the loaders read,
 * including text columns the loaders pass over.
 */
#include "fight/config/tables/show_tables.h"

#include <algorithm>

#include "base/console.h"
#include "base/logic/custom_math.h"

namespace kavo::KavoGame {

void CsvSkillShowCfg::_Load() {
    for (int32_t row = 0; row < m_csv.GetRows(); ++row) {
        auto show = std::make_shared<SkillShowCsvData>();
        show->skillID = m_csv.GetIntData(row, 0);
        if (m_dicData.Contains(show->skillID)) {
            console::LogError("CsvSkillShowCfg表中有重复id:" + std::to_string(show->skillID));
            // Skips just this row, so the first record of the id stays and later rows still load.
            continue;
        }
        show->showType = static_cast<eSkillShowType>(m_csv.GetIntData(row, 2));
        show->lifeTime = m_csv.GetIntData(row, 3);
        const auto key = show->skillID;
        m_dicData.Set(key, std::move(show));
    }
}

void CsvSkillShowCfg::_Save() {
    CsvExWrapper::_Save();
    // Sorting a copy of the keys gives rows in ascending id whatever order the index holds them
    // in.
    std::vector<int32_t> ids = m_dicData.Keys();
    std::stable_sort(ids.begin(), ids.end());
    using namespace write_cells;
    for (const int32_t id : ids) {
        const SkillShowCsvData& s = *m_dicData.At(id);
        AppendRow(m_csv, {Int(s.skillID), s.skillName, Int(static_cast<int32_t>(s.showType)), Int(s.lifeTime)});
    }
}

// Reads the rows, then rebuilds the grouping from the whole of m_dicData. The grouping holds plain
// pointers to records that m_dicData owns, so code that removes or adds records has to rebuild it
// too.
void CsvSkillShowStepCfg::_Load() {
    for (int32_t row = 0; row < m_csv.GetRows(); ++row) {
        auto step = std::make_shared<SkillShowStepCsvData>();
        step->skillID = m_csv.GetIntData(row, 0);
        step->step = m_csv.GetIntData(row, 3);
        step->animId = m_csv.GetData(row, 4);
        step->effectId = m_csv.GetIntData(row, 5);
        step->bindPoint = static_cast<SBindPont::eBindType>(m_csv.GetIntData(row, 6));
        step->startTime = m_csv.GetIntData(row, 7);
        step->endTime = m_csv.GetIntData(row, 8);
        step->flySpeed = m_csv.GetIntData(row, 9);
        step->angle = m_csv.GetData(row, 10);
        // Column 10 is read twice, as raw text and as a vector. The save writes the vector, so a
        // change made to the text alone does not reach the file.
        step->vAngle = strict_cells::Vector3Cell(m_csv, "CsvSkillShowStepCfg", row, 10, '_');
        step->server_needFly = m_csv.GetIntData(row, 11) == 1;
        step->stayTime = m_csv.GetIntData(row, 12);
        step->curveVal = m_csv.GetFloatData(row, 13);
        step->mustPlayAni = m_csv.GetBoolData(row, 14);
        step->effectIdOnMetal = m_csv.GetIntData(row, 15);
        m_dicData.push_back(std::move(step));
    }
    m_bySkill.clear();
    for (const auto& step : m_dicData)
        m_bySkill.push_back(step.get());
    // The sort has to be stable: steps of a skill keep their row order, which decides the one
    // FirstOfKind returns.
    std::stable_sort(m_bySkill.begin(), m_bySkill.end(),
                     [](const auto* a, const auto* b) { return a->skillID < b->skillID; });
    m_stepsOfSkill.Clear();
    // A count of 0 marks a skill seen for the first time, and its index becomes the start of the
    // range. Sorted skills 5, 7, 7 give skill 5 start 0 and count 1, and skill 7 start 1 and count
    // 2. This works only because equal skills are adjacent after the sort.
    for (uint32_t i = 0; i < m_bySkill.size(); ++i) {
        Span& span = m_stepsOfSkill[m_bySkill[i]->skillID];
        span.m_begin = span.m_count == 0 ? i : span.m_begin;
        ++span.m_count;
    }
}

// An unknown skill gives an empty range, so the callers' loops simply do not run. The range views
// m_bySkill and is invalid once that is rebuilt.
std::span<const SkillShowStepCsvData* const> CsvSkillShowStepCfg::StepsOf(int32_t skillId) const {
    const Span* span = m_stepsOfSkill.Find(skillId);
    if (!span)
        return {};
    return {m_bySkill.data() + span->m_begin, span->m_count};
}

void CsvSkillShowStepCfg::_Save() {
    CsvExWrapper::_Save();
    using namespace write_cells;
    // Rows go out in the order they were loaded, not grouped by skill.
    for (const auto& s : m_dicData)
        AppendRow(m_csv, {Int(s->skillID), s->name, s->skillName, Int(s->step), s->animId, Int(s->effectId),
                          Int(static_cast<int32_t>(s->bindPoint)), Int(s->startTime), Int(s->endTime), Int(s->flySpeed),
                          CustomMath::Vectro3ToStr(s->vAngle), Flag(s->server_needFly), Int(s->stayTime),
                          Float(s->curveVal), Flag(s->mustPlayAni), Int(s->effectIdOnMetal)});
}

// The result is a list shared by the whole table. The next call overwrites it, even for another
// skill, so a caller that needs it longer must copy it.
const CsvSkillShowStepCfg::Steps& CsvSkillShowStepCfg::GetStep(int32_t skillId) {
    temp_list.clear();
    // One by one: a skill has a few steps, fewer than a block copy is worth calling for.
    for (const SkillShowStepCsvData* step : StepsOf(skillId))
        temp_list.push_back(step);
    return temp_list;
}

// The step column acts as a kind here: 1 for the caster, 2 for the hit, 3 for flight and 4 for the
// flight hit. The earliest row of the kind wins, and null means the skill has none.
const SkillShowStepCsvData* CsvSkillShowStepCfg::FirstOfKind(int32_t skillId, int32_t step) const {
    for (const SkillShowStepCsvData* candidate : StepsOf(skillId))
        if (candidate->step == step)
            return candidate;
    return nullptr;
}

const SkillShowStepCsvData* CsvSkillShowStepCfg::GetCasterData(int32_t skillId, int32_t /*skin*/) const {
    return FirstOfKind(skillId, 1);
}

const SkillShowStepCsvData* CsvSkillShowStepCfg::GetHitData(int32_t skillId, int32_t /*skin*/) const {
    return FirstOfKind(skillId, 2);
}

const SkillShowStepCsvData* CsvSkillShowStepCfg::GetFlyHitData(int32_t skillId, int32_t /*skin*/) const {
    return FirstOfKind(skillId, 4);
}

// Flight is the one kind returned in full, since a skill may have several such steps. The caller's
// list is emptied first, so it can be reused between calls.
void CsvSkillShowStepCfg::GetFlyData(Steps& list, int32_t skillId, int32_t /*skin*/) const {
    list.clear();
    for (const SkillShowStepCsvData* step : StepsOf(skillId))
        if (step->step == 3)
            list.push_back(step);
}

std::vector<int32_t>& CsvSkillShowStepCfg::GetEffectResBySkillId(std::vector<int32_t>& list, int32_t skillId,
                                                                 int32_t /*skin*/) const {
    // Adds to whatever the list already holds, so effects of several skills can be gathered by
    // repeated calls. Ids of 0 or below are left out, and an effect used by two steps appears
    // twice.
    for (const SkillShowStepCsvData* step : StepsOf(skillId))
        if (step->effectId > 0)
            list.push_back(step->effectId);
    return list;
}

void CsvEffectCfg::_Load() {
    for (int32_t row = 0; row < m_csv.GetRows(); ++row) {
        auto effect = std::make_shared<EffectCsvData>();
        effect->Id = m_csv.GetIntData(row, 0);
        effect->resId = m_csv.GetIntData(row, 1);
        effect->resName = m_csv.GetData(row, 2);
        effect->lifeTime = m_csv.GetFloatData(row, 3);
        effect->soundId = m_csv.GetIntData(row, 4);
        effect->shakeCamera = m_csv.GetIntData(row, 5);
        const auto key = effect->Id;
        // This loader makes no check of its own for a repeated id and logs nothing about one; the
        // outcome is left to TryAdd.
        m_dicData.TryAdd(key, std::move(effect));
    }
}

void CsvEffectCfg::_Save() {
    CsvExWrapper::_Save();
    using namespace write_cells;
    // Rows follow the iteration order of the index; no sort by id is made here.
    for (const auto& [id, e] : m_dicData)
        AppendRow(m_csv, {Int(e->Id), Int(e->resId), e->resName, Float(e->lifeTime), Int(e->soundId),
                          Int(e->shakeCamera), e->remark});
}

void CsvSoundCfg::_Load() {
    for (int32_t row = 0; row < m_csv.GetRows(); ++row) {
        auto sound = std::make_shared<SoundCsvData>();
        sound->csvId = m_csv.GetIntData(row, 0);
        // A repeated id is logged and its row ignored, so the first sound stays.
        if (m_dicData.Contains(sound->csvId)) {
            console::LogError("重复ID：" + std::to_string(sound->csvId));
            continue;
        }
        sound->type = m_csv.GetIntData(row, 1);
        sound->ResourceID = m_csv.GetIntData(row, 2);
        sound->Loop = m_csv.GetBoolData(row, 3);
        const auto key = sound->csvId;
        m_dicData.Set(key, std::move(sound));
    }
}

void CsvSoundCfg::_Save() {
    CsvExWrapper::_Save();
    using namespace write_cells;
    for (const auto& [id, s] : m_dicData)
        AppendRow(m_csv, {Int(s->csvId), Int(s->type), Int(s->ResourceID), Flag(s->Loop), s->describe});
}

void CsvTextureCfg::_Load() {
    for (int32_t row = 0; row < m_csv.GetRows(); ++row) {
        auto texture = std::make_shared<TextureCsvData>();
        texture->Index = m_csv.GetIntData(row, 0);
        if (m_dicData.Contains(texture->Index)) {
            console::LogError("CsvTextureCfg表中有重复字段:" + std::to_string(texture->Index));
            // Gives up on the rest of the sheet at the first repeated index; textures from earlier
            // rows stay usable, those below are not loaded.
            return;
        }
        texture->AtlasName = m_csv.GetData(row, 1);
        texture->SpriteName = m_csv.GetData(row, 2);
        const auto key = texture->Index;
        m_dicData.Set(key, std::move(texture));
    }
}

void CsvSpriteAnimation::_Load() {
    for (int32_t row = 0; row < m_csv.GetRows(); ++row) {
        auto animation = std::make_shared<SpriteAnimationCsv>();
        animation->animationID = m_csv.GetIntData(row, 0);
        // Unlike the texture table, a repeat costs only its own row, and the rows after it still
        // load.
        if (_dict.Contains(animation->animationID)) {
            ReportRepeatedKey("Sprite动作表", row, animation->animationID);
            continue;
        }
        animation->name = m_csv.GetData(row, 1);
        animation->loop = m_csv.GetBoolData(row, 2);
        const auto key = animation->animationID;
        _dict.Set(key, std::move(animation));
    }
}

}  // namespace kavo::KavoGame
