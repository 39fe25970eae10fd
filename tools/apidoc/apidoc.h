#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/engine/fwd.h"

/// Writes docs/script-api.md from what is bound.
namespace kavo::apidoc {

/// Markdown with a section for each class, namespace and enum, and a line for each overload or property.
/// `parameter_names` is the text that tools/apidoc/parameter_names.py writes: a line "Class<tab>. or :<tab>member<tab>
/// name,name" for each bound function, in the order of binding. A function without a line shows types only.
std::string Describe(const script::Module& module, std::string_view parameter_names = {});

/// A header of the facade: its family's name and its text.
using FacadeHeader = std::pair<std::string, std::string>;

/// Markdown for script authors with what each function of the facade `RIVO` does: a section for each family, with the
/// comment that heads the family's header, and a line for each bound function, in the order of its declarations, with
/// its signatures and the comment above its declaration. Bound functions that no header declares come last.
std::string DescribeFacade(const script::Module& module, const std::vector<FacadeHeader>& headers,
                           std::string_view parameter_names = {});

/// The facade's headers below the source tree's root: "core" first, the others by name, without the one that is no
/// family of functions.
std::vector<FacadeHeader> ReadFacadeHeaders(const std::string& source_root);

/// Where the parameter names are kept in the source tree.
inline constexpr std::string_view kParameterNamesFile = "tools/apidoc/parameter_names.txt";

}  // namespace kavo::apidoc
