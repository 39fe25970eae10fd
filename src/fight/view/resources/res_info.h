#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/ordered_map.h"
#include "fight/config/tables/csv_ex_wrapper.h"

namespace kavo::KavoGame {

class JGameStream;

/// One entry of the fight resource table: where an asset lies in the fight asset group and what kind it is.
struct ResInfo {
    /// One entry in the binary form: type, url, name, id, size, dependency flag.
    void Save(JGameStream& stream) const;
    /// False when the stream ended inside the entry.
    bool Load(JGameStream& stream);

    /// The type text that tooling gives a name: by a few whole names, then by the prefix up to its first "_".
    static std::string PrefixString2Type(std::string_view name);
    /// The name up to and including its first "_"; empty without one.
    static std::string GetPrefixString(std::string_view name);
    static bool IsMainResFile(std::string_view name);

    /// 0 means no resource.
    int32_t nResID = 0;
    std::string strUrl;
    std::string strName;
    std::string iType;
    std::string bz;
    bool m_bDepend = false;
    int32_t m_size = 0;

    static const std::vector<std::string> MainResPrefix;
};

using ResInfoPtr = std::shared_ptr<ResInfo>;

/// The resource table by id and by name. The game fills it from the binary file; the CSV form serves tooling.
class AllResInfoCsv final : public CsvExWrapper {
public:
    static std::shared_ptr<AllResInfoCsv> CreateCSV() { return std::make_shared<AllResInfoCsv>(); }

    void _Load() override;
    void _Save() override;
    /// The id map stays.
    void Clear() override;

    OrderedMap<std::string, ResInfoPtr> m_mapNameResInfo;
    OrderedMap<int32_t, ResInfoPtr> m_mapIDResInfo;
    std::vector<ResInfoPtr> m_lstResinfo;
};

}  // namespace kavo::KavoGame
