#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/logic/vector2d.h"
#include "fight/config/tables/csv_table.h"

/// The cut-scenes: each timeline with its bound objects, its subtitles and its events. A record spans several rows.
namespace kavo::KavoGame {

enum class eTimelineCsv : int32_t {
    Index,
    TimelineResId,
    StartTime,
    Duration,
    Layer,
    EnterBlackMask,
    EnterHideHead,
    BGMParam,
    BindResId,
    BindingTrack,
    ParentPath,
    BornPos,
    EndChatIndex,
    FreshMonster,
};

struct TLBindData {
    int32_t BindResId = 0;
    std::string BindingTrack;
    std::string ParentPath;
};

struct TimelineCsvData {
    int32_t Index = 0;
    int32_t TimelineResId = 0;
    /// Frames at 60 a second, as is `Duration`.
    int32_t StartTime = 0;
    int32_t Duration = 0;
    int32_t Layer = 0;
    bool EnterBlackMask = false;
    bool EnterHideHead = false;
    std::string BGMParam;
    std::vector<TLBindData> BindList;
    /// In logic units.
    Vector2d BornPos;
    int32_t EndChatIndex = 0;
    int32_t FreshMonster = 0;
};

/// A row with an id starts a timeline; the rows marked -1 after it bind objects into it.
class CsvTimelineCfg final : public CsvTable<CsvTimelineCfg> {
public:
    void _Load() override;
    const TimelineCsvData* GetData(int32_t id) const { return FindRecord(m_dicData, id); }
    /// The first record of an id stays.
    void SaveCsvData(std::shared_ptr<TimelineCsvData> record);

    CsvIndex<int32_t, TimelineCsvData> m_dicData;
};

enum class eTLSubtitleCsv : int32_t { TimelineID, Index, FrameRegion, Subtitle, Voice, TextID };

struct SubtitleTimeRegion {
    SubtitleTimeRegion() = default;
    SubtitleTimeRegion(int32_t startFrame, int32_t endFrame) : StartFrame(startFrame), EndFrame(endFrame) {}

    int32_t StartFrame = 0;
    int32_t EndFrame = 0;
};

struct TLSubtitleData {
    int32_t TimelineID = 0;
    int32_t Index = 0;
    SubtitleTimeRegion FrameRegion;
    std::string Subtitle;
    int32_t Voice = 0;
    int32_t TextID = 0;
};

struct TimelineSubtitleList {
    void AddTLSubtitleData(TLSubtitleData data) { EventList.push_back(std::move(data)); }
    /// Null at or beyond the count.
    const TLSubtitleData* GetTLSubtitleData(int32_t i) const {
        return i >= 0 && static_cast<size_t>(i) < EventList.size() ? &EventList[static_cast<size_t>(i)] : nullptr;
    }

    int32_t Index = 0;
    std::vector<TLSubtitleData> EventList;
};

/// Consecutive rows of one timeline form its list; a later run of a timeline already stored is dropped.
class CsvTimelineSubtitleCfg final : public CsvTable<CsvTimelineSubtitleCfg> {
public:
    void _Load() override;
    const TimelineSubtitleList* GetData(int32_t id) const { return FindRecord(m_dicData, id); }
    void AddData(std::shared_ptr<TimelineSubtitleList> list);

    CsvIndex<int32_t, TimelineSubtitleList> m_dicData;
};

enum class eTLEventCsv : int32_t { Index, EventId, Duration, EventParams, WorldPosIndex };

struct TLEventData {
    int32_t timelineId = 0;
    int32_t eventId = 0;
    /// Frames at 60 a second.
    int32_t Duration = 0;
    std::string EventParams;
    int32_t WorldPosIndex = 0;
};

struct TimelineEventData {
    void AddTLEventData(TLEventData data) { EventList.push_back(std::move(data)); }
    const TLEventData* GetTLEventData(int32_t i) const {
        return i >= 0 && static_cast<size_t>(i) < EventList.size() ? &EventList[static_cast<size_t>(i)] : nullptr;
    }

    int32_t Index = 0;
    std::vector<TLEventData> EventList;
};

class CsvTimelineEventCfg final : public CsvTable<CsvTimelineEventCfg> {
public:
    void _Load() override;
    const TimelineEventData* GetData(int32_t id) const { return FindRecord(m_dicData, id); }
    void AddData(std::shared_ptr<TimelineEventData> data);

    CsvIndex<int32_t, TimelineEventData> m_dicData;
};

}  // namespace kavo::KavoGame
