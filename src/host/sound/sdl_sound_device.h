#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/audio/sound_device.h"
#include "host/sdl_subsystem.h"

struct Mix_Chunk;

namespace host {

/// Plays through SDL_mixer. Effects are decoded once and kept; a long clip is decoded as it plays. On a machine with no
/// sound it says so in the log and plays nothing.
class SdlSoundDevice final : public engine::SoundDevice {
public:
    SdlSoundDevice();
    ~SdlSoundDevice() override;

    Voice Play(const engine::AudioClip& clip, float volume, bool loop) override;
    void SetVolume(Voice voice, float volume) override;
    void Stop(Voice voice) override;
    bool IsPlaying(Voice voice) const override;

    /// Holds everything where it is, or lets it go on.
    void SetPaused(bool paused);

private:
    static constexpr int kChannels = 32;
    struct Stream;

    Voice PlayStreamed(const engine::AudioClip& clip, float volume, bool loop);
    Voice PlayDecoded(const engine::AudioClip& clip, float volume, bool loop);
    bool IsStreamed(Voice voice) const;
    std::optional<int> ChannelOf(Voice voice) const;

    SdlSubsystem audio_;
    bool open_ = false;
    Voice lastVoice_ = kNoVoice;
    std::array<Voice, kChannels> voices_{};
    std::map<std::string, std::shared_ptr<Mix_Chunk>> decoded_;
    std::unique_ptr<Stream> stream_;  ///< The mixer has room for one.
};

}  // namespace host
