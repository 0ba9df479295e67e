/*
 * Command line for the autoplayer: options fill a Settings, a Launched game is built from it, and
 * either the newcomer or the ordinary player goes through the levels, printing a line for each.
 * Both ways share the one game, so each level follows on from the state that the last one left. A
 * thrown exception, such as a fault or a stall, ends the run with a message and a failing exit
 * code, which lets scripts judge the result.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "app/screen_size.h"
#include "autoplay/newcomer.h"
#include "autoplay/player.h"
#include "core/data/game_data.h"

namespace {

using autoplay::Ads;
using autoplay::Style;
using core::GameData;

void Declare(CLI::App& command, autoplay::Settings& settings) {
    // The setters run during parsing, after Declare has returned, so they hold the caller's
    // settings by reference. The check on the option comes before them, which leaves stoi either
    // "all" or a number in range.
    const auto setLevel = [&settings](const std::string& level) {
        settings.firstLevel = level == "all" ? 1 : std::stoi(level);
        settings.levelCount = level == "all" ? GameData::kLevelCount : 1;
    };
    // Dereferenced without a test because CheckScreenSize has already turned away what doesn't
    // parse.
    const auto setSize = [&settings](const std::string& size) { settings.size = *app::ParseScreenSize(size); };
    const std::map<std::string, Style> styles{
        {"careful", Style::careful}, {"slow", Style::slow}, {"clumsy", Style::clumsy}, {"newcomer", Style::newcomer}};
    const std::map<std::string, Ads> ads{{"watch", Ads::watch}, {"skip", Ads::skip}, {"offline", Ads::offline}};

    command.add_option_function<std::string>("--level", setLevel, "1 to 14, or all")
        ->check(CLI::IsMember({"all"}) | CLI::Range(1, GameData::kLevelCount));
    command.add_option("--scene", settings.scene, "Play this scene in place of a level");
    command.add_option("--style", settings.style)->transform(CLI::CheckedTransformer(styles));
    command.add_option("--seed", settings.seed);
    command.add_option("--fps", settings.fps)->check(CLI::Range(5, 1000));
    command.add_option_function<std::string>("--size", setSize, "WxH")->check(app::CheckScreenSize);
    command.add_option("--language", settings.language)->check(CLI::IsMember({"zh", "en"}));
    command.add_option("--ads", settings.ads)->transform(CLI::CheckedTransformer(ads));
    command.add_option("--restarts", settings.restarts, "Start the level or the game over this often, at any moment");
    command.add_option("--draw-every", settings.drawEvery, "Draw a frame every so many seconds");
    command.add_option("--shots", settings.shots, "Save frames in this folder");
    command.add_flag("--trace", settings.trace, "Print every decision of the newcomer and what it saw");
}

/// One line a level, its fields split by " | ", so that runs can be put in a table.
int PlayAsNewcomer(autoplay::Launched& game) {
    autoplay::Newcomer newcomer(game);
    for (int played = 0; played < game.settings.levelCount; ++played) {
        const autoplay::NewcomerReport report = newcomer.PlayLevel();
        fmt::print("newcomer | level {} | {:.1f} s | slowest {} | {:.1f} s | lost {}\n", report.level, report.seconds,
                   report.slowestTool, report.slowestSeconds, report.lost);
    }
    // The stored level counts from 0, while people and --level count from 1.
    fmt::print("next is level {}\n", GameData::lvId() + 1);
    return EXIT_SUCCESS;
}

}  // namespace

// The try covers the whole body, so a failure to launch is reported like one in play. CLI11_PARSE
// returns from main by itself on bad options or on --help, before any game is built.
int main(int argc, char** argv) try {
    CLI::App command("Plays Lumora by touch alone, and fails on a stall or a fault.", "lumora-autoplay");
    autoplay::Settings settings;
    Declare(command, settings);
    CLI11_PARSE(command, argc, argv);

    // Launched keeps its own copy of the settings, so they have to be complete by now.
    autoplay::Launched game(settings);
    if (settings.style == Style::newcomer) return PlayAsNewcomer(game);
    autoplay::Player player(game);
    for (int played = 0; played < settings.levelCount; ++played) {
        const autoplay::LevelReport report = player.PlayLevel();
        std::vector<std::string> tools;
        // The two lists are read in step: entry i of toolSeconds belongs to entry i of tools.
        for (std::size_t i = 0; i < report.tools.size(); ++i) {
            tools.push_back(fmt::format("{} {:.0f}", report.tools[i], report.toolSeconds[i]));
        }
        fmt::print("level {} ({}), {:.0f} s: {}\n", report.level, report.customer, report.seconds,
                   fmt::join(tools, ", "));
    }
    fmt::print("next is level {}\n", GameData::lvId() + 1);
    return EXIT_SUCCESS;
} catch (const std::exception& failure) {
    fmt::print(stderr, "lumora-autoplay: {}\n", failure.what());
    return EXIT_FAILURE;
}
