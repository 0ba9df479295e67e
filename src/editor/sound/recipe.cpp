/*
 * Reads sound recipes from content and cooks them into WAV data. Recipe::Read checks the form and
 * fails at the offending value, so Cook can rely on layers whose lengths and starts are in range.
 * Cook synthesises each layer, mixes the copies, runs the shared effects and applies the common
 * finish.
 */
#include "editor/sound/recipe.h"

#include <fmt/format.h>

#include <stdexcept>

#include "editor/sound/finish.h"
#include "editor/support/text.h"

namespace editor {
namespace {

using engine::Value;

constexpr double kLongestSeconds = 20;
constexpr float kPeakBeforeEffects = 0.25F;  // sox clips at full scale, and echoes add up.

// Line breaks separate words too, so a chain can be written over several lines.
Chain ReadChain(const Value& text) {
    return Split(text.AsText(), " \t\n");
}

Chain ReadSourceChain(const Value& text) {
    Chain chain = ReadChain(text);
    // With no length sox would go on until the disk is full.
    const double seconds = chain.size() > 1 && chain[0] == "synth" ? ParseNumber(chain[1]).value_or(0) : 0;
    // A missing, unreadable or negative length counts as 0 and fails, as does one too short for a
    // single sample. A length of 20 passes, 21 doesn't.
    if (SampleCount(std::max(seconds, 0.0)) == 0 || seconds > kLongestSeconds) {
        text.Fail(fmt::format("a chain begins with 'synth' and a length of at most {} seconds", kLongestSeconds));
    }
    return chain;
}

std::vector<float> ReadStarts(const Value& at) {
    std::vector<float> starts;
    // A single time is treated as a list of one.
    for (const Value& time : at.IsList() ? at.AsList() : std::vector{at}) {
        if (time.AsFloat() < 0 || time.AsFloat() > kLongestSeconds) {
            time.Fail(fmt::format("a layer starts after 0 to {} seconds", kLongestSeconds));
        }
        starts.push_back(time.AsFloat());
    }
    return starts;
}

Recipe::Layer ReadLayer(const Value& written) {
    // A bare chain is a layer with the default starts and gain.
    if (!written.IsMap()) return {ReadSourceChain(written)};
    Recipe::Layer layer{ReadSourceChain(written.At("chain"))};
    for (const auto& [key, value] : written.AsMap()) {
        if (key == "at") {
            layer.starts = ReadStarts(value);
        } else if (key == "gain") {
            layer.gain = value.AsFloat();
        } else if (key != "chain") {
            // An unknown key fails, so a misspelt one isn't silently ignored.
            value.Fail(fmt::format("a layer has no '{}'", key));
        }
    }
    return layer;
}

}  // namespace

Recipe Recipe::Read(const Value& written) {
    // Anything but a map is taken as the chain of a single layer, with the other settings at their
    // defaults.
    if (!written.IsMap()) return {{ReadLayer(written)}};
    Recipe recipe;
    for (const Value& layer : written.At("layers").AsList()) recipe.layers.push_back(ReadLayer(layer));
    for (const auto& [key, value] : written.AsMap()) {
        if (key == "then") {
            recipe.then = ReadChain(value);
        } else if (key == "level") {
            recipe.level = value.AsFloat();
        } else if (key == "loop") {
            recipe.loop = value.AsBool();
        } else if (key != "layers") {
            value.Fail(fmt::format("a recipe has no '{}'", key));
        }
    }
    return recipe;
}

// Has to cover each field that Cook uses, or two recipes that sound different could share a
// fingerprint. A setting added to Recipe belongs here too.
std::string Recipe::Fingerprint() const {
    std::string text = fmt::format("{} {} {}", level, loop, fmt::join(then, " "));
    for (const Layer& layer : layers) {
        text += fmt::format("\n{} at {}: {}", layer.gain, fmt::join(layer.starts, " "), fmt::join(layer.chain, " "));
    }
    return text;
}

std::string Recipe::Cook() const {
    Samples mix;
    for (const Layer& layer : layers) {
        Samples sound = Synthesise(layer.chain);
        Amplify(sound, DecibelsToGain(layer.gain));
        // The layer is synthesised once and mixed in again for each start.
        for (const float start : layer.starts) MixInto(mix, sound, SampleCount(start));
    }
    // A silent mix would mean dividing by zero; it goes on to FinishEffect, which rejects it.
    if (!then.empty() && Peak(mix) > 0) {
        // A peak of 0.25 leaves room for the effects to grow the sound fourfold. FinishEffect sets
        // the final loudness anyway.
        Amplify(mix, kPeakBeforeEffects / Peak(mix));
        mix = ApplyEffects(mix, then);
    }
    FinishEffect(mix, level, loop);
    // The limits on single layers don't bound the whole: a chain of 10 seconds that starts at 15
    // can last until 25, and effects may add a tail.
    if (mix.size() > SampleCount(kLongestSeconds)) {
        throw std::runtime_error(fmt::format("lasts longer than {} seconds", kLongestSeconds));
    }
    return EncodeWav(mix);
}

}  // namespace editor
