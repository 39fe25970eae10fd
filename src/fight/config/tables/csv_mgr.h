#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "base/ordered_map.h"
#include "base/singleton.h"
#include "fight/config/tables/csv_ex_wrapper.h"
#include "fight/config/tables/e_all_csv.h"

namespace kavo::KavoGame {

using CsvTableMap = OrderedMap<eAllCSV, std::shared_ptr<CsvExWrapper>>;

/// Every configuration table of the fight, by key and by lower-cased name.
class CsvMgr final : public ServerSingleton<CsvMgr> {
public:
    /// Registers a fresh, empty table under every key that has one; a second start-up replaces the tables.
    void Init() override;
    void Destroy() override;

    /// A table registered under the key replaces the one there.
    void AddCSVCreate(eAllCSV key, std::string_view name, std::shared_ptr<CsvExWrapper> table);
    void RemoveCSV(eAllCSV key) { m_mapCSV.Remove(key); }

    /// Null when the key has no table of the class `T`.
    template <class T>
    T* GetCsv(eAllCSV key) const {
        return dynamic_cast<T*>(GetOrCreateGetCsv(key));
    }
    /// The registered table of the key; null before the tables are loaded, or when the key has no table of `T`.
    template <class T>
    static T* Find(eAllCSV key) {
        const CsvMgr* registry = Instance();
        return registry ? registry->GetCsv<T>(key) : nullptr;
    }
    /// Creates nothing, despite its name.
    CsvExWrapper* GetOrCreateGetCsv(eAllCSV key) const;

    std::string GetName(eAllCSV key) const { return m_mapCSVType2String.Get(key); }
    std::string GetType(eAllCSV key) const { return GetName(key); }
    /// By the lower-cased name; `eAC_None` when none.
    eAllCSV GetType(std::string_view name) const { return m_mapCSVString2Type.Get(name, eAC_None); }

    CsvTableMap& Tables() { return m_mapCSV; }

    CsvTableMap m_mapCSV;
    OrderedMap<std::string, eAllCSV> m_mapCSVString2Type;
    OrderedMap<eAllCSV, std::string> m_mapCSVType2String;
};

}  // namespace kavo::KavoGame
