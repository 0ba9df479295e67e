#pragma once

#include <string>
#include <vector>

#include "editor/sound/samples.h"

namespace editor {

/// The words of a chain of sox effects.
using Chain = std::vector<std::string>;

// Each of these gives the same result every time, and throws `std::runtime_error` if sox objects.

/// Mono sound from a chain that begins with `synth`.
Samples Synthesise(const Chain& chain);
/// Mono sound after a chain of effects.
Samples ApplyEffects(const Samples& samples, const Chain& chain);
/// A mono 16-bit WAV file.
std::string EncodeWav(const Samples& mono);
/// A stereo Ogg Vorbis file.
std::string EncodeOgg(const Samples& stereo);

}  // namespace editor
