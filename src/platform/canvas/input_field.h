#pragma once

#include <string>

#include "base/enum_names.h"
#include "platform/canvas/text.h"

namespace kavo::canvas {

KAVO_ENUM(ContentType, Standard, Autocorrected, IntegerNumber, DecimalNumber, Alphanumeric, Name, EmailAddress,
          Password, Pin, Custom);
KAVO_ENUM(LineType, SingleLine, MultiLineSubmit, MultiLineNewline);

/// A text value and the graphics that show it. The typing is left to a native text field over it.
class InputField final : public engine::Component {
public:
    const std::string& GetText() const { return m_text; }
    /// Runs no event.
    void SetText(std::string text);

    void OnEnable() override { Show(); }

    Ref<Text> m_text_component;
    /// Shown while the value is empty.
    Ref<Text> m_placeholder;
    ContentType m_content_type = ContentType::Standard;
    LineType m_line_type = LineType::SingleLine;

    Delegate<void(std::string)> m_on_value_changed;
    Delegate<void(std::string)> m_on_end_edit;

private:
    void Show() const;

    std::string m_text;
};

}  // namespace kavo::canvas
