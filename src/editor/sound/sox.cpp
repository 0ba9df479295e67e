/*
 * Runs sox on sound passed through files in scratch folders. Each public function picks the
 * formats and the chain; `Convert` writes the samples out as input, and `RunSox` assembles the
 * command and returns the bytes of the output file.
 */
#include "editor/sound/sox.h"

#include "editor/support/process.h"
#include "editor/support/scratch_folder.h"

namespace editor {
namespace {

using Words = std::vector<std::string>;

// Raw sound has no header, so sox must be told its type, rate and channels.
Words RawFormat(int channels) {
    return {"-t", "f32", "-r", std::to_string(kSampleRate), "-c", std::to_string(channels)};
}

std::string RunSox(const Words& input, const Words& outputFormat, const Chain& chain) {
    const ScratchFolder scratch;
    Words command = {"sox", "-R", "-D", "-V1"};  // Repeatable, with no dither, printing only errors.
    // The order matters to sox: format options apply to the file named after them, and effects
    // come last.
    for (const Words& words : {input, outputFormat, Words{scratch.PathOf("out")}, chain}) {
        command.insert(command.end(), words.begin(), words.end());
    }
    RunProgram(command);
    return scratch.Read("out");
}

std::string Convert(const Samples& samples, int channels, const Words& outputFormat, const Chain& chain) {
    // Holds the input file, so it has to outlive the call to `RunSox`, which uses a folder of its
    // own for the output.
    const ScratchFolder scratch;
    Words input = RawFormat(channels);
    input.push_back(scratch.Write("in", AsRawBytes(samples)));
    return RunSox(input, outputFormat, chain);
}

}  // namespace

Samples Synthesise(const Chain& chain) {
    // `-n` stands for no input file; the chain's `synth` makes the sound.
    return FromRawBytes(RunSox({"-r", std::to_string(kSampleRate), "-n"}, RawFormat(1), chain));
}

Samples ApplyEffects(const Samples& samples, const Chain& chain) {
    return FromRawBytes(Convert(samples, 1, RawFormat(1), chain));
}

std::string EncodeWav(const Samples& mono) {
    return Convert(mono, 1, {"-t", "wav", "-e", "signed-integer", "-b", "16"}, {});
}

std::string EncodeOgg(const Samples& stereo) {
    return Convert(stereo, 2, {"-t", "ogg", "-C", "4"}, {});
}

}  // namespace editor
