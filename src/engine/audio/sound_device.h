#pragma once

#include <cstdint>

namespace engine {

class AudioClip;

/// The machine's loudspeaker. The host implements it; a machine without one gets `SilentDevice`.
class SoundDevice {
public:
    /// One playback of a clip. A number is never used twice, and a voice that has ended is ignored.
    using Voice = std::uint64_t;
    static constexpr Voice kNoVoice = 0;

    virtual ~SoundDevice() = default;

    /// Starts `clip` over whatever is playing, at a `volume` from 0 to 1. The clip may be gone after
    /// the call: keep what was decoded under its name. Gives `kNoVoice` if nothing can be played.
    virtual Voice Play(const AudioClip& clip, float volume, bool loop) = 0;
    virtual void SetVolume(Voice voice, float volume) = 0;
    virtual void Stop(Voice voice) = 0;
    virtual bool IsPlaying(Voice voice) const = 0;
};

/// Plays nothing.
class SilentDevice final : public SoundDevice {
public:
    Voice Play(const AudioClip&, float, bool) override { return kNoVoice; }
    void SetVolume(Voice, float) override {}
    void Stop(Voice) override {}
    bool IsPlaying(Voice) const override { return false; }
};

}  // namespace engine
