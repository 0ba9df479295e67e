/*
 * Checks a file name before it is joined to a folder, either as an answer or by throwing.
 */
#include "core/util/plain_name.h"

#include <stdexcept>
#include <string>

namespace core {

bool IsPlainFileName(std::string_view name) {
    // The explicit length 3 keeps the NUL in the set.
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

void RequirePlainFileName(std::string_view name, std::string_view what) {
    if (!IsPlainFileName(name))
        throw std::invalid_argument(std::string(what) + " '" + std::string(name) + "' is not a plain file name");
}

}  // namespace core
