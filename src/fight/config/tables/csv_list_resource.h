#pragma once

#include "base/bytes.h"
#include "fight/config/tables/csv_mgr.h"

namespace kavo::KavoGame {

/// The packed table file: a count, then for each table its key, the length of its text and the text. The resource
/// that fetches it (`CsvListAsset`) hands its bytes here.
class CsvListResource final {
public:
    /// The registry's own map, which every unpacking fills.
    static void SetCsvList(CsvTableMap& map) { m_mapCSV = &map; }

    /// Loads each entry into the table of its key, skipping keys without one. False only without bytes. A file that
    /// ends early keeps the tables read before the damage.
    bool OnLoadedLogic(Bytes asset);

    Bytes m_bytes;
    static inline CsvTableMap* m_mapCSV = nullptr;
};

}  // namespace kavo::KavoGame
