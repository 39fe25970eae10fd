#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "fight/config/tables/csv_table.h"
#include "fight/config/tables/skill_tables.h"

/// What the presentation shows: skill presentations and their steps, effects, sounds, pictures and sprite clips.
namespace kavo::KavoGame {

enum class eSkillShowType : int32_t { SingleBullet = 1, MultiBullet = 2, Area = 3, Curve = 6 };
enum class eSkillShowCsv : int32_t { skillID, skillName, showType, lifeTime };

struct SkillShowCsvData {
    std::shared_ptr<SkillShowCsvData> Clone() const { return std::make_shared<SkillShowCsvData>(*this); }

    int32_t skillID = 0;
    std::string skillName;
    eSkillShowType showType = eSkillShowType::SingleBullet;
    int32_t lifeTime = 0;
};

/// The first of a repeated skill id stays.
class CsvSkillShowCfg final : public CsvTable<CsvSkillShowCfg> {
public:
    void _Load() override;
    /// In ascending skill id.
    void _Save() override;
    const SkillShowCsvData* GetData(int32_t skillId) const { return FindRecord(m_dicData, skillId); }

    CsvIndex<int32_t, SkillShowCsvData> m_dicData;
};

enum class eSkillShowStepCsv : int32_t {
    skillID,
    Name,
    skillName,
    step,
    animId,
    effectId,
    bindPoint,
    startTime,
    endTime,
    flySpeed,
    angle,
    server_needFly,
    stayTime,
    curveVal,
    hookStartPoint,
    effectIdOnMetal,
};

struct SkillShowStepCsvData {
    std::shared_ptr<SkillShowStepCsvData> Clone() const { return std::make_shared<SkillShowStepCsvData>(*this); }

    int32_t skillID = 0;
    std::string name;
    std::string skillName;
    /// 1 caster, 2 hit, 3 flight, 4 flight hit.
    int32_t step = 0;
    std::string animId;
    int32_t effectId = 0;
    /// Not filled by the table.
    std::shared_ptr<OrderedMap<int32_t, int32_t>> effectDic;
    SBindPont::eBindType bindPoint = SBindPont::eBindType::Attack;
    int32_t startTime = 0;
    int32_t endTime = 0;
    int32_t flySpeed = 0;
    std::string angle;
    Vector3 vAngle{};
    bool server_needFly = false;
    int32_t stayTime = 0;
    float curveVal = 0;
    bool mustPlayAni = false;
    int32_t effectIdOnMetal = 0;
};

/// Every step in row order. Searches find a skill's steps through an index of their positions.
class CsvSkillShowStepCfg final : public CsvTable<CsvSkillShowStepCfg> {
public:
    using Steps = std::vector<const SkillShowStepCsvData*>;

    void _Load() override;
    void _Save() override;
    /// The skill's steps in row order, in a list that the next call overwrites.
    const Steps& GetStep(int32_t skillId);
    const SkillShowStepCsvData* GetCasterData(int32_t skillId, int32_t skin = 0) const;
    const SkillShowStepCsvData* GetHitData(int32_t skillId, int32_t skin = 0) const;
    const SkillShowStepCsvData* GetFlyHitData(int32_t skillId, int32_t skin = 0) const;
    /// Empties the list and fills it with the skill's flight steps.
    void GetFlyData(Steps& list, int32_t skillId, int32_t skin = 0) const;
    /// Appends the effect ids above 0 of the skill's steps, repeats kept.
    std::vector<int32_t>& GetEffectResBySkillId(std::vector<int32_t>& list, int32_t skillId, int32_t skin = 0) const;

    std::vector<std::shared_ptr<SkillShowStepCsvData>> m_dicData;
    Steps temp_list;

private:
    /// Where a skill's steps stand in `m_bySkill`.
    struct Span {
        uint32_t m_begin = 0;
        uint32_t m_count = 0;
    };

    const SkillShowStepCsvData* FirstOfKind(int32_t skillId, int32_t step) const;
    std::span<const SkillShowStepCsvData* const> StepsOf(int32_t skillId) const;

    /// The steps grouped by skill, each group in row order, so that a search does not walk every step.
    Steps m_bySkill;
    OrderedMap<int32_t, Span> m_stepsOfSkill;
};

enum class eEffectCsv : int32_t { Id, resId, resName, liveTime, soundId, shakeCamera, remark };

struct EffectCsvData {
    std::shared_ptr<EffectCsvData> Clone() const { return std::make_shared<EffectCsvData>(*this); }

    int32_t Id = 0;
    /// 0: no effect is made.
    int32_t resId = 0;
    std::string resName;
    /// 0: the effect stays until removed.
    float lifeTime = 0;
    int32_t soundId = 0;
    int32_t shakeCamera = 0;
    std::string remark;
};

/// A repeated id is dropped without a word.
class CsvEffectCfg final : public CsvTable<CsvEffectCfg> {
public:
    void _Load() override;
    void _Save() override;
    const EffectCsvData* GetData(int32_t id) const { return FindRecord(m_dicData, id); }

    CsvIndex<int32_t, EffectCsvData> m_dicData;
};

/// The kinds of sound whose volume is set together.
enum class SoundType : int32_t { None = 1, eUI = 2, eBG = 3, eSceneEffect = 4, eSpeak = 5, eMax = 6 };
enum class eSoundCsv : int32_t { csvId, type, ResourceID, Loop, describe };

struct SoundCsvData {
    std::shared_ptr<SoundCsvData> Clone() const { return std::make_shared<SoundCsvData>(*this); }

    int32_t csvId = 0;
    /// A `SoundType`.
    int32_t type = 0;
    int32_t ResourceID = 0;
    bool Loop = false;
    std::string describe;
};

class CsvSoundCfg final : public CsvTable<CsvSoundCfg> {
public:
    void _Load() override;
    void _Save() override;
    const SoundCsvData* GetData(int32_t id) const { return FindRecord(m_dicData, id); }

    CsvIndex<int32_t, SoundCsvData> m_dicData;
};

enum class eTextureCsv : int32_t { Index, AtlasName, SpriteName };

struct TextureCsvData {
    int32_t Index = 0;
    std::string AtlasName;
    std::string SpriteName;
};

/// The load stops at the first repeated id.
class CsvTextureCfg final : public CsvTable<CsvTextureCfg> {
public:
    void _Load() override;
    const TextureCsvData* GetData(int32_t id) const { return FindRecord(m_dicData, id); }

    CsvIndex<int32_t, TextureCsvData> m_dicData;
};

struct SpriteAnimationCsv {
    int32_t animationID = 0;
    std::string name;
    bool loop = false;
};

class CsvSpriteAnimation final : public CsvTable<CsvSpriteAnimation> {
public:
    void _Load() override;
    const SpriteAnimationCsv* GetAnimationCsvById(int32_t animId) const { return FindRecord(_dict, animId); }

    CsvIndex<int32_t, SpriteAnimationCsv> _dict;
};

}  // namespace kavo::KavoGame
