#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "fight/config/tables/csv_table.h"

/// The tutorial's guide views and forced skill guides, the fight's dialogue lines and the difficulty scaling of the
/// outdoor battles.
namespace kavo::KavoGame {

enum class eGuideCsv : int32_t { Index, DestroyTime };

struct GuideCsvData {
    /// The resource id of the guide view.
    int32_t Index = 0;
    int32_t DestroyTime = 0;
};

class CsvGuideCfg final : public CsvTable<CsvGuideCfg> {
public:
    void _Load() override;
    const GuideCsvData* GetData(int32_t id) const { return FindRecord(m_dicData, id); }
    /// The first record of an id stays.
    void SaveCsvData(std::shared_ptr<GuideCsvData> record);

    CsvIndex<int32_t, GuideCsvData> m_dicData;
};

enum class eSkillGuideCsv : int32_t { MapId, HeroType, Times, StopAll, GuideText, TextID };

struct SkillGuideSingleData {
    int32_t HeroType = 0;
    /// The how-many-th readiness of the skill on the map, from 1.
    int32_t Times = 0;
    bool StopAll = false;
    std::string GuideText;
    int32_t TextID = 0;
};

struct SkillGuideCsvData {
    /// The first entry of the hero type and count; null when none.
    const SkillGuideSingleData* GetSingleData(int32_t heroType, int32_t times) const;

    /// Not filled by the table.
    std::optional<std::string> MapId;
    std::vector<SkillGuideSingleData> GuideDataList;
};

class CsvSkillGuideCfg final : public CsvTable<CsvSkillGuideCfg> {
public:
    void _Load() override;
    const SkillGuideCsvData* GetData(int32_t mapId) const { return FindRecord(m_dicData, mapId); }

    CsvIndex<int32_t, SkillGuideCsvData> m_dicData;
};

enum class eChatCsv : int32_t {
    Index,
    NamePosX,
    NamePosY,
    NameStr,
    NameStrIndex,
    ChatPosX,
    ChatPosY,
    ChatStr,
    ChatStrIndex,
    SoundId,
    CharacterPosX,
    CharacterPosY,
    AriseDir,
    CharacterRes,
    PlaySpeed,
};

struct ChatCsvData {
    int32_t Index = 0;
    int32_t NamePosX = 0;
    int32_t NamePosY = 0;
    std::string NameStr;
    int32_t NameStrIndex = 0;
    int32_t ChatPosX = 0;
    int32_t ChatPosY = 0;
    std::string ChatStr;
    int32_t ChatStrIndex = 0;
    int32_t SoundId = 0;
    int32_t CharacterPosX = 0;
    int32_t CharacterPosY = 0;
    int32_t AriseDir = 0;
    int32_t CharacterRes = 0;
    /// Milliseconds per character; below 1 the panel types at 100.
    int32_t PlaySpeed = 0;
};

/// The load stops at the first repeated id.
class CsvChatCfg final : public CsvTable<CsvChatCfg> {
public:
    void _Load() override;
    const ChatCsvData* GetData(int32_t id) const { return FindRecord(m_dicData, id); }

    CsvIndex<int32_t, ChatCsvData> m_dicData;
};

/// Multipliers of a monster's table values.
struct PassLevel {
    float MaxHp = 0;
    float Attack = 0;
    float Deffence = 0;
};

struct PassLevelData {
    int32_t Index = 0;
    /// By difficulty, 1 to 10.
    OrderedMap<int32_t, PassLevel> dicPassLevel;
};

/// The load stops at the first repeated id.
class CsvPassLevelCfg final : public CsvTable<CsvPassLevelCfg> {
public:
    void _Load() override;
    const PassLevelData* GetData(int32_t id) const { return FindRecord(m_dicData, id); }

    CsvIndex<int32_t, PassLevelData> m_dicData;
};

}  // namespace kavo::KavoGame
