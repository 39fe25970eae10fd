#pragma once

#include <string>

#include "base/console.h"

/// The social manager's log lines, which all begin with its name.
namespace kavo::social {

inline const std::string TAG = "FacebookSDKManager";

inline void Complain(const std::string& text, console::Level level = console::Level::Error) {
    console::Write(level, TAG + " : " + text);
}

}  // namespace kavo::social
