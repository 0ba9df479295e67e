#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace editor {

/// Sound at `kSampleRate`, with full scale at 1. Stereo is interleaved.
using Samples = std::vector<float>;

inline constexpr int kSampleRate = 44100;

/// How many samples of one channel last that long.
size_t SampleCount(double seconds);

float DecibelsToGain(double decibels);
float Peak(std::span<const float> samples);
float RootMeanSquare(std::span<const float> samples);
void Amplify(Samples& samples, float gain);

/// Adds `layer` to `mix` from `offset` on, lengthening the mix as needed.
void MixInto(Samples& mix, std::span<const float> layer, size_t offset);

/// Brings sound whose loudness measures `rms` to `decibels`, or as near as leaves its peak some headroom.
void Level(Samples& samples, float rms, double decibels);

/// Bare 32-bit floats, which is how sound passes to and from other programs.
Samples FromRawBytes(std::string_view bytes);
std::string_view AsRawBytes(const Samples& samples);

}  // namespace editor
