/*
 * Sifts error lines out of a client's output and drops those that contain a text listed as routine
 * in a file of the source tree. Output and list mark an error with the same prefix, which is cut
 * off in both.
 */
#include "e2e/routine_errors.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace kavo::test {
namespace {

constexpr std::string_view kError = "[error] ";

}  // namespace

std::vector<std::string> StrayErrors(const std::vector<std::string>& errors) {
    std::vector<std::string> routine;
    // If the list can't be opened, the loop reads nothing and every error counts as stray.
    std::ifstream file(KAVO_SOURCE_DIR "/tests/e2e/routine_errors.txt");
    for (std::string line; std::getline(file, line);)
        if (line.starts_with(kError))
            routine.push_back(line.substr(kError.size()));
    std::vector<std::string> stray;
    for (const std::string& error : errors)
        if (std::ranges::none_of(routine,
                                 [&](const std::string& known) { return error.find(known) != std::string::npos; }))
            stray.push_back(error);
    return stray;
}

std::vector<std::string> ErrorLines(const std::string& output) {
    std::vector<std::string> errors;
    std::istringstream lines(output);
    // The prefix may stand anywhere in the line; what precedes it is dropped.
    for (std::string line; std::getline(lines, line);)
        if (const size_t at = line.find(kError); at != std::string::npos)
            errors.push_back(line.substr(at + kError.size()));
    return errors;
}

}  // namespace kavo::test
