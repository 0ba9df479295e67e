/*
 * Starts voices on the `SoundDevice` that `FindGlobal` gives, or on a `SilentDevice` without one.
 * `voices_` holds what this source has started: `Play` empties it first, `PlayOnce` adds to it,
 * and changes of volume or muting go to each voice in it.
 */
#include "engine/audio/audio_source.h"

#include "engine/scene/schema.h"

namespace engine {
namespace {

SoundDevice& Device() {
    auto* device = FindGlobal<SoundDevice>();
    return device != nullptr ? *device : Global<SilentDevice>();
}

}  // namespace

void AudioSource::Describe(Schema<AudioSource>& schema) {
    schema.Optional("clip", &AudioSource::clip);
    schema.Optional("loop", &AudioSource::loop);
    schema.Optional("autoplay", &AudioSource::autoplay_);
    schema.Optional("gain", &AudioSource::gain_);
}

void AudioSource::Play() {
    Stop();
    StartVoice(clip, loop);
}

void AudioSource::Stop() {
    for (const SoundDevice::Voice voice : voices_) Device().Stop(voice);
    voices_.clear();
}

void AudioSource::SetVolume(float volume) {
    volume_ = Clamp01(volume);
    ApplyVolume();
}

void AudioSource::SetMuted(bool muted) {
    muted_ = muted;
    ApplyVolume();
}

void AudioSource::OnEnable() {
    if (autoplay_) Play();
}

void AudioSource::StartVoice(const AudioClipPtr& sound, bool repeat) {
    if (!sound || !IsRunning()) return;
    // Ended voices are dropped before one is added, so that repeated `PlayOnce` calls don't make
    // the list grow without end.
    std::erase_if(voices_, [](SoundDevice::Voice voice) { return !Device().IsPlaying(voice); });
    voices_.push_back(Device().Play(*sound, Loudness(), repeat));
}

void AudioSource::ApplyVolume() const {
    for (const SoundDevice::Voice voice : voices_) Device().SetVolume(voice, Loudness());
}

}  // namespace engine
