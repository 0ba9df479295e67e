/*
 * Does arithmetic on sound held as plain vectors of floats, and keeps nothing between calls.
 * Levelling builds on the measuring and scaling functions; the byte conversions at the end carry
 * sound to and from other programs.
 */
#include "editor/sound/samples.h"

#include <algorithm>
#include <cmath>

namespace editor {
namespace {

constexpr double kHighestPeakDecibels = -2;

}  // namespace

size_t SampleCount(double seconds) {
    return static_cast<size_t>(std::llround(seconds * kSampleRate));
}

float DecibelsToGain(double decibels) {
    return static_cast<float>(std::pow(10, decibels / 20));
}

float Peak(std::span<const float> samples) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

float RootMeanSquare(std::span<const float> samples) {
    double sum = 0;
    for (const double sample : samples) sum += sample * sample;
    return static_cast<float>(std::sqrt(sum / static_cast<double>(samples.size())));
}

void Amplify(Samples& samples, float gain) {
    for (float& sample : samples) sample *= gain;
}

void MixInto(Samples& mix, std::span<const float> layer, size_t offset) {
    // Never shortens the mix, and new samples start at 0: 50 samples at offset 80 lengthen a mix
    // of 100 to 130.
    mix.resize(std::max(mix.size(), offset + layer.size()));
    for (size_t i = 0; i < layer.size(); ++i) mix[offset + i] += layer[i];
}

// The smaller gain wins: with rms 0.05, peak 0.5 and -20 dB, loudness asks for 2, but a peak limit
// of 0.794 allows only 1.59. The caller must rule out silence, which would make both divisors 0.
void Level(Samples& samples, float rms, double decibels) {
    Amplify(samples, std::min(DecibelsToGain(decibels) / rms, DecibelsToGain(kHighestPeakDecibels) / Peak(samples)));
}

// Copies because the bytes need not be aligned for floats. A tail shorter than one float is
// dropped.
Samples FromRawBytes(std::string_view bytes) {
    Samples samples(bytes.size() / sizeof(float));
    std::copy_n(bytes.data(), samples.size() * sizeof(float), reinterpret_cast<char*>(samples.data()));
    return samples;
}

std::string_view AsRawBytes(const Samples& samples) {
    return {reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(float)};
}

}  // namespace editor
