/*
 * Passes the stored value on to the text component, with stars in place of secret content, and
 * shows the placeholder only for an empty value.
 */
#include "platform/canvas/input_field.h"

#include "base/utf16.h"

namespace kavo::canvas {

void InputField::SetText(std::string text) {
    m_text = std::move(text);
    Show();
}

void InputField::Show() const {
    const bool is_secret = m_content_type == ContentType::Password || m_content_type == ContentType::Pin;
    if (m_text_component)
        m_text_component->SetText(is_secret ? std::string(static_cast<size_t>(Utf16Length(m_text)), '*') : m_text);
    // A disabled field leaves the placeholder alone; OnEnable calls Show again and catches up.
    if (m_placeholder && IsEnabled())
        m_placeholder->SetEnabled(m_text.empty());
}

}  // namespace kavo::canvas
