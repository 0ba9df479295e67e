#pragma once

#include <string>
#include <vector>

namespace editor {

/// Runs a program found on the search path, with no shell and no input, and returns all that it printed. Throws
/// `std::runtime_error` with its complaint if it cannot start or does not succeed.
std::string RunProgram(std::vector<std::string> command);

}  // namespace editor
