#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "base/bytes.h"

/// Makes the packed table file of the fight from table texts, so that a stage can be written by hand as CSV.
namespace kavo::packer {

struct TableText {
    int32_t m_key = 0;
    std::string m_text;
};

/// The tables in the order given.
Bytes PackTables(const std::vector<TableText>& tables);

/// Every "NAME.csv" of the folder, in the order of the file names. NAME is a table's registered name in any case, or
/// its key as a number. Raises `Error` for a name that names no table.
Bytes PackTableFolder(const std::filesystem::path& folder);

}  // namespace kavo::packer
