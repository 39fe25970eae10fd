#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "base/bytes.h"
#include "fight/config/tables/csv_ex.h"

namespace kavo::KavoGame {

/// The base of every typed configuration table: it owns the table's text cells, loads them once, and lets the
/// subclass build its records from the rows.
class CsvExWrapper {
public:
    CsvExWrapper() = default;
    CsvExWrapper(const CsvExWrapper&) = delete;
    CsvExWrapper& operator=(const CsvExWrapper&) = delete;
    virtual ~CsvExWrapper() = default;

    /// Fills the rows from the records before a save.
    virtual void _Save() { m_csv.Clear(); }
    /// Empties the table before a load.
    virtual void Clear() { m_csv.Clear(); }
    /// Builds the records from the rows after a load.
    virtual void _Load() {}

    /// A table loads once: after a success every later load is a success that changes nothing.
    bool Load(BytesView bytes);
    bool Load(const Bytes& bytes) { return Load(BytesView(bytes)); }
    bool Load(JGameStream* stream);
    /// Builds records from whatever rows were read, and remembers the path for a save.
    bool Load(const std::filesystem::path& path);

    /// An empty path means the path of the last load from a file.
    bool Save(const std::filesystem::path& path, bool bNewCreate);
    bool Save(JGameStream* stream);

    void SetTitle(std::vector<std::string> cnames, std::vector<std::string> enames, std::vector<CsvEx::eTypes> types) {
        m_csv.SetCNameENameType(std::move(cnames), std::move(enames), std::move(types));
    }
    int32_t GetFileNums() const { return m_csv.GetRows(); }
    bool IsLoaded() const { return m_bLoaded; }

    /// A cell cannot hold a comma, so texts that need one keep it as a semicolon.
    static std::string LoadStringWithComma(std::string_view text);
    static std::string SaveStringWithComma(std::string_view text);

    CsvEx m_csv;
    bool m_bLoaded = false;
    std::filesystem::path m_strOpenPath;
    /// The stage whose rows a per-stage table writes back.
    int32_t SaveKey = -1;
};

}  // namespace kavo::KavoGame
