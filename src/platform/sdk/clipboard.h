#pragma once

#include <string>

/// Stands in for the system's clipboard: the text stays within the process. Main thread only.
namespace kavo::sdk::Clipboard {

void SetText(std::string text);
std::string GetText();

}  // namespace kavo::sdk::Clipboard
