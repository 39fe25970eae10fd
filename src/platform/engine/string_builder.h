#pragma once

#include <string>

namespace kavo::engine {

/// Text that a script builds piece by piece and hands to native code without making a Lua string of it.
struct StringBuilder {
    std::string m_text;
};

}  // namespace kavo::engine
