#pragma once

#include <string>

#include "platform/engine/fwd.h"

/// Writes docs/script-api.md from what is bound.
namespace kavo::apidoc {

/// Markdown with a section for each class, namespace and enum, and a line for each overload or property.
std::string Describe(const script::Module& module);

}  // namespace kavo::apidoc
