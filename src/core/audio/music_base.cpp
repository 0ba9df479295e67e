/*
 * Plays the background tune through the AudioSource of its own node, and on the first frame
 * publishes `instance` and applies the stored volume.
 */
#include "core/audio/music_base.h"

#include "engine/scene/schema.h"
#include "engine/scene/world.h"

namespace core {

void MusicBase::Describe(Schema<MusicBase>& schema) {
    schema.Required("GameBgm", &MusicBase::GameBgm);
    schema.Required("HappyBgm", &MusicBase::HappyBgm);
    schema.Method("SetMusicVolum", &MusicBase::SetMusicVolum);
    schema.Method("SetVolume", &MusicBase::SetVolume);
    schema.Method("SetMute", &MusicBase::SetMute);
    schema.Method("PlaySound", &MusicBase::PlaySound);
}

void MusicBase::PlaySound(const AudioClipPtr& clip) {
    // `Play` starts the source's own clip, so the assignment has to come first.
    audioSource().clip = clip;
    audioSource().Play();
}

void MusicBase::OnFirstFrame() {
    instance = this;
    World::Current().KeepAcrossScenes(GetNode());
    ApplyStoredSettings();
}

}  // namespace core
