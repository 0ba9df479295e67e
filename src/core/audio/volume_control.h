#pragma once

#include <string_view>

#include "engine/audio/audio_source.h"
#include "engine/vocabulary.h"

namespace core {

/// The stored volume and mute flag of the `AudioSource` on its node. A volume lasts; a mute is cleared at start.
class VolumeControl : public Component {
public:
    void Check(ContentCheck& check) const override;

    /// Reading takes the stored value and applies it too.
    float Volume() const;
    void SetVolume(float volume);
    bool isMute() const;
    void SetMute(bool mute);

protected:
    VolumeControl(std::string_view volumeKey, std::string_view muteKey) : volumeKey_(volumeKey), muteKey_(muteKey) {}

    AudioSource& audioSource() const { return *GetNode().Get<AudioSource>(); }
    void ApplyStoredSettings();
    void SetBoth(float volume, bool mute);

private:
    std::string_view volumeKey_;
    std::string_view muteKey_;
};

}  // namespace core
