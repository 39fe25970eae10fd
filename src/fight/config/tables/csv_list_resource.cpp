/*
 * Walks a packed sequence of tables and hands each text to the table registered under its key. The
 * walk relies on every entry consuming exactly its stated length, since nothing else marks where
 * the next one starts. `SetCsvList` has to be called first, otherwise each entry is skipped.
 */
#include "fight/config/tables/csv_list_resource.h"

#include <memory>

#include "base/console.h"
#include "base/logic/game_stream.h"

namespace kavo::KavoGame {
namespace {

constexpr int32_t kIntSize = 4;

/// Reads a whole int, or nothing at the end of the data.
std::optional<int32_t> ReadWholeInt(JGameStream& stream) {
    int32_t value = 0;
    // A partial int at the end of the data counts as missing.
    if (stream.ReadInt(value) != kIntSize)
        return std::nullopt;
    return value;
}

void ReportDamage(int32_t entry) {
    console::LogError("配置表文件已损坏：第" + std::to_string(entry) + "项不完整，之后的表没有加载");
}

}  // namespace

bool CsvListResource::OnLoadedLogic(Bytes asset) {
    m_bytes = std::move(asset);
    if (m_bytes.empty())
        return false;
    JGameStream stream(std::make_shared<Bytes>(m_bytes));
    const std::optional<int32_t> count = ReadWholeInt(stream);
    if (!count || *count < 0) {
        ReportDamage(0);
        return true;
    }
    for (int32_t entry = 0; entry < *count; ++entry) {
        const std::optional<int32_t> key = ReadWholeInt(stream);
        const std::optional<int32_t> length = key ? ReadWholeInt(stream) : std::nullopt;
        // The length is checked before the buffer is made: with 10 bytes left, a length of 11 ends
        // the walk without an allocation.
        if (!length || *length < 0 || *length > stream.GetRest()) {
            ReportDamage(entry);
            break;
        }
        const std::shared_ptr<CsvExWrapper>* table = m_mapCSV ? m_mapCSV->Find(static_cast<eAllCSV>(*key)) : nullptr;
        if (!table || !*table) {
            // The stream moves only to an offset inside the data, so a skipped last entry ends the walk.
            const int64_t next = stream.GetOffset() + *length;
            if (next >= stream.Lenght()) {
                if (entry + 1 < *count)
                    ReportDamage(entry + 1);
                break;
            }
            stream.Seek(next);
            continue;
        }
        Bytes text = JGameStream::NewByte(*length);
        // The text is taken from the stream even when the table is already loaded and ignores it,
        // so the next entry still starts in the right place.
        stream.Read(text);
        if (!(*table)->Load(text)) {
            const CsvMgr* registry = CsvMgr::Instance();
            console::LogError("策划请注意**************************加载csv错误:" +
                              (registry ? registry->GetName(static_cast<eAllCSV>(*key)) : std::string()));
        }
    }
    stream.Close();
    return true;
}

}  // namespace kavo::KavoGame
