/*
 * Plays each listed level up to its scissors, cuts the hair several times and compares the cutting
 * frame with an ordinary one. MeasureLevel plays and measures one level, with DrawAcross giving
 * the finger's path and Blade the slicer to watch; MeasureCut keeps the level with the worst ratio
 * and puts it in the table. Both times add up a game step and a drawn frame, so their ratio reads
 * as a number of frames.
 */
#include <fmt/core.h>

#include <array>

#include "autoplay/player.h"
#include "bench/drawing.h"
#include "bench/groups.h"
#include "bench/timing.h"
#include "core/flow/level_manager.h"
#include "engine/graphics/camera.h"
#include "engine/slicing/slicer.h"

namespace bench {
namespace {

using namespace engine;

/// The levels whose scissors cut freely.
constexpr std::array kLevels{7, 14};
constexpr int kTries = 5;
constexpr float kFrame = 1.0F / 30;

Slicer& Blade() {
    return *core::LevelManager::instance->slicer->Get<Slicer>();
}

/// A straight path right across the hair, on the guide line, as a finger draws it.
void DrawAcross(autoplay::Launched& game, autoplay::Finger& finger) {
    const auto at = [](int x) {
        return Camera::Main()->WorldToScreen(Vec2(core::CustomerParts().hairLine->Position()) + Vec2(x, 0));
    };
    finger.Press(at(-5));
    for (int x = -5; x <= 5; ++x) {
        finger.MoveTo(at(x));
        game.Step(kFrame);
    }
    finger.Lift();
    game.Step(kFrame);
}

struct CutCost {
    double cut = kNever;
    double frame = 0;

    double Ratio() const { return cut / frame; }
};

/// The frame in which the scissors cut, with the one that first shows the cut, against a frame without one.
CutCost MeasureLevel(int level) {
    autoplay::Launched game({.firstLevel = level, .fps = 30, .size = kScreen});
    autoplay::Player player(game);
    // The instance is tested first because Blade dereferences it.
    player.PlayUntil([] { return core::LevelManager::instance && Blade().IsEnabled(); });
    player.Wait(1);
    DrawingTimer timer(game);
    autoplay::Finger finger;

    CutCost cost;
    std::vector<double> frames;
    for (int i = 0; i < kTries; ++i)
        frames.push_back(Time(kProcessorTime, [&] { game.Step(kFrame); }) + timer.TimeFrame());
    cost.frame = Percentile(frames, 0.5);
    for (int i = 0; i < kTries; ++i) {
        DrawAcross(game, finger);
        // Each pass overwrites the last, so what remains is the step in which `pause` went false.
        double cutting = 0;
        while (Blade().pause) cutting = Time(kProcessorTime, [&] { game.Step(kFrame); });
        cost.cut = std::min(cost.cut, cutting + timer.TimeFrame());
        player.Wait(4);
        player.Press("Undo");
    }
    return cost;
}

}  // namespace

void MeasureCut(Table& table) {
    CutCost worst;
    int worstLevel = 0;
    for (const int level : kLevels) {
        const CutCost cost = MeasureLevel(level);
        // An unset CutCost has the ratio infinity / 0, which no level could exceed, so the first
        // level is taken by the test on worstLevel.
        if (worstLevel == 0 || cost.Ratio() > worst.Ratio()) {
            worst = cost;
            worstLevel = level;
        }
    }
    table.AtMost("free cut", worst.Ratio(), 3, "drawn frames",
                 fmt::format("level {}: {:.1f} ms; a frame {:.1f} ms", worstLevel, worst.cut * 1e3, worst.frame * 1e3));
}

}  // namespace bench
