#pragma once

#include <string>

/// The view objects of a fight. It makes none yet, so its listing for the developer panel is empty.
namespace kavo::CViewObjectMgr {

inline std::string GetMtInfo() {
    return {};
}

}  // namespace kavo::CViewObjectMgr
