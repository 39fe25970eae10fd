/*
 * Builds records that span several csv rows by keeping one open record while walking the table.
 * When a row begins another timeline, the open record is handed to the table's add method and a
 * new one is started; a last call after the loop stores the final one. The add methods ignore a
 * null pointer, which covers the first row and an empty table, and they keep the earlier record
 * when an id repeats. The order of the rows therefore decides what belongs together.
 */
#include "fight/config/tables/timeline_tables.h"

#include "base/console.h"
#include "base/logic/fixed_math.h"
#include "base/text.h"

namespace kavo::KavoGame {
namespace {

// In the id column this marks a row that continues the open timeline.
constexpr int32_t kBindingRow = -1;
// Stands for "no row read yet" in the subtitle and event loads.
constexpr int32_t kNoTimeline = -1;

}  // namespace

// Rows with ids 5, -1, -1, 7 give timeline 5 two bindings and timeline 7 none.
void CsvTimelineCfg::_Load() {
    std::shared_ptr<TimelineCsvData> current;
    for (int32_t row = 0; row < m_csv.GetRows(); ++row) {
        const int32_t id = m_csv.GetIntData(row, 0);
        if (id != kBindingRow) {
            // The move leaves `current` null, and it is refilled at once. On the first id row
            // there is nothing open, and `SaveCsvData` returns without storing.
            SaveCsvData(std::move(current));
            current = std::make_shared<TimelineCsvData>();
            current->Index = id;
            current->TimelineResId = m_csv.GetIntData(row, 1);
            current->StartTime = m_csv.GetIntData(row, 2);
            current->Duration = m_csv.GetIntData(row, 3);
            current->Layer = m_csv.GetIntData(row, 4);
            current->EnterBlackMask = m_csv.GetBoolData(row, 5);
            current->EnterHideHead = m_csv.GetBoolData(row, 6);
            current->BGMParam = m_csv.GetData(row, 7);
            // Columns 8 to 11 are passed over here because they are read from the binding rows.
            current->EndChatIndex = m_csv.GetIntData(row, 12);
            current->FreshMonster = m_csv.GetIntData(row, 13);
            continue;
        }
        // A binding row ahead of the first id row has no timeline to join, so it is logged and
        // skipped.
        if (!current) {
            console::LogError("策划注意**************************加载TimelineCSV错误  当前行:" + std::to_string(row) +
                              "不属于任何一个timeline的index");
            continue;
        }
        const std::string born = m_csv.GetData(row, 11);
        const std::vector<std::string> pieces = Split(born, ';');
        // The position belongs to the timeline and not to the binding, so each binding row sets it
        // anew: the last one wins, and an empty cell puts it back to the default. A malformed cell
        // leaves the earlier value.
        if (born.empty()) {
            current->BornPos = {};
        } else if (pieces.size() == 2) {
            const auto logic = [](const std::string& piece) {
                // World units are doubled into logic units, so "1.5;-2" becomes (3, -4). A piece
                // that is no number counts as 0.
                return FixedMath::Create(TryParseFloat(piece).value_or(0.0f) * 2.0f);
            };
            current->BornPos = {logic(pieces[0]), logic(pieces[1])};
        } else {
            console::LogError("TimelineMonster  BornPos配置错误");
        }
        current->BindList.push_back({m_csv.GetIntData(row, 8), m_csv.GetData(row, 9), m_csv.GetData(row, 10)});
    }
    // No id row follows the last timeline, so without this call it would be lost.
    SaveCsvData(std::move(current));
}

void CsvTimelineCfg::SaveCsvData(std::shared_ptr<TimelineCsvData> record) {
    if (!record)
        return;
    // The id is copied before the move because both the key and the error log still need it.
    const int32_t id = record->Index;
    if (!m_dicData.TryAdd(id, std::move(record)))
        console::LogError("TimelineCSV重复ID：" + std::to_string(id));
}

// Rows of timelines 3, 3, 4, 3 give a list of two for 3 and a list for 4; the final row forms a
// second list for 3, which `AddData` refuses and logs.
void CsvTimelineSubtitleCfg::_Load() {
    std::shared_ptr<TimelineSubtitleList> current;
    int32_t previous = kNoTimeline;
    for (int32_t row = 0; row < m_csv.GetRows(); ++row) {
        TLSubtitleData subtitle;
        subtitle.TimelineID = m_csv.GetIntData(row, 0);
        subtitle.Index = m_csv.GetIntData(row, 1);
        // The first test forces a list on the first row even if its id is -1, so `current` is
        // never null when a subtitle is added below.
        if (previous == kNoTimeline || previous != subtitle.TimelineID) {
            AddData(std::move(current));
            current = std::make_shared<TimelineSubtitleList>();
            current->Index = subtitle.TimelineID;
        }
        const std::string where = std::to_string(subtitle.TimelineID) + " index:" + std::to_string(subtitle.Index);
        const std::vector<std::string> region = Split(m_csv.GetData(row, 2), ':');
        // A bad region is only logged and the subtitle is kept. A wrong number of pieces leaves
        // frames 0 to 0, and an unreadable bound becomes 0.
        if (region.size() == 2) {
            subtitle.FrameRegion =
                SubtitleTimeRegion(TryParseInt(region[0]).value_or(0), TryParseInt(region[1]).value_or(0));
            if (subtitle.FrameRegion.EndFrame < subtitle.FrameRegion.StartFrame)
                console::LogError("timeline字幕表中行数据有问题 endRegion比StartRegion小 timelineId:" + where);
        } else {
            console::LogError("timeline字幕表中行数据有问题 timelineId:" + where);
        }
        subtitle.Subtitle = m_csv.GetData(row, 3);
        subtitle.Voice = m_csv.GetIntData(row, 4);
        subtitle.TextID = m_csv.GetIntData(row, 5);
        current->AddTLSubtitleData(std::move(subtitle));
        previous = current->Index;
    }
    AddData(std::move(current));
}

void CsvTimelineSubtitleCfg::AddData(std::shared_ptr<TimelineSubtitleList> list) {
    if (!list)
        return;
    const int32_t id = list->Index;
    if (!m_dicData.TryAdd(id, std::move(list)))
        console::LogError("Timeline字幕表有重复的配置字段:" + std::to_string(id));
}

// Groups rows as the subtitle load does: an event joins the open record only while the timeline id
// stays the same as on the row before.
void CsvTimelineEventCfg::_Load() {
    std::shared_ptr<TimelineEventData> current;
    int32_t previous = kNoTimeline;
    for (int32_t row = 0; row < m_csv.GetRows(); ++row) {
        TLEventData event;
        event.timelineId = m_csv.GetIntData(row, 0);
        if (previous == kNoTimeline || previous != event.timelineId) {
            AddData(std::move(current));
            current = std::make_shared<TimelineEventData>();
            current->Index = event.timelineId;
        }
        event.eventId = m_csv.GetIntData(row, 1);
        event.Duration = m_csv.GetIntData(row, 2);
        event.EventParams = m_csv.GetData(row, 3);
        event.WorldPosIndex = m_csv.GetIntData(row, 4);
        current->AddTLEventData(std::move(event));
        previous = current->Index;
    }
    // Stores the last group, which no change of id closes.
    AddData(std::move(current));
}

void CsvTimelineEventCfg::AddData(std::shared_ptr<TimelineEventData> data) {
    if (!data)
        return;
    const int32_t id = data->Index;
    if (!m_dicData.TryAdd(id, std::move(data)))
        console::LogError("TimelineEvent表有重复的配置字段:" + std::to_string(id));
}

}  // namespace kavo::KavoGame
