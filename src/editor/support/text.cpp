/*
 * Small helpers for picking text apart, none of which keeps any state.
 */
#include "editor/support/text.h"

#include <charconv>
#include <cmath>

namespace editor {

std::vector<std::string> Split(std::string_view text, std::string_view separators) {
    std::vector<std::string> pieces;
    for (size_t start = text.find_first_not_of(separators); start != std::string_view::npos;) {
        const size_t end = text.find_first_of(separators, start);
        pieces.emplace_back(text.substr(start, end - start));
        // Once `end` is `npos`, this gives `npos` too and ends the loop. Splitting "a, b" at ", "
        // gives "a" and "b", as each character separates on its own.
        start = text.find_first_not_of(separators, end);
    }
    return pieces;
}

std::optional<double> ParseNumber(std::string_view text) {
    // `from_chars` refuses a leading plus.
    if (text.starts_with('+')) text.remove_prefix(1);
    double number = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // Refuses trailing text, as in "3px", and also "inf" and "nan", which `from_chars` accepts.
    if (error != std::errc() || stop != end || !std::isfinite(number)) return std::nullopt;
    return number;
}

bool MatchesWildcard(std::string_view pattern, std::string_view name) {
    return pattern.ends_with('*') ? name.starts_with(pattern.substr(0, pattern.size() - 1)) : name == pattern;
}

}  // namespace editor
