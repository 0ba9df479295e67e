/*
 * Bakes sound recipes and tunes and measures the samples that come out. Effect turns a baked WAV
 * back into numbers between -1 and 1, and LoudnessAt gives the loudness of a stretch of them. The
 * tests cover levelling, trimming, loops, repeatable output and error messages; the tune test
 * calls the renderer directly and needs no pack.
 */
#include <cstring>

#include "editor/bake_fixture.h"
#include "editor/sound/tune.h"

namespace editor {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

class BakedSound : public BakeFixture {
protected:
    // Expects 16-bit samples after a header of 44 bytes, so the WAV must be at least that long.
    // Dividing by 32768 turns -32768 into -1 and 16384 into 0.5.
    Samples Effect(const std::string& name) const {
        constexpr size_t kWavHeader = 44;
        const std::string wav = Read(engine::AssetKind::Sound, name);
        std::vector<int16_t> words((wav.size() - kWavHeader) / 2);
        std::memcpy(words.data(), wav.data() + kWavHeader, words.size() * 2);
        Samples samples(words.begin(), words.end());
        Amplify(samples, 1.0F / 32768);
        return samples;
    }
};

// The stretch must lie inside the samples, since a span does not check its bounds.
float LoudnessAt(const Samples& samples, double start, double seconds) {
    return RootMeanSquare(std::span(samples).subspan(SampleCount(start), SampleCount(seconds)));
}

TEST_F(BakedSound, EffectsAreLevelledAlikeAndEndWithoutAClick) {
    ASSERT_THAT(ProblemsOf({{"sounds/a.yaml", R"(
loud: synth 0.3 square 440
faint: synth 0.3 sine 440 gain -40 pad 0 5
twice: {layers: [{chain: synth 0.2 sine 440, at: [0, 0.5]}], then: highpass 100, level: -6}
hum: {layers: [synth 0.503 sine 110], loop: true})"}}),
                IsEmpty());

    for (const char* name : {"loud", "faint"}) {
        const Samples samples = Effect(name);
        // A full square wave and a sine lowered by 40 dB must both end at a loudness of 0.1.
        EXPECT_NEAR(LoudnessAt(samples, 0.1, 0.1), 0.1, 0.003) << name;
        EXPECT_EQ(samples.front(), 0) << name;
        EXPECT_EQ(samples.back(), 0) << name;
        // `faint` is padded with 5 seconds of silence, so a length under 0.4 seconds shows that
        // the tail was cut.
        EXPECT_LT(samples.size(), SampleCount(0.4)) << name;
    }
    // The layers start at 0 and 0.5 and last 0.2 seconds, so 0.3 to 0.4 falls in the gap between
    // them.
    EXPECT_LT(LoudnessAt(Effect("twice"), 0.3, 0.1), 0.001);
    // A level of -6 dB halves the usual 0.1 to about 0.05.
    EXPECT_NEAR(LoudnessAt(Effect("twice"), 0.55, 0.1), 0.05, 0.002);
    // 0.503 seconds at 110 Hz is 55.33 cycles, so the ends of the loop would not meet by
    // themselves.
    EXPECT_NEAR(Effect("hum").back(), Effect("hum").front(), 0.003);
}

TEST_F(BakedSound, NoiseAndMusicBakeToTheSameBytesWithoutTheCache) {
    ASSERT_THAT(ProblemsOf({{"sounds/a.yaml", "hiss: synth 0.1 pinknoise"}, {"sounds/b.abc", "X:1\nK:C\nCDEF|\n"}}),
                IsEmpty());
    const auto first = engine::ReadFile(options.pack);
    std::filesystem::remove_all(options.cache);
    // No new files are written: the two sources are still there and, with the cache gone, both
    // must be rendered again.
    EXPECT_EQ(BakeWith({}).rendered, 2);
    EXPECT_TRUE(engine::ReadFile(options.pack) == first);
}

TEST_F(BakedSound, ATuneIsAsLongAsItsBarsAndRingsOnIntoItsStart) {
    const Samples loop = RenderTune("X:1\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\nz4|[Q:1/4=240]zCEG|\n", {}, options.soundBank);
    // Four beats at 120 last 2 seconds and four at 240 last 1, which makes 3. The size is halved
    // because the samples of two channels alternate.
    EXPECT_NEAR(static_cast<double>(loop.size()) / 2 / kSampleRate, 3, 0.001);
    // The tune opens with a rest, so sound here can only be the last notes ringing on past the
    // end.
    EXPECT_GT(LoudnessAt(loop, 0, 0.05), 0.01);
}

TEST_F(BakedSound, MistakesAreReportedAtTheirLine) {
    EXPECT_THAT(ProblemsOf({{"sounds/a.yaml", R"(endless: synth sine 440
shell: synth 0.1 sine 440 ; touch x
mute: synth 0.1 sine 440 vol 0
typo: {layers: [synth 0.1 sine 440], lop: true})"},
                            {"sounds/b.abc", "X:1\nK:C\nCDEF|\nC$$?D|\n"}}),
                testing::IsSupersetOf({HasSubstr("a.yaml:1: a chain begins with 'synth' and a length"),
                                       HasSubstr("a.yaml:2: shell: sox failed"), HasSubstr("a.yaml:3: mute: is silent"),
                                       HasSubstr("a.yaml:4: a recipe has no 'lop'"), HasSubstr("b.abc:4: ")}));
}

}  // namespace
}  // namespace editor
