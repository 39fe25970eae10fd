/*
 * Moves a table between its raw cells and the records of a subclass, through the virtual hooks
 * `_Load` and `_Save`. Bytes are wrapped in a stream and share the stream's load-once rule, while
 * a load from a path reads again each time.
 */
#include "fight/config/tables/csv_ex_wrapper.h"

#include <memory>

#include "base/logic/game_stream.h"
#include "base/text.h"
#include "fight/core/debuger.h"

namespace kavo::KavoGame {

bool CsvExWrapper::Load(BytesView bytes) {
    JGameStream stream(std::make_shared<Bytes>(bytes));
    const bool loaded = Load(&stream);
    stream.Close();
    return loaded;
}

bool CsvExWrapper::Load(JGameStream* stream) {
    if (m_bLoaded)
        return true;
    if (!stream)
        return false;
    // The parser appends rows, so leftovers of a failed attempt have to go before the next one.
    Clear();
    m_bLoaded = m_csv.Load(stream);
    if (m_bLoaded)
        _Load();
    return m_bLoaded;
}

bool CsvExWrapper::Load(const std::filesystem::path& path) {
    m_strOpenPath = path;
    Clear();
    const bool loaded = m_csv.Load(path);
    _Load();
    return loaded;
}

bool CsvExWrapper::Save(const std::filesystem::path& path, bool bNewCreate) {
    const std::filesystem::path& target = path.empty() ? m_strOpenPath : path;
    if (target.empty()) {
        Debuger::LogError("CSV_Save", "请传入保存路径，因为运行时load方式为 bytes");
        return false;
    }
    // The subclass writes its records into the rows here, so this must come before the cells are
    // turned into text.
    _Save();
    return m_csv.Save(target, bNewCreate);
}

bool CsvExWrapper::Save(JGameStream* stream) {
    _Save();
    m_csv.Save(stream);
    return true;
}

std::string CsvExWrapper::LoadStringWithComma(std::string_view text) {
    return ReplaceAll(ReplaceAll(text, ";", ","), "\xEF\xBC\x9B", ",");
}

std::string CsvExWrapper::SaveStringWithComma(std::string_view text) {
    // A semicolon already in the text does not survive the round trip: "a;b" is saved unchanged
    // and loaded as "a,b".
    return ReplaceAll(text, ",", ";");
}

}  // namespace kavo::KavoGame
