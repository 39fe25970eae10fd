/*
 * The overloads with a fixed number of arguments pack them into a vector and forward to the vector
 * overload, which fills the shared buffer.
 */
#include "fight/ui/frame/text_utility.h"

namespace kavo::KavoGame {

std::string TextUtility::Format(std::string_view strFormat, const FormatArgument& arg0) {
    return Format(strFormat, std::vector<FormatArgument>{arg0});
}

std::string TextUtility::Format(std::string_view strFormat, const FormatArgument& arg0, const FormatArgument& arg1) {
    return Format(strFormat, std::vector<FormatArgument>{arg0, arg1});
}

std::string TextUtility::Format(std::string_view strFormat, const FormatArgument& arg0, const FormatArgument& arg1,
                                const FormatArgument& arg2) {
    return Format(strFormat, std::vector<FormatArgument>{arg0, arg1, arg2});
}

std::string TextUtility::Format(std::string_view strFormat, const std::vector<FormatArgument>& args) {
    CheckStringBuilder();
    cacheStringBuilder.clear();
    cacheStringBuilder += FormatIndexed(strFormat, args);
    // The buffer is a static and not a local, so this return copies it and the caller's string
    // survives the next format.
    return cacheStringBuilder;
}

void TextUtility::CheckStringBuilder() {
    if (cacheStringBuilder.capacity() < s_StringBuilderCapacity)
        cacheStringBuilder.reserve(s_StringBuilderCapacity);
}

}  // namespace kavo::KavoGame
