/*
 * Declares the command line with CLI11, whose options write straight into a local Options, and
 * turns the parser's exceptions into results. Help and version become text in `answer`, which main
 * prints instead of playing; other parse errors become std::invalid_argument.
 */
#include "app/options.h"

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <stdexcept>

#include "app/screen_size.h"

namespace app {

Options Options::Parse(int argc, const char* const* argv) {
    Options options;
    CLI::App line("Lumora, a one-finger makeover game.", "lumora");
    line.set_version_flag("--version", "Lumora " LUMORA_VERSION);
    line.add_option("--data-dir", options.dataFolder, "Where progress and the log are kept (default: XDG data folder)")
        ->option_text("DIR");
    // The check runs before the callback, so a bad size is reported as a parse error and never
    // stored.
    line.add_option_function<std::string>(
            "--size", [&](const std::string& text) { options.size = ParseScreenSize(text); },
            "The window's size (default: fits the display)")
        ->check(CheckScreenSize)
        ->option_text("WxH");
    line.add_flag("--fullscreen", options.fullscreen, "Fill the display");
    line.add_option("--language", options.language, "Stands in for the system's language")
        ->check(CLI::IsMember({"zh", "en"}))
        ->option_text("zh|en");
    line.add_option("--scene", options.scene, "Load this scene in place of the level scene")->option_text("NAME");
    line.add_flag("--debug-keys", options.debugKeys, "Let the keyboard reach the game");
    line.add_flag("--verbose", options.verbose, "Write the log to the terminal too");
    // Help and version requests derive from ParseError in CLI11, so their handlers have to come
    // first.
    try {
        line.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        options.answer = line.help();
    } catch (const CLI::CallForVersion& version) {
        // The version text has no newline of its own.
        options.answer = fmt::format("{}\n", version.what());
    } catch (const CLI::ParseError& error) {
        throw std::invalid_argument(fmt::format("{} (see --help)", error.what()));
    }
    return options;
}

}  // namespace app
