#pragma once

#include <string_view>

namespace core {

/// Whether `name` names a file right inside a folder: not empty, not "." or "..", with no separator and no NUL, so
/// that joining it to the folder cannot lead anywhere else.
bool IsPlainFileName(std::string_view name);

/// Throws `std::invalid_argument` unless `name` is plain; `what` says what it names.
void RequirePlainFileName(std::string_view name, std::string_view what);

}  // namespace core
