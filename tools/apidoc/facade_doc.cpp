#include <algorithm>
#include <filesystem>
#include <set>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "base/files.h"
#include "base/text.h"
#include "platform/script/module.h"
#include "tools/apidoc/apidoc.h"
#include "tools/apidoc/signatures.h"

namespace kavo::apidoc {
namespace {

constexpr std::string_view kFacade = "RIVO";
constexpr std::string_view kFolder = "src/ui/facade/rivo";
/// How the functions find their nodes, for native code only.
constexpr std::string_view kGuard = "guard";
constexpr std::string_view kFirst = "core";

constexpr std::string_view kIntroduction = R"(# What each RIVO function does

The functions of the facade `RIVO` by family, each with the comment of its declaration in
[src/ui/facade/rivo](../src/ui/facade/rivo). `scripts/update-api-doc` writes this page from those headers and the
binder's registry; do not edit it by hand. [facade.md](facade.md) says how the functions find their nodes and report
what is missing, and the signatures read as in [script-api.md](script-api.md).
)";

/// The comments of a header: the one that heads its namespace, and the one above each declaration, by name.
struct HeaderComments {
    std::string m_family;
    std::vector<std::string> m_order;
    std::map<std::string, std::string> m_by_name;
};

bool IsNameCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

/// The name before the first parenthesis: the function that a declaration's first line declares.
std::string DeclaredName(std::string_view line) {
    const size_t open = line.find('(');
    if (open == std::string_view::npos)
        return {};
    size_t begin = open;
    while (begin > 0 && IsNameCharacter(line[begin - 1]))
        --begin;
    return std::string(line.substr(begin, open - begin));
}

HeaderComments ReadComments(std::string_view text) {
    HeaderComments comments;
    std::string pending;
    int32_t depth = 0;
    bool continued = false;
    for (const std::string& raw : Split(text, '\n')) {
        const std::string_view line = TrimView(raw);
        const bool opens_namespace = line.starts_with("namespace ");
        const bool was_outside = depth == 0 && !continued;
        if (!opens_namespace && !line.starts_with("//"))
            for (const char c : line)
                depth += c == '{' ? 1 : c == '}' ? -1 : 0;
        // The end of a namespace, whose opening is not counted.
        depth = std::max(depth, 0);
        const bool ends = line.ends_with(';') || line.ends_with('{') || line.ends_with('}');
        if (!was_outside) {
            continued = depth > 0 || !ends;
            continue;
        }
        if (line.starts_with("///")) {
            const std::string_view comment = TrimView(line.substr(3));
            pending += pending.empty() || comment.empty() ? std::string(comment) : " " + std::string(comment);
        } else if (opens_namespace) {
            if (line.find("RIVO") != std::string_view::npos)
                comments.m_family = std::exchange(pending, {});
        } else if (line.starts_with("template")) {
            // The comment belongs to the declaration that follows.
        } else if (line.empty() || line.starts_with('#') || line.starts_with("//")) {
            pending.clear();
        } else {
            if (const std::string name = DeclaredName(line); !name.empty()) {
                auto [found, added] = comments.m_by_name.try_emplace(name, pending);
                if (added)
                    comments.m_order.push_back(name);
                else if (!pending.empty() && found->second.find(pending) == std::string::npos)
                    found->second += found->second.empty() ? pending : " " + pending;
            }
            pending.clear();
            continued = depth > 0 || !ends;
        }
    }
    return comments;
}

std::string FunctionLine(const std::string& name, const script::Member& member, const std::string& comment,
                         ParameterNames& names) {
    std::vector<std::string> signatures;
    for (const script::Overload& overload : member.m_overloads)
        signatures.push_back(fmt::format(
            "`.{}{}`", name, Signature(overload, 0, names.Take(std::string(kFacade), ".", name, overload, 0))));
    return fmt::format("- {}{}\n", fmt::join(signatures, ", "), comment.empty() ? "" : ": " + comment);
}

}  // namespace

std::vector<FacadeHeader> ReadFacadeHeaders(const std::string& source_root) {
    std::vector<FacadeHeader> headers;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(source_root) / kFolder))
        if (entry.path().extension() == ".h" && entry.path().stem() != kGuard)
            headers.emplace_back(entry.path().stem().string(), files::Read(entry.path()));
    std::ranges::sort(headers, [](const FacadeHeader& a, const FacadeHeader& b) {
        return std::pair(a.first != kFirst, a.first) < std::pair(b.first != kFirst, b.first);
    });
    return headers;
}

std::string DescribeFacade(const script::Module& module, const std::vector<FacadeHeader>& headers,
                           std::string_view parameter_names) {
    ParameterNames names(parameter_names);
    std::string text(kIntroduction);
    const auto found = module.All().find(std::string(kFacade));
    if (found == module.All().end())
        return text;
    const script::Binding& facade = found->second;
    std::set<std::string> described;
    for (const auto& [family, header] : headers) {
        const HeaderComments comments = ReadComments(header);
        std::string lines;
        for (const std::string& name : comments.m_order) {
            const auto member = facade.m_statics.find(name);
            if (member == facade.m_statics.end() || !described.insert(name).second)
                continue;
            lines += FunctionLine(name, member->second, comments.m_by_name.at(name), names);
        }
        if (lines.empty())
            continue;
        text +=
            fmt::format("\n## {}\n\n{}{}", family, comments.m_family.empty() ? "" : comments.m_family + "\n\n", lines);
    }
    std::string rest;
    for (const auto& [name, member] : facade.m_statics)
        if (!described.contains(name))
            rest += FunctionLine(name, member, "", names);
    if (!rest.empty())
        text += "\n## Bound beside the headers\n\nThese have no declaration of their own in the headers.\n\n" + rest;
    return text;
}

}  // namespace kavo::apidoc
