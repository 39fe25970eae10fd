/*
 * Splits an enum's member list at its commas and numbers the members as the language does: `Left,
 * Right, Both = 10` gives 0, 1, 10. The names are views into the declaration, which must outlive
 * them.
 */
#include "base/enum_names.h"

#include <algorithm>

namespace kavo {

std::vector<EnumMember> ParseEnumDeclaration(std::string_view declaration) {
    std::vector<EnumMember> members;
    int64_t next = 0;
    for (size_t start = declaration.find_first_not_of(", "); start != std::string_view::npos;) {
        const size_t end = std::min(declaration.find(',', start), declaration.size());
        const std::string_view entry = declaration.substr(start, end - start);
        // Base 0 also reads hexadecimal and octal literals.
        if (const size_t equals = entry.find('='); equals != std::string_view::npos)
            next = std::stoll(std::string(entry.substr(equals + 1)), nullptr, 0);
        members.push_back({entry.substr(0, entry.find_first_of(" =")), static_cast<int32_t>(next++)});
        start = declaration.find_first_not_of(", ", end);
    }
    return members;
}

}  // namespace kavo
