#include "ui/facade/components/docs.h"

#include "base/arithmetic.h"
#include "base/parallel_lists.h"
#include "base/parse.h"
#include "base/text.h"
#include "platform/widgets/label.h"
#include "ui/facade/rivo/text.h"

namespace kavo {
namespace {

constexpr std::string_view kPlaceholder = "STRING";

/// How many of the digits that begin `digits` name the longest placeholder index below `count`; 0 for none.
size_t IndexLength(std::string_view digits, size_t count, size_t& index) {
    size_t length = 0;
    size_t value = 0;
    for (size_t i = 0; i < digits.size() && IsDigit(digits[i]) && value < count; ++i) {
        // An index has no leading zero, so "STRING01" is STRING0 followed by "1".
        if (i > 0 && value == 0)
            break;
        value = value * 10 + static_cast<size_t>(digits[i] - '0');
        if (value < count) {
            length = i + 1;
            index = value;
        }
    }
    return length;
}

/// One pass over the template, so that an inserted string is never searched for placeholders.
std::string Fill(std::string_view text, const std::vector<std::string>& strs) {
    std::string filled;
    for (size_t at; (at = text.find(kPlaceholder)) != std::string_view::npos;) {
        filled += text.substr(0, at + kPlaceholder.size());
        text.remove_prefix(at + kPlaceholder.size());
        size_t index = 0;
        if (const size_t length = IndexLength(text, strs.size(), index)) {
            filled.resize(filled.size() - kPlaceholder.size());
            filled += strs[index];
            text.remove_prefix(length);
        }
    }
    return filled.append(text);
}

}  // namespace

void QZDynDoc::SetLocalText(const std::vector<std::string>& strs) {
    std::string text = Fill(m_doc, strs);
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
    // A text for a place that the view does not have is refused before any text changes.
    RequireParallel(txts.size(), m_item_list);
    for (size_t i = 0; i < txts.size(); ++i) {
        Item& item = m_item_list[i];
        item.m_doc = txts[i];
        const Ref<Node> node = GetNode()->Find(item.m_path);
        if (!node)
            continue;
        // A node keeps one template, the latest, so that a later text never shows through an earlier one.
        if (Contains(item.m_doc, kPlaceholder)) {
            const auto doc = node->GetOrAddComponent<QZDynDoc>();
            doc->m_doc = item.m_doc;
            doc->m_id = item.m_id;
            continue;
        }
        if (const auto doc = node->GetComponent<QZDynDoc>())
            engine::DestroyNow(doc);
        RIVO::SetText({item.m_doc}, node);
    }
}

}  // namespace kavo
