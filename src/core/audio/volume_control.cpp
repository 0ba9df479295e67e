/*
 * Keeps a player's volume and mute flag in the preferences and on its AudioSource, writing to both
 * places on each change so that they agree.
 */
#include "core/audio/volume_control.h"

#include "engine/scene/reader.h"
#include "engine/storage/preferences.h"

namespace core {

void VolumeControl::Check(ContentCheck& check) const {
    // `audioSource()` dereferences the result without a test, so content must pass this first.
    check.Require(static_cast<bool>(GetNode().Get<AudioSource>()), "a player needs an AudioSource on its node");
}

float VolumeControl::Volume() const {
    const float volume = Global<Preferences>().GetFloat(volumeKey_, 1);
    audioSource().SetVolume(volume);
    return volume;
}

void VolumeControl::SetVolume(float volume) {
    Global<Preferences>().SetFloat(volumeKey_, volume);
    audioSource().SetVolume(volume);
}

bool VolumeControl::isMute() const {
    const bool mute = Global<Preferences>().GetInt(muteKey_) != 0;
    audioSource().SetMuted(mute);
    return mute;
}

void VolumeControl::SetMute(bool mute) {
    Global<Preferences>().SetInt(muteKey_, mute ? 1 : 0);
    audioSource().SetMuted(mute);
}

void VolumeControl::ApplyStoredSettings() {
    // `Volume` falls back to 1 when nothing is stored; passing false also overwrites the stored
    // mute flag with 0.
    SetBoth(Volume(), false);
}

void VolumeControl::SetBoth(float volume, bool mute) {
    SetVolume(volume);
    SetMute(mute);
}

}  // namespace core
