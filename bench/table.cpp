/*
 * Checks a figure against its bound, prints one aligned row and folds the outcome into allOk_,
 * which one miss turns false for good. A figure equal to its bound passes.
 */
#include "bench/table.h"

#include <fmt/core.h>

#include <cstdio>

namespace bench {

void Table::AtMost(std::string_view name, double figure, double bound, std::string_view unit, std::string_view detail) {
    Print(name, figure, fmt::format("<= {} {}", bound, unit), detail, figure <= bound);
}

void Table::AtLeast(std::string_view name, double figure, double bound, std::string_view unit,
                    std::string_view detail) {
    Print(name, figure, fmt::format(">= {} {}", bound, unit), detail, figure >= bound);
}

void Table::Print(std::string_view name, double figure, std::string_view bound, std::string_view detail, bool ok) {
    fmt::print("{:<30}{:>8.2f}  {:<24}{:<50}{}\n", name, figure, bound, detail, ok ? "ok" : "over");
    // Flushing shows each row at once, even while later groups still run.
    std::fflush(stdout);
    allOk_ = allOk_ && ok;
}

}  // namespace bench
