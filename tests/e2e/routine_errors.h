#pragma once

#include <string>
#include <vector>

namespace kavo::test {

/// The error lines among `errors` that are none of the client's routine ones.
std::vector<std::string> StrayErrors(const std::vector<std::string>& errors);

/// The texts of the error lines in a client's output.
std::vector<std::string> ErrorLines(const std::string& output);

}  // namespace kavo::test
