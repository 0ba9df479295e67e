#pragma once

#include "core/audio/volume_control.h"

namespace core {

/// The background music. It keeps its node across scenes.
class MusicBase final : public VolumeControl {
public:
    static inline Ref<MusicBase> instance;
    static void Describe(Schema<MusicBase>& schema);

    MusicBase() : VolumeControl("MusicVolume", "MusicIsMute") {}

    void SetMusicVolum(float volume, bool mute) { SetBoth(volume, mute); }
    /// Replaces the tune.
    void PlaySound(const AudioClipPtr& clip);

    AudioClipPtr GameBgm;
    AudioClipPtr HappyBgm;

private:
    void OnFirstFrame() override;
};

}  // namespace core
