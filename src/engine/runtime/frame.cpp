/*
 * Runs one frame in a fixed order: time, input, fixed steps, pointer events, hooks and scheduled
 * work, animation, constraints, drawing, and then the clean-up. Each stage sees what the ones
 * before it did, so moving a call changes what a frame shows. The stages share the global `Clock`,
 * which is moved on first.
 */
#include "engine/runtime/frame.h"

#include "engine/animation/tween.h"
#include "engine/base/freezable.h"
#include "engine/base/memory.h"
#include "engine/input/input.h"
#include "engine/input/pointer.h"
#include "engine/scene/clock.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/world.h"
#include "engine/storage/preferences.h"

namespace engine {
namespace {

/// A longer frame counts as this long, so a stall never leads to a longer one spent catching up.
constexpr float kLongestFrame = 1.0F / 3;
/// Keeps rounding from putting off a step that is just due.
constexpr double kStepSlack = 1e-7;

void Advance(Clock& clock, float seconds) {
    ++clock.frame;
    // A stall of two seconds counts as a third of one, which at normal scale adds no more than 17
    // fixed steps.
    clock.realDelta = std::clamp(seconds, 0.0F, kLongestFrame);
    clock.realNow += clock.realDelta;
    clock.delta = clock.realDelta * clock.scale;
    clock.now += clock.delta;
    clock.unstepped += clock.delta;
}

void RunFixedSteps(Clock& clock, Scheduler& scheduler) {
    // Code resumed in a step reads `kFixedStep` as its delta; the frame's own is put back
    // afterwards.
    const float frameDelta = std::exchange(clock.delta, kFixedStep);
    // With 0.05 seconds unstepped, two steps run and 0.01 is left for a later frame. The slack can
    // leave the remainder a hair below zero.
    while (clock.unstepped + kStepSlack >= kFixedStep) {
        clock.unstepped -= kFixedStep;
        scheduler.Resume(Suspension::Kind::FixedStep);
    }
    clock.delta = frameDelta;
}

}  // namespace

void RunFrame(float seconds, const std::function<void()>& draw) {
    World& world = World::Current();
    auto& clock = Global<Clock>();
    auto& scheduler = Global<Scheduler>();

    Advance(clock, seconds);
    Global<Input>().BeginFrame();
    RunFixedSteps(clock, scheduler);
    Global<Pointer>().Dispatch();
    world.RunFirstFrameHooks();
    world.RunFrameHooks();
    scheduler.RunDueCalls();
    scheduler.Resume(Suspension::Kind::Frame);
    world.RunAnimation();
    Global<Tweens>().Advance(clock.delta);
    world.RunConstraints();
    world.RunAfterFrameHooks();
    if (draw) draw();
    scheduler.Resume(Suspension::Kind::EndOfFrame);
    world.FinishFrame();
    if (Freezable::FreezeUntouched(clock.realNow)) ReturnFreeMemorySoon();
    ReturnFreeMemoryIfAsked();
    if (auto* preferences = FindGlobal<Preferences>()) preferences->Flush();
}

}  // namespace engine
