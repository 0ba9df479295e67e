#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/sound_device.h"
#include "engine/scene/component.h"

namespace engine {

/// Plays sounds at one volume on the world's `SoundDevice`, if it has one. Hiding it silences them.
class AudioSource final : public Component {
public:
    static void Describe(Schema<AudioSource>& schema);

    /// Stops everything and starts `clip`.
    void Play();
    /// Plays over whatever is playing. No clip is no sound.
    void PlayOnce(const AudioClipPtr& sound) { StartVoice(sound, false); }
    void Stop();

    /// Both reach the sounds that are playing too.
    void SetVolume(float volume);
    void SetMuted(bool muted);

    AudioClipPtr clip;
    bool loop = false;

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void StartVoice(const AudioClipPtr& sound, bool repeat);
    void ApplyVolume() const;
    float Loudness() const { return muted_ ? 0 : volume_ * gain_; }

    bool autoplay_ = false;
    /// Its place in the mix, whatever volume the player chooses.
    float gain_ = 1;
    float volume_ = 1;
    bool muted_ = false;
    std::vector<SoundDevice::Voice> voices_;
};

}  // namespace engine
