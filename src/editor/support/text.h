#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace editor {

/// The pieces of `text` between any of the `separators`, without the empty ones.
std::vector<std::string> Split(std::string_view text, std::string_view separators);

/// The finite number that the whole of `text` spells, if it does.
std::optional<double> ParseNumber(std::string_view text);

/// Whether `name` equals `pattern` or, if that ends in `*`, begins like it.
bool MatchesWildcard(std::string_view pattern, std::string_view name);

}  // namespace editor
