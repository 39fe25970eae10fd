/*
 * Packs fight tables into binary streams held in memory. The folder path turns file names into
 * keys and hands the texts, unparsed, to the general packer, while the resource table is parsed
 * first and its entries write themselves. Both formats open with an entry count, and bad input
 * raises before any bytes are returned.
 */
#include "tools/packer/table_pack.h"

#include <algorithm>
#include <memory>

#include "base/error.h"
#include "base/files.h"
#include "base/logic/game_stream.h"
#include "base/logic/stream.h"
#include "base/parse.h"
#include "base/text.h"
#include "fight/config/tables/csv_mgr.h"
#include "fight/view/resources/res_info.h"

namespace kavo::packer {

Bytes PackTables(const std::vector<TableText>& tables) {
    auto memory = std::make_shared<KavoGame::MemoryStream>();
    KavoGame::JGameStream stream(memory);
    stream.WriteInt(static_cast<int32_t>(tables.size()));
    for (const TableText& table : tables) {
        stream.WriteInt(table.m_key);
        // Size in bytes, not characters: key 7 with text "a,b" writes 7, then 3, then the text.
        stream.WriteInt(static_cast<int32_t>(table.m_text.size()));
        stream.Write(table.m_text);
    }
    return memory->Buffer()->substr(0, static_cast<size_t>(memory->Length()));
}

Bytes PackTableFolder(const std::filesystem::path& folder) {
    KavoGame::CsvMgr registry;
    registry.Init();
    std::vector<std::filesystem::path> paths;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.is_regular_file() && ToLower(entry.path().extension().string()) == ".csv")
            paths.push_back(entry.path());
    // Directory iteration has no specified order, so sorting keeps the output the same from run to
    // run.
    std::sort(paths.begin(), paths.end());

    std::vector<TableText> tables;
    for (const std::filesystem::path& path : paths) {
        const std::string name = path.stem().string();
        const std::optional<int32_t> number = TryParseInt(name);
        // A numeric stem is the key itself and skips the registry: "12.csv" gives 12.
        const int32_t key = number ? *number : registry.GetType(ToLower(name));
        if (key == KavoGame::eAC_None)
            throw Error("no table is named " + path.filename().string());
        tables.push_back({key, files::Read(path)});
    }
    return PackTables(tables);
}

Bytes PackResourceTable(std::string_view csv) {
    KavoGame::AllResInfoCsv table;
    if (!table.Load(csv))
        throw Error("ContentError", "the resource table does not load");
    auto memory = std::make_shared<KavoGame::MemoryStream>();
    KavoGame::JGameStream stream(memory);
    stream.WriteInt(static_cast<int32_t>(table.m_lstResinfo.size()));
    for (const KavoGame::ResInfoPtr& entry : table.m_lstResinfo)
        entry->Save(stream);
    // Cuts the buffer to the stream's length, so bytes beyond it never reach the result.
    return memory->Buffer()->substr(0, static_cast<size_t>(memory->Length()));
}

}  // namespace kavo::packer
