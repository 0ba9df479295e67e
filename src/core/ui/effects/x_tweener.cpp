/*
 * Drives the tweens: OnFrame counts off the start delay and then hands each step to Run, which
 * turns the timer into an eased share of the way and passes it to the subclass. At either end
 * ReachEnd stops, restarts or turns the run, depending on the play style. The timer is negative
 * during the delay and otherwise moves between 0 and the duration.
 */
#include "core/ui/effects/x_tweener.h"

#include "engine/scene/schema.h"

namespace core {
namespace {

// Caps a long frame: after a stall of 1 second a tween moves on by only 0.2.
constexpr float kLongestStep = 0.2F;
/// How far inside the end a backward run starts.
constexpr float kJustInside = 0.01F;

}  // namespace

void XTweener::Describe(Schema<XTweener>& schema) {
    schema.Optional("playStyle", &XTweener::playStyle);
    schema.Optional("animationCurve", &XTweener::animationCurve);
    schema.Optional("duration", &XTweener::duration);
    schema.Optional("startDelay", &XTweener::startDelay);
    schema.Optional("ignoreTimescale", &XTweener::ignoreTimescale);
    schema.Optional("reverse", &XTweener::reverse);
    schema.Optional("playing", &XTweener::playing);
    schema.Optional("resetAndPlayOnEnable", &XTweener::resetAndPlayOnEnable);
    schema.Method("Play", &XTweener::Play);
    schema.Method("PlayForward", &XTweener::PlayForward);
    schema.Method("PlayReverse", &XTweener::PlayReverse);
    schema.Method("PlayBack", &XTweener::PlayBack);
    schema.Method("Stop", &XTweener::Stop);
    schema.Method("Sample", &XTweener::Sample);
    schema.Method("SetPlayStyle", &XTweener::SetPlayStyle);
    schema.Method("ResetToBegin", &XTweener::PlayForward);
    // Content calls it as "XTweener.SetActive" (or the subclass's name), since a bare "SetActive" reaches the node.
    schema.Method("SetActive", &XTweener::SetEnabled);
}

void XTweener::Play() {
    playing = true;
    SetStartValue();
}

void XTweener::PlayForward() {
    // Not negative, so the start delay is skipped.
    tweenTimer = 0;
    reverse = 0;
    Play();
}

void XTweener::PlayReverse() {
    playing = true;
    reverse = kBackwards;
    // Run only moves a timer that is below the duration, so a duration of 1 starts at 0.99.
    tweenTimer = duration - kJustInside;
    SetEndValue();
}

void XTweener::Sample(float factor) {
    playing = false;
    ChangeValue(factor);
}

void XTweener::OnEnable() {
    if (!resetAndPlayOnEnable) return;
    SetValue();
    Sample(0);
    tweenTimer = -startDelay;
    // Comes after Sample, which clears it.
    playing = true;
}

void XTweener::OnFirstFrame() {
    SetValue();
    // PlayReverse may already have put the timer near the end, so it is kept.
    if (IsBackwards()) return;
    startDelay = std::abs(startDelay);
    tweenTimer = -startDelay;
}

void XTweener::OnFrame() {
    const auto& clock = Global<Clock>();
    if (!playing || (!ignoreTimescale && clock.scale < 1)) return;
    const float step = std::min(kLongestStep, clock.realDelta);
    if (tweenTimer < 0) {
        // Time beyond the delay counts: -0.05 plus a step of 0.2 goes on from 0.15.
        tweenTimer += step;
    } else {
        Run(step);
    }
}

void XTweener::Run(float step) {
    // Avoids dividing by zero below. The tween shows its end and stays playing.
    if (duration == 0) return ChangeValue(IsBackwards() ? 0 : 1);
    if (tweenTimer < duration) {
        tweenTimer += IsBackwards() ? -step : step;
        ChangeValue(Eased(animationCurve, tweenTimer / duration));
    }
    if (tweenTimer < 0 || tweenTimer >= duration) ReachEnd();
}

void XTweener::ReachEnd() {
    switch (playStyle) {
        case Style::Once:
            return Finish();
        case Style::Loop:
            tweenTimer = IsBackwards() ? duration - kJustInside : 0;
            return;
        case Style::PingPong:
            reverse = IsBackwards() ? 1 : kBackwards;
            // Back inside the range, or Run would not move it. At the other end the timer stays
            // just below 0, and OnFrame counts it up like a delay.
            if (tweenTimer >= duration) tweenTimer = duration - kJustInside;
            return;
    }
}

void XTweener::Finish() {
    playing = false;
    tweenTimer = duration;
    SetEnabled(false);
}

template <class T>
void XTweenOf<T>::Describe(Schema<XTweenOf>& schema) {
    schema.template Extends<XTweener>();
    schema.Optional("from", &XTweenOf::from);
    schema.Optional("to", &XTweenOf::to);
}

// The body above is visible only here, so each value type whose Describe is used needs its line.
// Stance needs none, as XTweenTransform describes itself without XTweenOf.
template void XTweenOf<float>::Describe(Schema<XTweenOf>&);
template void XTweenOf<Vec2>::Describe(Schema<XTweenOf>&);
template void XTweenOf<Vec3>::Describe(Schema<XTweenOf>&);
template void XTweenOf<Color>::Describe(Schema<XTweenOf>&);

}  // namespace core
