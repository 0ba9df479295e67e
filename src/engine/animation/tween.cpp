/*
 * Plays motions frame by frame. `Tweens` owns the state of each running tween, while a `Tween`
 * handle only refers to it weakly and sets flags on it. `Tweens::Advance` moves each playing state
 * on, and `ShowSteps` begins, shows and finishes the steps that are due. Finished tweens are
 * dropped after the pass.
 */
#include "engine/animation/tween.h"

#include <optional>

#include "engine/scene/global.h"

namespace engine {

struct TweenState {
    struct Progress {
        // Empty until the step has begun. A null function inside means that it has begun but has
        // nothing to show, as with a delay.
        std::optional<Motion::Apply> apply;
        bool done = false;
    };

    Ref<Component> owner;
    Motion motion;
    bool loop = false;
    std::vector<Progress> progress;
    double time = 0;
    bool paused = false;
    bool over = false;

    bool IsPlaying() const { return owner && !paused && !over; }

    void Advance(float seconds) {
        time += seconds;
        while (ShowSteps()) {
            // A loop of no length ends too, or this would never stop.
            over = !loop || motion.Length() <= 0;
            if (over) return;
            // The remainder carries over: at 4.5 in a loop of 2 seconds, two laps are finished and
            // the third stands at 0.5. `apply` is kept, so later laps reuse the first one's
            // starting values.
            time -= motion.Length();
            for (Progress& step : progress) step.done = false;
        }
    }

    /// Says whether all are done. Any of them may pause or kill this tween.
    bool ShowSteps() {
        constexpr double kSlack = 1e-6;
        bool allDone = true;
        for (std::size_t i = 0; i < progress.size() && IsPlaying(); ++i) {
            const Motion::Step& step = motion.Steps()[i];
            auto& [apply, done] = progress[i];
            const double elapsed = time - step.start + kSlack;
            if (!done && elapsed >= 0) {
                if (!apply) apply = step.begin();
                // Set before the call, so that a call which pauses the tween isn't repeated on
                // resuming. A finished step gets exactly 1, which also avoids dividing by a length
                // of 0.
                done = elapsed >= step.seconds;
                if (*apply) (*apply)(done ? 1 : Eased(step.ease, static_cast<float>(elapsed / step.seconds)));
            }
            allDone = allDone && done;
        }
        // An interrupted pass may not have reached the later steps, so it never counts as all
        // done.
        return allDone && IsPlaying();
    }
};

bool Tween::IsPlaying() const {
    const auto state = state_.lock();
    return state && state->IsPlaying();
}

void Tween::Pause() const {
    if (const auto state = state_.lock()) state->paused = true;
}

void Tween::Resume() const {
    if (const auto state = state_.lock()) state->paused = false;
}

void Tween::Kill() const {
    if (const auto state = state_.lock()) state->over = true;
}

Tween StartTween(Component& owner, Motion motion) {
    return Global<Tweens>().Add(owner, std::move(motion), false);
}

Tween LoopTween(Component& owner, Motion motion) {
    return Global<Tweens>().Add(owner, std::move(motion), true);
}

Tween Tweens::Add(Component& owner, Motion motion, bool loop) {
    // Sized before the motion is moved from.
    std::vector<TweenState::Progress> progress(motion.Steps().size());
    return Tween(running_.emplace_back(
        std::make_shared<TweenState>(TweenState{owner, std::move(motion), loop, std::move(progress)})));
}

void Tweens::Advance(float seconds) {
    // One that a call starts meanwhile waits for the next frame.
    for (std::size_t i = 0, count = running_.size(); i < count; ++i) {
        // Refers to the state and not to its slot, as a call that starts a tween may reallocate
        // `running_`.
        TweenState& tween = *running_[i];
        if (tween.IsPlaying() && !tween.owner->Guard([&] { tween.Advance(seconds); })) tween.over = true;
    }
    // Paused tweens stay, and waiting until the loop is over keeps its indices valid.
    std::erase_if(running_, [](const auto& tween) { return tween->over || !tween->owner; });
}

}  // namespace engine
