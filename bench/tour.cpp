#include <fmt/core.h>

#include <array>
#include <fstream>

#include "autoplay/player.h"
#include "bench/drawing.h"
#include "bench/groups.h"
#include "bench/timing.h"
#include "core/data/game_data.h"
#include "host/video/window.h"

namespace bench {
namespace {

constexpr int kLaps = 3;
constexpr int kLevels = core::GameData::kLevelCount;
/// Drawing every frame would take an hour. This many lets the samples drift across anything that repeats each second.
constexpr int kFramesPerSample = 67;

/// A figure from the kernel's account of this process: "VmRSS:" is what it holds now, "VmHWM:" the most it ever did.
double Megabytes(std::string_view field) {
    std::ifstream status("/proc/self/status");
    double kilobytes = 0;
    for (std::string word; status >> word;) {
        if (word == field && status >> kilobytes) return kilobytes * 1024 / 1e6;
    }
    throw std::runtime_error(fmt::format("the kernel gives no {}", field));
}

double MegabytesOfAnEmptyWindow() {
    host::Window window({.size = kScreen, .offscreen = true});
    window.GetRenderer().Begin(nullptr, engine::kWhite);
    window.GetRenderer().ReadScreen();
    return Megabytes("VmRSS:");
}

/// The game with a stopwatch on its frames, which leaves out the autoplayer's own thinking.
class TimedGame final : public autoplay::Launched {
public:
    struct Account {
        double played = 0;
        double logic = 0;
        /// Logic and drawing together.
        std::vector<double> frames;
    };

    TimedGame() : Launched({.size = kScreen}) {}

    void Step(float seconds) override {
        const double logic = Time(CLOCK_THREAD_CPUTIME_ID, [&] { Launched::Step(seconds); });
        account.played += seconds;
        account.logic += logic;
        if (++frames_ % kFramesPerSample == 0) account.frames.push_back(logic + timer.TimeFrame());
    }

    DrawingTimer timer{*this};
    Account account;

private:
    int frames_ = 0;
};

/// A level's best figures over the laps.
struct LevelCost {
    double logicShare = kNever;
    double quads = kNever;
    double frame = 0;
};

void Report(Table& table, const std::array<LevelCost, kLevels>& levels) {
    const auto* logic = std::ranges::max_element(levels, {}, &LevelCost::logicShare);
    table.AtLeast("game logic", 1 / logic->logicShare, 100, "times real time",
                  fmt::format("level {}", logic - levels.begin() + 1));
    const auto* drawn = std::ranges::max_element(levels, {}, &LevelCost::quads);
    table.AtMost("drawn frame, 95th percentile", drawn->quads, 8, "quads",
                 fmt::format("level {}: {:.1f} ms; a quad {:.2f} ms", drawn - levels.begin() + 1, drawn->frame * 1e3,
                             drawn->frame / drawn->quads * 1e3));
}

}  // namespace

void MeasureTour(Table& table) {
    const double empty = MegabytesOfAnEmptyWindow();
    TimedGame game;
    autoplay::Player player(game);
    std::array<LevelCost, kLevels> levels;
    // The mean over each level's end, since what the heap and the driver hold at any one moment swings by several MB.
    std::array<double, kLaps> held{};
    for (double& duringLap : held) {
        for (LevelCost& level : levels) {
            const double quad = game.timer.TimeQuad();
            game.account = {};
            player.PlayLevel();
            duringLap += Megabytes("VmRSS:");
            level.logicShare = std::min(level.logicShare, game.account.logic / game.account.played);
            const double frame = Percentile(game.account.frames, 0.95);
            if (frame / quad < level.quads) level = {level.logicShare, frame / quad, frame};
        }
        duringLap /= kLevels;
    }

    Report(table, levels);
    const double peak = Megabytes("VmHWM:");
    table.AtMost("peak memory", peak - empty, 100, "MB",
                 fmt::format("{:.0f} MB; an empty window {:.0f} MB", peak, empty));
    table.AtMost("memory growth", (held[2] / held[1] - 1) * 100, 1, "per cent",
                 fmt::format("{:.1f} MB in lap 2, {:.1f} MB in lap 3", held[1], held[2]));
}

}  // namespace bench
