#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/delegate.h"

/// The privacy notice as an alert of the operating system.
namespace kavo::PrivacyAlert {

inline Delegate<void(std::string)> onClickButton;
inline Delegate<void(std::string)> onClickLink;

/// Android has no such alert: nothing shows, and the callbacks are never called.
inline void Show(std::string_view /*title*/, std::string_view /*content*/, std::string_view /*btnName*/) {}

/// "{label@address}" in a text. The positions are those of its braces, in UTF-16 units.
struct Link {
    int32_t m_start = 0;
    int32_t m_end = 0;
    std::string m_label;
    std::string m_url;
};

/// The text with each link replaced by its label.
std::string ParseText(std::string_view text, std::vector<Link>& items);

}  // namespace kavo::PrivacyAlert
