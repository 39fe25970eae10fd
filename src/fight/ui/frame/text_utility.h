#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/number_format.h"

namespace kavo::KavoGame {

/// Fills "{0}", "{1}" ... of a format with its arguments in one shared buffer, so that a format allocates only its
/// result. The buffer is shared: a format must not run inside another, and only on the main thread.
class TextUtility {
public:
    TextUtility() = delete;

    static std::string Format(std::string_view strFormat, const FormatArgument& arg0);
    static std::string Format(std::string_view strFormat, const FormatArgument& arg0, const FormatArgument& arg1);
    static std::string Format(std::string_view strFormat, const FormatArgument& arg0, const FormatArgument& arg1,
                              const FormatArgument& arg2);
    static std::string Format(std::string_view strFormat, const std::vector<FormatArgument>& args);
    static void CheckStringBuilder();

    static constexpr size_t s_StringBuilderCapacity = 1024;
    static inline std::string cacheStringBuilder;
};

}  // namespace kavo::KavoGame
