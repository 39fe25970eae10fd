#include "ui/facade/components/docs.h"

#include <fmt/format.h>

#include "base/arithmetic.h"
#include "base/parse.h"
#include "base/text.h"
#include "platform/widgets/label.h"
#include "ui/facade/rivo/text.h"

namespace kavo {
namespace {

constexpr std::string_view kPlaceholder = "STRING";

std::string FillPlaceholder(std::string_view text, size_t index, const std::vector<std::string>& strs) {
    const std::string marker = fmt::format("{}{}", kPlaceholder, index);
    std::string filled;
    for (size_t at; (at = text.find(marker)) != std::string_view::npos;) {
        filled += text.substr(0, at);
        text.remove_prefix(at + marker.size());
        const bool begins_longer_marker = index > 0 && !text.empty() && IsDigit(text[0]) &&
                                          index * 10 + static_cast<size_t>(text[0] - '0') < strs.size();
        filled += begins_longer_marker ? marker : strs[index];
    }
    return filled.append(text);
}

}  // namespace

void QZDynDoc::SetLocalText(const std::vector<std::string>& strs) {
    std::string text = m_doc;
    for (size_t i = 0; i < strs.size(); ++i)
        text = FillPlaceholder(text, i, strs);
    if (!m_label)
        m_label = GetComponent<widgets::Label>();
    if (m_label)
        m_label->SetText(std::move(text));
}

void QZViewDoc::Init() {
    m_item_list.clear();
    for (const std::string& line : SplitNonEmpty(m_doc, '\n')) {
        const std::vector<std::string> parts = Split(line, ' ');
        if (const auto id = parts.size() > 1 ? TryParseInt(parts[1]) : std::nullopt)
            m_item_list.push_back({.m_id = *id, .m_path = parts[0]});
    }
}

std::vector<int32_t> QZViewDoc::GetIdList() const {
    std::vector<int32_t> ids;
    for (const Item& item : m_item_list)
        ids.push_back(item.m_id);
    return ids;
}

void QZViewDoc::SetTexts(const std::vector<std::string>& txts) {
    for (int32_t i = 0; i < CountOf(txts); ++i) {
        Item& item = At(m_item_list, i);
        item.m_doc = At(txts, i);
        const Ref<Node> node = GetNode()->Find(item.m_path);
        if (node && Contains(item.m_doc, kPlaceholder)) {
            const auto doc = node->AddComponent<QZDynDoc>();
            doc->m_doc = item.m_doc;
            doc->m_id = item.m_id;
        } else if (node) {
            RIVO::SetText({item.m_doc}, node);
        }
    }
}

}  // namespace kavo
