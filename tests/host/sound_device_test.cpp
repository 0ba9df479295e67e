#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/assets/assets.h"
#include "engine/audio/audio_clip.h"
#include "host/sound/sdl_sound_device.h"

namespace host {
namespace {

class HostSound : public testing::Test {
protected:
    static void UseDriver(const char* name) { SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, name, SDL_HINT_OVERRIDE); }
    std::shared_ptr<engine::AudioClip> Clip(const char* name) { return assets.Load<engine::AudioClip>(name); }

    engine::Assets assets{engine::Pack::Open(LUMORA_PACK)};
};

TEST_F(HostSound, AnEffectEndsOverTheMusicAndItsVoiceIsThenIgnored) {
    UseDriver("dummy");
    SdlSoundDevice device;
    const auto music = device.Play(*Clip("salon-stroll"), 1, true);
    const auto click = device.Play(*Clip("button"), 1, false);
    ASSERT_NE(click, SdlSoundDevice::kNoVoice);
    for (int waits = 0; waits < 1000 && device.IsPlaying(click); ++waits) SDL_Delay(10);
    ASSERT_FALSE(device.IsPlaying(click));

    const auto hum = device.Play(*Clip("button"), 1, true);
    device.Stop(click);
    EXPECT_TRUE(device.IsPlaying(music));
    device.Stop(music);
    EXPECT_FALSE(device.IsPlaying(music));
    EXPECT_TRUE(device.IsPlaying(hum));
}

TEST_F(HostSound, WithNoDeviceNothingPlays) {
    UseDriver("none");
    SdlSoundDevice device;
    device.SetPaused(true);
    EXPECT_FALSE(device.IsPlaying(device.Play(*Clip("button"), 1, false)));
}

}  // namespace
}  // namespace host
