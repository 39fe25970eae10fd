#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "fight/config/tables/csv_table.h"

namespace kavo::KavoGame {

enum class ePreLoadCsv : int32_t { bz, Index, Type, modelResId, skillResId, soundResId };

struct PreLoadCsvData {
    std::string bz;
    int32_t Index = 0;
    int32_t Type = 0;
    /// Items "anything:name" joined by "|", each name one of the fight resource table.
    std::string modelResId;
    std::string skillResId;
    std::string soundResId;
};

/// Resources to preload by id and type, written as resource names. Every row is kept, by its row number.
class PreLoadCsv final : public CsvTable<PreLoadCsv> {
public:
    void _Load() override;
    /// The resource ids of every row of the id and type, in row order, from the fight resource table.
    std::vector<int32_t> GetData(int32_t csvId, int32_t type) const;
    std::vector<int32_t> GetData(const std::optional<std::vector<int32_t>>& csvIdList, int32_t type) const;
    /// Appends the resource ids of the items; logs a bad item or an unknown name.
    static void GetList(const std::vector<std::string>& items, std::vector<int32_t>& list);

    CsvIndex<int32_t, PreLoadCsvData> m_dicData;
};

}  // namespace kavo::KavoGame
