/*
 * Runs the groups named on the command line, or all of them without arguments, and fails if a
 * bound was missed or an exception was caught.
 */
#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

#include "bench/groups.h"

namespace {

struct Group {
    std::string_view name;
    void (*measure)(bench::Table&);
};

constexpr std::array kGroups{
    Group{"tour", bench::MeasureTour},
    Group{"painter", bench::MeasurePainter},
    Group{"loading", bench::MeasureLoading},
    Group{"cut", bench::MeasureCut},
};

}  // namespace

int main(int argc, char** argv) try {
    const std::vector<std::string_view> wanted(argv + 1, argv + argc);
    // Names are checked up front, so a misspelt one stops the run before anything is measured.
    for (const std::string_view name : wanted) {
        if (std::ranges::count(kGroups, name, &Group::name) == 0)
            throw std::runtime_error(fmt::format("there is no group '{}'", name));
    }
    bench::Table table;
    // The order is that of kGroups whatever the arguments say, and a name given twice runs once.
    for (const Group& group : kGroups) {
        if (wanted.empty() || std::ranges::count(wanted, group.name) > 0) group.measure(table);
    }
    return table.IsAllOk() ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& failure) {
    fmt::print(stderr, "lumora-bench: {}\n", failure.what());
    return EXIT_FAILURE;
}
