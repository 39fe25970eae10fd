#pragma once

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "base/text.h"
#include "platform/script/module.h"

/// What the two pages of the script API share: signatures with their parameters' names.
namespace kavo::apidoc {

/// A value as Lua writes it.
std::string Literal(const Value& value);

/// The names read from the declarations, by class, "." or ":" and member, each binding's in the order of binding.
class ParameterNames {
public:
    explicit ParameterNames(std::string_view text) {
        for (const std::string& line : Split(text, '\n')) {
            if (line.empty() || line.starts_with('#'))
                continue;
            const std::vector<std::string> fields = Split(line, '\t');
            if (fields.size() == 4)
                m_names[{fields[0], fields[1], fields[2]}].push_back({Split(fields[3], ','), false});
        }
    }

    /// The names of the first binding of the member not yet taken whose count fits: the same as the overload's
    /// parameters, or one fewer for a member function, whose object is no parameter of its declaration.
    std::vector<std::string> Take(const std::string& owner, std::string_view prefix, const std::string& member,
                                  const script::Overload& overload, size_t skipped) {
        const auto found = m_names.find({owner, std::string(prefix), member});
        if (found == m_names.end())
            return {};
        const size_t count = overload.m_parameters.size();
        for (auto& [names, taken] : found->second) {
            if (taken || (names.size() != count && names.size() + skipped != count))
                continue;
            taken = true;
            std::vector<std::string> aligned(count - names.size());
            aligned.insert(aligned.end(), names.begin(), names.end());
            return aligned;
        }
        return {};
    }

private:
    std::map<std::tuple<std::string, std::string, std::string>, std::vector<std::pair<std::vector<std::string>, bool>>>
        m_names;
};

/// `skipped` leaves out the object of a method; `names` has one entry for each parameter, or none.
std::string Signature(const script::Overload& overload, size_t skipped, const std::vector<std::string>& names);

}  // namespace kavo::apidoc
