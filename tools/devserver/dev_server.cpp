/*
 * Turns a folder of JSON files into answers: each subfolder names a command, and its files become
 * that command's tables. The subfolders are listed once, while their files are read on each
 * request.
 */
#include "tools/devserver/dev_server.h"

#include "base/files.h"
#include "base/text.h"

namespace kavo::devserver {
namespace {

std::vector<Table> ReadTables(const std::filesystem::path& folder, const std::string& web_address) {
    std::vector<Table> tables;
    for (const auto& file : std::filesystem::directory_iterator(folder))
        if (file.path().extension() == ".json")
            tables.push_back({file.path().stem(), ReplaceAll(files::Read(file.path()), "$FILE_SERVER", web_address)});
    // Directory iteration has no fixed order, so sorting keeps answers repeatable.
    std::ranges::sort(tables, {}, &Table::m_name);
    return tables;
}

}  // namespace

void DevServer::ServeTables(const std::filesystem::path& folder) {
    for (const auto& command : std::filesystem::directory_iterator(folder)) {
        if (!command.is_directory())
            continue;
        // Path and address are captured by value because the handler outlives this loop.
        const auto answer = [tables = command.path(), web_address = m_web.Url()](const Request&) {
            return Answer{.m_tables = ReadTables(tables, web_address)};
        };
        m_game.On(command.path().filename().string(), answer);
        m_web.Api().On(command.path().filename().string(), answer);
    }
}

}  // namespace kavo::devserver
