/*
 * Runs a bake from the command line. main fills in default paths, lets the options replace them
 * and hands the result to Report, which prints it and chooses the exit code. Problems in the
 * content and exceptions both end in failure.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <cstdlib>

#include "editor/bake.h"

namespace {

int Report(const editor::BakeReport& report) {
    for (const std::string& problem : report.problems) fmt::print(stderr, "{}\n", problem);
    if (!report.problems.empty()) {
        fmt::print(stderr, "lumora-bake: {} problem(s); the pack was left as it was\n", report.problems.size());
        return EXIT_FAILURE;
    }
    fmt::print("lumora-bake: {} entries, {} rendered anew\n", report.entries, report.rendered);
    return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
    auto options = editor::BakeOptions::ForThisSystem();
    // From the top of the source tree.
    options.content = "content";
    options.pack = "build/release/share/lumora/lumora.pack";
    options.cache = "build/bake-cache";

    CLI::App line("Turns the game's content into the pack that it loads.", "lumora-bake");
    // Has to precede the add_option calls, since CLI11 applies these defaults only to options
    // added later. They make the help show each option's preset value.
    line.option_defaults()->always_capture_default();
    line.add_option("--content", options.content, "The folder of sources");
    line.add_option("--pack", options.pack, "The file to write");
    line.add_option("--cache", options.cache, "Where rendered pictures and sounds are kept between bakes");
    line.add_option("--export", options.exportFolder, "Also write every picture and sound into this folder");
    // Returns from main by itself after a bad option or a request for help.
    CLI11_PARSE(line, argc, argv);

    try {
        return Report(editor::Bake(options));
    } catch (const std::exception& error) {
        fmt::print(stderr, "lumora-bake: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
