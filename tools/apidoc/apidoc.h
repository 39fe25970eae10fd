#pragma once

#include <string>

#include "platform/engine/fwd.h"

/// Writes docs/script-api.md from what is bound.
namespace kavo::apidoc {

/// Markdown with a section for each class, namespace and enum, and a line for each overload or property.
/// `parameter_names` is the text that tools/apidoc/parameter_names.py writes: a line "Class<tab>. or :<tab>member<tab>
/// name,name" for each bound function, in the order of binding. A function without a line shows types only.
std::string Describe(const script::Module& module, std::string_view parameter_names = {});

/// Where the parameter names are kept in the source tree.
inline constexpr std::string_view kParameterNamesFile = "tools/apidoc/parameter_names.txt";

}  // namespace kavo::apidoc
