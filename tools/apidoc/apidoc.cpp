#include "tools/apidoc/apidoc.h"

#include <map>
#include <tuple>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "base/text.h"
#include "platform/script/module.h"
#include "tools/apidoc/signatures.h"

namespace kavo::apidoc {
namespace {

using script::Binding;
using script::Members;
using script::Overload;

constexpr std::string_view kIntroduction = R"(# Script API

Everything that scripts can reach, written from the binder's registry by `scripts/update-api-doc`; do not edit it by
hand. [architecture.md](architecture.md) says how values cross between C++ and Lua, and
[script-modules.md](script-modules.md) describes the libraries that come with each state.

| Line | Meaning |
|---|---|
| `.Name(path: string, count: integer = 1) -> Node` | Called on the class. `Class(...)` is `Class.New(...)` |
| `:Name(show: boolean?, inout value: number)` | Called on an object. `?` and a default may be left out; an `inout` is also a further result. `nil` is also taken, without an error, for a `string`, a list (`T[]`), a `function` or a `boolean`: as an empty text, an empty list, no function, false |
| `.name: number` | A property of the class |
| `name: number (read-only)` | A property of an object |
| `.NAME = 1` | A constant, or a member of an enum. A parameter of an enum's type is an `integer` |
)";

std::string Functions(const std::string& owner, const Members& members, std::string_view prefix, size_t skipped,
                      ParameterNames& names) {
    std::string lines;
    for (const auto& [name, member] : members)
        for (const Overload& overload : member.m_overloads)
            lines += fmt::format("{}{}{}\n", prefix, name,
                                 Signature(overload, skipped, names.Take(owner, prefix, name, overload, skipped)));
    return lines;
}

std::string Properties(const Members& getters, const Members& setters, std::string_view prefix) {
    std::string lines;
    for (const auto& [name, getter] : getters)
        lines += fmt::format("{}{}: {}{}\n", prefix, name, getter.m_overloads.front().m_result_name(),
                             setters.contains(name) ? "" : " (read-only)");
    return lines;
}

std::string Section(const Binding& binding, const Binding* base, ParameterNames& names) {
    std::string lines;
    for (const auto& [name, value] : binding.m_constants)
        lines += fmt::format(".{} = {}\n", name, Literal(value));
    lines += Properties(binding.m_static_getters, binding.m_static_setters, ".");
    lines += Functions(binding.m_name, binding.m_statics, ".", 0, names);
    lines += Properties(binding.m_getters, binding.m_setters, "");
    lines += Functions(binding.m_name, binding.m_methods, ":", 1, names);
    return fmt::format("\n## {}{}\n{}", binding.m_name, base ? " : " + base->m_name : "",
                       lines.empty() ? "" : "```\n" + lines + "```\n");
}

}  // namespace

std::string Literal(const Value& value) {
    switch (value.GetKind()) {
        case Value::Kind::Nil:
            return "nil";
        case Value::Kind::Bool:
            return fmt::to_string(value.AsBool());
        case Value::Kind::Integer:
            return value.ToString();
        case Value::Kind::Number:
            return fmt::format("{:g}", value.AsNumber());
        case Value::Kind::Text:
            return fmt::format("{:?}", value.AsText());
        default:
            return "default";
    }
}

std::string Signature(const Overload& overload, size_t skipped, const std::vector<std::string>& names) {
    const size_t first_default = overload.m_parameters.size() - overload.m_defaults.size();
    std::vector<std::string> parameters;
    for (size_t i = skipped; i < overload.m_parameters.size(); ++i) {
        const script::Parameter& parameter = overload.m_parameters[i];
        const bool named = i < names.size() && !names[i].empty();
        parameters.push_back((parameter.m_is_out ? "inout " : "") + (named ? names[i] + ": " : "") +
                             parameter.m_name());
        if (i >= first_default)
            parameters.back() += " = " + Literal(overload.m_defaults[i - first_default]);
    }
    const std::string result = overload.m_result_name();
    return fmt::format("({}){}{}", fmt::join(parameters, ", "), result.empty() ? "" : " -> ", result);
}

std::string Describe(const script::Module& module, std::string_view parameter_names) {
    ParameterNames names(parameter_names);
    std::string text(kIntroduction);
    for (const auto& [name, binding] : module.All())
        text += Section(binding, module.BaseOf(binding), names);
    return text;
}

}  // namespace kavo::apidoc
