#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kavo {

/// The fight mode's localized texts, asked of the scripts' text documents through "DataDocm.GetFieldCustom" and
/// kept in a small cache per document. Without the scripts every text is empty.
namespace FGDocmData {

inline constexpr int32_t MAX_NUM = 50;

/// Forgets the script function and every cached text.
void Init();
/// By a row of the fight's text table; none without the row.
std::optional<std::string> GetLabelByCfg(int32_t index);
/// By positions in the document and field lists; none for a position outside its list.
std::optional<std::string> GetLabel(int32_t docIndex, int32_t fieldIndex, int32_t docId);
/// Through the cache, keyed by field and id: a document's cache is emptied when it holds `MAX_NUM` texts and a new
/// one comes.
std::string GetLabel(std::string_view doc_name, std::string_view field_name, int32_t docId);
/// Straight from the scripts.
std::string GetLabelForce(std::string_view doc_name, std::string_view field_name, int32_t docId);

bool InitLuaFunction();
std::string GetLabelFromLua(std::string_view doc_name, int32_t doc_id, std::string_view field_name);

/// The number of texts cached for the document.
int32_t CachedCount(std::string_view doc_name);

}  // namespace FGDocmData
}  // namespace kavo
