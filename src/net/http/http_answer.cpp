#include "net/http/http_answer.h"

#include "base/console.h"
#include "base/parse.h"
#include "base/text.h"
#include "core/bus/msg_manager.h"
#include "core/config/external_lib.h"
#include "core/json/json_object.h"
#include "net/http/http_package.h"

namespace kavo::NetHttp {
namespace {

constexpr size_t kHeaderFields = 5;
/// From a block's "]" to its payload.
constexpr size_t kPayloadOffset = 10;
constexpr int32_t kEnciphered = 1;

/// What the report of a failed deciphering says about the answer.
struct AnswerSummary {
    int32_t m_ret_code;
    bool m_refresh;
    int32_t m_seq;
};

/// Reads the text between the brackets at `open` and `close`, and logs why when it cannot.
std::optional<DataTableBrief> ReadBlockHeader(BytesView bytes, size_t open, size_t close,
                                              const std::vector<DataTableBrief>& earlier) {
    const std::string_view header = bytes.substr(open + 1, close - open - 1);
    const std::vector<std::string> fields = Split(header, ':');
    if (fields.size() < kHeaderFields) {
        console::LogError(fmt::format("data header error:<{}>, start_idx={}, count={}", header, open, close));
        std::string names;
        for (const DataTableBrief& block : earlier)
            names += block.m_table_name + ",";
        console::LogError("correct add key list = " + names);
        return std::nullopt;
    }
    try {
        return DataTableBrief{fields[0], fields[1], ParseLong(fields[2]), ParseInt(fields[3]), ParseLong(fields[4])};
    } catch (const Error& error) {
        console::LogError(fmt::format("start_idx={}, count={}, str_tmp={}", open, close, header));
        console::LogError(Describe(error));
        return std::nullopt;
    }
}

/// False when the payload that starts at `start` does not fit.
bool CutData(BytesView bytes, size_t start, DataTableBrief& block) {
    const size_t margin = block.m_en_flag == kEnciphered ? 1 : 0;
    if (start > bytes.size() || std::cmp_less(block.m_data_len, 2 * margin) ||
        std::cmp_greater(block.m_data_len, bytes.size() - start))
        return false;
    const auto length = static_cast<size_t>(block.m_data_len);
    block.m_byte_data = bytes.substr(start + margin, length - 2 * margin);
    return true;
}

std::optional<Bytes> Decipher(const DataTableBrief& group, const AnswerSummary& answer) {
    Bytes plain;
    const int32_t result = ExternalLib::DecryptContent(group.m_byte_data, plain, RESPONSE_LENGTH);
    if (result >= 0)
        return plain;
    console::LogError(fmt::format("decrypt failed: [{}]  {}", group.m_table_name, result));
    const std::string report =
        fmt::format("[decrypt content error], code:{}, refresh_code:{:d}, seq:{}, data_len:{}, ret:{}",
                    answer.m_ret_code, answer.m_refresh, answer.m_seq, group.m_byte_data.size(), result);
    MsgManager::Broadcast(MsgHelper::Action("system", "action_send_operate_log"), Params{{"log_content", report}});
    return std::nullopt;
}

void ReadGroup(const DataTableBrief& group, const AnswerSummary& answer, Blocks& tables) {
    const std::optional<Bytes> data = group.m_en_flag == kEnciphered ? Decipher(group, answer) : group.m_byte_data;
    if (!data)
        return;
    if (const SPLIT_ERROR error = StringSplit(*data, tables, 0, group.m_timestamp); error != SPLIT_ERROR::NORMAL)
        console::LogError(
            fmt::format("DataManager string split failed: [{}]  {}", group.m_table_name, EnumName(error)));
}

std::optional<int32_t> ReadCode(const JSONObject& member) {
    return member.IsNumber() ? std::optional(Truncate(member.n())) : std::nullopt;
}

}  // namespace

std::optional<BytesView> GetResHeader(BytesView data, size_t& next) {
    const size_t close = data.find('}');
    const size_t open = close == BytesView::npos ? close : data.rfind('{', close);
    if (open == BytesView::npos || open == 0)
        return std::nullopt;
    next = close + 1;
    return data.substr(open, next - open);
}

SPLIT_ERROR StringSplit(BytesView bytes, Blocks& blocks, size_t start, std::optional<int64_t> timestamp) {
    std::vector<DataTableBrief> found;
    std::optional<size_t> open;
    for (size_t at = start; at < bytes.size() && bytes[at] != '\0'; ++at) {
        if (bytes[at] == '[')
            open = at;
        if (bytes[at] != ']' || !open)
            continue;
        const size_t header_start = *std::exchange(open, std::nullopt);
        if (header_start + 1 == at)
            continue;

        std::optional<DataTableBrief> block = ReadBlockHeader(bytes, header_start, at, found);
        if (!block)
            return SPLIT_ERROR::FORMAT_ERR;
        if (!CutData(bytes, at + kPayloadOffset, *block))
            return SPLIT_ERROR::DATA_OUT_OF_INDEX;
        at += kPayloadOffset + static_cast<size_t>(block->m_data_len) - 1;
        block->m_timestamp = timestamp.value_or(block->m_timestamp);
        found.push_back(std::move(*block));
    }
    for (DataTableBrief& block : found)
        blocks[block.m_table_name] = std::move(block);
    return SPLIT_ERROR::NORMAL;
}

ParseResult ParseData(BytesView data, HttpPackage& pkg) {
    if (data.empty())
        return DATA_ERROR::PARSE_NULL;
    size_t body_start = 0;
    const JSONObject header = JSONObject::FromBytes(GetResHeader(data, body_start).value_or(""));
    if (!JSONObject::IsValid(header))
        return DATA_ERROR::HEADER_NULL;
    const std::optional<int32_t> ret_code = ReadCode(header["ret_code"]);
    if (!ret_code)
        return DATA_ERROR::NO_RET_CODE;

    const AnswerSummary answer{*ret_code, ReadCode(header["refresh_code"]) == 1, pkg.m_seq};
    if (answer.m_ret_code != 0 && !answer.m_refresh)
        return answer.m_ret_code;
    if (!header.HasField("ret_time_s"))
        return DATA_ERROR::NO_RET_TIME;

    Blocks groups;
    if (const SPLIT_ERROR error = StringSplit(data, groups, body_start, {}); error != SPLIT_ERROR::NORMAL) {
        console::LogError("string split failed: " + EnumName(error));
        return DATA_ERROR::PARSE_NULL;
    }
    Blocks tables;
    for (const auto& [name, group] : groups)
        ReadGroup(group, answer, tables);
    for (auto& [name, table] : tables)
        pkg.m_data_list.push_back({name, std::move(table.m_byte_data)});
    return answer.m_ret_code;
}

}  // namespace kavo::NetHttp
