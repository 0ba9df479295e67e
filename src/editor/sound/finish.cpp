/*
 * Brings a synthesised effect to the common finish, working on the samples in place. FinishEffect
 * removes the offset first, then treats the ends, either by blending them for a loop or by cutting
 * and fading. It sets the loudness last, because the earlier steps change it.
 */
#include "editor/sound/finish.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace editor {
namespace {

constexpr double kFadeInSeconds = 0.002;
constexpr double kFadeOutSeconds = 0.015;
constexpr double kLoopBlendSeconds = 0.05;
constexpr double kLoudnessWindowSeconds = 0.1;
constexpr double kLoudnessStepSeconds = 0.01;
constexpr double kCommonDecibels = -20;
constexpr double kSilenceDecibels = -60;  // Relative to the peak.
constexpr float kQuietestPeak = 1e-6F;
constexpr float kOffsetFilterPole = 0.997F;  // A high-pass at about 20 Hz.

float Fraction(size_t part, size_t whole) {
    return static_cast<float>(part) / static_cast<float>(whole);
}

void RemoveOffset(Samples& samples) {
    float lastIn = 0;
    float lastOut = 0;
    for (float& sample : samples) {
        // A steady input of 0.5 comes out as 0.5, 0.4985, 0.497 and so on towards zero, while
        // quick changes pass.
        lastOut = sample - lastIn + kOffsetFilterPole * lastOut;
        lastIn = sample;
        sample = lastOut;
    }
}

// The floor is a thousandth of the peak. The loudest sample is never below it, so the loop stops
// before the samples run out.
void CutSilentEnd(Samples& samples) {
    const float floor = Peak(samples) * DecibelsToGain(kSilenceDecibels);
    while (std::abs(samples.back()) < floor) samples.pop_back();
}

void FadeEnds(Samples& samples) {
    // Each fade takes at most half of the samples, so the two can't overlap in a short sound.
    const size_t rise = std::min(SampleCount(kFadeInSeconds), samples.size() / 2);
    const size_t fall = std::min(SampleCount(kFadeOutSeconds), samples.size() / 2);
    for (size_t i = 0; i < rise; ++i) samples[i] *= Fraction(i, rise);
    for (size_t i = 0; i < fall; ++i) samples[samples.size() - 1 - i] *= Fraction(i, fall);
}

void BlendEndIntoStart(Samples& samples) {
    const size_t blend = std::min(SampleCount(kLoopBlendSeconds), samples.size() / 2);
    const size_t length = samples.size() - blend;
    for (size_t i = 0; i < blend; ++i) {
        const float angle = Fraction(i, blend) * std::numbers::pi_v<float> / 2;
        // The first sample becomes the one that used to follow the new last sample, so the loop's
        // joint is continuous. The squares of sine and cosine add up to 1, which keeps the power
        // even. A loop of 2 seconds ends up 1.95 seconds long.
        samples[i] = samples[i] * std::sin(angle) + samples[length + i] * std::cos(angle);
    }
    samples.resize(length);
}

float LoudestStretch(std::span<const float> samples) {
    // A sound shorter than 0.1 seconds is measured as one window.
    const size_t window = std::min(SampleCount(kLoudnessWindowSeconds), samples.size());
    float loudest = 0;
    for (size_t start = 0; start + window <= samples.size(); start += SampleCount(kLoudnessStepSeconds)) {
        loudest = std::max(loudest, RootMeanSquare(samples.subspan(start, window)));
    }
    return loudest;
}

}  // namespace

void FinishEffect(Samples& samples, double level, bool loop) {
    if (Peak(samples) < kQuietestPeak) throw std::runtime_error("is silent");
    RemoveOffset(samples);
    if (loop) {
        BlendEndIntoStart(samples);
    } else {
        CutSilentEnd(samples);
        FadeEnds(samples);
    }
    // A level of 3 aims at -17 dB for the loudest stretch.
    Level(samples, LoudestStretch(samples), kCommonDecibels + level);
}

}  // namespace editor
