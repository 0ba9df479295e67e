/*
 * Checks clip playback and vibration against devices that merely take notes. The fixture provides
 * a Speaker as the sound device; a test plays clips through the player, lets simulated time run
 * and reads back what was noted. Clip names are one letter long, so the joined names show the
 * order of play.
 */
#include <gmock/gmock.h>

#include "core/audio/source_base.h"
#include "core/audio/vibration_controller.h"
#include "engine/audio/haptics_device.h"
#include "engine/base/errors.h"
#include "engine/storage/preferences.h"
#include "support/test_world.h"

namespace core {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;

/// A WAV of `tenths` tenths of a second, at ten bytes a second.
std::string Wav(char tenths) {
    using namespace std::string_literals;
    // The s suffix keeps the zero bytes at which a plain literal would end. The header takes 44
    // bytes, and tenths is the low byte of the data size: Wav(4) holds 4 bytes of sound, 0.4
    // seconds.
    return "RIFF....WAVEfmt \x10\0\0\0\1\0\1\0\x0a\0\0\0\x0a\0\0\0\1\0\x08\0data"s + tenths + "\0\0\0"s +
           std::string(static_cast<std::size_t>(tenths), 'x');
}

struct Speaker final : SoundDevice {
    Voice Play(const AudioClip& clip, float loudness, bool) override {
        names += clip.Name();
        volume = loudness;
        return names.size();
    }
    void SetVolume(Voice, float loudness) override { volume = loudness; }
    void Stop(Voice) override {}
    // Stays true after a clip's time is up, so a repeat cannot learn from here that it may go on.
    bool IsPlaying(Voice) const override { return true; }

    std::string names;
    float volume = -1;
};

class SoundPlayersTest : public support::WorldTest {
protected:
    SoundPlayersTest() {
        Provide<SoundDevice>(speaker);
        player.GetNode().Add<AudioSource>();
    }
    static AudioClipPtr Clip(const char* name) { return std::make_shared<AudioClip>(name, Wav(4)); }

    std::shared_ptr<Speaker> speaker = std::make_shared<Speaker>();
    SourceBase& player = AddNode("Sounds").Add<SourceBase>();
};

TEST_F(SoundPlayersTest, ARepeatRunsClipAfterClipAndCancelsTheOneBefore) {
    std::vector<double> ends;
    const Callback<> noteEnd{player, [&] { ends.push_back(Global<Clock>().now); }};
    // Two runs of a start, at 0 and 0.4 seconds, before b takes over at 0.5. Three runs of b last
    // 1.2 seconds, so the single callback comes near 1.7.
    player.PlayingAudioClip(Clip("a"), 3, noteEnd);
    RunFor(0.5F);
    player.PlayingAudioClip(Clip("b"), 3, noteEnd);
    RunFor(3);
    EXPECT_EQ(speaker->names, "aabbb");
    EXPECT_THAT(ends, ElementsAre(DoubleNear(1.7, 0.07)));
    // Without a clip there is nothing to wait for, and the callback comes within the call.
    player.PlayingAudioClip(nullptr, 3, noteEnd);
    EXPECT_EQ(ends.size(), 2U);
    // The header promises 4 bytes of sound, but the cut leaves 1.
    EXPECT_THROW(AudioClip("cut", Wav(4).substr(0, 45)), ContentError);
}

TEST_F(SoundPlayersTest, BanksPlayTheIndexOrAnyClip) {
    player.sweep = player.papers = {Clip("a"), Clip("b"), Clip("c")};
    // Of a bank of three, -2 and 3 are out of range and stay silent.
    for (const int index : {-2, 3, 2}) player.PaperTearing(index, 1);
    EXPECT_EQ(speaker->names, "c");
    for (int i = 0; i < 300; ++i) player.PlaySweepSound(SourceBase::kAnyClip);
    // An even choice gives each clip about 100 of the 300 plays; 70 leaves room for chance.
    for (const char name : {'a', 'b', 'c'}) EXPECT_GT(std::ranges::count(speaker->names, name), 70);
}

TEST_F(SoundPlayersTest, TheVolumeSurvivesAStartAndAMuteDoesNot) {
    Global<Preferences>().SetFloat("SoundVolume", 0.25F);
    Global<Preferences>().SetInt("SoundIsMute", 1);
    RunFrames(1);
    player.PlaySound(Clip("a"));
    EXPECT_EQ(speaker->volume, 0.25F);
    EXPECT_EQ(Global<Preferences>().GetInt("SoundIsMute"), 0);
    // The mute wins over the full volume passed with it.
    player.SetSourceVolum(1, true);
    EXPECT_EQ(speaker->volume, 0);
}

TEST_F(SoundPlayersTest, AStoredOneTurnsVibrationOff) {
    struct Motor final : HapticsDevice {
        void Open() override {}
        void Close() override {}
        void LightTap() override { ++taps; }
        int taps = 0;
    };
    const auto motor = std::make_shared<Motor>();
    Provide<HapticsDevice>(motor);
    AddNode("On").Add<VibrationController>().Impact();
    EXPECT_EQ(motor->taps, 1);
    // The stored flag is inverted: 1 means off, and an absent key leaves vibration on.
    Global<Preferences>().SetInt("vibrate", 1);
    AddNode("Off").Add<VibrationController>().Impact();
    EXPECT_EQ(motor->taps, 1);
}

}  // namespace
}  // namespace core
