#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "base/bytes.h"
#include "base/enum_names.h"
#include "base/ordered_map.h"

namespace kavo {

struct HttpPackage;

/// The answer format of the HTTP API: a flat JSON header, and then groups, each a block whose data is a run of table
/// blocks. A block is "[name:md5:timestamp:enciphered:length]", nine skipped bytes and the payload.
namespace NetHttp {

KAVO_ENUM(DATA_ERROR, PARAM_NULL = -1, PARSE_NULL = -2, HEADER_NULL = -3, NO_RET_CODE = -4, NO_RET_TIME = -5,
          NO_DATD = -6);
KAVO_ENUM(SPLIT_ERROR, NORMAL = 0, HEADER_OUT_OF_INDEX = -1, DATA_OUT_OF_INDEX = -2, FORMAT_ERR = -3);

/// A deciphered group must fit in this many bytes, with a zero byte after it.
inline constexpr int32_t RESPONSE_LENGTH = 102400;

struct DataTableBrief {
    std::string m_table_name;
    std::string m_md5;
    int64_t m_timestamp = 0;
    /// 1 when the payload is enciphered; its first and last byte are then left out of the data.
    int32_t m_en_flag = 0;
    int64_t m_data_len = 0;
    Bytes m_byte_data;
};
using Blocks = OrderedMap<std::string, DataTableBrief>;

/// The server's return code, which may be negative, or why the answer could not be read.
using ParseResult = std::variant<int32_t, DATA_ERROR>;

/// Appends the answer's tables to the package's list. A broken group is logged and skipped. Main thread only.
ParseResult ParseData(BytesView data, HttpPackage& pkg);

/// The bytes from the last "{" before the first "}" up to that; a "{" in the first byte does not count. `next` is the
/// position after them.
std::optional<BytesView> GetResHeader(BytesView data, size_t& next);

/// Adds the blocks between `start` and the end or a zero byte to `blocks`; all of them or, on an error, none. A
/// `timestamp` replaces their own.
SPLIT_ERROR StringSplit(BytesView bytes, Blocks& blocks, size_t start, std::optional<int64_t> timestamp);

}  // namespace NetHttp
}  // namespace kavo
