#pragma once

#include <string>
#include <vector>

#include "editor/sound/sox.h"
#include "engine/base/value.h"

namespace editor {

/// How one sound effect is made; docs/sound.md describes how it is written.
struct Recipe {
    struct Layer {
        Chain chain;
        std::vector<float> starts = {0};  ///< In seconds.
        float gain = 0;                   ///< In dB.
    };

    /// Throws a `ContentError` if it is malformed.
    static Recipe Read(const engine::Value& written);

    /// A text that differs whenever the sound would.
    std::string Fingerprint() const;
    /// The finished sound as a WAV file. Throws `std::runtime_error` if sox objects or it is silent or too long.
    std::string Cook() const;

    std::vector<Layer> layers;
    Chain then;
    float level = 0;
    bool loop = false;
};

}  // namespace editor
