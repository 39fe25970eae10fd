#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Declares an `enum class` whose member names are known at run time. Values are implied or integer literals.
///
///     KAVO_ENUM(Side, Left, Right, Both = 10);
#define KAVO_ENUM(Name, ...) KAVO_DECLARE_ENUM(, Name, #__VA_ARGS__, __VA_ARGS__)

/// The same inside a class.
#define KAVO_MEMBER_ENUM(Name, ...) KAVO_DECLARE_ENUM(friend, Name, #__VA_ARGS__, __VA_ARGS__)

#define KAVO_DECLARE_ENUM(specifier, Name, text, ...)                             \
    enum class Name : int32_t { __VA_ARGS__ };                                    \
    [[maybe_unused]] specifier constexpr std::string_view EnumDeclaration(Name) { \
        return text;                                                              \
    }                                                                             \
    static_assert(true)

namespace kavo {

struct EnumMember {
    std::string_view m_name;
    int32_t m_value;
};

template <class Enum>
concept NamedEnum = requires(Enum value) { EnumDeclaration(value); };

std::vector<EnumMember> ParseEnumDeclaration(std::string_view declaration);

/// The members in declared order.
template <NamedEnum Enum>
const std::vector<EnumMember>& EnumMembers() {
    static const std::vector<EnumMember> members = ParseEnumDeclaration(EnumDeclaration(Enum{}));
    return members;
}

/// The member's name, or the number when no member has that value.
template <NamedEnum Enum>
std::string EnumName(Enum value) {
    for (const EnumMember& member : EnumMembers<Enum>())
        if (member.m_value == static_cast<int32_t>(value))
            return std::string(member.m_name);
    return std::to_string(static_cast<int32_t>(value));
}

template <NamedEnum Enum>
std::optional<Enum> EnumFromName(std::string_view name) {
    for (const EnumMember& member : EnumMembers<Enum>())
        if (member.m_name == name)
            return static_cast<Enum>(member.m_value);
    return std::nullopt;
}

}  // namespace kavo
