/*
 * Holds the asset paths of shared sprites as compile-time string constants, so that code can use
 * them without an instance.
 */
#pragma once

#include <string_view>

#include "platform/engine/component.h"

namespace kavo {

/// The names of common sprites.
class UISpriteDefine final : public engine::Component {
public:
    struct Simple {
        static constexpr std::string_view UI_Fill_Orange = "PNG/AA/UI_Fill_Orange";
        static constexpr std::string_view UI_Frame_Transparent = "PNG/AA/UI_Frame_Transparent";
    };
};

}  // namespace kavo
