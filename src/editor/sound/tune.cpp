#include "editor/sound/tune.h"

#include <cstdio>
#include <stdexcept>

#include "editor/sound/midi.h"
#include "editor/support/problems.h"
#include "editor/support/process.h"
#include "editor/support/scratch_folder.h"
#include "editor/support/text.h"

namespace editor {
namespace {

constexpr double kMusicDecibels = -24;
constexpr size_t kChannels = 2;

/// abc2midi carries on after a mistake and succeeds, so its report has to be read.
void FailOnErrors(const std::string& report, engine::Origin origin) {
    for (const std::string& line : Split(report, "\n")) {
        if (!line.starts_with("Error")) continue;
        int reasonStart = 0;
        std::sscanf(line.c_str(), "Error in line-char %d-%*d : %n", &origin.line, &reasonStart);
        Fail(origin, line.substr(static_cast<size_t>(reasonStart)));
    }
}

/// Adds what rings on after `length` samples to the start, where it is heard from the second lap on.
Samples WrapRound(const Samples& played, size_t length) {
    if (length == 0 || Peak(played) == 0) throw std::runtime_error("is silent");
    Samples loop(length);
    for (size_t i = 0; i < played.size(); ++i) loop[i % length] += played[i];
    return loop;
}

}  // namespace

Samples RenderTune(const std::string& abc, const engine::Origin& origin, const std::filesystem::path& soundBank) {
    const ScratchFolder scratch;
    const std::string midi = scratch.PathOf("tune.mid");
    std::string report;
    Blame(origin, "the tune", [&] { report = RunProgram({"abc2midi", scratch.Write("tune.abc", abc), "-o", midi}); });
    FailOnErrors(report, origin);

    Samples loop;
    Blame(origin, "the tune", [&] {
        const double seconds = MidiSeconds(scratch.Read("tune.mid"));
        // An empty settings file keeps the user's own out of the result.
        RunProgram({"fluidsynth", "-niq", "-f", scratch.Write("settings", ""), "-o", "synth.dynamic-sample-loading=1",
                    "-r", std::to_string(kSampleRate), "-T", "raw", "-O", "float", "-F", scratch.PathOf("played"),
                    soundBank, midi});
        loop = WrapRound(FromRawBytes(scratch.Read("played")), kChannels * SampleCount(seconds));
    });
    Level(loop, RootMeanSquare(loop), kMusicDecibels);
    return loop;
}

}  // namespace editor
