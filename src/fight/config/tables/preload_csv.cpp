/*
 * Keeps preload rows as text and turns their resource names into ids when asked. A query scans the
 * rows for a matching id and type, then splits the model, skill and sound cells in that order and
 * resolves each item through the current presentation services. Names are therefore looked up on
 * each query, not during the load.
 */
#include "fight/config/tables/preload_csv.h"

#include "base/console.h"
#include "base/text.h"
#include "fight/core/presentation_services.h"

namespace kavo::KavoGame {

void PreLoadCsv::_Load() {
    for (int32_t row = 0; row < m_csv.GetRows(); ++row) {
        auto entry = std::make_shared<PreLoadCsvData>();
        entry->bz = m_csv.GetData(row, 0);
        entry->Index = m_csv.GetIntData(row, 1);
        entry->Type = m_csv.GetIntData(row, 2);
        entry->modelResId = m_csv.GetData(row, 3);
        entry->skillResId = m_csv.GetData(row, 4);
        entry->soundResId = m_csv.GetData(row, 5);
        // Keyed by row number because several rows may share an id and type, and their resources
        // are joined.
        m_dicData.Set(row, std::move(entry));
    }
}

std::vector<int32_t> PreLoadCsv::GetData(int32_t csvId, int32_t type) const {
    std::vector<int32_t> list;
    for (const auto& [row, entry] : m_dicData)
        if (entry->Index == csvId && entry->Type == type)
            for (const std::string* cell : {&entry->modelResId, &entry->skillResId, &entry->soundResId})
                GetList(Split(*cell, '|'), list);
    return list;
}

// Joins the results in the order of the ids; a missing list gives an empty result, and repeated
// resources are kept.
std::vector<int32_t> PreLoadCsv::GetData(const std::optional<std::vector<int32_t>>& csvIdList, int32_t type) const {
    std::vector<int32_t> list;
    if (csvIdList)
        for (const int32_t id : *csvIdList) {
            const std::vector<int32_t> ids = GetData(id, type);
            list.insert(list.end(), ids.begin(), ids.end());
        }
    return list;
}

void PreLoadCsv::GetList(const std::vector<std::string>& items, std::vector<int32_t>& list) {
    for (const std::string& item : items) {
        // A blank cell or a doubled "|" is no error and is passed over silently.
        if (item.empty())
            continue;
        const std::vector<std::string> parts = Split(item, ':');
        // Exactly one colon is required. In "a:hero" only "hero" is looked up; "hero" and
        // "a:b:hero" are logged and skipped, and the remaining items still count.
        if (parts.size() != 2) {
            console::LogError("预加载资源所填格式不对：" + item);
            continue;
        }
        if (const std::optional<int32_t> id = PresentationServices::Current().ResourceIdOf(parts[1]))
            list.push_back(*id);
        else
            console::LogError("预加载资源表所填资源为空：" + parts[1]);
    }
}

}  // namespace kavo::KavoGame
