#pragma once

#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/widgets/fwd.h"

/// The components that bind localised texts to the labels of a window.
namespace kavo {

/// A label's text with the placeholders STRING0, STRING1 and so on.
class QZDynDoc final : public engine::Component {
public:
    /// Shows the text with its placeholders filled, in order. Those without a string stay.
    void SetLocalText(const std::vector<std::string>& strs);

    std::string m_doc;
    int32_t m_id = 0;

private:
    Ref<widgets::Label> m_label;
};

/// What a label showed when its window was authored.
class QZDynDocEditor final : public engine::Component {
public:
    std::string m_doc;
    int32_t m_id = 0;
};

/// Which document each label of a window shows. Scripts look the texts up by the ids and hand them back.
class QZViewDoc final : public engine::Component {
public:
    struct Item {
        int32_t m_id = 0;
        /// The text last set.
        std::string m_doc;
        std::string m_path;
    };

    /// Reads `m_doc`, skipping the lines without an id.
    void Init();
    std::vector<int32_t> GetIdList() const;
    /// In the order of the ids. A text with placeholders is not shown until `RIVO::SetText` fills them.
    void SetTexts(const std::vector<std::string>& txts);

    /// Lines of a node's path, a space and a document id.
    std::string m_doc;

private:
    std::vector<Item> m_item_list;
};

}  // namespace kavo
